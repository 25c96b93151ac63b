/*
 * Keeps one stack of printer settings for the whole program and gives the report sections small
 * drawing and text helpers. Saves and restores have to pair up, the last saved record being the
 * first restored. The current position and the table border are not part of a record, so a restore
 * leaves them as they are.
 */
#include "reports/u8Print.h"

#include "frame/u91Trace.h"
#include "platform/print/ReportPrinter.h"

#include <stdexcept>
#include <vector>

namespace u8Print {

namespace {

// Element 0 is the permanent bottom: all zero, no font.
std::vector<PrintSettings>& Stack()
{
    static std::vector<PrintSettings> stack(1);
    return stack;
}

} // namespace

void PrintSet_Init()
{
    u91Trace::TraceLine(QStringLiteral("PrintSet_Init"));
    // Records left by a run that ended without its restores are dropped here.
    Stack().resize(1);
    Stack().front() = PrintSettings{};
}

void PrintSet_Save(const print::ReportPrinter& printer)
{
    auto& stack = Stack();
    // The size counts the bottom element too. With 32766 records saved it is 32767 and one more
    // fits; with 32767 saved it is 32768 and the save throws, leaving the stack unchanged.
    if (static_cast<int>(stack.size()) > MaxSavedSettings)
        throw std::length_error("The report saved its print settings more than 32767 times "
                                "without restoring them.");
    PrintSettings s;
    s.topMargin = printer.TopMargin();
    s.leftMargin = printer.LeftMargin();
    s.rightMargin = printer.RightMargin();
    s.bottomMargin = printer.BottomMargin();
    s.lineSpacing = printer.LineSpacing();
    s.textAlignment = printer.TextAlignment();
    s.leftIndent = printer.LeftIndent();
    s.secondIndent = printer.SecondIndent();
    s.thirdIndent = printer.ThirdIndent();
    s.fontName = printer.FontName();
    s.fontSize = printer.FontSize();
    s.bold = printer.Bold();
    s.italic = printer.Italic();
    stack.push_back(std::move(s));
}

void PrintSet_Restore(print::ReportPrinter& printer)
{
    auto& stack = Stack();
    if (stack.size() <= 1)
        return;
    const PrintSettings s = stack.back();
    printer.SetTopMargin(s.topMargin);
    printer.SetLeftMargin(s.leftMargin);
    printer.SetRightMargin(s.rightMargin);
    printer.SetBottomMargin(s.bottomMargin);
    printer.SetLineSpacing(s.lineSpacing);
    printer.SetTextAlignment(s.textAlignment);
    printer.SetLeftIndent(s.leftIndent);
    printer.SetSecondIndent(s.secondIndent);
    printer.SetThirdIndent(s.thirdIndent);
    if (!s.fontName.isEmpty())
        printer.SetFontName(s.fontName);
    if (s.fontSize)
        printer.SetFontSize(*s.fontSize);
    printer.SetBold(s.bold);
    printer.SetItalic(s.italic);
    // The record goes last, so it is still on the stack if a setter throws.
    stack.pop_back();
}

int SavedCount()
{
    return static_cast<int>(Stack().size()) - 1;
}

void DrawRule(print::ReportPrinter& printer, long x1, long y1, long x2, long y2)
{
    // DrawShape is given no coordinates, so the corners have to be set before it.
    printer.SetLineCorners(x1, y1, x2, y2);
    printer.DrawShape(1);
}

// "Plan \r\n" becomes "Plan", and a text of blanks alone becomes empty. The caller's own string is
// changed, not just the returned copy.
QString TrimTrailingBlanks(QString& text)
{
    qsizetype end = text.size();
    while (end > 0) {
        const QChar c = text[end - 1];
        if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            break;
        --end;
    }
    text.truncate(end);
    return text;
}

} // namespace u8Print
