/*
 * Turns a caption with inline tags into paragraphs of bold and plain runs. ParseLabelMarkup scans
 * once from left to right and hands text and tags in order to a Builder, which holds the current
 * weight, spacing and indents and appends to its last paragraph. These settings outlive the
 * paragraph, so a tag's place in the caption decides what it affects.
 */
#include "platform/widgets/LabelMarkup.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace widgets {

namespace {

// The number after a "NAME:" prefix of a tag, when the tag has that prefix and a whole number.
std::optional<int> settingValue(const QString& tag, QLatin1String prefix)
{
    // "LEFT: 120" gives 120, "LEFT:-5" gives 0, and "LEFT:1.5" gives no value, so that tag falls
    // through the remaining cases without effect.
    if (!tag.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const int value = tag.mid(prefix.size()).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::max(value, 0);
}

class Builder
{
  public:
    // There is a paragraph from the start, so back() is valid throughout the parse and an empty
    // caption yields one empty paragraph.
    Builder() { m_paragraphs.emplace_back(); }

    void text(const QString& text)
    {
        if (text.isEmpty())
            return;
        LabelParagraph& paragraph = m_paragraphs.back();
        // Text of the same weight extends the last run: "a|X|b" gives one run "ab", not two.
        if (!paragraph.runs.empty() && paragraph.runs.back().bold == m_bold)
            paragraph.runs.back().text += text;
        else
            paragraph.runs.push_back({text, m_bold});
    }

    void tag(const QString& tag)
    {
        if (tag.compare(QLatin1String("CR"), Qt::CaseInsensitive) == 0) {
            LabelParagraph next;
            next.before = m_before;
            next.left = m_left;
            next.right = m_right;
            m_paragraphs.push_back(next);
        } else if (tag.compare(QLatin1String("B:1"), Qt::CaseInsensitive) == 0) {
            m_bold = true;
        } else if (tag.compare(QLatin1String("B:0"), Qt::CaseInsensitive) == 0) {
            m_bold = false;
        } else if (auto before = settingValue(tag, QLatin1String("BEFORE:"))) {
            m_before = *before;
            // Once the paragraph has text its own spacing is fixed, and the new value waits for
            // the next CR.
            if (m_paragraphs.back().runs.empty())
                m_paragraphs.back().before = m_before;
        } else if (auto left = settingValue(tag, QLatin1String("LEFT:"))) {
            setLeft(*left);
        } else if (auto paraLeft = settingValue(tag, QLatin1String("PARALEFT:"))) {
            setLeft(*paraLeft);
        } else if (auto right = settingValue(tag, QLatin1String("RIGHT:"))) {
            m_right = *right;
            if (m_paragraphs.back().runs.empty())
                m_paragraphs.back().right = m_right;
        }
    }

    // Moves the paragraphs out, so the builder is finished after this call.
    std::vector<LabelParagraph> result() { return std::move(m_paragraphs); }

  private:
    void setLeft(int left)
    {
        m_left = left;
        if (m_paragraphs.back().runs.empty())
            m_paragraphs.back().left = m_left;
    }

    std::vector<LabelParagraph> m_paragraphs;
    bool m_bold = false;
    int m_before = 0;
    int m_left = 0;
    int m_right = 0;
};

} // namespace

QString LabelParagraph::Text() const
{
    QString text;
    for (const LabelRun& run : runs)
        text += run.text;
    return text;
}

std::vector<LabelParagraph> ParseLabelMarkup(const QString& caption)
{
    Builder builder;
    qsizetype position = 0;
    while (position < caption.size()) {
        const qsizetype open = caption.indexOf(QLatin1Char('|'), position);
        const qsizetype close = open < 0 ? -1 : caption.indexOf(QLatin1Char('|'), open + 1);
        // Without a closing bar the rest is text, bar included: "a|b" stays "a|b".
        if (close < 0) {
            builder.text(caption.mid(position));
            break;
        }
        builder.text(caption.mid(position, open - position));
        builder.tag(caption.mid(open + 1, close - open - 1));
        position = close + 1;
    }
    return builder.result();
}

QString LabelPlainText(const std::vector<LabelParagraph>& paragraphs)
{
    QStringList lines;
    for (const LabelParagraph& paragraph : paragraphs)
        lines << paragraph.Text();
    return lines.join(QLatin1Char('\n'));
}

} // namespace widgets
