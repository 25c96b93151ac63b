/*
 * Takes away one commit, release or command at a time and checks that the user is told its name. A
 * case registers an empty function or a form that lacks the method, always before the file is
 * loaded, then works the main window through its menus. The result is read from the faked message
 * boxes and, where order or a step not taken matters, from the event log.
 */
#include "FrameFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm02Tabs.h"
#include "platform/widgets/IndexTab.h"

#include <QFile>

namespace {

// A worksheet that keeps an edit pending but offers no commit of its own.
class NoCommitWorksheet : public Worksheet
{
public:
    NoCommitWorksheet(const QString& id, QWidget* parent) : Worksheet(id, parent) {}
    void Setup() override { SetupFrame(); }
};

// Worksheet declares SaveChanges itself, so the trait must tell a form's own override from the
// inherited one. NoCommitWorksheet overrides Setup alone and so offers no commit.
static_assert(!Offers<NoCommitWorksheet>(FormStep::SaveChanges));
static_assert(Offers<RecordingWorksheet>(FormStep::SaveChanges));
static_assert(Offers<RecordingWorksheet>(FormStep::Update));
static_assert(!Offers<RecordingWorksheet>(FormStep::FMZ_Update));

// A commit or release step that nobody wired in is an error the user sees, and the worksheet
// with its edits stays on screen.
class MissingStep : public FrameFixture
{
protected:
    widgets::IndexTab* Worksheets() const { return window->Tabs()->vsTab2(); }
    QString ErrorLog() const
    {
        // A log that cannot be opened reads as empty text, so a check for an entry fails instead
        // of passing unnoticed.
        QFile log(ProgramFolder::FilePath(QStringLiteral("ERROR.LOG")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
};

TEST_F(MissingStep, UnregisteredModelCommitIsShownAndTheWorksheetStays)
{
    // w22 has to be a recording form, or the check below for a missing "Unload w22" would hold
    // whatever happened.
    recorded = {QStringLiteral("w22")};
    ModelSteps::Register(ModelSteps::Commit::SaveSituationItems, {});
    StartWithDatafile();
    window->mnuSection_Click(2);
    window->mnuWorksheet_Click(2);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));

    window->mnuWorksheet_Click(3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
    // The strip has to show tab 2 again as well, or it would point at a worksheet other than the
    // one on screen.
    EXPECT_EQ(Worksheets()->CurrTab(), 2);
    EXPECT_FALSE(EventLog().contains(QStringLiteral("Unload w22")));
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("The changes on this worksheet cannot be saved: "
                             "g2Situation.SaveSituationItems is missing from this program."));
    EXPECT_TRUE(ErrorLog().contains(QStringLiteral("g2Situation.SaveSituationItems")));
}

TEST_F(MissingStep, FormWithoutTheCommitItsRowNamesIsShownAndStays)
{
    a3Tovalaforms::RegisterForm<NoCommitWorksheet>(QStringLiteral("w14"), [](QWidget* parent) {
        return new NoCommitWorksheet(QStringLiteral("w14"), parent);
    });
    // Checks the premise first: with a commit on offer, the refusal below would have another
    // cause.
    ASSERT_FALSE(
        a3Tovalaforms::Registration(QStringLiteral("w14"))->traits.Offers(FormStep::SaveChanges));
    StartWithDatafile();
    window->mnuWorksheet_Click(4);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));

    window->mnuWorksheet_Click(5);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w14"));
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("The changes on this worksheet cannot be saved: "
                             "frm14NVCTable.SaveChanges is missing from this program."));
}

TEST_F(MissingStep, UnregisteredReleaseIsShownAndTheOthersStillRun)
{
    ModelSteps::Register(ModelSteps::Release::ReleaseFMZs, {});
    StartWithDatafile();
    // Loading dropped every other cache, in order, and said which one it could not drop.
    QStringList expected;
    // The expected order comes from the program's own list. ReleaseFMZs is left out because its
    // empty function records nothing.
    for (ModelSteps::Release step : a1Tovala::ClearCollectionsSteps())
        if (step != ModelSteps::Release::ReleaseFMZs)
            expected << QStringLiteral("release ") + ModelSteps::Name(step);
    EXPECT_EQ(EventLog(), expected);
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("g33FMZs.ReleaseFMZs is missing from this program."));

    // Leaving the import worksheet drops the zones first, then the others.
    EventLog().clear();
    window->mnuWorksheet_Click(2);
    window->mnuWorksheet_Click(1);
    EXPECT_EQ(EventLog(),
              (QStringList{QStringLiteral("release g38SRTypes.ReleaseSRTypes"),
                           QStringLiteral("release g51Alternatives.ReleaseAlternatives")}));
    // One message came from the load and one from leaving the worksheet: the missing release is
    // reported each time it is due.
    EXPECT_EQ(fake.Messages().size(), 2u);
}

TEST_F(MissingStep, CopyResourceListWithoutTheWorksheetsCommandSaysSo)
{
    // This form is no ResourceListCopier, so Edit item 8 finds no command to call on it.
    a3Tovalaforms::RegisterForm<NoCommitWorksheet>(QStringLiteral("w45"), [](QWidget* parent) {
        return new NoCommitWorksheet(QStringLiteral("w45"), parent);
    });
    StartWithDatafile();
    window->mnuSection_Click(4);
    window->mnuWorksheet_Click(5);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w45"));
    window->mnuEdit_Click(8);
    ASSERT_EQ(fake.Messages().size(), 1u);
    EXPECT_EQ(fake.Messages()[0].text,
              QStringLiteral("frm45SRUseList.CopySRListToCurrentList is missing from this "
                             "program."));
}

} // namespace
