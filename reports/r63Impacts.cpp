/*
 * Lays out and prints the loss tables, one block for each alternative. PrintImpacts counts the
 * rows such a table will have, turns the count into a two-digit code and the code into a layout,
 * then has the paging object place each block before PrintAlternativeImpacts fills it. Resource,
 * item and totals rows pass through OutcomeCells, which chooses between a value, "n/a" and an
 * empty cell. Printer settings carry over from step to step, so their order matters; PrintImpacts
 * saves them at the start and restores them at the end.
 */
#include "reports/r63Impacts.h"

#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c34NVCTable.h"
#include "model/c36ThreatenedItem.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g33FMZs.h"
#include "model/g34NVCResources.h"
#include "model/g36ThreatenedItems.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/OutcomePlaces.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

#include <functional>

namespace r63Impacts {

namespace {

// The three formats share the same widths, 2880 and four times 1800, so the columns line up
// although each row is printed as a table of its own.
const QString HeaderFormat = QStringLiteral("2880!|^1800!|^1800!|^1800!|^1800;");
const QString BodyFormat = QStringLiteral("2880!|>1800!|>1800!|>1800!|>1800;");
const QString TotalsFormat = QStringLiteral(">2880!|>1800!|>1800!|>1800!|>1800;");
const QString NotApplicable = QStringLiteral("n/a");

using OutcomeValue = std::function<QString(c53Outcome& outcome)>;

// The cells of outcome places 1 to 3 of a row. A place reads "n/a" where the outcome before it
// is certain (a target, or at level 3 a fallback, of 100 percent); at level 1 the fallback
// place is empty. In the totals row that place stays empty whatever the target's chance.
print::TableRow OutcomeCells(c51Alternative& alternative, qint32 level, const OutcomeValue& value,
                             bool totals)
{
    const auto target = alternative.Outcome(1);
    const bool targetCertain = target->Success() == 100;
    print::TableRow cells{value(*target)};
    // At level 3 with a target of 60 and a fallback of 100 the cells are value, value, "n/a". At
    // level 1 with a target of 100 they are value, "n/a", "n/a", or in the totals row value,
    // empty, "n/a".
    if (level == 1 && (totals || !targetCertain))
        cells << QString();
    else if (targetCertain)
        cells << NotApplicable;
    else
        cells << value(*alternative.Outcome(2));
    // The chance of Outcome(2) is read only at level 3, and only when the target is not certain.
    if (targetCertain || (level == 3 && alternative.Outcome(2)->Success() == 100))
        cells << NotApplicable;
    else
        cells << value(*OutcomePlaces::WorstCase(alternative, level));
    return cells;
}

QString Whole(float value)
{
    return numtext::Format(value, QStringLiteral("#,0"));
}

} // namespace

// Each item counts as one row, or two if its name is over 35 characters, and each resource with a
// value as one. Five items, one of them with a long name, and four such resources make 10 rows,
// which gives 48.
int GetLayoutCode()
{
    const auto& items = g36ThreatenedItems::GetThreatenedItems();
    int rows = items.Count();
    for (const auto& item : items)
        if (item->ItemName().size() > 35)
            ++rows;
    for (qint32 r = 1; r <= 14; ++r)
        if (g33FMZs::ResourceHasValue(r))
            ++rows;
    if (rows >= 28)
        return 19;
    if (rows >= 25)
        return 28;
    if (rows >= 16)
        return 29;
    if (rows >= 14)
        return 38;
    if (rows >= 11)
        return 39;
    if (rows >= 9)
        return 48;
    return 49;
}

// The cap only ever lowers the number of blocks, and sets the font size to 9 when it does: for two
// alternatives 49 becomes two blocks at size 9, while 28 already has two blocks and keeps size 8.
Layout AdjustedLayout(int code, int alternatives)
{
    Layout layout{code / 10, code % 10};
    const auto atMost = [&](int blocks) {
        if (layout.blocksPerPage > blocks)
            layout = {blocks, 9};
    };
    switch (alternatives) {
    case 2:
        atMost(2);
        break;
    case 3:
    case 5:
    case 6:
        atMost(3);
        break;
    case 4:
        // Three blocks a page would leave the fourth alternative alone on a second page, so 38
        // becomes two pages of two.
        if (code == 38)
            layout = {2, 9};
        break;
    default:
        break;
    }
    return layout;
}

void PrintImpacts(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("rImpacts.PrintImpacts"));
    const auto alternatives = g51Alternatives::GetAlternatives();
    const int n = alternatives->Count();
    const Layout layout = AdjustedLayout(GetLayoutCode(), n);
    u8Print::PrintSet_Save(printer);
    const long savedTopMargin = printer.TopMargin();
    ReportUtilities::PrintPageHeader(printer, options);
    const bool gains = c34NVCTable::GainsCount();
    ReportUtilities::PrintSectionTitle(printer, gains ? QStringLiteral("Impact on Resource Values")
                                                      : QStringLiteral("Resource Value Losses"));
    printer.SetFontSize(10);
    printer.PrintParagraph(
        QStringLiteral("Note: Outcome values, including totals, are rounded to 3 "
                       "significant digits counting from the left."));
    printer.PrintParagraph(QStringLiteral("Expected Impact is rounded to 2 significant digits."));
    printer.PrintParagraph(QString());

    const int p = layout.blocksPerPage;
    // Block tops lie 12000 / p apart: with three blocks a page, slot 0 gives 2040, slot 1 gives
    // 6040 and slot 2 gives 10040.
    ReportPaging::FixedBlocks blocks(
        printer, p,
        [p](int slot) { return ReportUtilities::RoundTwips(12000.0 / p * slot + 2040); },
        savedTopMargin);
    for (const auto& alternative : *alternatives) {
        // Has to come before the printing, which takes its position from the top margin in force.
        blocks.PlaceNext();
        PrintAlternativeImpacts(printer, *alternative, layout.fontSize);
    }
    u8Print::PrintSet_Restore(printer);
}

void PrintAlternativeImpacts(print::ReportPrinter& printer, c51Alternative& alternative,
                             int fontSize)
{
    printer.PrintParagraph(QString());
    ReportUtilities::PrintSubheading(printer, QStringLiteral("Alternative ") + alternative.Label());
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    // A fixed distance below the block's top, so the table starts at the same height whatever
    // space the subheading took.
    printer.SetCurrentY(printer.TopMargin() + 400);

    // The header prints bold: the subheading leaves bold on.
    printer.SetTableBorder(0);
    printer.SetFontSize(fontSize + 1);
    printer.TableString(HeaderFormat,
                        {{QStringLiteral("Item"), OutcomePlaces::TargetCaption,
                          level == 1 ? QString() : OutcomePlaces::FallbackCaption,
                          OutcomePlaces::WorstCaseCaption, QStringLiteral("Expected Impact")}});

    printer.SetFontSize(fontSize);
    printer.SetTableBorder(2);
    printer.SetBold(false);
    // The same test as in GetLayoutCode; if the two differ, the layout is chosen for a wrong
    // number of rows.
    for (qint32 r = 1; r <= 14; ++r) {
        if (!g33FMZs::ResourceHasValue(r))
            continue;
        print::TableRow row{g34NVCResources::GetResourceName(r)};
        row << OutcomeCells(
            alternative, level, [r](c53Outcome& o) { return Whole(o.NVCResourceLoss(r)); }, false);
        printer.TableString(BodyFormat, {row});
    }
    // Like the resource rows, these end after the worst case; the Expected Impact column is filled
    // in the totals row alone.
    for (const auto& item : g36ThreatenedItems::GetThreatenedItems()) {
        const qint32 key = item->ItemKey();
        print::TableRow row{item->ItemName()};
        row << OutcomeCells(
            alternative, level,
            [key](c53Outcome& o) {
                // With three significant digits an impact of 12345 prints as 12,300.
                return Whole(u92Utilities::RoundSignificant(o.SingleItemImpact(key), 3));
            },
            false);
        printer.TableString(BodyFormat, {row});
    }

    printer.SetSpacingBefore(50);
    printer.SetFontSize(fontSize + 1);
    print::TableRow totals{QStringLiteral("Total (rounded)")};
    totals << OutcomeCells(
        alternative, level,
        [](c53Outcome& o) {
            return numtext::Format(u92Utilities::RoundSignificant(o.EstimatedLoss(), 3),
                                   QStringLiteral("$#,0"));
        },
        true);
    totals << numtext::Format(alternative.ExpectedLoss(), QStringLiteral("$#,0"));
    printer.TableString(TotalsFormat, {totals});
    // The spacing stays set on the printer, so without this reset it would carry over into the
    // next alternative's block.
    printer.SetSpacingBefore(0);
}

} // namespace r63Impacts
