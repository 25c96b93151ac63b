/*
 * Drives a ReportPrinter through two fixed documents, one that varies its settings page by page
 * and one that repeats a block of text and table. Fonts, alignment, margins, spacing and borders
 * are state held by the printer and stay in force until set again, so the order of calls decides
 * the result and most blocks undo what they changed. Cell-built tables sit between BeginTable and
 * EndTable: AddTable gives the column format and row 0, RowCount adds the rows below it, and
 * SetTableCell fills cells counted from 1. Both documents take their page header from one helper.
 */
#include "SampleReport.h"

#include "platform/rtf/Rtf.h"

namespace sample {

using print::CellRange;
using print::ReportPrinter;
using print::TableCell;

namespace {

// Only assigns header settings and prints nothing, so it can run again on every new page with the
// same result.
void Header(ReportPrinter& p, const QString& fireName)
{
    p.SetHeaderFontName(QStringLiteral("Arial"));
    p.SetHeaderFontSize(10);
    p.SetHeaderBold(false);
    p.SetPageHeader({QStringLiteral("Tovala No. 7"), fireName, QStringLiteral("Page %d")});
    p.SetHeaderBorder(2);
}

// Starts 50 below the current top margin, wherever the last output ended, so the margin must be
// right before the call. Alignment and size are saved and put back, but bold is simply turned off:
// a caller that wants bold text next has to set it after this call.
void Title(ReportPrinter& p, const QString& title)
{
    p.SetCurrentY(p.TopMargin() + 50);
    const int alignment = p.TextAlignment();
    const float size = p.FontSize();
    p.SetTextAlignment(1);
    p.SetFontSize(12);
    p.SetBold(true);
    p.PrintParagraph(title);
    p.PrintParagraph(QString());
    p.SetTextAlignment(alignment);
    p.SetFontSize(size);
    p.SetBold(false);
}

} // namespace

void WriteSampleReport(ReportPrinter& p)
{
    // The name holds braces, a backslash and a percent sign on purpose hard to print: the first
    // two are RTF syntax, and the percent sign also appears in the header's page number pattern.
    const QString fireName = QStringLiteral("Ridge {North} \\ 100% Fuego");
    // Registered before StartDocument so that it is in place from the first page. It copies
    // fireName but refers to the printer itself.
    p.SetNewPageHandler([&p, fireName] {
        // Page 1 later lowers its top margin to below the title block. Should its text run over,
        // the next page would start that far down too, so a margin beyond 4300 is put back to 1440
        // along with the print position.
        if (p.TopMargin() > 4300) {
            p.SetTopMargin(1440);
            p.SetCurrentY(1440);
        }
        if (p.CurrentPage() > 1)
            Header(p, fireName);
    });
    p.StartDocument();

    // Page 1: the title page, no header.
    p.SetPageHeader({});
    p.SetHeaderBorder(0);
    p.PrintParagraph(QString());
    p.PrintParagraph(QString());
    // Halves what is left of the page after 1440, dropping any fraction: a width of 12240 gives
    // 10800 / 2 = 5400, and the format below becomes 5400|5400; because arg fills both places.
    const long w = long(p.PageWidth() - 1440) / 2;
    p.SetFontSize(11);
    p.SetBold(false);
    p.SetTableBorder(0);
    p.BeginTable();
    p.AddTable(QStringLiteral("%1|%1;").arg(w), {QStringLiteral("Tovalysis\r\n"), QString()}, {});
    p.SetTableCell(TableCell::ColumnSpan, {0, 1}, 2);
    p.SetTableCell(TableCell::CellAlignment, {0, 1}, 7);
    p.SetTableCell(TableCell::FontSize, {0, 1}, 14);
    p.SetTableCell(TableCell::Bold, {0, 1}, true);
    // Rows 1 to 3 exist only from here on, so the cells below are filled after this call; row 0
    // came with AddTable.
    p.SetTableCell(TableCell::RowCount, {}, 3);
    p.SetTableCell(TableCell::CellText, {1, 1}, QStringLiteral("Tovala Information"));
    p.SetTableCell(TableCell::ColumnSpan, {1, 1}, 2);
    p.SetTableCell(TableCell::RuleAbove, {1}, 7);
    p.SetTableCell(TableCell::RuleBelow, {1}, 7);
    p.SetTableCell(TableCell::Bold, {1, 1}, true);
    // The cell takes RTF, so the name is escaped before it is joined in. Unescaped, its braces
    // would form a group and its backslash would begin a control word.
    p.SetTableCell(TableCell::CellRichText, {2, 1},
                   QStringLiteral("{\\par\\b Fire Name:}  ") + print::RtfEscape(fireName) +
                       QStringLiteral("{\\par\\par\\b Incident Number:}  CA-7{\\par}"));
    p.SetTableCell(TableCell::CellRichText, {2, 2},
                   QStringLiteral("{\\par\\b Unit:}  ") +
                       print::RtfEscape(QStringLiteral("Sierra | South; Zone")) +
                       QStringLiteral("{\\par}"));
    p.SetTableCell(TableCell::CellText, {3, 1}, QStringLiteral("Fire Situation"));
    p.SetTableCell(TableCell::ColumnSpan, {3, 1}, 2);
    p.SetTableCell(TableCell::RuleAbove, {3}, 7);
    p.SetTableCell(TableCell::RuleBelow, {3}, 7);
    p.EndTable();
    p.PrintParagraph(QString());
    // Moves the top margin under the finished table, which is the large margin the new page
    // handler looks for.
    p.SetTopMargin(p.CurrentY());
    p.SetLineSpacing(2);
    p.SetBold(true);
    p.PrintText(QStringLiteral("Start Date/Time:   "));
    p.SetBold(false);
    p.PrintParagraph(QStringLiteral("07/14/2024  13:05"));
    p.SetLineSpacing(0);
    p.SetBold(true);
    p.PrintParagraph(QStringLiteral("Fuels"));
    p.SetBold(false);
    p.PrintParagraph(rtf::PlainTextToRtf(
        QStringLiteral("Grass and brush on the south slopes, timber with heavy dead and down "
                       "fuels in the draws.\r\nHumidity recovery is poor overnight.")));

    // Page 2: a table built cell by cell.
    p.SetTopMargin(720);
    // The margin is already back at 720 here, below the handler's limit of 4300, so the handler
    // leaves it alone and the title starts at 770.
    p.NewPage();
    Header(p, fireName);
    Title(p, QStringLiteral("Computation of NVC Losses"));
    p.SetFontSize(8);
    p.SetTableBorder(0);
    p.BeginTable();
    // Nine columns in three groups of equal width: 1440 + 480 + 780, and twice 540 + 900 + 1260,
    // each come to 2700. The spans of three in row 1 rely on this grouping.
    p.AddTable(QStringLiteral("1440|^480|^780|^540|>900|>1260|^540|>900|>1260;"),
               {QStringLiteral("Alternative A. Direct attack"), QString(), QString()}, {});
    p.SetTableCell(TableCell::ColumnSpan, {0, 1}, 12);
    p.SetTableCell(TableCell::FontSize, {0, 1}, 11);
    p.SetTableCell(TableCell::Bold, {0, 1}, true);
    p.SetTableCell(TableCell::RuleAbove, {0, 1}, 7);
    p.SetTableCell(TableCell::RuleBelow, {0, 1}, 7);
    p.SetTableCell(TableCell::RowCount, {}, 9);
    // A range reads first row, first column, last row, last column; column 0 stands for the whole
    // row, so this covers rows 0 to 9.
    p.SetTableCell(TableCell::KeepWithNext, {0, 0, 9, 0}, true);
    p.SetTableCell(TableCell::ColumnSpan, {1, 1}, 3);
    p.SetTableCell(TableCell::CellText, {1, 4}, QStringLiteral("Target Outcome"));
    p.SetTableCell(TableCell::ColumnSpan, {1, 4}, 3);
    p.SetTableCell(TableCell::CellText, {1, 7}, QStringLiteral("Worst Case Outcome"));
    p.SetTableCell(TableCell::ColumnSpan, {1, 7}, 3);
    p.SetTableCell(TableCell::CellAlignment, {1, 1, 2, 9}, 7);
    const QStringList captions{
        QStringLiteral("FMZ"), QStringLiteral("FIL"),   QStringLiteral("$/acre"),
        QStringLiteral("%"),   QStringLiteral("Acres"), QStringLiteral("Impact"),
        QStringLiteral("%"),   QStringLiteral("Acres"), QStringLiteral("Impact")};
    for (int c = 0; c < captions.size(); ++c)
        p.SetTableCell(TableCell::CellText, {2, c + 1}, captions[c]);
    p.SetTableCell(TableCell::ColumnGroupMark, {2, 3}, 1);
    p.SetTableCell(TableCell::ColumnGroupMark, {2, 6}, 1);
    p.SetTableCell(TableCell::CategoryRow, {3}, 1);
    p.SetTableCell(TableCell::CellText, {3, 1}, QStringLiteral("Valley Zone"));
    // Six rows from row 3 reach row 8, the same rows the loop below fills; a change in the number
    // of levels must change both, and the Total row after them.
    p.SetTableCell(TableCell::RowSpan, {3, 1}, 6);
    for (int level = 1; level <= 6; ++level) {
        // Levels start below the title, group and caption rows: level 3 lands in row 5 with 240
        // acres and an impact of -9600.
        const long row = level + 2;
        p.SetTableCell(TableCell::CellText, {row, 2}, QString::number(level));
        p.SetTableCell(TableCell::CellText, {row, 3}, QString::number(-40 * level));
        p.SetTableCell(TableCell::CellText, {row, 4}, QString::number(16));
        p.SetTableCell(TableCell::CellText, {row, 5}, QString::number(80 * level));
        p.SetTableCell(TableCell::CellText, {row, 6}, QString::number(-3200 * level));
        p.SetTableCell(TableCell::CellText, {row, 7}, QString::number(16));
        p.SetTableCell(TableCell::CellText, {row, 8}, QString::number(120 * level));
        p.SetTableCell(TableCell::CellText, {row, 9}, QString::number(-4800 * level));
    }
    p.SetTableCell(TableCell::CellText, {9, 1}, QStringLiteral("Total"));
    p.SetTableCell(TableCell::ColumnSpan, {9, 1}, 3);
    p.SetTableCell(TableCell::RowSpacing, {9}, 60);
    p.SetTableCell(TableCell::CellText, {9, 5}, QStringLiteral("2100"));
    // Fixed text, not summed from the loop: -3200 times 1 + 2 + 3 + 4 + 5 + 6 = 21 is -67,200, and
    // the other impact column gives -4800 times 21 = -100,800.
    p.SetTableCell(TableCell::CellText, {9, 6}, QStringLiteral("-$67,200"));
    p.SetTableCell(TableCell::CellText, {9, 8}, QStringLiteral("3150"));
    p.SetTableCell(TableCell::CellText, {9, 9}, QStringLiteral("-$100,800"));
    p.EndTable();

    p.PrintParagraph(QString());
    p.SetTableBorder(7);
    p.SetFontSize(10);
    p.BeginTable();
    p.AddTable(QStringLiteral("420|420|1020|4320|1080;"),
               {QStringLiteral(" National Preparedness Level"),
                QStringLiteral(" Regional Preparedness Level"),
                QStringLiteral(" Suppression cost to date"), QStringLiteral("By"),
                QStringLiteral("Date")},
               {});
    p.SetTableCell(TableCell::CellAlignment, {0, 1, 0, 3}, 6);
    p.SetTableCell(TableCell::CellAlignment, {0, 4, 0, 5}, 4);
    p.SetTableCell(TableCell::RotatedText, {0, 1, 0, 3}, true);
    p.SetTableCell(TableCell::RowCount, {}, 3);
    // The rotated captions run along the height of the row, so row 0 needs far more of it than the
    // empty rows 1 to 3.
    p.SetTableCell(TableCell::RowHeight, {0}, 3900);
    p.SetTableCell(TableCell::RowHeight, {1, 0, 3, 0}, 480);
    p.EndTable();

    // Page 3: table strings whose cells hold the separators and a flowing topic.
    p.NewPage();
    Title(p, QStringLiteral("Objectives"));
    p.SetFontSize(8);
    // Has to follow Title, which leaves bold off.
    p.SetBold(true);
    p.SetSpacingAfter(60);
    p.TableString(QStringLiteral("7800|>2100!|^800;"),
                  {{QStringLiteral("Objective"), QStringLiteral("Priority (high=10)"),
                    QStringLiteral("Weight")}});
    p.SetSpacingAfter(0);
    p.SetFontSize(10);
    p.SetSpacingBefore(120);
    p.SetTableBorder(2);
    // The semicolon belongs to the cell text, which travels in its own list; only the format
    // string uses bars and semicolons to part columns and end the row. One cell is given for three
    // columns.
    p.TableString(QStringLiteral("7800|>2100|^800;"), {{QStringLiteral("Protect Life; Property")}});
    p.SetSpacingBefore(60);
    p.SetTableBorder(0);
    p.SetBold(false);
    p.TableString(QStringLiteral("7800|>2100|^800;"),
                  {{QStringLiteral("   Keep the fire south of the | river"), QStringLiteral("8"),
                    QStringLiteral("0.25")}});
    p.SetSpacingBefore(0);
    p.SetLeftIndent(1440);
    p.PrintParagraph(QStringLiteral("No spread across Highway 9 at any time."));
    p.SetLeftIndent(0);
    // Calls the measuring role alone; nothing here uses a result.
    p.MeasureParagraph(QStringLiteral("Measured, never printed."));
    p.TableString(QStringLiteral("2880|6660;"),
                  {{QStringLiteral("Analysis prepared by:"), QString(45, QLatin1Char('_'))},
                   {QStringLiteral(" "), QStringLiteral(" ")},
                   {QString(), QString(45, QLatin1Char('_'))}});

    // Page 4: text boxes, bars in hatch patterns and lines.
    p.ColumnBreak();
    Title(p, QStringLiteral("Comparison of Alternatives"));
    p.SetFontSize(9);
    // Draws six lines from y 5520 up to 1920, labelled 0 to 5. Each label box starts 100 above its
    // line and ends at x 1380, just short of the line's start at 1440.
    for (int g = 0; g <= 3600; g += 720) {
        p.DrawLine(1440, 5520 - g, 8640, 5520 - g);
        p.SetTextAlignment(8);
        p.TextBox(QString::number(g / 720), 780, 5520 - g - 100, 600, 0);
    }
    const int patterns[] = {2, 3, 5, 4, 7};
    for (int i = 0; i < 5; ++i) {
        // Multiplication binds tighter than the shift, so the full byte moves by 0, 8 and 16 bits,
        // and bars 3 and 4 repeat the first two colors.
        p.SetBrushColor(0x0000FF << (i % 3) * 8);
        p.SetBrushPattern(patterns[i]);
        // Heights grow from 600 to 2600. Taking the height from 5520 for the top edge keeps the
        // foot of each bar on the zero line.
        const long h = 600 + 500 * i;
        p.TextBox(QString(), 1600 + i * 1400, 5520 - h, 800, h, true);
    }
    p.SetTextAlignment(7);
    p.TextBox(QStringLiteral("Alternative A"), 1440, 5580, 2400, 0);
    // DrawShape is given no coordinates, so the corners must be set before it.
    p.SetLineCorners(540, 6000, 10980, 6000);
    p.DrawShape(1);
    // Handed over as raw RTF without escaping, so its braces must balance. Equal top and bottom
    // values make the shape a level line.
    p.SetRawExportText(
        QStringLiteral("{\\shp{\\shpleft720\\shptop5280\\shpright10260\\shpbottom5280"
                       "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn fFlipH}{\\sv 0}}"
                       "{\\sp{\\sn fFlipV}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv 0}}"
                       "{\\sp{\\sn lineWidth}{\\sv 720}}}}"));
    p.SetTextAlignment(0);
    p.EndDocument();
    // Removes the handler, which would otherwise stay with the printer and act on a later
    // document, such as the long report, which sets none of its own.
    p.SetNewPageHandler({});
}

void WriteLongReport(ReportPrinter& p, int pages)
{
    p.StartDocument();
    Header(p, QStringLiteral("Long Fire"));
    const QString body = QStringLiteral(
        "The fire crossed the ridge in the afternoon and spotted into the next drainage; crews "
        "held the line along the road while aircraft worked the head of the fire. ");
    // Multiplies before dividing, for about four and a half blocks a page: 3 pages give 27 / 2 =
    // 13 blocks. Zero or fewer pages give a document with no blocks.
    for (int block = 0; block < pages * 9 / 2; ++block) {
        p.SetBold(true);
        p.PrintParagraph(QStringLiteral("Topic %1").arg(block + 1));
        p.SetBold(false);
        p.PrintParagraph(body + body + body);
        p.SetFontSize(8);
        p.BeginTable();
        p.AddTable(QStringLiteral("2700|^540|^900|>1260|^540|^900|>1260;"),
                   {QStringLiteral("Zone costs"), QString()}, {});
        p.SetTableCell(TableCell::ColumnSpan, {0, 1}, 7);
        p.SetTableCell(TableCell::RowCount, {}, 8);
        // Each number tells its own place: row 3, column 4 holds 304, while column 1 names the
        // zone.
        for (long r = 1; r <= 8; ++r)
            for (long c = 1; c <= 7; ++c)
                p.SetTableCell(TableCell::CellText, {r, c},
                               c == 1 ? QStringLiteral("Zone %1").arg(r)
                                      : QString::number(r * 100 + c));
        p.EndTable();
        p.SetFontSize(10);
    }
    p.EndDocument();
}

} // namespace sample
