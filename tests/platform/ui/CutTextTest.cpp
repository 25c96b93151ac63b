#include "platform/ui/CutText.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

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
