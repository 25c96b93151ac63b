/*
 * Turns a column format and rows of strings into a table that can be queried by cell, and holds
 * the settings made on it afterwards. The constructor parses the format first, because the column
 * count limits which cell texts are stored. Set then spreads a range over whole-table, row and
 * cell entries through SetOne, and Get searches them from the most specific to the least. Texts
 * live in a map of their own, and Text shortens a long one as it is read, so the stored string
 * stays whole.
 */
#include "platform/print/ReportTable.h"

#include "platform/text/NumberText.h"

#include <algorithm>

namespace print {

// Codes 0 to 8 form a grid of three by three: the remainder by 3 gives the horizontal place and
// the quotient the vertical one. Code 7 is centre (7 % 3 = 1) and bottom (7 / 3 = 2).
HPlace HorizontalPlace(int code)
{
    if (code < 0 || code > 8)
        return HPlace::Left;
    return code % 3 == 1 ? HPlace::Centre : code % 3 == 2 ? HPlace::Right : HPlace::Left;
}

VPlace VerticalPlace(int code)
{
    if (code < 0 || code > 8)
        return VPlace::Top;
    return code / 3 == 1 ? VPlace::Middle : code / 3 == 2 ? VPlace::Bottom : VPlace::Top;
}

std::vector<TableColumn> ParseTableFormat(const QString& format)
{
    std::vector<TableColumn> columns;
    const qsizetype end = format.indexOf(QLatin1Char(';'));
    const QString entries = end < 0 ? format : format.left(end);
    // Splitting an empty string would yield one empty entry, and so a column of width 0.
    if (entries.isEmpty())
        return columns;
    for (QString entry : entries.split(QLatin1Char('|'))) {
        TableColumn column;
        entry = entry.trimmed();
        // The markers come off from the outside in: ">2100!" gives align '>', then the rule, and
        // leaves "2100" for the width.
        if (!entry.isEmpty() && QStringLiteral("<^>").contains(entry.front())) {
            column.align = char(entry.front().unicode());
            entry.remove(0, 1);
        }
        if (entry.endsWith(QLatin1Char('!'))) {
            column.rule = true;
            entry.chop(1);
        }
        bool ok = false;
        const long width = entry.trimmed().toLong(&ok);
        column.width = ok ? std::max(0L, width) : 0;
        columns.push_back(column);
    }
    return columns;
}

// Set and Get both ask this, so a value stored under its row is also looked up there, whatever
// column the caller names.
bool IsRowSetting(TableCell setting)
{
    switch (setting) {
    case TableCell::RowHeight:
    case TableCell::KeepWithNext:
    case TableCell::RowSpacing:
    case TableCell::RuleAbove:
    case TableCell::RuleBelow:
    case TableCell::TextRow:
    case TableCell::CategoryRow:
        return true;
    default:
        return false;
    }
}

bool LooksNumeric(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return !t.isEmpty() && numtext::ParseNumber(t).has_value();
}

ReportTable::ReportTable(const QString& format, const TableRow& header, const TableRows& body)
    : m_columns(ParseTableFormat(format)), m_hasHeader(!header.isEmpty()), m_bodyRows(body.size())
{
    const int columns = ColumnCount();
    // Columns are numbered from 1 here, as column 0 stands for the whole row in the settings.
    // Cells beyond the last column are dropped.
    auto fill = [&](long row, const TableRow& cells) {
        for (int c = 0; c < cells.size() && c < columns; ++c)
            if (!cells[c].isEmpty())
                m_texts[{row, c + 1}] = {cells[c], false};
    };
    if (m_hasHeader)
        fill(0, header);
    for (long r = 0; r < body.size(); ++r)
        fill(r + 1, body[r]);
}

void ReportTable::SetOne(TableCell setting, long row, long column, const CellValue& value)
{
    if (setting == TableCell::CellText || setting == TableCell::CellRichText) {
        m_texts[{row, column}] = {value.isText ? value.text : QString::number(value.number),
                                  setting == TableCell::CellRichText};
        return;
    }
    Setting& values = m_settings[size_t(setting)];
    if (column == 0)
        values.rows[row] = value;
    else
        values.cells[{row, column}] = value;
}

void ReportTable::Set(TableCell setting, const CellRange& range, const CellValue& value)
{
    if (setting == TableCell::RowCount) {
        // Lowering the count removes no texts or settings; they are found again if it is raised
        // later.
        m_bodyRows = std::clamp(value.toLong(), 0L, 1'000'000L);
        return;
    }
    const bool text = setting == TableCell::CellText || setting == TableCell::CellRichText;
    long row = range.row;
    long lastRow = range.lastRow < 0 ? row : range.lastRow;
    long column = range.column;
    long lastColumn = range.lastColumn < 0 ? column : range.lastColumn;
    if (row < 0) {
        // The whole table: one entry that every cell falls back to.
        if (!text)
            m_settings[size_t(setting)].whole = value;
        return;
    }
    if (lastRow < row)
        std::swap(row, lastRow);
    if (lastColumn < column)
        std::swap(column, lastColumn);
    lastRow = std::min(lastRow, row + 100'000);
    for (long r = row; r <= lastRow; ++r) {
        // A range that starts at column 0 or below becomes one row entry. It does not erase values
        // set earlier for single cells, which Get still prefers.
        if ((column <= 0 || IsRowSetting(setting)) && !text) {
            SetOne(setting, r, 0, value);
            continue;
        }
        const long first = std::max(1L, column);
        // With three columns, a range over columns 2 to 9 stores 2 and 3, and one that starts at
        // column 5 stores nothing.
        const long last = std::min<long>(std::max(first, lastColumn), std::max(1, ColumnCount()));
        for (long c = first; c <= last; ++c)
            SetOne(setting, r, c, value);
    }
}

std::optional<CellValue> ReportTable::Get(TableCell setting, long row, long column) const
{
    if (setting == TableCell::RowCount)
        return CellValue(m_bodyRows);
    if (setting == TableCell::CellText || setting == TableCell::CellRichText) {
        bool rich = false;
        const QString text = Text(row, column, &rich);
        // A cell without text counts as plain: asking for CellText gives an empty string, asking
        // for CellRichText gives nothing.
        if (rich != (setting == TableCell::CellRichText))
            return std::nullopt;
        return CellValue(text);
    }
    // The cell's own value, else its row's, else the whole table's.
    const Setting& values = m_settings[size_t(setting)];
    if (column != 0 && !IsRowSetting(setting) && !values.cells.empty()) {
        const auto found = values.cells.find({row, column});
        if (found != values.cells.end())
            return found->second;
    }
    if (!values.rows.empty()) {
        const auto found = values.rows.find(row);
        if (found != values.rows.end())
            return found->second;
    }
    return values.whole;
}

CellValue ReportTable::Value(TableCell setting, const CellRange& range) const
{
    // A range for the whole table or a whole row is answered by its first cell, whose own value
    // may differ from the others.
    const long row = range.row < 0 ? FirstRow() : range.row;
    const long column = range.column <= 0 ? 1 : range.column;
    return Get(setting, row, column).value_or(CellValue());
}

QString ReportTable::Text(long row, long column, bool* rich) const
{
    const auto found = m_texts.find(Place{row, column});
    if (rich)
        *rich = found != m_texts.end() && found->second.second;
    if (found == m_texts.end())
        return QString();
    const auto& [text, isRich] = found->second;
    if (isRich || text.size() <= MaxCellLines)
        return text;
    // Where the text stops being what such a cell holds: past the characters or the lines.
    qsizetype end = -1;
    // Counting starts at 1, so the 200th line break makes 201 and the cut falls there, leaving 200
    // lines. CR LF counts once, at its LF, and the cut then moves back before the CR.
    int lines = 1;
    for (qsizetype i = 0; i < text.size() && end < 0; ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == QLatin1Char('\n') ||
                             (c == QLatin1Char('\r') &&
                              (i + 1 == text.size() || text.at(i + 1) != QLatin1Char('\n')));
        // Stopping at index 4999 leaves room for the ellipsis within the 5000 characters.
        if (i >= MaxCellCharacters - 1)
            end = i;
        else if (lineEnd && ++lines > MaxCellLines)
            end =
                c == QLatin1Char('\n') && i > 0 && text.at(i - 1) == QLatin1Char('\r') ? i - 1 : i;
    }
    if (end < 0)
        return text;
    const auto textRow = Get(TableCell::TextRow, row, 0);
    if (textRow && textRow->toBool())
        return text;
    // A cut between the halves of a surrogate pair would leave a broken character, so the first
    // half goes too.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

} // namespace print
