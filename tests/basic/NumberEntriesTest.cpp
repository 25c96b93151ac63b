#include "BasicFixture.h"
#include "SmallAnalysisSteps.h"
#include "tests/support/TypedInputs.h"

#include "basic/frm43Outcomes.h"
#include "basic/frm53Ratings.h"
#include "basic/frm54ItemImpacts.h"
#include "basic/frm55Cost.h"
#include "frame/ui/a1Tovala.h"
#include "model/c36ThreatenedItem.h"
#include "model/g36ThreatenedItems.h"

#include <QLineEdit>

#include <functional>

using grid::FlexGrid;
using namespace SmallAnalysisSteps;

namespace {

// One number entry of the basic edition's own worksheets: the worksheet (made afresh for every
// input), how a text reaches it, and what the data file holds once the worksheet saves.
struct Entry
{
    const char* name;
    std::function<Worksheet*()> show;
    std::function<void(Worksheet&, const QString&)> enter;
    QString stored;
    TypedStored expected;
};

class NumberEntries : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack")});
        item = g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Ranch"))->ItemKey();
        a1Tovala::ClearCollections();
    }
    template <typename Form> std::function<Worksheet*()> Shows()
    {
        return [this] { return ShowForm<Form>(); };
    }

    qint32 item = 0;
};

TEST_F(NumberEntries, EveryNumberEntryOfTheBasicEditionReadsTheTypedTextsAlike)
{
    auto cell = [](const char* grid, int row, int col) {
        return [=](Worksheet& form, const QString& text) {
            PasteIntoCell(form.findChild<FlexGrid*>(QString::fromLatin1(grid)), row, col, text);
        };
    };
    auto box = [](const char* name) {
        return [=](Worksheet& form, const QString& text) {
            PasteInto(form.findChild<QLineEdit*>(QString::fromLatin1(name)), text);
        };
    };
    const QString target = QString::number(OutcomeKey(1, 1));
    // The outcomes worksheet opens on the shared worst case.
    const QString worst = QString::number(WorstCaseKey());
    const Entry entries[] = {
        // The outcome shown: nine characters of fire size, four of days.
        {"w43 fire size",
         Shows<basic::frm43Outcomes>(),
         box("txtSize"),
         "SELECT FireSize FROM Outcomes WHERE ItemKey = " + worst,
         {1500, 12, 2.5, 0, 3}},
        {"w43 days to control",
         Shows<basic::frm43Outcomes>(),
         box("txtControl"),
         "SELECT ControlTime FROM Outcomes WHERE ItemKey = " + worst,
         {1500, 12, 2, 0, 3}},
        // A rating: four characters, at most 10.
        {"w53 rating",
         Shows<basic::frm53Ratings>(),
         cell("Grid1", 1, 3),
         "SELECT Value FROM Scores WHERE OutcomeKey = " + target,
         {10, 10, 2.5, 0, 3}},
        // Dollars: twelve characters of a loss, nine and seven in the cost table, the adjusted
        // cost.
        {"w54 loss",
         Shows<basic::frm54ItemImpacts>(),
         cell("grdImpacts", 1, 3),
         "SELECT ItemLoss FROM ItemImpacts WHERE OutcomeKey = " + target +
             " AND ItemKey = " + QString::number(item),
         {1500, 12, 2.5, 0, 3}},
        {"w55 top size",
         Shows<basic::frm55Cost>(),
         cell("grdCosts", 2, 1),
         "SELECT TopSize FROM SuppressionPerAcreCost WHERE FMZKey = 0 AND Sequence = 1",
         {1500, 12, 2.5, 0, 3}},
        {"w55 cost",
         Shows<basic::frm55Cost>(),
         cell("grdCosts", 2, 2),
         "SELECT Cost FROM SuppressionPerAcreCost WHERE FMZKey = 0 AND Sequence = 1",
         {1500, 12, 2.5, 0, 3}},
        {"w55 adjusted cost",
         Shows<basic::frm55Cost>(),
         box("txtAdjustedCost"),
         "SELECT AdjustedCost FROM Outcomes WHERE ItemKey = " + target,
         {1500, 12, 2.5, 0, 3}},
    };
    WalkTypedInputs(entries, [&](const Entry& entry, const QString& text) {
        Worksheet* form = entry.show();
        entry.enter(*form, text);
        form->SaveChanges();
        const double stored = Value(entry.stored).toDouble();
        this->form.reset();
        a1Tovala::ClearCollections();
        return stored;
    });
}

} // namespace
