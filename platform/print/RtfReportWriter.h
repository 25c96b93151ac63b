#pragma once

#include "platform/print/ReportPrinterBase.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <vector>

class QTextDocument;

namespace print {

// The report printer as a rich-text file, fed the same calls as the pages. Paragraphs become
// rich-text paragraphs (indents from the margins and the left indent, alignment, spacing, line
// spacing), tables become rich-text rows (column widths, spans over columns and rows, borders,
// rules, rotated text, fixed heights), stored bodies and cell fragments are read and written
// again through the RTF writer with their fonts and colours merged into the document's tables,
// text boxes become shapes and the raw export text (the line shapes) is put in as it stands,
// except that a bare drawing shape gets the instruction group word processors read.
// Every page asked for (NewPage, ColumnBreak) starts a section of its own whose header is the
// one in force when the page was finished, "%d" the page field; a word processor flows the text
// of one page onto further pages where it must.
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
    // A page of the flow that the layout broke itself: the header in force now is the one the
    // first page of the current section carries when it differs from the section's last.
    void AutomaticPageEnd();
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

    // The text of a document written by the RTF writer, its fonts and colours renumbered into
    // this document's tables; in a table every paragraph is marked as a cell paragraph and the
    // last one ends the cell.
    QByteArray Piece(const QTextDocument& doc, bool inCell, const QByteArray& paragraphWords);
    QByteArray ParagraphPiece(const ParagraphStyle& style, const std::vector<TextRun>& runs,
                              bool inCell);
    int FontIndex(const QByteArray& entry);
    // The font table's entry of the header font, added when it is not there yet.
    int HeaderFontIndex();
    QByteArray HeaderGroup(const char* word, const QStringList& parts, int fontIndex);
    // The anchoring, stacking order and id of the next shape of the page.
    QByteArray NextShapeAnchor();
    void FinishSection();
    void Assemble();

    long m_docLeft = 720;
    long m_docTop = 720;
    long m_docRight = 720;
    long m_docBottom = 720;
    std::vector<Section> m_sections;
    Section m_section;
    QByteArray m_document;
    QList<QByteArray> m_fonts;
    QHash<QByteArray, int> m_fontIndex;
    QList<QByteArray> m_colors;
    QHash<QByteArray, int> m_colorIndex;
    int m_shapeCount = 0;
};

} // namespace print
