#pragma once

#include "frame/ModelSteps.h"
#include "PlanningFixture.h"

#include "frame/ui/a3Tovalaforms.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c33FMZ.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "model/g33FMZs.h"
#include "model/g51Alternatives.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/Twips.h"
#include "worksheets/planning/PlanningWorksheets.h"

#include <QLineEdit>
#include <QtTest/QTest>

// The data file of the resource worksheets' cases: the template's alternative "A" (and more
// where a case adds them) and two resource types of known cost at the top of the master list:
// "Engine", a "time" type at 120.25 per shift, and "Sling", an "item" type at 500 each.
class ResourceFixture : public PlanningFixture
{
protected:
    static constexpr qint32 EngineKey = 9001;
    static constexpr qint32 SlingKey = 9002;

    void SetUp() override
    {
        PlanningFixture::SetUp();
        worksheets_planning::RegisterWorksheets();
        ModelSteps::RegisterFMZCount([] { return int(g33FMZs::FMZCount()); });
    }

    // Opens the file and puts the two known types first in the master list.
    void OpenWithTypes()
    {
        OpenFile();
        AddTypes();
    }
    void AddTypes()
    {
        Exec(QStringLiteral("UPDATE SRTypes SET ChildIndex = ChildIndex + 2"));
        Exec(QStringLiteral("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, "
                            "ShortName, UnitType, UnitName, UnitCost) VALUES "
                            "(?1, 0, 1, 'Engine, type 3', 'Engine', 'time', 'Shift', 120.25), "
                            "(?2, 0, 2, 'Sling load', 'Sling', 'item', 'Each', 500)"),
             {EngineKey, SlingKey});
    }

    std::shared_ptr<c51Alternative> Alternative(int position)
    {
        return g51Alternatives::GetAlternatives()->At(position);
    }
    std::shared_ptr<c53Outcome> OutcomeOf(int alternative, int i)
    {
        return Alternative(alternative)->Outcome(i);
    }
    // Adds uses of the types to an outcome's list, with quantities; the periods stay 1.
    void GiveList(const std::shared_ptr<c53Outcome>& outcome, const std::vector<qint32>& types)
    {
        for (qint32 type : types)
            outcome->SRUseList()->NewSRUse(type);
    }
    qint32 StoredCount(qint32 outcomeKey)
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM SRUses WHERE OutcomeKey = ?1"),
                     {outcomeKey})
            .toInt();
    }
    // The stored (type, quantity, periods) of an outcome's uses by position.
    QStringList StoredUses(qint32 outcomeKey)
    {
        QStringList uses;
        const int count = StoredCount(outcomeKey);
        for (int i = 1; i <= count; ++i) {
            const QVariant type =
                Value(QStringLiteral("SELECT SRTypeKey FROM SRUses WHERE OutcomeKey = ?1 AND "
                                     "ItemIndex = ?2"),
                      {outcomeKey, i});
            const QVariant quantity =
                Value(QStringLiteral("SELECT Quantity FROM SRUses WHERE OutcomeKey = ?1 AND "
                                     "ItemIndex = ?2"),
                      {outcomeKey, i});
            uses << QStringLiteral("%1x%2").arg(type.toInt()).arg(quantity.toInt());
        }
        return uses;
    }
};

// Makes a grid cell current by a click, as the user does (the click runs EnterCell first).
inline void ClickCell(grid::FlexGrid* grid, int row, int col)
{
    grid->ShowCell(row, col);
    const QPoint centre(widgets::TwipsToPixels(grid->ColPos(col) + grid->ColWidth(col) / 2),
                        widgets::TwipsToPixels(grid->RowPos(row) + grid->RowHeight(row) / 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
}
