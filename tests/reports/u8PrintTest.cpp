/*
 * Checks the stack of saved printer settings and the small helpers for trimming text and drawing a
 * rule. Save pushes the printer's settings and Restore brings back the latest ones. The stack
 * belongs to u8Print and not to a printer, so it outlives a test, and the stack tests call
 * PrintSet_Init to start from a known state.
 */
#include "platform/print/RecordingPrinter.h"
#include "reports/u8Print.h"

#include <gtest/gtest.h>

namespace {

// Margins and indents get different offsets from the base, so two settings swapped on restore
// would show. Bold and italic take opposite values for the same reason.
void SetAll(print::ReportPrinter& p, long base, const QString& font, float size, bool flag)
{
    p.SetTopMargin(base + 1);
    p.SetLeftMargin(base + 2);
    p.SetRightMargin(base + 3);
    p.SetBottomMargin(base + 4);
    p.SetLineSpacing(flag ? 2 : 0);
    p.SetTextAlignment(flag ? 1 : 0);
    p.SetLeftIndent(base + 5);
    p.SetSecondIndent(base + 6);
    p.SetThirdIndent(base + 7);
    p.SetFontName(font);
    p.SetFontSize(size);
    p.SetBold(flag);
    p.SetItalic(!flag);
}

// The font name is not a number and is left out, so tests compare it separately.
QList<double> Settings(const print::ReportPrinter& p)
{
    return {double(p.TopMargin()),    double(p.LeftMargin()),   double(p.RightMargin()),
            double(p.BottomMargin()), double(p.LineSpacing()),  double(p.TextAlignment()),
            double(p.LeftIndent()),   double(p.SecondIndent()), double(p.ThirdIndent()),
            double(p.FontSize()),     double(p.Bold()),         double(p.Italic())};
}

} // namespace

TEST(u8PrintTest, RestoreBringsBackEverySavedSettingInNestedPairs)
{
    print::RecordingPrinter p;
    u8Print::PrintSet_Init();
    SetAll(p, 1000, QStringLiteral("Arial"), 9, false);
    const QList<double> outer = Settings(p);
    u8Print::PrintSet_Save(p);
    SetAll(p, 2000, QStringLiteral("Courier"), 14, true);
    const QList<double> inner = Settings(p);
    u8Print::PrintSet_Save(p);
    // These values are never saved. They make sure that the first Restore has something to change
    // back.
    SetAll(p, 3000, QStringLiteral("Times"), 20, false);
    EXPECT_EQ(u8Print::SavedCount(), 2);

    u8Print::PrintSet_Restore(p);
    EXPECT_EQ(Settings(p), inner);
    EXPECT_EQ(p.FontName(), QStringLiteral("Courier"));
    u8Print::PrintSet_Restore(p);
    EXPECT_EQ(Settings(p), outer);
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(u8Print::SavedCount(), 0);
}

TEST(u8PrintTest, ASavedEmptyFontNameLeavesTheFontAlone)
{
    print::RecordingPrinter p;
    u8Print::PrintSet_Init();
    // An empty name is saved but not set again on Restore, so the font chosen in between stays.
    p.SetFontName(QString());
    u8Print::PrintSet_Save(p);
    p.SetFontName(QStringLiteral("Courier"));
    u8Print::PrintSet_Restore(p);
    EXPECT_EQ(p.FontName(), QStringLiteral("Courier"));
}

TEST(u8PrintTest, InitEmptiesTheStackAndARestoreWithoutSaveChangesNothing)
{
    print::RecordingPrinter p;
    u8Print::PrintSet_Save(p);
    u8Print::PrintSet_Save(p);
    u8Print::PrintSet_Init();
    EXPECT_EQ(u8Print::SavedCount(), 0);
    p.SetTopMargin(1234);
    // Clear forgets the recorded calls but not the margin, so a call seen afterwards can only come
    // from Restore.
    p.Clear();
    u8Print::PrintSet_Restore(p);
    EXPECT_TRUE(p.Calls().empty());
    EXPECT_EQ(p.TopMargin(), 1234);
}

TEST(u8PrintTest, SavesWithoutRestoresStopAtTheStacksLimit)
{
    print::RecordingPrinter p;
    u8Print::PrintSet_Init();
    // The stack takes exactly MaxSavedSettings entries; the next save throws.
    for (int i = 0; i < u8Print::MaxSavedSettings; ++i)
        u8Print::PrintSet_Save(p);
    EXPECT_THROW(u8Print::PrintSet_Save(p), std::length_error);
    // Empties the full stack, which would otherwise make the next save in another test throw.
    u8Print::PrintSet_Init();
}

TEST(u8PrintTest, TrimTrailingBlanksDropsBlanksAndLineEndsOnly)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("Text \r\n \r\n"), QStringLiteral("Text")},
        {QStringLiteral("Text\t"), QStringLiteral("Text\t")},
        {QStringLiteral("a b\t \n"), QStringLiteral("a b\t")},
        {QString(), QString()},
        {QStringLiteral(" \r\n"), QString()},
    };
    for (const auto& c : cases) {
        QString text = c.in;
        // The function changes its argument and also returns the result, so both are checked. A
        // tab is not a blank here: it stays and ends the trimming, as "a b\t \n" becoming "a b\t"
        // shows.
        EXPECT_EQ(u8Print::TrimTrailingBlanks(text), c.out) << c.in.toStdString();
        EXPECT_EQ(text, c.out);
    }
}

TEST(u8PrintTest, DrawRuleSetsTheCornersAndDrawsShapeOne)
{
    print::RecordingPrinter p;
    p.StartDocument();
    p.Clear();
    u8Print::DrawRule(p, 540, 1440, 10980, 1440);
    // The corners must be set first, because DrawShape is given the shape alone.
    EXPECT_EQ(p.Lines(), (QStringList{QStringLiteral("SetLineCorners: 540 1440 10980 1440"),
                                      QStringLiteral("DrawShape: 1")}));
}
