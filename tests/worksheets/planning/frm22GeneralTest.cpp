/*
 * Checks the fire situation worksheet along the whole way from the stored item to its box and
 * back. A test opens the file, puts bodies straight into the Items table where it needs them, and
 * then builds the form, whose boxes are compared with the items held by g2Situation. Typing
 * changes the item at once, while the table is read again only after SaveSituationItems. One test
 * uses the main window instead of its own form, because it follows the window title.
 */
#include "PlanningFixture.h"

#include "frame/ui/a3Tovalaforms.h"
#include "model/g2Situation.h"
#include "tests/support/TestClock.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm22General.h"

#include <QApplication>
#include <QLabel>

using namespace tovala;

namespace {

struct Box
{
    const char* name;
    // The ItemKey of the row in Items, which also finds the item through GetSituationItem.
    qint32 key;
    // The most characters that can be typed; text set by code may be longer.
    int maxLength;
};

// The boxes of the worksheet with their items and limits.
const Box kBoxes[] = {
    {"txtTovala", 221, 5},       {"txtName", 11, 50},          {"txtIncident", 211, 40},
    {"txtStartDate", 212, 20},   {"txtStartTime", 213, 10},    {"txtCurrentDate", 222, 20},
    {"txtCurrentTime", 223, 10}, {"txtJurisdiction", 214, 50}, {"txtArea", 215, 50},
    {"txtUnit", 216, 50},        {"txtCode", 217, 40},         {"txtFireSize", 224, 9},
};

class GeneralWorksheet : public PlanningFixture
{
protected:
    // The form is a member and would otherwise live until the fixture object is destroyed, which
    // is after the base TearDown has run.
    void TearDown() override
    {
        form.reset();
        PlanningFixture::TearDown();
    }

    // Writes to the table behind the model's back, so the tests call it after OpenFile and before
    // ShowForm. A key without a row changes nothing and gives no error from the statement itself.
    void SetBody(qint32 key, const QString& body)
    {
        Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ItemKey = ?2"), {body, key});
    }
    // Reads the table and not the item in memory, so an edit is visible here only once it has been
    // saved.
    QString StoredBody(qint32 key)
    {
        return Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {key}).toString();
    }
    // Builds and fills the form without showing it; tests that need keyboard focus call show()
    // themselves.
    void ShowForm()
    {
        form = std::make_unique<frm22General>();
        form->Setup();
    }
    TextBox* BoxNamed(const char* name) { return form->Box(QString::fromLatin1(name)); }

    // The current date and time come out as 07, 04, 2026 and 0905 in the tests below because of
    // this fixed moment.
    TestClock clock{QDateTime(QDate(2026, 7, 4), QTime(9, 5))};
    // Stays null until ShowForm, so BoxNamed must not be called before it.
    std::unique_ptr<frm22General> form;
};

TEST_F(GeneralWorksheet, ShowsEachItemsBodyInItsBoxWithoutMarkingItChanged)
{
    OpenFile();
    // Each body carries its own key, such as v221, so two boxes with swapped items would fail. The
    // longest has four characters, below the smallest limit of 5.
    for (const Box& box : kBoxes)
        SetBody(box.key, QStringLiteral("v%1").arg(box.key));
    ShowForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("frm22General"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fire Situation"));
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
    for (const Box& box : kBoxes) {
        EXPECT_EQ(BoxNamed(box.name)->Text(), QStringLiteral("v%1").arg(box.key)) << box.name;
        EXPECT_FALSE(g2Situation::GetSituationItem(box.key)->IsDirty()) << box.name;
    }
    // The whole list is compared, so an extra trace line or another order fails as well.
    EXPECT_EQ(
        TraceLines(QStringLiteral("frm22General")),
        (QStringList{QStringLiteral("Load frm22General"), QStringLiteral("frm22General.Setup"),
                     QStringLiteral("frm22General.DisplayData")}));
}

TEST_F(GeneralWorksheet, EachBoxHasItsLabelShownWholeBesideIt)
{
    OpenFile();
    ShowForm();
    // Ten labels serve twelve boxes, since each date shares its label with the time beside it. The
    // first name completes both "lbl" and "txt".
    const std::pair<const char*, const char*> labels[] = {
        {"Tovala", "Tovala #"},
        {"Name", "Fire Name"},
        {"Incident", "Incident Number"},
        {"StartDate", "Start Date / Time"},
        {"CurrentDate", "Current Date / Time"},
        {"Jurisdiction", "Jurisdiction(s)"},
        {"Area", "Geographic Area"},
        {"Unit", "Administrative Unit"},
        {"Code", "Accounting or Management Code"},
        {"FireSize", "Current Size"},
    };
    for (const auto& [box, caption] : labels) {
        auto* label = form->findChild<QLabel*>(QStringLiteral("lbl") + QString::fromLatin1(box));
        ASSERT_NE(label, nullptr) << box;
        EXPECT_EQ(label->text(), QString::fromLatin1(caption));
        EXPECT_LT(label->geometry().right(), BoxNamed((std::string("txt") + box).c_str())->x())
            << box;
    }
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblAcres"))->text(),
              QStringLiteral(" acres"));
    EXPECT_GT(BoxNamed("txtStartTime")->x(), BoxNamed("txtStartDate")->geometry().right());
    EXPECT_EQ(BoxNamed("txtStartTime")->y(), BoxNamed("txtStartDate")->y());
    for (const Box& box : kBoxes) {
        // The short boxes (number, dates, times, size) are centred, the long ones left.
        const bool centred = box.maxLength <= 20;
        EXPECT_EQ(BoxNamed(box.name)->alignment() == Qt::AlignCenter, centred) << box.name;
    }
    ExpectCaptionsFit(form.get());
}

TEST_F(GeneralWorksheet, TitleBarFollowsEachKeyOfTheFireNameDownToAnEmptyName)
{
    StartWindow();
    ShowWorksheet(2, 2);
    auto* shown = FindInWindow<frm22General>(QStringLiteral("frm22General"));
    ASSERT_NE(shown, nullptr);
    TextBox* name = shown->Box(QStringLiteral("txtName"));
    const QString prefix = QStringLiteral("Tovala:  [Fire.tvl]  ");
    // Emptying the box first makes the typed letters the entire name, whatever the file held.
    name->SetText(QString());
    Type(name, QStringLiteral("Ab"));
    EXPECT_EQ(window->windowTitle(), prefix + QStringLiteral("Ab"));
    Press(name, Qt::Key_Backspace);
    EXPECT_EQ(window->windowTitle(), prefix + QStringLiteral("A"));
    Press(name, Qt::Key_Backspace);
    // With no name left the prefix remains, including its two trailing spaces.
    EXPECT_EQ(window->windowTitle(), prefix);
    EXPECT_EQ(g2Situation::GetSituationItem(11)->Body(), QString());
}

TEST_F(GeneralWorksheet, EmptyCurrentDateAndTimeShowNowAndAreStoredAtTheCommit)
{
    OpenFile();
    SetBody(222, QString());
    SetBody(223, QString());
    ShowForm();
    // The separator is asked of the form, so the expected date does not depend on the system's
    // date format.
    const QString sep = frm22General::DateSeparator();
    const QString today =
        QStringLiteral("07") + sep + QStringLiteral("04") + sep + QStringLiteral("2026");
    EXPECT_EQ(BoxNamed("txtCurrentDate")->Text(), today);
    EXPECT_EQ(BoxNamed("txtCurrentTime")->Text(), QStringLiteral("0905"));
    // Filling in the present date counts as an edit; without the dirty mark the save below would
    // have no change to write.
    EXPECT_TRUE(g2Situation::GetSituationItem(222)->IsDirty());
    g2Situation::SaveSituationItems();
    EXPECT_EQ(StoredBody(222), today);
    EXPECT_EQ(StoredBody(223), QStringLiteral("0905"));
}

// A single blank is not an empty body, so the clock must not replace it. The stored 1200 differs
// from the clock's 0905, which would reveal an overwritten time.
TEST_F(GeneralWorksheet, CurrentDateHoldingABlankIsKept)
{
    OpenFile();
    SetBody(222, QStringLiteral(" "));
    SetBody(223, QStringLiteral("1200"));
    ShowForm();
    EXPECT_EQ(BoxNamed("txtCurrentDate")->Text(), QStringLiteral(" "));
    EXPECT_EQ(BoxNamed("txtCurrentTime")->Text(), QStringLiteral("1200"));
    EXPECT_FALSE(g2Situation::GetSituationItem(222)->IsDirty());
    EXPECT_FALSE(g2Situation::GetSituationItem(223)->IsDirty());
}

TEST_F(GeneralWorksheet, TypingIntoEachBoxSetsItsItemsBody)
{
    OpenFile();
    ShowForm();
    for (const Box& box : kBoxes) {
        TextBox* edit = BoxNamed(box.name);
        edit->SetText(QString());
        // Two characters fit every box, as the smallest limit is 5.
        Type(edit, QStringLiteral("12"));
        EXPECT_EQ(g2Situation::GetSituationItem(box.key)->Body(), QStringLiteral("12")) << box.name;
    }
    g2Situation::SaveSituationItems();
    EXPECT_EQ(StoredBody(224), QStringLiteral("12"));
}

TEST_F(GeneralWorksheet, TypingBeyondTheLimitIsRefusedButALongerStoredValueIsKeptWhole)
{
    OpenFile();
    // Sixty characters exceed the largest limit, 50, so each box is tested with a stored value
    // that is too long.
    const QString stored(60, QLatin1Char('s'));
    for (const Box& box : kBoxes)
        SetBody(box.key, stored);
    ShowForm();
    for (const Box& box : kBoxes) {
        TextBox* edit = BoxNamed(box.name);
        EXPECT_EQ(edit->Text(), stored) << box.name << " cut what code put there";
        edit->SetText(QString());
        // Three keys too many are typed into the emptied box: txtTovala receives eight and keeps
        // five.
        Type(edit, QString(box.maxLength + 3, QLatin1Char('x')));
        EXPECT_EQ(g2Situation::GetSituationItem(box.key)->Body(),
                  QString(box.maxLength, QLatin1Char('x')))
            << box.name;
    }
}

TEST_F(GeneralWorksheet, EnterAndTheArrowsMoveAsTheFormSays)
{
    OpenFile();
    ShowForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    BoxNamed("txtTovala")->setFocus();
    QApplication::processEvents();
    // Without real focus every row below would fail for a reason outside the form, so the test is
    // skipped.
    if (!BoxNamed("txtTovala")->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";

    // A row with the same box in from and to says that the key leaves the focus where it is.
    struct Move
    {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Move moves[] = {
        {"txtTovala", Qt::Key_Return, "txtName"},
        {"txtTovala", Qt::Key_Down, "txtName"},
        {"txtName", Qt::Key_Return, "txtIncident"},
        {"txtIncident", Qt::Key_Down, "txtStartDate"},
        {"txtStartDate", Qt::Key_Right, "txtStartTime"},
        {"txtStartTime", Qt::Key_Down, "txtCurrentDate"},
        {"txtCurrentDate", Qt::Key_Right, "txtCurrentTime"},
        {"txtCurrentTime", Qt::Key_Return, "txtJurisdiction"},
        {"txtJurisdiction", Qt::Key_Down, "txtArea"},
        {"txtArea", Qt::Key_Return, "txtUnit"},
        {"txtUnit", Qt::Key_Down, "txtCode"},
        {"txtCode", Qt::Key_Return, "txtFireSize"},
        // Right arrow moves the caret in the other boxes, Enter does nothing in the last one.
        {"txtName", Qt::Key_Right, "txtName"},
        {"txtStartTime", Qt::Key_Right, "txtStartTime"},
        {"txtFireSize", Qt::Key_Return, "txtFireSize"},
        {"txtFireSize", Qt::Key_Down, "txtFireSize"},
    };
    for (const Move& move : moves) {
        // Each row sets its own starting box, so the rows do not depend on one another's result or
        // order.
        BoxNamed(move.from)->setFocus();
        QApplication::processEvents();
        Press(BoxNamed(move.from), move.key);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), BoxNamed(move.to)) << move.from << " -> " << move.to;
    }
}

TEST_F(GeneralWorksheet, NumberAndTimeBoxesSelectAllOnFocus)
{
    OpenFile();
    // These bodies must not be empty: an empty box has an empty selection equal to its text, and
    // the comparison would pass without anything being selected.
    SetBody(221, QStringLiteral("123"));
    SetBody(213, QStringLiteral("0800"));
    ShowForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    for (const char* name : {"txtTovala", "txtStartTime", "txtCurrentTime"}) {
        // Focus goes elsewhere first, so that the named box gains it anew and its handling of
        // focus runs.
        BoxNamed("txtName")->setFocus();
        BoxNamed(name)->setFocus();
        QApplication::processEvents();
        if (!BoxNamed(name)->hasFocus())
            GTEST_SKIP() << "the platform gives no focus";
        EXPECT_EQ(BoxNamed(name)->selectedText(), BoxNamed(name)->Text()) << name;
    }
}

} // namespace
