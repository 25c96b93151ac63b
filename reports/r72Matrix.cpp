/*
 * Prints the comparison as a run of small tables whose column widths add up alike, so that they
 * read as one matrix. PrintMatrix cuts the alternatives into pages of three, and PrintMatrixPage
 * collects one page's alternatives and hands them to the row printers in a fixed order. That order
 * matters: bold and table border are printer settings that carry over from one row printer to the
 * next. Objectives and safety issues share one criterion row, which takes the way to score an
 * outcome and an alternative as functions. The top margin is also changed on the way and set back
 * before a new page.
 */
#include "reports/r72Matrix.h"

#include "frame/u91Trace.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/print/ReportPrinter.h"
#include "platform/text/NumberText.h"
#include "reports/OutcomePlaces.h"
#include "reports/ReportPaging.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

#include <functional>
#include <vector>

using numtext::Format;

namespace r72Matrix {

namespace {

using Alternatives = std::vector<std::shared_ptr<c51Alternative>>;

// Each column format in these tables adds up to 9900: here 3600 + 3 x 2100, in the header 3000 +
// 600 + 3 x 2100, in the outcome tables 3600 + 12 x 525. A width changed in one format has to be
// balanced there and matched in the others, or the edges no longer line up.
const QString CostColumns = QStringLiteral("3600!|^2100!|^2100!|^2100;");
const QString ObjectiveHeaderColumns = QStringLiteral("3000|^600!|>2100!|>2100!|>2100;");
const print::TableRow EmptyRow{QString(), QString(), QString(), QString()};

// The label column, then three groups of an alternative's four columns, the groups parted by
// a rule.
QString GroupedColumns(const QString& label, const QString& group)
{
    // The group brings its own leading bar, so the label must end without one: "3600!" and
    // "|^525..." join to "3600!|^525...".
    return label + group + QLatin1Char('!') + group + QLatin1Char('!') + group + QLatin1Char(';');
}

// An alternative's four columns of 2100 twips hold its outcomes' captions, probabilities and
// ratings and its expected rating: each is as wide as the widest of these ("100", a rating of
// two decimals such as "0.75", "10.0") needs on one line at 10 points.
const QString OutcomeNameColumns =
    GroupedColumns(QStringLiteral("3600!"), QStringLiteral("|^525|^525|^525|525"));
const QString ProbabilityColumns =
    GroupedColumns(QStringLiteral(">3600!"), QStringLiteral("|>525|>525|>525|525"));
// The label column's 3600 is split here into an indent of 250, the name's 2750 and the weight's
// 600.
const QString CriterionColumns =
    GroupedColumns(QStringLiteral("250|2750|>600!"), QStringLiteral("|>525|>525|>525|>525"));

QString Money(qint64 dollars)
{
    return Format(dollars, QStringLiteral("$#,0"));
}

// A row of the label and one cell per alternative of the page.
print::TableRow PerAlternative(const QString& label, const Alternatives& page,
                               const std::function<QString(c51Alternative&)>& cell)
{
    // The row has one cell more than the page has alternatives, so a last page with a single
    // alternative gives two cells.
    print::TableRow row{label};
    for (const auto& alternative : page)
        row << cell(*alternative);
    return row;
}

void PrintCostRows(print::ReportPrinter& printer, const Alternatives& page)
{
    printer.SetTableBorder(0);
    printer.SetFontSize(10);
    printer.SetBold(true);
    // One cell of 6300 spans the three alternative columns of 2100 below it.
    printer.TableString(QStringLiteral("3600!|<6300;"),
                        {{QString(), QStringLiteral("Alternatives")}});
    printer.TableString(CostColumns, {PerAlternative(QString(), page,
                                                     [](c51Alternative& a) { return a.Label(); })});
    printer.SetTableBorder(2);
    printer.SetBold(false);
    printer.TableString(
        CostColumns, {PerAlternative(QStringLiteral("Estimated Target Suppression Cost"), page,
                                     [](c51Alternative& a) { return Money(a.EstimatedCost()); })});
    printer.TableString(
        CostColumns, {PerAlternative(QStringLiteral("Expected Suppression Cost"), page,
                                     [](c51Alternative& a) { return Money(a.ExpectedCost()); })});
    printer.TableString(
        CostColumns, {PerAlternative(QStringLiteral("Expected Resource and Item Loss"), page,
                                     [](c51Alternative& a) { return Money(a.ExpectedLoss()); })});
    // Bold and the border of 2 are left set on return, and the first row of PrintOutcomeRows is
    // printed with them.
    printer.SetBold(true);
    printer.TableString(
        CostColumns,
        {PerAlternative(QStringLiteral("Toal Expected Cost Devi Loss"), page,
                        [](c51Alternative& a) { return Money(a.ExpectedCostAndLoss()); }),
         EmptyRow});
}

void PrintOutcomeRows(print::ReportPrinter& printer, const Alternatives& page)
{
    printer.TableString(CostColumns,
                        {PerAlternative(QStringLiteral("Expected Objectives Score"), page,
                                        [](c51Alternative& a) {
                                            return Format(a.ExpectedScore(), QStringLiteral("0.0"));
                                        }),
                         EmptyRow});
    // The border goes off here and is not set again in this method, so the heading of the
    // objectives is printed without it as well.
    printer.SetTableBorder(0);
    printer.TableString(QStringLiteral("3600!|2100!|2100!|2100;"),
                        {PerAlternative(QString(), page, [](c51Alternative&) {
                            return QStringLiteral(" Outcomes");
                        })});
    printer.TableString(QStringLiteral("3600!|>2100!|>2100!|>2100;"),
                        {PerAlternative(QString(), page, [](c51Alternative& a) {
                            return QStringLiteral("Alt. ") + a.ItemName();
                        })});
    // Both rows are filled side by side and have 1 + 4 cells per alternative, 13 on a full page.
    // The blank fourth cell keeps the place of the expected rating, which has no caption or
    // probability; without it the next alternative's cells would slide one column to the left.
    print::TableRow names{QString()};
    print::TableRow percents{QStringLiteral("Probability (%)")};
    for (const auto& alternative : page) {
        for (qint32 i = 1; i <= 3; ++i) {
            names << g53Outcomes::OutcomeShortName(i);
            percents << QString::number(alternative->OutcomePercent(i));
        }
        names << QString();
        percents << QString();
    }
    printer.TableString(OutcomeNameColumns, {names});
    printer.SetBold(false);
    printer.TableString(ProbabilityColumns, {percents});
}

using Rating = std::function<float(c53Outcome& outcome)>;
using ExpectedRating = std::function<float(c51Alternative& alternative)>;

// A criterion's row: its name and weight, then for a rated criterion per alternative the
// ratings of its outcome places (the fallback's empty at level 1) and the expected rating.
void PrintCriterionRow(print::ReportPrinter& printer, const Alternatives& page,
                       const c41Objective& criterion, bool rated, qint32 level,
                       const Rating& rating, const ExpectedRating& expected)
{
    // Set for each row, because a category row printed just before leaves the border at 3 and bold
    // on.
    printer.SetTableBorder(0);
    printer.SetBold(false);
    print::TableRow row{QString(), criterion.ItemName(),
                        Format(criterion.Weight(), QStringLiteral("0.00"))};
    // A rated row has 3 + 4 cells per alternative, 15 on a full page. An unrated one stops after
    // the weight and leaves the rating columns without text.
    if (rated) {
        for (const auto& alternative : page) {
            row << numtext::SingleText(rating(*alternative->Outcome(1)));
            // The second outcome is fetched only from level 2 on; at level 1 an empty cell holds
            // its column, so that the worst case stays in the third.
            row << (level >= 2 ? numtext::SingleText(rating(*alternative->Outcome(2))) : QString());
            row << numtext::SingleText(rating(*OutcomePlaces::WorstCase(*alternative, level)));
            row << Format(expected(*alternative), QStringLiteral("0.0"));
        }
    }
    printer.TableString(CriterionColumns, {row});
}

// The roots of the two trees are passed over by their keys: the objectives root is in the
// active list only while it has a priority, and a first member that is a category must print.
void PrintObjectiveRows(print::ReportPrinter& printer, const Alternatives& page)
{
    printer.SetBold(true);
    printer.TableString(ObjectiveHeaderColumns, {{QStringLiteral("Objective"),
                                                  QStringLiteral("Wgt"), QString(), QString()}});
    // The level is the same for the whole list, so it is read once and passed to each row.
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    for (const auto& member : g41Objectives::ActiveObjectives()) {
        if (member->bRoot())
            continue;
        // A category gets its name alone, without weight or ratings, and is done before the
        // criterion row is reached.
        if (member->bCategory()) {
            printer.SetTableBorder(3);
            printer.SetBold(true);
            printer.TableString(QStringLiteral("3000|600!|>2100!|>2100!|>2100;"),
                                {{member->ItemName(), QString()}});
            continue;
        }
        // The key is copied into both functions, so the outcome ratings and the expected rating in
        // a row belong to the same objective.
        const qint32 key = member->ItemKey();
        PrintCriterionRow(
            printer, page, *member, member->bObjective(), level,
            [key](c53Outcome& o) { return o.RawObjScore(key); },
            [key](c51Alternative& a) { return a.ExpectedRawObjScore(key); });
    }
}

void PrintSafetyRows(print::ReportPrinter& printer, const Alternatives& page)
{
    // The border is not set here: these two tables take the one left by the objectives, 3 when the
    // last row was a category and otherwise 0.
    printer.SetBold(true);
    printer.TableString(ObjectiveHeaderColumns, {EmptyRow});
    printer.TableString(CostColumns, {PerAlternative(QStringLiteral("Expected Safety Score"), page,
                                                     [](c51Alternative& a) {
                                                         return Format(a.ExpectedSafetyScore(),
                                                                       QStringLiteral("0.0"));
                                                     }),
                                      EmptyRow});
    const qint32 level = g53Outcomes::GetAnalysisLevel();
    // Runs as the objectives loop does, but without category rows: a member that is not a safety
    // issue still gets its name and weight, only no ratings.
    for (const auto& member : *g42SafetyIssues::AllSafetyIssues()) {
        if (member->bSafetyRoot())
            continue;
        const qint32 key = member->ItemKey();
        PrintCriterionRow(
            printer, page, *member, member->bSafetyIssue(), level,
            [key](c53Outcome& o) { return o.RawSafetyScore(key); },
            [key](c51Alternative& a) { return a.ExpectedRawSafetyScore(key); });
    }
}

} // namespace

void PrintMatrix(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("r52Matrix.PrintMatrix"));
    u8Print::PrintSet_Save(printer);
    // Taken before the first page is printed, since PrintMatrixPage changes the margin and leaves
    // it changed.
    const long savedTopMargin = printer.TopMargin();
    u91Trace::TraceLine(QStringLiteral("r52Matrix.PrintMatrixLoop"));
    // Seven alternatives make three pages: 1 to 3, 4 to 6, and 7 alone.
    ReportPaging::ForEachPageOf(
        g51Alternatives::GetAlternatives()->Count(), 3,
        [&](int first, int last) { PrintMatrixPage(printer, options, first, last); },
        [&] {
            // Each page of alternatives has its title at the top margin of its own.
            printer.SetTopMargin(savedTopMargin);
            printer.NewPage();
        });
    u8Print::PrintSet_Restore(printer);
}

void PrintMatrixPage(print::ReportPrinter& printer, const reports::ReportOptions& options,
                     int first, int last)
{
    u91Trace::TraceLine(QStringLiteral("r52Matrix.PrintMatrixPage"));
    const auto alternatives = g51Alternatives::GetAlternatives();
    // Holds shared pointers, so the alternatives stay alive while their rows are printed.
    Alternatives page;
    for (int p = first; p <= last; ++p)
        page.push_back(alternatives->At(p));
    // Header and title have to come before the margin is changed below, as they belong at the
    // page's normal top.
    ReportUtilities::PrintPageHeader(printer, options);
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Comparison of Alternatives"));
    // A matrix too long for its page runs on below the header's rule, where the other sections'
    // pages start their text.
    printer.SetTopMargin(ReportPaging::SectionTextTop);
    PrintCostRows(printer, page);
    PrintOutcomeRows(printer, page);
    PrintObjectiveRows(printer, page);
    PrintSafetyRows(printer, page);
}

} // namespace r72Matrix
