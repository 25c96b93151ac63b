/*
 * Prints the basic edition's report into a recording printer and checks which sections came out
 * and what was sent to the page. Run turns section numbers into ticks, lets the report code select
 * and produce those sections, and reads the trace log for the ones that ran. The printer keeps its
 * calls for the whole test, so the checks can look up tables, paragraphs and page breaks
 * afterwards.
 */
#include "BasicFixture.h"

#include "frame/ui/a1Tovala.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/RecordingPrinter.h"
#include "reports/ReportSections.h"
#include "reports/ReportUtilities.h"
#include "reports/u8Print.h"

namespace {

class BasicReport : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Indirect")});
        // The report font is held outside the fixture, so it is dropped here lest one test's font
        // serve the next.
        ReportUtilities::ForgetReportFont();
    }
    // The sections produced by a run of the ticked ones, by the titles they printed.
    QStringList Run(const std::vector<int>& ticked)
    {
        std::vector<bool> ticks(reports::ReportSections().size(), false);
        // Sections are numbered from 1 and ticks from 0: section 10 sets ticks[9].
        for (int n : ticked)
            ticks[size_t(n - 1)] = true;
        reports::ProduceSelectedSections(printer, reports::SelectSections(ticks), options);
        QStringList runs;
        // Keeps what follows the first space, so "ProduceSection 4" gives "4".
        for (const QString& line : TraceLines(QStringLiteral("ProduceSection ")))
            runs << line.section(QLatin1Char(' '), 1);
        return runs;
    }
    QList<print::TableRows> ObjectiveRows() const
    {
        QList<print::TableRows> rows;
        for (const auto& call : printer.CallsOf(QStringLiteral("TableString")))
            rows << call.rows;
        return rows;
    }

    print::RecordingPrinter printer;
    reports::ReportOptions options;
};

TEST_F(BasicReport, AllTenSectionsComeInTheirOrderEachOnAPageOfItsOwn)
{
    EXPECT_EQ(Run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_GE(printer.Engine()->PageCount(), 10);
    // Ten sections need at least nine breaks between them; a long section may add more.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("NewPage")).size() >= 9u, true);
    EXPECT_EQ(u8Print::SavedCount(), 0);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(BasicReport, TheDecisionTreeAloneIsTheOnlySectionProduced)
{
    EXPECT_EQ(Run({10}), QStringList{"10"});
    // A section printed alone starts on the page already open and asks for no new one.
    EXPECT_EQ(printer.CallsOf(QStringLiteral("NewPage")).size(), 0u);
    EXPECT_TRUE(TraceLines(QStringLiteral("PrintDecisionTree")).size() >= 1);
}

TEST_F(BasicReport, TheObjectivesSectionPrintsTheFlatObjectivesWithTheirDescriptionsOnly)
{
    const QList<qint32> flat = FlatObjectiveKeys();
    Exec(QStringLiteral("UPDATE Objectives SET Explanation = ?1 WHERE Key = ?2"),
         {QStringLiteral("{\\rtf1\\ansi Keep the cost down\\par }"), flat[0]});
    // The explanation was written by SQL, so the objectives have to be loaded again before the
    // section prints them.
    a1Tovala::ClearCollections();
    Run({4});
    EXPECT_EQ(printer.CallsOf(QStringLiteral("TableString")).front().text,
              QStringLiteral("7800|>2100|^800;"));
    // The header, then one row per flat objective: no priority, no weight, and none of the
    // nodes below them that the template holds.
    EXPECT_EQ(ObjectiveRows(), (QList<print::TableRows>{{{QStringLiteral("Objective")}},
                                                        {{QStringLiteral("Economic")}},
                                                        {{QStringLiteral("Environmental")}},
                                                        {{QStringLiteral("Social")}},
                                                        {{QStringLiteral("Fire Management")}}}));
    QStringList paragraphs;
    for (const auto& call : printer.CallsOf(QStringLiteral("PrintParagraph")))
        paragraphs << call.text;
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("{\\rtf1\\ansi Keep the cost down\\par }")));
}

} // namespace
