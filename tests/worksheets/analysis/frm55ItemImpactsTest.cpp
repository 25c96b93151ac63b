#include "AnalysisFixtureA.h"
#include "SmallAnalysisSteps.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/c36ThreatenedItem.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c66ItemImpact.h"
#include "model/g36ThreatenedItems.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "worksheets/analysis/frm55ItemImpacts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using grid::FlexGrid;
using tovala::frm55ItemImpacts;
using namespace SmallAnalysisSteps;

namespace {

constexpr int LossCol = 3;

class ItemImpactsWorksheet : public AnalysisFixtureA
{
protected:
    // Level 1, alternatives A and B, with the threatened items of the names.
    frm55ItemImpacts* ShowImpacts(const QStringList& items)
    {
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Confine")});
        for (const QString& name : items)
            g36ThreatenedItems::NewThreatenedItem(name);
        a1Tovala::ClearCollections();
        return ShowForm<frm55ItemImpacts>();
    }
    frm55ItemImpacts* Form() const { return static_cast<frm55ItemImpacts*>(form.get()); }
    FlexGrid* Items() const { return Form()->grdItems(); }
    FlexGrid* Impacts() const { return Form()->grdImpacts(); }
    qint32 ItemKey(const QString& name)
    {
        return Value(QStringLiteral("SELECT ItemKey FROM Items WHERE ParentKey = 23 AND "
                                    "ItemName = ?1"),
                     {name})
            .toInt();
    }
    QVariant Loss(qint32 outcome, qint32 item)
    {
        return Value(QStringLiteral("SELECT ItemLoss FROM ItemImpacts WHERE OutcomeKey = ?1 AND "
                                    "ItemKey = ?2"),
                     {outcome, item});
    }
    int ImpactRows() { return Value(QStringLiteral("SELECT COUNT(*) FROM ItemImpacts")).toInt(); }
};

TEST_F(ItemImpactsWorksheet, WithoutItemsTheGridAndDeleteAreOffAndAddOpensTheFirstName)
{
    ShowImpacts({});
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w55"));
    ExpectCaptionsFit(form.get());
    EXPECT_EQ(Items()->Rows(), 1);
    EXPECT_EQ(Items()->TextMatrix(0, 0), QStringLiteral("Item name"));
    EXPECT_FALSE(Impacts()->isEnabled());
    EXPECT_FALSE(Form()->cmdDeleteItem()->isEnabled());
    EXPECT_TEXT_EQ(Column(Impacts(), 1),
                   (QStringList{QStringLiteral("1. Target"), QStringLiteral("1. Target"),
                                QStringLiteral("Worst Case")}));
    EXPECT_EQ(Impacts()->ColFormat(LossCol), QStringLiteral("$#,0"));
    const int widths[] = {1860, 1200, 780, 1200};
    // The designed widths are the least a column gets; a heading always shows whole.
    for (int col = 0; col < 4; ++col) {
        EXPECT_GE(Impacts()->ColWidth(col), widths[col]) << col;
        EXPECT_FALSE(Impacts()->IsTextCut(0, col)) << col;
    }

    const int before = ImpactRows();
    ClickButton(Form()->cmdAddItem());
    ASSERT_EQ(Items()->Rows(), 2);
    EXPECT_TRUE(Items()->IsEditing());
    EXPECT_TRUE(Impacts()->isEnabled());
    EXPECT_TRUE(Form()->cmdDeleteItem()->isEnabled());
    EXPECT_TEXT_EQ(Column(Impacts(), LossCol),
                   (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    // The name follows each keystroke in the label and is stored when the edit ends.
    Type(Items()->Editor(), QStringLiteral("Ranch & barn"));
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Ranch & barn"));
    Press(Items()->Editor(), Qt::Key_Return);
    EXPECT_GT(ItemKey(QStringLiteral("Ranch & barn")), 0);
    EXPECT_EQ(ImpactRows(), before); // no loss row until an amount is typed
}

TEST_F(ItemImpactsWorksheet, TypedLossesAreWholeDollarsAndStoredPerOutcome)
{
    ShowImpacts({QStringLiteral("Cabin")});
    const qint32 cabin = ItemKey(QStringLiteral("Cabin"));
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Cabin"));
    TypeInCell(Impacts(), 1, LossCol, QStringLiteral("-1,5.00"));
    EXPECT_EQ(Loss(OutcomeKey(1, 1), cabin).toDouble(), 1500.0); // "-", "," and "." dropped
    EXPECT_EQ(Impacts()->DisplayText(1, LossCol), QStringLiteral("$1,500"));
    TypeInCell(Impacts(), 2, LossCol, QStringLiteral("0"));
    EXPECT_EQ(Loss(OutcomeKey(2, 1), cabin).toDouble(), 0.0); // a typed 0 is a row
    // Thirteen digits at most, kept to the dollar.
    TypeInCell(Impacts(), 3, LossCol, QStringLiteral("12345678912345"));
    EXPECT_EQ(Loss(WorstCaseKey(), cabin).toDouble(), 1234567891234.0);
    // Backspace works; other columns take no edit.
    ClickCell(Impacts(), 1, LossCol);
    ASSERT_TRUE(Impacts()->IsEditing());
    Press(Impacts()->Editor(), Qt::Key_End);
    Press(Impacts()->Editor(), Qt::Key_Backspace);
    Press(Impacts()->Editor(), Qt::Key_Return);
    EXPECT_EQ(Loss(OutcomeKey(1, 1), cabin).toDouble(), 150.0);
    ClickCell(Impacts(), 1, 1);
    EXPECT_FALSE(Impacts()->IsEditing());

    // The outcomes sum what was stored once the frame drops the cached alternatives.
    a1Tovala::ClearCollections();
    EXPECT_EQ(g51Alternatives::GetAlternatives()->At(1)->Outcome(1)->ItemImpact(), 150.0f);
}

TEST_F(ItemImpactsWorksheet, SelectingAnItemSavesTheNameAndShowsItsLosses)
{
    ShowImpacts({QStringLiteral("Cabin"), QStringLiteral("Fence")});
    const qint32 fence = ItemKey(QStringLiteral("Fence"));
    Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (?1, ?2, "
                        "2500)"),
         {OutcomeKey(2, 1), fence});
    ClickCell(Items(), 2, 0);
    EXPECT_TRUE(Items()->IsEditing());
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Fence"));
    EXPECT_TEXT_EQ(Column(Impacts(), LossCol),
                   (QStringList{QStringLiteral("0"), QStringLiteral("2500"), QStringLiteral("0")}));
    EXPECT_EQ(Impacts()->DisplayText(2, LossCol), QStringLiteral("$2,500"));
    Form()->SaveChanges();
    EXPECT_EQ(Form()->CurrentItem()->ItemKey(), fence);
}

TEST_F(ItemImpactsWorksheet, DeletingAnItemRemovesItsLossesAndTheLastBlanksTheGrid)
{
    ShowImpacts({QStringLiteral("Cabin"), QStringLiteral("Fence")});
    const qint32 cabin = ItemKey(QStringLiteral("Cabin"));
    TypeInCell(Impacts(), 1, LossCol, QStringLiteral("700"));
    TypeInCell(Impacts(), 2, LossCol, QStringLiteral("800"));
    ClickCell(Items(), 1, 0);
    ASSERT_TRUE(Items()->IsEditing());
    Press(Items()->Editor(), Qt::Key_Escape);
    ClickButton(Form()->cmdDeleteItem());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ItemImpacts WHERE ItemKey = ?1"), {cabin})
                  .toInt(),
              0);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemKey = ?1"), {cabin}).toInt(), 0);
    ASSERT_EQ(Items()->Rows(), 2);
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QStringLiteral("Fence"));
    EXPECT_TEXT_EQ(Column(Impacts(), LossCol),
                   (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    ClickButton(Form()->cmdDeleteItem());
    EXPECT_EQ(Items()->Rows(), 1);
    EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QString());
    EXPECT_TEXT_EQ(Column(Impacts(), LossCol), (QStringList{QString(), QString(), QString()}));
    EXPECT_FALSE(Impacts()->isEnabled());
    EXPECT_FALSE(Form()->cmdDeleteItem()->isEnabled());
    EXPECT_EQ(g36ThreatenedItems::GetThreatenedItems().Count(), 0);
}

// Deleting a row in the middle or at the end leaves every other row on its own item: selecting
// it shows that item's losses, and a name or loss typed there is stored for that item.
TEST_F(ItemImpactsWorksheet, AfterADeletionEveryRowStillSelectsAndEditsItsOwnItem)
{
    const QStringList names = {QStringLiteral("Cabin"), QStringLiteral("Fence"),
                               QStringLiteral("Gate"), QStringLiteral("Hut")};
    ShowImpacts(names);
    QMap<QString, qint32> keys;
    for (int i = 0; i < names.size(); ++i) {
        keys[names[i]] = ItemKey(names[i]);
        Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (?1, "
                            "?2, ?3)"),
             {OutcomeKey(1, 1), keys[names[i]], 100 * (i + 1)});
    }
    const struct
    {
        int row;               // the row deleted
        const char* shown;     // the item shown afterwards
        QStringList remaining; // the rows left, in order
    } cases[] = {{2, "Gate", {"Cabin", "Gate", "Hut"}}, {3, "Gate", {"Cabin", "Gate"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ClickCell(Items(), c.row, 0);
        Press(Items()->Editor(), Qt::Key_Escape);
        ClickButton(Form()->cmdDeleteItem());
        EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), QLatin1String(c.shown));
        ASSERT_EQ(Column(Items(), 0), c.remaining);
        for (int row = 1; row <= c.remaining.size(); ++row) {
            const QString& name = c.remaining[row - 1];
            SCOPED_TRACE(name.toStdString());
            const qint32 key = keys[name];
            ClickCell(Items(), row, 0);
            Press(Items()->Editor(), Qt::Key_Escape);
            EXPECT_TEXT_EQ(Form()->lblCriterion()->text(), name);
            EXPECT_EQ(Impacts()->TextMatrix(1, LossCol),
                      QString::number(100 * (names.indexOf(name) + 1)));
            ClickCell(Impacts(), 2, 1); // the loss cell opens its editor when entered
            TypeInCell(Impacts(), 2, LossCol, QString::number(key));
            EXPECT_EQ(Loss(OutcomeKey(2, 1), key).toInt(), key);
            // The name typed again lands on this item alone.
            TypeInCell(Items(), row, 0, name);
            EXPECT_EQ(
                Value(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemName = ?1"), {name})
                    .toInt(),
                1);
            EXPECT_EQ(ItemKey(name), key);
        }
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ItemImpacts WHERE OutcomeKey = ?1"),
                    {OutcomeKey(2, 1)})
                  .toInt(),
              2);
}

TEST_F(ItemImpactsWorksheet, TheWorstCaseRowStoresUnderTheSharedWorstCasesKey)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Cabin"));
    Exec(QStringLiteral("UPDATE Outcomes SET ItemKey = 900 WHERE ParentKey = 0"));
    a1Tovala::ClearCollections();
    ShowForm<frm55ItemImpacts>();
    ASSERT_EQ(Impacts()->TextMatrix(2, 0), QStringLiteral("Worst Case"));
    TypeInCell(Impacts(), 2, LossCol, QStringLiteral("4000"));
    EXPECT_EQ(Loss(900, ItemKey(QStringLiteral("Cabin"))).toDouble(), 4000.0);
    a1Tovala::ClearCollections();
    EXPECT_EQ(g53Outcomes::GetWorstCaseOutcome()->ItemImpact(), 4000.0f);
}

TEST_F(ItemImpactsWorksheet, TheFrameCommitsALossTypedJustBeforeMovingOn)
{
    OpenAnalysis({QStringLiteral("Direct attack")});
    g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Cabin"));
    u11Datafile::CloseDatafile();
    StartWindow();
    ShowWorksheet(5, 5);
    auto* impacts = Control<FlexGrid>(QStringLiteral("grdImpacts"));
    ASSERT_NE(impacts, nullptr);
    ClickCell(impacts, 1, LossCol);
    ASSERT_TRUE(impacts->IsEditing());
    Type(impacts->Editor(), QStringLiteral("9100"));
    ShowWorksheet(5, 6);
    EXPECT_EQ(Loss(OutcomeKey(1, 1), ItemKey(QStringLiteral("Cabin"))).toDouble(), 9100.0);
    // The summary reads the new loss: the frame dropped the cached outcomes.
    EXPECT_EQ(FindInWindow<QLabel>(QStringLiteral("lblItemLoss"))->text(), QStringLiteral("9,100"));
    ExitProgram();
}

} // namespace
