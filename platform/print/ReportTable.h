#pragma once

#include "platform/print/ReportPrinter.h"
#include "platform/print/TextStyle.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace print {

// One column of a table format entry.
struct TableColumn
{
    long width = 0;    // twips, never below 0
    char align = 0;    // '<', '^', '>' or 0 for none
    bool rule = false; // "!": a rule down the right edge
    bool operator==(const TableColumn&) const = default;
};

// The columns of a column format such as "7800|>2100!|^800;". Entries are read up to the first
// ";"; a width that is not a number is 0, and a negative width is 0.
std::vector<TableColumn> ParseTableFormat(const QString& format);

// A table as the control prints it: columns, the header row (row 0, when it has one) and the
// body rows, each setting of the table builder, and the font, border and spacing in force when
// it was defined. The settings are kept as set and looked up cell by cell, so a setting made for
// a whole row also reaches rows the row count adds later.
class ReportTable
{
public:
    ReportTable() = default;
    ReportTable(const QString& format, const TableRow& header, const TableRows& body);

    const std::vector<TableColumn>& Columns() const { return m_columns; }
    int ColumnCount() const { return int(m_columns.size()); }
    bool HasHeader() const { return m_hasHeader; }
    // Body rows; rows are numbered 1..BodyRows(), the header is row 0.
    long BodyRows() const { return m_bodyRows; }
    // The first row that is printed: 0 with a header row, else 1.
    long FirstRow() const { return m_hasHeader ? 0 : 1; }

    void Set(TableCell setting, const CellRange& range, const CellValue& value);
    // The setting for the cell (row, column), or nothing when it was never set.
    std::optional<CellValue> Get(TableCell setting, long row, long column) const;
    CellValue Value(TableCell setting, const CellRange& range) const;

    // The cell's text and whether it is rich text (the text set last wins). A plain text in a
    // row that carries no running text (TableCell::TextRow) is cut, with an ellipsis, to at most
    // MaxCellCharacters characters and MaxCellLines lines: such a cell holds a name or a figure,
    // and only a file another program wrote makes one longer, which would print as pages of one
    // cell. Rich text keeps to the limits of a body.
    QString Text(long row, long column, bool* rich = nullptr) const;
    static constexpr qsizetype MaxCellCharacters = 5000;
    static constexpr int MaxCellLines = 200;

    // Font, border and spacing the table prints with.
    TextFont font;
    int border = 0;
    long spacingBefore = 0;
    long spacingAfter = 0;

private:
    struct Place
    {
        long row;
        long column;
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash
    {
        size_t operator()(const Place& p) const noexcept
        {
            return std::hash<unsigned long long>()((static_cast<unsigned long long>(p.row) << 20) ^
                                                   static_cast<unsigned long long>(p.column));
        }
    };
    // The values of one setting: for the whole table, per row (column 0, every column of the
    // row) and per cell. A table of a few hundred rows is looked up tens of thousands of times
    // while it is laid out and written, so each lookup is a hash probe.
    struct Setting
    {
        std::optional<CellValue> whole;
        std::unordered_map<long, CellValue> rows;
        std::unordered_map<Place, CellValue, PlaceHash> cells;
    };
    // ColumnGroupMark is the last of the settings.
    static constexpr size_t kSettingCount = size_t(TableCell::ColumnGroupMark) + 1;
    void SetOne(TableCell setting, long row, long column, const CellValue& value);

    std::vector<TableColumn> m_columns;
    bool m_hasHeader = false;
    long m_bodyRows = 0;
    std::array<Setting, kSettingCount> m_settings;
    // Cell texts by (row, column), with whether each is rich text: the text set last wins.
    std::unordered_map<Place, std::pair<QString, bool>, PlaceHash> m_texts;
};

// Whether a setting belongs to the whole row (height, keep with next, spacing, rules, flags).
bool IsRowSetting(TableCell setting);

// Whether the text reads as a number, for the default alignment of unmarked columns.
bool LooksNumeric(const QString& text);

} // namespace print
