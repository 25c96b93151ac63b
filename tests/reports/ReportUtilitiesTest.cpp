/*
 * Checks the helpers that report sections share: page header, section title, subheading, report
 * font, table widths and lines. A test puts the recording printer in a known state, calls a
 * helper, and then reads the printer's settings, its recorded calls or the pages of its layout
 * engine. Many tests clear the record just before the call so that only the helper's own calls are
 * in it. The report font is kept between calls once found, so the order of calls matters in its
 * test.
 */
#include "ReportFixtureA.h"

#include "platform/print/ForwardingPrinter.h"
#include "platform/print/LayoutEngine.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

#include <gtest/gtest.h>

using ReportUtilitiesTest = ReportFixtureA;

namespace {

// A printer whose font list is the one given.
class FontListPrinter : public print::ForwardingPrinter
{
public:
    // Holds the target by reference, so the printer given must outlive this one. Only the font
    // list is answered here; the current font still comes from the target.
    FontListPrinter(print::ReportPrinter& target, QStringList fonts)
        : ForwardingPrinter(target), m_fonts(std::move(fonts))
    {
    }
    long FontCount() const override { return long(m_fonts.size()); }
    // An index outside the list gives an empty name.
    QString Fonts(long index) const override { return m_fonts.value(index); }

private:
    QStringList m_fonts;
};

} // namespace

TEST_F(ReportUtilitiesTest, PageHeaderNumbersPagesOnlyFromEightSections)
{
    SetSituationItem(221, QStringLiteral("7"));
    SetSituationItem(11, QStringLiteral("Ridge %d Fire"));
    // Seven is the largest count that still leaves the page number blank; eight, below, is the
    // first that numbers the pages.
    options.sectionsToPrintCount = 7;
    ReportUtilities::PrintPageHeader(printer, options);
    EXPECT_EQ(printer.PageHeader(),
              (QStringList{QStringLiteral("Tovala No. 7"), QStringLiteral("Ridge %d Fire"),
                           QStringLiteral("Page ___")}));
    EXPECT_EQ(printer.HeaderBorder(), 2);
    EXPECT_EQ(printer.HeaderFontSize(), 10);
    EXPECT_FALSE(printer.HeaderBold());
    EXPECT_EQ(printer.HeaderFontName(), QStringLiteral("Arial"));

    options.sectionsToPrintCount = 8;
    ReportUtilities::PrintPageHeader(printer, options);
    // The header keeps the "%d" and the number is put in for each page, so one header serves the
    // whole document.
    EXPECT_EQ(printer.PageHeader().value(2), QStringLiteral("Page %d"));
    printer.NewPage();
    printer.NewPage();
    // The fire name's "%d" is no page number; the right part is.
    const QStringList printed = printer.Engine()->Pages()[1].header;
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Tovala No. 7"), QStringLiteral("Ridge %d Fire"),
                                    QStringLiteral("Page 2")}));
}

TEST_F(ReportUtilitiesTest, AnEmptyFireNameLeavesTheCentreEmpty)
{
    SetSituationItem(221, QStringLiteral("12"));
    ReportUtilities::PrintPageHeader(printer, options);
    EXPECT_EQ(printer.PageHeader(), (QStringList{QStringLiteral("Tovala No. 12"), QString(),
                                                 QStringLiteral("Page ___")}));
}

TEST_F(ReportUtilitiesTest, SectionTitleStandsFiftyTwipsBelowTheTopMarginWhereverOutputWas)
{
    // Position, font size and alignment are set to values of their own, so that the checks at the
    // end can tell settings put back from settings left by the title.
    printer.SetCurrentY(9000);
    printer.SetFontSize(9);
    printer.SetTextAlignment(0);
    printer.Clear();
    ReportUtilities::PrintSectionTitle(printer, QStringLiteral("Objectives"));
    const QStringList lines = printer.Lines();
    // The top margin of 720 plus 50; the 9000 set above plays no part.
    EXPECT_TRUE(lines.contains(QStringLiteral("SetCurrentY: 770")));
    EXPECT_EQ(Texts(QStringLiteral("PrintParagraph")),
              (QStringList{QStringLiteral("Objectives"), QString()}));
    const auto title = printer.Engine()->Pages()[0];
    // The first text of the page's body, passing over the page header's items, which are on the
    // same page.
    const print::PageItem* first = nullptr;
    for (const auto& item : title.items)
        if (item.kind == print::PageItem::Kind::Text && !item.header) {
            first = &item;
            break;
        }
    ASSERT_NE(first, nullptr);
    // The engine's positions are fractional, so one twip of difference is allowed.
    EXPECT_NEAR(first->y, 770, 1);
    // Only the position moved: the settings are as before.
    EXPECT_EQ(printer.FontSize(), 9);
    EXPECT_EQ(printer.TextAlignment(), 0);
    EXPECT_FALSE(printer.Bold());
    // The position is not put back, so what a section prints next follows below its title.
    EXPECT_GT(printer.CurrentY(), 770);
    EXPECT_EQ(u8Print::SavedCount(), 0);
}

TEST_F(ReportUtilitiesTest, SubheadingDrawsTwoRulesAndLeavesItsFontSet)
{
    printer.SetTopMargin(1440);
    printer.Clear();
    ReportUtilities::PrintSubheading(printer, QStringLiteral("Zone 1"));
    const QStringList lines = printer.Lines();
    // The rules stand at the top margin, 1440, and 250 twips below it at 1690. The text then
    // starts at 1440, between them.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("SetLineCorners: 540 1440 10980 1440"),
                                            QStringLiteral("DrawShape: 1"),
                                            QStringLiteral("SetLineCorners: 540 1690 10980 1690"),
                                            QStringLiteral("DrawShape: 1")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("SetCurrentY: 1440")));
    // PrintSectionTitle puts the font back, but here size 11 and bold stay set for whatever is
    // printed next.
    EXPECT_EQ(printer.FontSize(), 11);
    EXPECT_TRUE(printer.Bold());
    EXPECT_EQ(printer.TextAlignment(), 0);
}

TEST_F(ReportUtilitiesTest, ReportFontIsArialExactlyElseMicrosoftSansSerifElseTheCurrentFont)
{
    // The match is case-sensitive: "arial" does not count as Arial, so the second choice is taken.
    FontListPrinter lower(printer,
                          {QStringLiteral("arial"), QStringLiteral("Microsoft Sans Serif")});
    EXPECT_EQ(ReportUtilities::GetReportFont(lower), QStringLiteral("Microsoft Sans Serif"));
    // Found once, kept for the run.
    FontListPrinter none(printer, {QStringLiteral("Courier")});
    EXPECT_EQ(ReportUtilities::GetReportFont(none), QStringLiteral("Microsoft Sans Serif"));

    // Without this the kept name would be returned again and the fall-back to the current font
    // never reached.
    ReportUtilities::ForgetReportFont();
    printer.SetFontName(QStringLiteral("Courier"));
    EXPECT_EQ(ReportUtilities::GetReportFont(none), QStringLiteral("Courier"));
    // Not kept: the next call searches again.
    FontListPrinter both(printer,
                         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")});
    // Arial wins although it stands second in the list, so the order of preference decides and not
    // the order of the fonts.
    EXPECT_EQ(ReportUtilities::GetReportFont(both), QStringLiteral("Arial"));
    // Of the four calls only the one that fell back to the current font leaves this trace.
    EXPECT_TRUE(TraceLines(QStringLiteral("No font selected")).size() == 1);
}

TEST_F(ReportUtilitiesTest, TableWidthAndEqualColumnsFollowThePage)
{
    // The page width of 12240 less 1440 for the two margins.
    EXPECT_EQ(ReportUtilities::GetTableWidth(printer), 10800);
    EXPECT_EQ(ReportUtilities::EqualColumnsFormat(printer, 2), QStringLiteral("5400|5400;"));
    EXPECT_EQ(ReportUtilities::EqualColumnsFormat(printer, 6),
              QStringLiteral("1800|1800|1800|1800|1800|1800;"));
    printer.Engine()->SetPageSize(12241, 15840);
    // 10801 / 2 = 5400.5 goes to the even neighbour.
    EXPECT_EQ(ReportUtilities::EqualColumnsFormat(printer, 2), QStringLiteral("5400|5400;"));
    // Together with 5400.5 above this shows halves going to the even number, not always down:
    // 5401.5 lies between 5401 and 5402 and becomes 5402.
    EXPECT_EQ(ReportUtilities::RoundTwips(5401.5), 5402);
    EXPECT_EQ(ReportUtilities::MaxLong(3, 5), 5);
    EXPECT_EQ(ReportUtilities::MaxLong(5, 3), 5);
}

TEST_F(ReportUtilitiesTest, DrawLineWritesItsShapeOnlyWhileExporting)
{
    // Colour and width go into the exported shape, so they are set to known values: 0 gives
    // lineColor 0 and a width of 1 gives lineWidth 720.
    printer.SetPenColor(0);
    printer.SetPenWidth(1);
    printer.Clear();
    ReportUtilities::DrawLine(printer, options, 1000, 2000, 500, 1000);
    EXPECT_EQ(printer.Lines(), QStringList{QStringLiteral("DrawLine: 1000 2000 500 1000")});

    options.exportRTF = true;
    printer.Clear();
    ReportUtilities::DrawLine(printer, options, 1000, 2000, 500, 1000);
    // The shape's corners are sorted and counted from 720: x 500 and 1000 become left -220 and
    // right 280, y 1000 and 2000 become top 280 and bottom 1280. As sorting loses the direction,
    // the two flips carry it; this line runs left and up, so both are 1.
    const auto raw = printer.CallsOf(QStringLiteral("SetRawExportText"));
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(
        raw[0].text,
        QStringLiteral("{\\shp{\\*\\shpinst\\shpleft-220\\shptop280\\shpright280\\shpbottom1280"
                       "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn fFlipH}{\\sv 1}}"
                       "{\\sp{\\sn fFlipV}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv 0}}"
                       "{\\sp{\\sn lineWidth}{\\sv 720}}}}"));
}

TEST(LineShapeTextTest, FlipsFollowTheDirectionAndEqualEnds)
{
    const struct
    {
        long x1, y1, x2, y2;
        // The text from the one flip's name to the other's value, so that both are matched
        // together.
        const char* flips;
    } cases[] = {
        {100, 900, 800, 900, "fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 1}"},
        {900, 100, 900, 800, "fFlipH}{\\sv 1}}{\\sp{\\sn fFlipV}{\\sv 0}"},
        {100, 100, 800, 800, "fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 0}"},
    };
    // A flip is 0 only when the second end is greater. In the first case both y are 900, so fFlipV
    // is 1; in the second both x are 900, so fFlipH is 1.
    for (const auto& c : cases)
        EXPECT_TRUE(ReportUtilities::LineShapeText(c.x1, c.y1, c.x2, c.y2, 255, 2)
                        .contains(QLatin1String(c.flips)))
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // The width is written times 720: 2 gives 1440.
    EXPECT_TRUE(
        ReportUtilities::LineShapeText(100, 900, 800, 900, 255, 2)
            .endsWith(QLatin1String("lineColor}{\\sv 255}}{\\sp{\\sn lineWidth}{\\sv 1440}}}}")));
}
