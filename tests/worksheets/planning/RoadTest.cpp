#include "PlanningFixture.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c0Item.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm22General.h"
#include "worksheets/planning/frm23Situation.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace tovala;

namespace {

// The whole road of a request through the main window: open, pick the worksheet, type, leave.
class SituationRoad : public PlanningFixture
{
protected:
    QString Title(const QString& text) const
    {
        return QStringLiteral("Tovala:  [") + u11Datafile::DatafileName() + QStringLiteral("]  ") +
               text;
    }
    QStringList CheckedWorksheetItems() const
    {
        QStringList checked;
        for (int n = 1; n <= 6; ++n)
            if (window->mnuWorksheet(n)->isChecked())
                checked << QString::number(n);
        return checked;
    }
    QString StoredFireName()
    {
        return Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")).toString();
    }
};

TEST_F(SituationRoad, FireNameTypedOnTheGeneralWorksheetIsStoredWhenLeavingIt)
{
    StartWindow();
    ShowWorksheet(2, 2);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
    auto* form = FindInWindow<frm22General>(QStringLiteral("frm22General"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(CheckedWorksheetItems(), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(window->mnuTop(4)->isEnabled());

    TextBox* name = form->Box(QStringLiteral("txtName"));
    name->SetText(QString());
    EXPECT_EQ(window->windowTitle(), Title(QString()));
    Type(name, QStringLiteral("B"));
    EXPECT_EQ(window->windowTitle(), Title(QStringLiteral("B")));
    Type(name, QStringLiteral("ear Creek"));
    EXPECT_EQ(window->windowTitle(), Title(QStringLiteral("Bear Creek")));
    EXPECT_NE(StoredFireName(), QStringLiteral("Bear Creek"));

    ShowWorksheet(2, 3);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w23"));
    EXPECT_EQ(StoredFireName(), QStringLiteral("Bear Creek"));
    EXPECT_EQ(CheckedWorksheetItems(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(FindInWindow<frm22General>(QStringLiteral("frm22General")), nullptr);
    EXPECT_EQ(
        TraceLines(QStringLiteral("frm22General")),
        (QStringList{QStringLiteral("Load frm22General"), QStringLiteral("frm22General.Setup"),
                     QStringLiteral("frm22General.DisplayData"),
                     QStringLiteral("Unloaded frm22General")}));
}

TEST_F(SituationRoad, FireNameTypedJustBeforeExitIsInTheClosedFile)
{
    StartWindow();
    ShowWorksheet(2, 2);
    auto* form = FindInWindow<frm22General>(QStringLiteral("frm22General"));
    ASSERT_NE(form, nullptr);
    TextBox* name = form->Box(QStringLiteral("txtName"));
    name->SetText(QString());
    Type(name, QStringLiteral("Cedar"));
    ExitProgram();
    EXPECT_FALSE(u11Datafile::DatabaseLoaded());
    EXPECT_EQ(ClosedFileValue(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 11")),
              QStringLiteral("Cedar"));
}

TEST_F(SituationRoad, TitleBarShowsTheStoredFireNameWhenTheFileIsOpenedAgain)
{
    StartWindow();
    ShowWorksheet(2, 2);
    TextBox* name =
        FindInWindow<frm22General>(QStringLiteral("frm22General"))->Box(QStringLiteral("txtName"));
    name->SetText(QString());
    Type(name, QStringLiteral("Pine Ridge"));
    ExitProgram();
    StartWindow();
    EXPECT_EQ(window->windowTitle(), Title(QStringLiteral("Pine Ridge")));
}

TEST_F(SituationRoad, TopicBodyTypedJustBeforeMovingToAnotherWorksheetIsStored)
{
    StartWindow();
    ShowWorksheet(2, 3);
    auto* form = FindInWindow<frm23Situation>(QStringLiteral("frm23Situation"));
    ASSERT_NE(form, nullptr);
    auto* body = form->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
    Type(body, QStringLiteral("Heavy timber"));
    ShowWorksheet(2, 2);
    EXPECT_TRUE(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = 231"))
                    .toString()
                    .contains(QStringLiteral("Heavy timber")));
}

TEST_F(SituationRoad, TopicDeletedOnTheWorksheetDoesNotComeBackAfterLeavingIt)
{
    StartWindow();
    ShowWorksheet(2, 3);
    auto* form = FindInWindow<frm23Situation>(QStringLiteral("frm23Situation"));
    ASSERT_NE(form, nullptr);
    auto* body = form->findChild<richedit::RichEdit*>(QStringLiteral("txtBody"));
    Type(body, QStringLiteral("Edited before the deletion"));
    fake.QueueAnswer(ui::Answer::Yes);
    form->findChild<QPushButton*>(QStringLiteral("cmdDelete"))->click();
    ShowWorksheet(2, 2);
    EXPECT_FALSE(Value(QStringLiteral("SELECT ItemKey FROM Items WHERE ItemKey = 231")).isValid());
    ShowWorksheet(2, 3);
    form = FindInWindow<frm23Situation>(QStringLiteral("frm23Situation"));
    EXPECT_EQ(form->CurrentTopic()->ItemKey(), 232);
}

} // namespace
