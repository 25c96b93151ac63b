/*
 * Prints the Topics2 records as headed paragraphs, followed by lines for the fire manager's name,
 * title and signature. The current height on the page decides where breaks go: topics are measured
 * when they start low down, while the closing blocks just move to a new page. All blocks print
 * within one pair of saved and restored settings, and a break between topics closes that pair and
 * opens a new one.
 */
#include "plan/r21Shortterm.h"

#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/PlanPages.h"
#include "plan/Reports.h"
#include "platform/dao/Recordset.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

namespace marvik::r21Shortterm {

namespace {

// Below this position a topic or a closing block may not fit on the page.
constexpr long LowOnPage = 12240;
// A topic whose text would end below this (less 600 twips for its heading) starts a new page.
constexpr long PageFoot = 13680;

// Each empty paragraph takes the height of the current font, so the gap depends on the font size
// set by the caller.
void EmptyParagraphs(print::ReportPrinter& printer, int n)
{
    for (int i = 0; i < n; ++i)
        printer.PrintParagraph(QString());
}

// A new page with two empty lines when the position is low on the page, else n empty lines.
void SpaceOrNewPage(print::ReportPrinter& printer, int n)
{
    // A position of exactly 12240 still counts as fitting; from 12241 on the block starts a new
    // page, and n is then ignored in favour of two lines.
    if (printer.CurrentY() > LowOnPage) {
        printer.NewPage();
        EmptyParagraphs(printer, 2);
    } else {
        EmptyParagraphs(printer, n);
    }
}

} // namespace

void PR_ShortTerm(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PR_ShortTerm"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage II"),
                             QStringLiteral("Short-term Implementation Action"));
    printer.SetFontSize(11);
    dao::Recordset& topics = Marvikdata::Recordset(Marvikdata::PlanTable::Topics2);
    // With no records, MoveFirst is not called and the page goes straight on to the fire manager
    // block.
    if (topics.RecordCount() > 0) {
        for (topics.MoveFirst(); !topics.IsEOF(); topics.MoveNext()) {
            const QString heading = PlanPages::TextField(topics, QStringLiteral("Heading"));
            const QString body = PlanPages::TextField(topics, QStringLiteral("Body"));
            if (printer.CurrentY() > LowOnPage) {
                // Measuring lays out the text without printing it. After the first topic, the
                // indent of 720 and the plain weight left by the previous body are in force, the
                // same as the body will print with.
                printer.MeasureParagraph(body);
                // The limit for the text's end is 13680 - 600 = 13080: a measured end of 13080
                // stays on this page, 13081 moves the topic to the next.
                if (printer.OutputExtent().y2 + 600 > PageFoot) {
                    // The page break happens with the settings from before the section. The new
                    // save keeps the final restore paired, and since the restore dropped the
                    // section's margin and font size, both are set again below.
                    u8Print::PrintSet_Restore(printer);
                    printer.NewPage();
                    u8Print::PrintSet_Save(printer);
                    printer.SetRightMargin(1440);
                    printer.SetFontSize(11);
                    EmptyParagraphs(printer, 2);
                }
            }
            printer.SetLeftIndent(0);
            printer.SetBold(true);
            printer.PrintParagraph(heading);
            printer.SetLeftIndent(720);
            printer.SetBold(false);
            printer.PrintParagraph(body);
            printer.PrintParagraph(QString());
        }
    }
    // A last topic that ended low on the page would otherwise push the manager block across the
    // page foot.
    SpaceOrNewPage(printer, 1);
    printer.SetLeftIndent(0);
    printer.PrintParagraph(QStringLiteral("Designated Fire Manager"));
    EmptyParagraphs(printer, 2);
    printer.SetLeftIndent(720);
    printer.PrintParagraph(QStringLiteral("Name: ") + PlanPages::Underscores(58));
    EmptyParagraphs(printer, 2);
    printer.PrintParagraph(QStringLiteral("Title: ") + PlanPages::Underscores(59));
    printer.SetLeftIndent(0);
    // The height is checked again because the name and title lines above have used up space since
    // the last check.
    SpaceOrNewPage(printer, 3);
    PlanPages::PrintSignatureLines(printer, QStringLiteral("6660|2880;"),
                                   {PlanPages::Underscores(48), PlanPages::Underscores(20)},
                                   {QStringLiteral("Signature"), QStringLiteral("Date and Time")});
    EmptyParagraphs(printer, 3);
    // Two rows of one column put the caption under its line; the width of 6660 matches the first
    // signature column, so both lines start and end alike.
    printer.TableString(QStringLiteral("6660;"),
                        {{PlanPages::Underscores(48)}, {QStringLiteral("Title")}});
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r21Shortterm
