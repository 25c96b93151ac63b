#include "platform/ui/CutText.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// What a tooltip of the text shows, read as a tooltip reads it.
QString ShownBy(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

TEST(CutText, ATextOfAnyLengthIsHandedOverCutToTheShownLength)
{
    EXPECT_EQ(ui::CutToShownLength(QStringLiteral("Zone 1")), QStringLiteral("Zone 1"));
    const QString full(ui::MaxShownLength, QChar('x'));
    EXPECT_EQ(ui::CutToShownLength(full), full);
    const QString cut = ui::CutToShownLength(QString(1 << 20, QChar('x')));
    EXPECT_EQ(cut, QString(ui::MaxShownLength - 1, QChar('x')) + QChar(0x2026));
    // A character of two units is never cut in half.
    const QString pairs = QString(ui::MaxShownLength - 2, QChar('x')) +
                          QString::fromUtf8("\xF0\x9F\x94\xA5\xF0\x9F\x94\xA5");
    EXPECT_EQ(ui::CutToShownLength(pairs),
              QString(ui::MaxShownLength - 2, QChar('x')) + QChar(0x2026));
}

// A name from a file may look like markup: a tooltip of it shows its characters, and a long one
// no more than a name shows.
TEST(CutText, ATooltipShowsANameAsItsCharacters)
{
    const QString markup =
        QStringLiteral("<b>B</b><font color=red size=7>BIG</font><img src=\"/tmp/x.png\">");
    EXPECT_EQ(ShownBy(ui::PlainTip(markup)), markup);
    EXPECT_EQ(ui::PlainTip(QStringLiteral("Night operations")), QStringLiteral("Night operations"));
    EXPECT_EQ(ui::PlainTip(QString(100000, QChar('n'))).size(), ui::MaxShownLength);

    QLabel label;
    label.resize(40, 20);
    ui::ShowNameIn(&label, markup);
    EXPECT_EQ(label.textFormat(), Qt::PlainText) << "a name label never reads markup";
    EXPECT_EQ(ShownBy(label.toolTip()), markup);
}

// A name label that widens with its window shows the whole name once it has room, and its
// beginning with an ellipsis inside its frame while it has not.
TEST(ShowNameIn, ALabelThatChangesWidthShowsTheNameForItsWidth)
{
    const QString name = QStringLiteral("Crews working at night on steep and broken ground");
    QLabel label;
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.resize(120, 21);
    label.show();
    ui::ShowNameIn(&label, name);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_LE(label.sizeHint().width(), label.width());
    EXPECT_EQ(label.toolTip(), name);

    label.resize(label.fontMetrics().horizontalAdvance(name) + 40, 21);
    EXPECT_EQ(label.text(), name);
    EXPECT_TRUE(label.toolTip().isEmpty());

    label.resize(120, 21);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    ui::ShowNameIn(&label, QString());
    label.resize(400, 21);
    EXPECT_TRUE(label.text().isEmpty()) << "a cleared label stays empty";
}

} // namespace
