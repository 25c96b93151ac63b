#pragma once

#include "platform/print/LayoutEngine.h"
#include "platform/print/ReportPrinterBase.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QTextDocument;

namespace print {

// The report printer as a rich-text file, fed the same calls as the pages. Paragraphs become
// rich-text paragraphs (indents from the margins and the left indent, alignment, spacing, line
// spacing), tables become rich-text rows (column widths, spans over columns and rows, borders,
// rules, rotated text, fixed heights), stored bodies and cell fragments are read and written
// again through the RTF writer with their fonts and colours merged into the document's tables,
// text boxes become shapes and the raw export text (the line shapes) is put in as it stands,
// except that a bare drawing shape gets the instruction group word processors read and the
// shape of a line just drawn the width the print draws the line in.
//
// Every page the print makes is a section of its own whose header is the one in force when the
// page was finished, "%d" the page field: a page asked for (NewPage, ColumnBreak), and a page
// the layout started where a paragraph or table no longer fitted (AutomaticPageEnd), the
// paragraph or table split there. So a word processor starts each page with what the printed
// page starts with. Where its text runs longer than the print's and it flows a page onto a
// further one, it keeps together what the print keeps: no row breaks across pages, and the
// rows kept with the next one keep their paragraphs with the next.
//
// The writer lays nothing out: positions read back are those set, the output extent stays
// empty. Shapes on a page are anchored to its first paragraph at the top margin, so their
// coordinates are page positions less the margins the document started with.
class RtfReportWriter : public ReportPrinterBase
{
public:
    RtfReportWriter();
    ~RtfReportWriter() override;

    // The document of the last run; complete once EndDocument was called.
    const QByteArray& Document() const { return m_document; }
    // The layout finished a page itself and the block written last (the paragraph or table it
    // was laying out) goes on at the place on the next page: the page ends there, with the
    // header in force now. A row split between its lines is left to the word processor to
    // break: its page stays in the flow of the section, whose first page carries the header in
    // force now when it differs from the section's last.
    void AutomaticPageEnd(const FlowBreak& place);
    // Writes the document to the file whole, or leaves the file as it was; PrintError when it
    // cannot be written.
    void WriteFile(const QString& path) const;

protected:
    void DoStartDocument() override;
    void DoEndDocument() override;
    void DoNewPage() override;
    void DoParagraph(const ParagraphStyle& style, const std::vector<TextRun>& runs) override;
    void DoMeasure(const ParagraphStyle& style, const std::vector<TextRun>& runs) override;
    void DoTable(const ReportTable& table, long x) override;
    void DoTextBox(const TextBoxRequest& box) override;
    void DoLine(long x1, long y1, long x2, long y2) override;
    void DoRawExportText(const QString& rtf) override;

private:
    struct Section
    {
        QByteArray body;
        QByteArray shapes;
        QStringList firstHeader;
        bool hasFirstHeader = false;
        QStringList header;
    };

    // The block written last into the section's body, which a break of the layout splits.
    struct LastBlock
    {
        enum class Kind { None, Paragraph, Table };
        Kind kind = Kind::None;
        // Where the block's text begins in the body.
        qsizetype start = 0;
        // A paragraph: its style and runs, and where in their text its written part begins.
        ParagraphStyle style;
        std::vector<TextRun> runs;
        int from = 0;
        // A table: where each of its rows begins in the body, and the rows that a cell over rows
        // above covers as they are written at the top of a page (empty for the others).
        std::vector<qsizetype> rows;
        std::vector<QByteArray> pageTopRows;
    };

    // The text of a document written by the RTF writer, its fonts and colours renumbered into
    // this document's tables; in a table every paragraph is marked as a cell paragraph and the
    // last one ends the cell. A document without text is an empty paragraph in the size given.
    QByteArray Piece(const QTextDocument& doc, bool inCell, const QByteArray& paragraphWords,
                     double emptyPoints);
    // The paragraph of the runs, or its text from `from` to `to` (-1: the end): a part that
    // begins inside a paragraph of the text goes on without the first line's indent and the
    // space before. Extra words are given to every paragraph.
    QByteArray ParagraphPiece(const ParagraphStyle& style, const std::vector<TextRun>& runs,
                              bool inCell, const QByteArray& words = {}, int from = 0, int to = -1);
    int FontIndex(const QByteArray& entry);
    // The font table's entry of the header font, added when it is not there yet.
    int HeaderFontIndex();
    QByteArray HeaderGroup(const char* word, const QStringList& parts, int fontIndex);
    // The anchoring, stacking order and id of the next shape of the page.
    QByteArray NextShapeAnchor();
    void FinishSection();
    void Assemble();

    // The line drawn last, until its shape text comes: its extent and the pen's width.
    struct DrawnLine
    {
        long width = 0;
        long height = 0;
        long pen = 0;
    };
    std::optional<DrawnLine> m_drawnLine;
    long m_docLeft = 720;
    long m_docTop = 720;
    long m_docRight = 720;
    long m_docBottom = 720;
    std::vector<Section> m_sections;
    Section m_section;
    LastBlock m_last;
    QByteArray m_document;
    QList<QByteArray> m_fonts;
    QHash<QByteArray, int> m_fontIndex;
    QList<QByteArray> m_colors;
    QHash<QByteArray, int> m_colorIndex;
    // The table cells written so far, by text, font, alignment and keeping with the next row.
    std::map<std::tuple<QString, bool, QString, float, bool, bool, int, bool>, QByteArray>
        m_cellPieces;
    int m_shapeCount = 0;
};

} // namespace print
