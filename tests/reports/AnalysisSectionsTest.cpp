// What every analysis section owes the sections after it: the printer's settings as it found
// them, and no saved settings left on the stack, also where it sets margins, fonts and
// alignments for fixed blocks, tables and drawings.

#include "ReportFixtureB.h"

#include "reports/ReportSections.h"
#include "reports/u8Print.h"

using AnalysisSectionsTest = ReportFixtureB;

TEST_F(AnalysisSectionsTest, EverySectionLeavesThePrinterSettingsAsItFoundThem)
{
    SetAnalysisLevel(3);
    const qint32 zone = AddZone(QStringLiteral("North Slope"));
    AddZone(QStringLiteral("River Valley"));
    SetNVCRow(zone, 1, {-10, -20, -30, -40, -50, -60});
    AddThreatenedItem(QStringLiteral("Cabins"));
    for (int n = 0; n < 5; ++n) {
        const qint32 a = AddAlternative(QString(QChar('A' + n)), QStringLiteral("Plan"));
        OutcomeValues values;
        values.success = 60;
        values.fireSize = QStringLiteral("1200");
        values.adjustedCost = 10000.0f * float(n + 1);
        SetOutcome(a, 1, values);
    }
    Reload();

    for (int section : {8, 9, 10, 11, 12, 14, 15, 16, 17}) {
        const auto& entry = reports::ReportSections().at(size_t(section - 1));
        const auto producer = reports::FindProducer(entry.producer);
        ASSERT_TRUE(bool(producer)) << entry.producer.toStdString();
        printer.SetTopMargin(720);
        printer.SetLeftMargin(720);
        printer.SetFontSize(10);
        printer.SetBold(false);
        printer.SetTextAlignment(0);
        printer.SetLineSpacing(0);
        producer(printer, options);
        EXPECT_EQ(u8Print::SavedCount(), 0) << section;
        EXPECT_EQ(printer.TopMargin(), 720) << section;
        EXPECT_EQ(printer.LeftMargin(), 720) << section;
        EXPECT_EQ(printer.FontSize(), 10.0f) << section;
        EXPECT_FALSE(printer.Bold()) << section;
        EXPECT_EQ(printer.TextAlignment(), 0) << section;
        EXPECT_EQ(printer.LineSpacing(), 0) << section;
        printer.NewPage();
    }
}
