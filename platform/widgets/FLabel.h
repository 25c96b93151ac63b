#pragma once

#include "platform/widgets/LabelMarkup.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QTextDocument;

namespace widgets {

// The formatted label: shows its caption, written in the label markup (ParseLabelMarkup), as
// paragraphs word-wrapped to the label's width. The label is transparent and takes its font and
// text colour from the widget's font and palette.
class FLabel : public QWidget
{
    Q_OBJECT
  public:
    explicit FLabel(QWidget* parent = nullptr);
    ~FLabel() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // The caption as parsed, and its text without markup (one line per paragraph).
    const std::vector<LabelParagraph>& Paragraphs() const { return m_paragraphs; }
    QString PlainText() const;
    // The laid-out document, for tests of what is shown.
    const QTextDocument& Document() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void rebuild();

    QString m_caption;
    std::vector<LabelParagraph> m_paragraphs;
    std::unique_ptr<QTextDocument> m_document;
};

} // namespace widgets
