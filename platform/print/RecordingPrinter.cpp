/*
 * Logs the calls made on a printer as plain entries and passes them on to a target printer, so
 * that a run can be compared while the target still does the layout. A logged method appends its
 * entry first and forwards second, so page events raised inside the forwarded call follow the call
 * that caused them. The recorder takes the target's new-page handler for itself: OnNewPage logs
 * the page end and the event, then runs the handler the caller gave. CallsOf, TextsOf, Lines and
 * PageHeaders all read that one list, which grows until Clear() empties it.
 */
#include "platform/print/RecordingPrinter.h"

#include "platform/print/LayoutEngine.h"

namespace print {

namespace {

// Twelve significant digits keep whole numbers readable: 16777215 stays as it is, where the
// default of six would give 1.67772e+07. Trailing zeros are dropped, so 11.0 reads 11.
QString NumberText(double value)
{
    return QString::number(value, 'g', 12);
}

// A row without cells still shows, as [].
QString RowText(const TableRow& row)
{
    return QLatin1Char('[') + row.join(QLatin1Char('|')) + QLatin1Char(']');
}

// The enumerator's number is the index into the list, with no range check: the names must stay in
// the order of TableCell, and a new enumerator needs its name here, or the lookup gives a wrong
// name or reads past the end.
QString SettingName(TableCell setting)
{
    static const char* const names[] = {
        "RowCount",  "CellText",  "CellRichText",  "ColumnSpan",  "RowSpan",        "FontSize",
        "Bold",      "RowHeight", "CellAlignment", "RotatedText", "KeepWithNext",   "RowSpacing",
        "RuleAbove", "RuleBelow", "TextRow",       "CategoryRow", "ColumnGroupMark"};
    return QLatin1String(names[int(setting)]);
}

} // namespace

// Page entries and table-cell settings have forms of their own; the other roles share one, with
// the parts in the order text, numbers, header, rows. A filled text box "Total" at 0, 0 and 2000
// by 300 reads "TextBox: Total 0 0 2000 300 1".
QString RecordedCall::Line() const
{
    QString line = role;
    if (role == QLatin1String("PageEnd") || role == QLatin1String("NewPageEvent")) {
        // value(0) gives 0 for an empty list, so an entry built without a page number still
        // prints.
        line += QLatin1Char(' ') + NumberText(numbers.value(0));
        if (role == QLatin1String("PageEnd"))
            line += QStringLiteral(": ") + header.join(QLatin1Char('|'));
        return line;
    }
    if (role == QLatin1String("SetTableCell")) {
        // The cell's value must go in last: arg() fills the lowest-numbered marker left, so a cell
        // text holding "%2" would be changed by an argument put in after it. A span of 3 set on
        // row 1, columns 2 to 4, gives "SetTableCell: ColumnSpan (1,2,1,4) = 3".
        line += QStringLiteral(": %1 (%2,%3,%4,%5) = %6")
                    .arg(SettingName(setting))
                    .arg(range.row)
                    .arg(range.column)
                    .arg(range.lastRow)
                    .arg(range.lastColumn)
                    .arg(value.isText ? value.text : NumberText(value.number));
        return line;
    }
    QStringList parts;
    // Null and empty differ here: a role without a text keeps a null one and adds nothing, while
    // printing "" adds an empty part and gives "PrintParagraph: " with the colon.
    if (!text.isNull())
        parts << text;
    for (double n : numbers)
        parts << NumberText(n);
    // Written even when empty, as [], so a cleared page header is visible in the line. For
    // AddTable, [A|B] [1|2] is the header followed by one body row.
    if (role == QLatin1String("AddTable") || role == QLatin1String("SetPageHeader"))
        parts << RowText(header);
    for (const TableRow& row : rows)
        parts << RowText(row);
    if (!parts.isEmpty())
        line += QStringLiteral(": ") + parts.join(QLatin1Char(' '));
    return line;
}

// The base keeps a reference to the engine and m_engine takes ownership of it, so the pointer must
// not be null and must come from new.
RecordingPrinter::RecordingPrinter(LayoutEngine* engine)
    : ForwardingPrinter(*engine), m_engine(engine)
{
    Target().SetNewPageHandler([this] { OnNewPage(); });
}

RecordingPrinter::RecordingPrinter() : RecordingPrinter(new LayoutEngine) {}

// m_engine stays null here: the target belongs to the caller and must outlive the recorder, whose
// destructor still calls it.
RecordingPrinter::RecordingPrinter(ReportPrinter& target) : ForwardingPrinter(target)
{
    Target().SetNewPageHandler([this] { OnNewPage(); });
}

// The target's handler captures this object, so a target that lives on would call into a destroyed
// recorder at its next page if it were not cleared. An owned engine is still alive at this point,
// as members are destroyed after this body.
RecordingPrinter::~RecordingPrinter()
{
    Target().SetNewPageHandler({});
}

void RecordingPrinter::Log(RecordedCall call)
{
    m_calls.push_back(std::move(call));
}

// Runs when the target begins a page. For page 3 the log gets "PageEnd 2", then "NewPageEvent 3",
// then whatever the caller's handler does; page 1 has no page before it and gets the event alone.
// The handler must come last, because a page header it sets would otherwise show up in the entry
// of the finished page.
void RecordingPrinter::OnNewPage()
{
    const long page = Target().CurrentPage();
    // The page before this one is finished: its header is the one in force now.
    if (page > 1)
        Log({QStringLiteral("PageEnd"), {}, {double(page - 1)}, Target().PageHeader()});
    Log({QStringLiteral("NewPageEvent"), {}, {double(page)}});
    if (m_handler)
        m_handler();
}

// Kept here and neither logged nor passed on: forwarding it would put it in the place of OnNewPage
// in the target, and page ends would no longer be recorded.
void RecordingPrinter::SetNewPageHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

// The entry is made before the target runs, so it stands even when the target refuses the document
// by throwing.
void RecordingPrinter::StartDocument()
{
    Log({QStringLiteral("StartDocument")});
    Target().StartDocument();
}

// No new page follows the last one to set off OnNewPage, so its end is logged here. Number and
// header are read before the target ends the document, so the entry does not depend on what the
// target keeps afterwards.
void RecordingPrinter::EndDocument()
{
    Log({QStringLiteral("EndDocument")});
    const long page = Target().CurrentPage();
    const QStringList header = Target().PageHeader();
    Target().EndDocument();
    Log({QStringLiteral("PageEnd"), {}, {double(page)}, header});
}

// Returns copies, which stay valid after Clear() and after further calls are logged.
std::vector<RecordedCall> RecordingPrinter::CallsOf(const QString& role) const
{
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : m_calls)
        if (call.role == role)
            found.push_back(call);
    return found;
}

// An entry without a text adds a null string, so positions here match those in CallsOf for the
// same role.
QStringList RecordingPrinter::TextsOf(const QString& role) const
{
    QStringList texts;
    for (const RecordedCall& call : m_calls)
        if (call.role == role)
            texts << call.text;
    return texts;
}

QStringList RecordingPrinter::Lines() const
{
    QStringList lines;
    for (const RecordedCall& call : m_calls)
        lines << call.Line();
    return lines;
}

// The last page appears only once EndDocument has returned. Documents recorded without a Clear()
// between them run on in the same list.
QList<QStringList> RecordingPrinter::PageHeaders() const
{
    QList<QStringList> headers;
    for (const RecordedCall& call : m_calls)
        if (call.role == QLatin1String("PageEnd"))
            headers << call.header;
    return headers;
}

void RecordingPrinter::TableString(const QString& format, const TableRows& rows)
{
    // The rows are assigned separately because the entry's constructor takes only role, text,
    // numbers and header.
    RecordedCall call{QStringLiteral("TableString"), format};
    call.rows = rows;
    Log(call);
    Target().TableString(format, rows);
}

void RecordingPrinter::AddTable(const QString& format, const TableRow& header,
                                const TableRows& body)
{
    RecordedCall call{QStringLiteral("AddTable"), format};
    call.header = header;
    call.rows = body;
    Log(call);
    Target().AddTable(format, header, body);
}

// Setting, range and value have fields of their own; text and numbers stay empty, so look for a
// cell's text in value.text and not through TextsOf.
void RecordingPrinter::SetTableCell(TableCell setting, const CellRange& range,
                                    const CellValue& value)
{
    RecordedCall call{QStringLiteral("SetTableCell")};
    call.setting = setting;
    call.range = range;
    call.value = value;
    Log(call);
    Target().SetTableCell(setting, range, value);
}

void RecordingPrinter::DrawLine(long x1, long y1, long x2, long y2)
{
    Log({QStringLiteral("DrawLine"), {}, {double(x1), double(y1), double(x2), double(y2)}});
    Target().DrawLine(x1, y1, x2, y2);
}

void RecordingPrinter::SetLineCorners(long x1, long y1, long x2, long y2)
{
    Log({QStringLiteral("SetLineCorners"), {}, {double(x1), double(y1), double(x2), double(y2)}});
    Target().SetLineCorners(x1, y1, x2, y2);
}

void RecordingPrinter::TextBox(const QString& text, long left, long top, long width, long height,
                               bool fill)
{
    // The fill flag is the fifth number, 1 or 0, after left, top, width and height.
    Log({QStringLiteral("TextBox"),
         text,
         {double(left), double(top), double(width), double(height), fill ? 1.0 : 0.0}});
    Target().TextBox(text, left, top, width, height, fill);
}

// The parts go into the header field, so TextsOf gives null strings for this role. The PageEnd
// entries take their header from the target, not from this entry.
void RecordingPrinter::SetPageHeader(const QStringList& parts)
{
    RecordedCall call{QStringLiteral("SetPageHeader")};
    call.header = parts;
    Log(call);
    Target().SetPageHeader(parts);
}

void RecordingPrinter::SetLeftMargin(long value)
{
    Log({QStringLiteral("SetLeftMargin"), {}, {double(value)}});
    Target().SetLeftMargin(value);
}

void RecordingPrinter::SetTopMargin(long value)
{
    Log({QStringLiteral("SetTopMargin"), {}, {double(value)}});
    Target().SetTopMargin(value);
}

void RecordingPrinter::SetRightMargin(long value)
{
    Log({QStringLiteral("SetRightMargin"), {}, {double(value)}});
    Target().SetRightMargin(value);
}

void RecordingPrinter::SetBottomMargin(long value)
{
    Log({QStringLiteral("SetBottomMargin"), {}, {double(value)}});
    Target().SetBottomMargin(value);
}

void RecordingPrinter::SetCurrentX(long value)
{
    Log({QStringLiteral("SetCurrentX"), {}, {double(value)}});
    Target().SetCurrentX(value);
}

void RecordingPrinter::SetCurrentY(long value)
{
    Log({QStringLiteral("SetCurrentY"), {}, {double(value)}});
    Target().SetCurrentY(value);
}

// The float is widened to double and keeps its rounding: 8.25 reads 8.25 in Line(), but 9.1 reads
// 9.10000038147.
void RecordingPrinter::SetFontSize(float value)
{
    Log({QStringLiteral("SetFontSize"), {}, {double(value)}});
    Target().SetFontSize(value);
}

void RecordingPrinter::SetBold(bool value)
{
    Log({QStringLiteral("SetBold"), {}, {value ? 1.0 : 0.0}});
    Target().SetBold(value);
}

void RecordingPrinter::SetItalic(bool value)
{
    Log({QStringLiteral("SetItalic"), {}, {value ? 1.0 : 0.0}});
    Target().SetItalic(value);
}

void RecordingPrinter::SetTextAlignment(int value)
{
    Log({QStringLiteral("SetTextAlignment"), {}, {double(value)}});
    Target().SetTextAlignment(value);
}

void RecordingPrinter::SetLineSpacing(int value)
{
    Log({QStringLiteral("SetLineSpacing"), {}, {double(value)}});
    Target().SetLineSpacing(value);
}

void RecordingPrinter::SetLeftIndent(long value)
{
    Log({QStringLiteral("SetLeftIndent"), {}, {double(value)}});
    Target().SetLeftIndent(value);
}

void RecordingPrinter::SetSecondIndent(long value)
{
    Log({QStringLiteral("SetSecondIndent"), {}, {double(value)}});
    Target().SetSecondIndent(value);
}

void RecordingPrinter::SetThirdIndent(long value)
{
    Log({QStringLiteral("SetThirdIndent"), {}, {double(value)}});
    Target().SetThirdIndent(value);
}

void RecordingPrinter::SetSpacingBefore(long value)
{
    Log({QStringLiteral("SetSpacingBefore"), {}, {double(value)}});
    Target().SetSpacingBefore(value);
}

void RecordingPrinter::SetSpacingAfter(long value)
{
    Log({QStringLiteral("SetSpacingAfter"), {}, {double(value)}});
    Target().SetSpacingAfter(value);
}

void RecordingPrinter::SetTableBorder(int value)
{
    Log({QStringLiteral("SetTableBorder"), {}, {double(value)}});
    Target().SetTableBorder(value);
}

void RecordingPrinter::SetPenColor(long value)
{
    Log({QStringLiteral("SetPenColor"), {}, {double(value)}});
    Target().SetPenColor(value);
}

void RecordingPrinter::SetPenWidth(long value)
{
    Log({QStringLiteral("SetPenWidth"), {}, {double(value)}});
    Target().SetPenWidth(value);
}

void RecordingPrinter::SetPenStyle(int value)
{
    Log({QStringLiteral("SetPenStyle"), {}, {double(value)}});
    Target().SetPenStyle(value);
}

void RecordingPrinter::SetBrushColor(long value)
{
    Log({QStringLiteral("SetBrushColor"), {}, {double(value)}});
    Target().SetBrushColor(value);
}

void RecordingPrinter::SetBrushPattern(int value)
{
    Log({QStringLiteral("SetBrushPattern"), {}, {double(value)}});
    Target().SetBrushPattern(value);
}

void RecordingPrinter::SetHeaderFontSize(float value)
{
    Log({QStringLiteral("SetHeaderFontSize"), {}, {double(value)}});
    Target().SetHeaderFontSize(value);
}

void RecordingPrinter::SetHeaderBold(bool value)
{
    Log({QStringLiteral("SetHeaderBold"), {}, {value ? 1.0 : 0.0}});
    Target().SetHeaderBold(value);
}

void RecordingPrinter::SetHeaderBorder(int value)
{
    Log({QStringLiteral("SetHeaderBorder"), {}, {double(value)}});
    Target().SetHeaderBorder(value);
}

void RecordingPrinter::SetPreviewMode(bool value)
{
    Log({QStringLiteral("SetPreviewMode"), {}, {value ? 1.0 : 0.0}});
    Target().SetPreviewMode(value);
}

void RecordingPrinter::SetExportFormat(int value)
{
    Log({QStringLiteral("SetExportFormat"), {}, {double(value)}});
    Target().SetExportFormat(value);
}

void RecordingPrinter::DrawShape(int value)
{
    Log({QStringLiteral("DrawShape"), {}, {double(value)}});
    Target().DrawShape(value);
}

void RecordingPrinter::SetFontName(const QString& text)
{
    Log({QStringLiteral("SetFontName"), text});
    Target().SetFontName(text);
}

void RecordingPrinter::SetHeaderFontName(const QString& text)
{
    Log({QStringLiteral("SetHeaderFontName"), text});
    Target().SetHeaderFontName(text);
}

void RecordingPrinter::PrintParagraph(const QString& text)
{
    Log({QStringLiteral("PrintParagraph"), text});
    Target().PrintParagraph(text);
}

void RecordingPrinter::PrintText(const QString& text)
{
    Log({QStringLiteral("PrintText"), text});
    Target().PrintText(text);
}

void RecordingPrinter::MeasureParagraph(const QString& text)
{
    Log({QStringLiteral("MeasureParagraph"), text});
    Target().MeasureParagraph(text);
}

void RecordingPrinter::SetExportFile(const QString& text)
{
    Log({QStringLiteral("SetExportFile"), text});
    Target().SetExportFile(text);
}

void RecordingPrinter::SetRawExportText(const QString& text)
{
    Log({QStringLiteral("SetRawExportText"), text});
    Target().SetRawExportText(text);
}

// If the target runs its new-page handler inside this call on page 1, the log reads NewPage,
// PageEnd 1, NewPageEvent 2.
void RecordingPrinter::NewPage()
{
    Log({QStringLiteral("NewPage")});
    Target().NewPage();
}

void RecordingPrinter::ColumnBreak()
{
    Log({QStringLiteral("ColumnBreak")});
    Target().ColumnBreak();
}

void RecordingPrinter::BeginTable()
{
    Log({QStringLiteral("BeginTable")});
    Target().BeginTable();
}

void RecordingPrinter::EndTable()
{
    Log({QStringLiteral("EndTable")});
    Target().EndTable();
}

// Recording does not hold an action back: a target that really prints does so here too.
void RecordingPrinter::PrintPage()
{
    Log({QStringLiteral("PrintPage")});
    Target().PrintPage();
}

} // namespace print
