#include "PlanningFixture.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c0Item.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/planning/frm22General.h"
#include "worksheets/planning/frm23Situation.h"

#include "platform/chart/BarChart.h"
#include "platform/ui/CutText.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>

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
    // Starts the window on the file with the text as every name, heading and instruction the
    // worksheets show, and as the body of each group, as a file another program wrote may.
    void StartWithEveryNameAs(const QString& text)
    {
        OpenFile();
        Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        Exec(QStringLiteral("UPDATE Items SET ItemName = ?1, Heading = ?1, ItemText = ?1"), {text});
        Exec(QStringLiteral("UPDATE Items SET Body = ?1 WHERE ParentKey IS NULL"), {text});
        Exec(QStringLiteral("UPDATE Objectives SET Name = ?1"), {text});
        Exec(QStringLiteral("UPDATE SRTypes SET LongName = ?1, ShortName = ?1, UnitName = ?1"),
             {text});
        Exec(QStringLiteral("UPDATE ComplexityFactors SET Name = ?1"), {text});
        u11Datafile::CloseDatafile();
        StartWindow();
    }
    // Shows every worksheet in turn and names each control that `showsWrongly` finds showing the
    // text wrongly on it, as "w44 lblAlternative".
    QStringList ShownWrongly(const std::function<bool(const QWidget*)>& showsWrongly)
    {
        QStringList wrong;
        for (int section = 2; section <= 8; ++section)
            for (int tab = 1; tab <= 6; ++tab) {
                ShowWorksheet(section, tab);
                for (const QWidget* control : window->findChildren<QWidget*>())
                    if (control->isVisible() && showsWrongly(control))
                        wrong << a3Tovalaforms::CurrentWorksheet + QLatin1Char(' ') +
                                     control->objectName();
            }
        wrong.removeDuplicates();
        return wrong;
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

// A file another program wrote may hold names that read as markup: every worksheet shows them
// as the characters they are, in its labels and charts, and loads no image they name.
TEST_F(SituationRoad, EveryWorksheetShowsNamesThatLookLikeMarkupAsTheirCharacters)
{
    const QString markup =
        QStringLiteral("<b>B</b><font color=red size=7>BIG</font><img src=\"%1\">")
            .arg(folder.filePath(QStringLiteral("shown.png")));
    StartWithEveryNameAs(markup);
    const QStringList shownAsMarkup = ShownWrongly([](const QWidget* control) {
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return (label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) &&
                   label->text().contains(QStringLiteral("<b>"));
        if (const auto* chart = qobject_cast<const chart::BarChart*>(control))
            for (QAbstractSeries* series : chart->chart()->series())
                for (const QBarSet* set : static_cast<QAbstractBarSeries*>(series)->barSets())
                    if (set->label().contains(QStringLiteral("<b>")))
                        return true;
        return false;
    });
    EXPECT_TRUE(shownAsMarkup.isEmpty()) << shownAsMarkup.join(QStringLiteral(", ")).toStdString();
}

// The longest run without a break in a text, which its layout costs the square of.
int LongestWord(const QString& text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// A file another program wrote may hold texts of half a million characters without a break
// where names and instructions go: every worksheet lays out no label with a word longer than
// any name, and shows each in the time of its characters.
TEST_F(SituationRoad, EveryWorksheetShowsAWordOfHalfAMillionCharactersCutToANamesLength)
{
    StartWithEveryNameAs(QString(500000, QChar('W')));
    const QStringList tooLong = ShownWrongly([](const QWidget* control) {
        const auto* label = qobject_cast<const QLabel*>(control);
        return label && LongestWord(label->text()) > ui::MaxShownLength;
    });
    EXPECT_TRUE(tooLong.isEmpty()) << tooLong.join(QStringLiteral(", ")).toStdString();
}

} // namespace
