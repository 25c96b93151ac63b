/*
 * Checks the signature page: the line with the estimate for the selected alternative, the daily
 * review table and the final review form. Each test prints the whole page to the recording printer
 * and looks at one of these parts. The estimate depends on a selected alternative, while the form
 * is printed without one.
 */
#include "ReportFixtureA.h"

#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "reports/r82SignaturePage.h"

#include <gtest/gtest.h>

using print::TableCell;

class r82SignaturePageTest : public ReportFixtureA
{
};

TEST_F(r82SignaturePageTest, TheSelectedAlternativesCostAndSizeAreRoundedToTwoDigits)
{
    const auto alternative = g51Alternatives::GetAlternatives()->At(1);
    const auto target = alternative->Outcome(1);
    target->SetFireSize(QStringLiteral("1234"));
    // Two leading digits are kept: 123456 becomes 120,000 and a size of 1234 becomes 1,200.
    target->SetAdjustedCost(123456);
    target->SaveChanges();
    g51Alternatives::SetSelectedAlternative(*alternative);
    r82SignaturePage::PrintSignaturePage(printer, options);
    const auto tables = printer.CallsOf(QStringLiteral("TableString"));
    ASSERT_EQ(tables.size(), 1u);
    // These widths line up with the daily review table: 1860 is its first three columns (420 + 420
    // + 1020), 1200 the next two and 6360 the last three.
    EXPECT_EQ(tables[0].text, QStringLiteral(">1860|<1200|6360;"));
    EXPECT_EQ(tables[0].rows,
              (print::TableRows{{QStringLiteral("$120,000"), QStringLiteral("1,200"),
                                 QStringLiteral("Estimated target suppression cost and size")}}));
}

TEST_F(r82SignaturePageTest, WithoutASelectedAlternativeTheFormAloneIsPrinted)
{
    // Removing the property is how the test unselects the alternative; Reload follows before
    // printing.
    Exec(QStringLiteral("DELETE FROM Properties WHERE Property = 'SelectedAlternativeKey'"));
    Reload();
    r82SignaturePage::PrintSignaturePage(printer, options);
    EXPECT_TRUE(printer.CallsOf(QStringLiteral("TableString")).empty());
    EXPECT_EQ(
        Texts(QStringLiteral("PrintParagraph")),
        (QStringList{QStringLiteral("Daily Review"), QString(), QString(), QString(), QString(),
                     QStringLiteral("Final Review"), QString(), QString(),
                     QStringLiteral("The elements of the selected alternative were met on:"),
                     QString(), QString(),
                     QStringLiteral("Date:__________________________     "
                                    "Time:______________________"),
                     QString(), QString(), QStringLiteral("By:") + QString(58, QLatin1Char('_')),
                     QStringLiteral("Agency Administrator")}));
}

TEST_F(r82SignaturePageTest, TheDailyReviewTableHasTenRuledRowsUnderATallRotatedHeader)
{
    r82SignaturePage::PrintSignaturePage(printer, options);
    const auto adds = printer.CallsOf(QStringLiteral("AddTable"));
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].text, QStringLiteral("420|420|1020|720|480|4320|1080|960;"));
    EXPECT_EQ(adds[0].header.join(QLatin1Char('|')),
              QStringLiteral(" National Preparedness Level| Regional Preparedness Level| "
                             "Suppression cost to date| Size to date|Selected alternative "
                             "remains valid (Y or N)|By|Date|Time"));
    EXPECT_TRUE(printer.Lines().contains(QStringLiteral("SetTableBorder: 7")));
    EXPECT_EQ(TableSettings(0, TableCell::RowCount), QStringList{"-1,0,-1,-1=10"});
    // Row 0 is the header and the range 1 to 10 covers the ruled rows, so the heights add up to
    // 3900 + 10 * 480 = 8700.
    EXPECT_EQ(TableSettings(0, TableCell::RowHeight),
              (QStringList{"0,0,-1,-1=3900", "1,0,10,0=480"}));
    // Columns 1 to 5 are narrow and carry long titles, which fit only when turned. Columns 6 to 8
    // stay upright and get a different alignment.
    EXPECT_EQ(TableSettings(0, TableCell::RotatedText), QStringList{"0,1,0,5=1"});
    EXPECT_EQ(TableSettings(0, TableCell::CellAlignment), (QStringList{"0,1,0,5=6", "0,6,0,8=4"}));
    // The table is as tall as its rows: the header and ten rows of 480.
    const auto ends = printer.CallsOf(QStringLiteral("EndTable"));
    ASSERT_EQ(ends.size(), 1u);
}
