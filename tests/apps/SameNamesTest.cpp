/*
 * Builds forms that share a class name across namespaces and checks the names, titles, captions
 * and counts that tell them apart. Each test wires in one program, builds its forms and unwires
 * before wiring the next, so the wirings never overlap. The worksheets test also writes, opens and
 * closes a new data file for each edition, inside the temporary folder that the fixture sets as
 * the program folder.
 */
#include "apps/ProgramWiring.h"
#include "basic/frm11Intro.h"
#include "basic/frm33Objectives.h"
#include "basic/frm43Outcomes.h"
#include "basic/frm53Ratings.h"
#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm11Intro.h"
#include "plan/frm01Start.h"
#include "plan/frm11Intro.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/FLabel.h"
#include "worksheets/analysis/frm53Ratings.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/planning/frm33Objectives.h"
#include "worksheets/planning/frm43Outcomes.h"

#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The programs and editions give one name to different forms; each lives in its program's
// namespace, so all of them link into this one test program and each shows its own texts.
class SameNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::SetPath(folder.path());
    }
    void TearDown() override
    {
        // This also covers a test that a failed ASSERT ended early. Forms that are locals of the
        // test body are already destroyed by now, so they never outlive their wiring here.
        ProgramWiring::Unwire();
        // The path is cleared because the temporary folder is deleted with the fixture, right
        // after this.
        ProgramFolder::SetPath(QString());
    }
    // The label is used without a null check, so a form that has no lblTitle crashes the test
    // instead of failing an expectation.
    static QString Title(const QWidget& form)
    {
        return form.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    }

    ui::ScopedFakeServices fake;
    // Each test gets a fixture of its own and so a new, empty folder.
    QTemporaryDir folder;
};

TEST_F(SameNames, EachProgramsIntroductionShowsItsOwnFirstSection)
{
    struct Case
    {
        // The wiring and the form are held as functions, so that filling the array runs neither;
        // the loop calls them in the order they need, wiring first.
        std::function<void()> wire;
        std::function<SectionIntroduction*()> make;
        const char* className;
        const char* title;
        int helpContext;
    } cases[] = {
        {[] { ProgramWiring::WireTovala(Edition::Standard); },
         [] { return new tovala::frm11Intro; }, "tovala::frm11Intro", "Setup Section", 4110},
        {[] { ProgramWiring::WireTovala(Edition::Basic); }, [] { return new basic::frm11Intro; },
         "basic::frm11Intro", "Situation Section", 4210},
        {[] { ProgramWiring::WireMarvik(); }, [] { return new marvik::frm11Intro; },
         "marvik::frm11Intro", "Marvik - Stage I: Initial Assessment Section", 3110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ProgramWiring::Unwire();
        c.wire();
        std::unique_ptr<SectionIntroduction> intro(c.make());
        // The object name is the same for all three introductions, so it cannot tell them apart.
        // The class name can, because Qt reports it with its namespace; that holds only while each
        // class has its own Q_OBJECT, as otherwise the name of the base class comes back.
        EXPECT_EQ(intro->objectName(), QStringLiteral("frm11Intro"));
        EXPECT_STREQ(intro->metaObject()->className(), c.className);
        // The title and the help context are those of section 1, so they are read only after this
        // call.
        intro->Setup(1);
        EXPECT_EQ(Title(*intro), QString::fromLatin1(c.title));
        EXPECT_EQ(intro->HelpContextID(), c.helpContext);
    }
}

TEST_F(SameNames, EachProgramsStartScreenNamesItsOwnProgram)
{
    ProgramWiring::WireTovala(Edition::Standard);
    tovala::frm01Start tovalaStart(nullptr);
    // The first form stays alive while its program is unwired and the other is wired in. Its texts
    // are read only afterwards, so this also checks that they do not change with the wiring.
    ProgramWiring::Unwire();
    ProgramWiring::WireMarvik();
    marvik::frm01Start marvikStart(nullptr);

    EXPECT_EQ(Title(tovalaStart), QStringLiteral("Tovala"));
    EXPECT_EQ(Title(marvikStart), QStringLiteral("Marvik"));
    // Only the start of the caption is compared below, so the rest of the text can change without
    // breaking the test.
    auto start = [](const QWidget& form) {
        return form.findChild<widgets::FLabel*>(QStringLiteral("flbStart"))->Caption();
    };
    EXPECT_TRUE(start(tovalaStart).startsWith(QStringLiteral("To create a new Tovala file,")));
    EXPECT_TRUE(start(marvikStart).startsWith(QStringLiteral("To create a new Marvik file,")));
    // The two screens name their small print differently: lblCopyright in one, lblNotice in the
    // other. Only its presence is checked, not its text.
    EXPECT_NE(marvikStart.findChild<QLabel*>(QStringLiteral("lblCopyright")), nullptr);
    EXPECT_NE(tovalaStart.findChild<QLabel*>(QStringLiteral("lblNotice")), nullptr);
}

// Both editions' objectives, outcomes and objective ratings worksheets link into one program;
// each edition's form shows the objectives and outcomes its edition analyses.
TEST_F(SameNames, EachEditionsWorksheetsShowTheirOwnObjectivesAndOutcomes)
{
    struct Case
    {
        Edition edition;
        std::function<Worksheet*()> objectives;
        std::function<Worksheet*()> outcomes;
        std::function<Worksheet*()> ratings;
        const char* objectivesClass;
        const char* objectivesHeader;
        // The number of radio buttons anywhere in the outcomes form: three in the standard
        // edition, none in the basic one.
        int levelOptions;
        const char* firstCriterion;
    } cases[] = {
        {Edition::Standard, [] { return new tovala::frm33Objectives; },
         [] { return new tovala::frm43Outcomes; }, [] { return new tovala::frm53Ratings; },
         "tovala::frm33Objectives", "Category/Objective", 3, "Economic"},
        {Edition::Basic, [] { return new basic::frm33Objectives; },
         [] { return new basic::frm43Outcomes; }, [] { return new basic::frm53Ratings; },
         "basic::frm33Objectives", "Objective", 0, "Economic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EditionStamp(c.edition).toStdString());
        // The wiring of the previous edition has to go before this one's comes in; on the first
        // pass there is none yet.
        ProgramWiring::Unwire();
        ProgramWiring::WireTovala(c.edition);
        // A new file of each edition.
        const QString path = folder.filePath(EditionStamp(c.edition) + QStringLiteral(".tvl"));
        // The file is named after the edition, so the two passes do not share one file in the
        // folder.
        TemplateSchema::WriteTemplate(path);
        QString opened = path;
        // Without an open file the forms below have nothing to show, so a failure ends the whole
        // test, including the other edition.
        ASSERT_TRUE(u11Datafile::OpenDatafile(opened));
        // These are the release steps of a file load. They run after the file is opened and before
        // a form is built, so that nothing held from the previous edition's file shows up in this
        // one.
        a1Tovala::ClearCollections();

        std::unique_ptr<Worksheet> objectives(c.objectives());
        objectives->Setup();
        EXPECT_EQ(objectives->objectName(), QStringLiteral("frm33Objectives"));
        EXPECT_STREQ(objectives->metaObject()->className(), c.objectivesClass);
        // Row 0 is the grid's heading, and its first cell differs between the editions because
        // only the standard one groups objectives by category.
        EXPECT_EQ(objectives->findChild<grid::FlexGrid*>(QStringLiteral("Grid1"))->TextMatrix(0, 0),
                  QString::fromLatin1(c.objectivesHeader));

        std::unique_ptr<Worksheet> outcomes(c.outcomes());
        outcomes->Setup();
        EXPECT_EQ(outcomes->objectName(), QStringLiteral("frm43Outcomes"));
        EXPECT_EQ(outcomes->findChildren<QRadioButton*>().size(), size_t(c.levelOptions));

        std::unique_ptr<Worksheet> ratings(c.ratings());
        ratings->Setup();
        EXPECT_EQ(ratings->objectName(), QStringLiteral("frm53Ratings"));
        // The full edition lists the categories as headers and rates their objectives.
        auto* list = ratings->findChild<ItemListBox*>(QStringLiteral("lstObjectives"));
        EXPECT_EQ(list->List(0), QString::fromLatin1(c.firstCriterion));
        // Both lists begin with the same text, so the count is what tells the editions apart: 4
        // entries in the basic edition, 22 in the standard one with its category headers included.
        EXPECT_EQ(list->ListCount(), c.edition == Edition::Basic ? 4 : 22);

        // The forms are destroyed by hand while their file is still open. Left to the end of the
        // loop body, they would go only after CloseDatafile.
        objectives.reset();
        outcomes.reset();
        ratings.reset();
        u11Datafile::CloseDatafile();
    }
}

} // namespace
