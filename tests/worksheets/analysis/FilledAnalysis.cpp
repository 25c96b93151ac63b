/*
 * Puts a long, wide and large set of sample values into one data file, so that worksheets can be
 * shown with texts and figures that strain their columns. Names, headings and outcome figures go
 * through the model's collections, while zone tables, item losses and ratings are inserted with
 * SQL straight into the open file. Keys collected on the way (zones, threatened items, criteria)
 * tie those inserted rows to their owners, so the owners must be made first. One running counter
 * derives the outcome figures, which makes them differ from outcome to outcome and repeat from run
 * to run.
 */
#include "FilledAnalysis.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "model/ComplexityTables.h"
#include "model/c33FMZ.h"
#include "model/c36ThreatenedItem.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g13RMAs.h"
#include "model/g33FMZs.h"
#include "model/g36ThreatenedItems.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"
#include "platform/widgets/Twips.h"

#include <vector>

namespace filledanalysis {

// At 15 twips to a pixel this is 808 x 608 pixels.
QSize SmallestWindow()
{
    // The size the program gives its main window on a screen of 800 x 600 pixels and more.
    return widgets::SizeFromTwips(12120, 9120);
}

} // namespace filledanalysis

namespace {

// Works on whichever data file is open, so it belongs between OpenDatafile and CloseDatafile;
// params fill ?1, ?2 and so on in order.
void Exec(const QString& sql, const QVariantList& params = {})
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

// Entry 0 goes to the alternative already in the file, entries 1 to 7 to alternatives B to H, so
// the list needs at least the eight entries that Fill reads.
const char* const Headings[] = {
    "Direct attack on both flanks with hand crews, engines and dozers",
    "Confine the fire to the ridges and the river road",
    "Indirect attack from the county road with a burnout",
    "Contain within the wilderness boundary by natural barriers",
    "Point protection of the structures at Bear Creek",
    "Aerial attack with retardant and helicopter bucket drops",
    "Monitor from the lookout and hold the north flank",
    "Full perimeter control by the second burning period",
};

// The zones' keys are taken as plain numbers first, because the table rows below refer to a zone
// by key alone. Three zones give 42 resource rows and 27 cost rows.
void AddZones()
{
    // Losses per acre of four digits and cents, costs per acre by fire sizes of six digits.
    const qint32 zones[] = {
        g33FMZs::NewFMZ(QStringLiteral("N"),
                        QStringLiteral("North zone of the forest above the river valley"))
            ->ItemKey(),
        g33FMZs::NewFMZ(QStringLiteral("W"),
                        QStringLiteral("Wilderness and roadless area to the west"))
            ->ItemKey(),
        g33FMZs::NewFMZ(QStringLiteral("S"), QStringLiteral("South"))->ItemKey()};
    for (qint32 zone : zones) {
        // Only the first value depends on the resource: resource 2 gets -2501, and the other five
        // are the same in each row.
        for (int resource = 1; resource <= 14; ++resource)
            Exec(QStringLiteral("INSERT INTO NVCPerAcre (FMZKey, ResourceNumber, Fil1, Fil2, Fil3, "
                                "Fil4, Fil5, Fil6) VALUES (?1, ?2, ?3, -12.25, 0, 480.75, "
                                "-9999.99, -15)"),
                 {zone, resource, -1250.5 * resource});
        // Top sizes rise with the sequence number: size 2 ends at 250000 acres and costs 3000 an
        // acre.
        for (int size = 1; size <= 9; ++size)
            Exec(QStringLiteral("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, TopSize, "
                                "Cost) VALUES (?1, ?2, ?3, ?4)"),
                 {zone, size, 125000.0 * size, 2500.0 + 250.0 * size});
    }
    g33FMZs::ReleaseFMZs();
}

} // namespace

// A failed open ends Fill at its first line and marks the test as failed, but the caller carries
// on.
void filledanalysis::Fill(const QString& dataFile)
{
    ASSERT_TRUE(u11Datafile::OpenDatafile(dataFile));
    a1Tovala::ClearCollections();
    // The basic edition knows only the target outcome of each alternative, and no zones.
    const bool full = u11Datafile::ProgramEdition() == Edition::Standard;
    // The level is raised before the alternatives are made, whose outcomes 1 to 3 are filled
    // below.
    if (full)
        g53Outcomes::SetAnalysisLevel(3);
    u14Properties::Property_Set(QStringLiteral("OverheadTeam"), QStringLiteral("Type 1"));
    u14Properties::Property_Set(
        QStringLiteral("OverheadTeamRationale"),
        QStringLiteral("Values at risk in the communities along the river and a long "
                       "incident ahead call for a team of the highest type"));

    for (const char* name :
         {"Crews working at night on steep and broken ground above the river",
          "Heavy equipment and engines on the narrow county road with public traffic",
          "Aircraft over the ridges in strong afternoon winds"})
        g42SafetyIssues::NewSafetyIssue(QString::fromLatin1(name), 2);
    g42SafetyIssues::ReleaseSafetyIssues();

    if (full)
        AddZones();

    g13RMAs::NewRMA(QStringLiteral("Bear Creek wildland urban interface and the county road"),
                    QString());
    g13RMAs::NewRMA(QStringLiteral("Wilderness"), QString());
    g13RMAs::SaveRMAs();

    std::vector<qint32> items;
    for (const char* name : {"Bear Creek summer homes and their outbuildings",
                             "County road bridge over the river", "Radio repeater on the ridge"})
        items.push_back(
            g36ThreatenedItems::NewThreatenedItem(QString::fromLatin1(name))->ItemKey());

    // The first alternative is not made here, it only gets its heading. At counts from 1, Headings
    // from 0.
    auto first = g51Alternatives::GetAlternatives()->At(1);
    first->SetHeading(QString::fromLatin1(Headings[0]));
    first->SaveChanges();
    const QString letters = QStringLiteral("ABCDEFGH");
    // Starts at 1 because letter A belongs to the first alternative: a = 1 makes B, a = 7 makes H.
    for (int a = 1; a < 8; ++a) {
        auto made = g51Alternatives::NewAlternative(letters.mid(a, 1));
        made->SetHeading(QString::fromLatin1(Headings[a]));
        made->SaveChanges();
    }

    // The ratings are inserted below for each outcome and criterion, so the table is emptied first
    // to keep old rows from standing beside them.
    Exec(QStringLiteral("DELETE FROM Scores"));
    // Issue keys first, then the 22 keys from 3 to 24. A criterion's place in this list, not its
    // key, decides its rating below.
    std::vector<qint32> criteria;
    for (const auto& issue : *g42SafetyIssues::AllSafetyIssues())
        criteria.push_back(issue->ItemKey());
    for (qint32 key = 3; key <= 24; ++key)
        criteria.push_back(key);
    // Counts the outcomes across all calls of fill. With eight alternatives of three outcomes the
    // worst case is the 25th, with a fire size of 1250 x 25 x 25 = 781250.
    int n = 0;
    auto fill = [&](c53Outcome& outcome, qint32 success) {
        ++n;
        outcome.SetFireSize(QString::number(1250 * n * n));
        outcome.SetContainTime(QString::number(3 * n));
        outcome.SetControlTime(QString::number(5 * n));
        outcome.SetAdjustedCost(float(5e7) * float(n));
        // A success of 0 means that the outcome keeps whatever it has.
        if (success > 0)
            outcome.SetSuccess(success);
        outcome.SaveChanges();
        // The loss grows with outcome and item: the third item in the second outcome loses 125000
        // x 2 x 3 = 750000.
        for (size_t i = 0; i < items.size(); ++i)
            Exec(QStringLiteral("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES "
                                "(?1, ?2, ?3)"),
                 {outcome.ItemKey(), items[i], 125000.0 * double(n) * double(i + 1)});
        // Steps of 0.75, and a quarter more at odd places: n = 1, c = 1 gives 2 x 0.75 + 0.25 =
        // 1.75. The largest possible value, 7.75, stays within the scale of 0 to 10.
        for (size_t c = 0; c < criteria.size(); ++c)
            Exec(QStringLiteral("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, "
                                "Description) VALUES (?1, ?2, ?3, '')"),
                 {outcome.ItemKey(), criteria[c], double((n + c) % 11) * 0.75 + 0.25 * (c % 2)});
    };
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        fill(*alternative->Outcome(1), 70);
        fill(*alternative->Outcome(2), 60);
        fill(*alternative->Outcome(3), 0);
    }
    fill(*g53Outcomes::GetWorstCaseOutcome(), 0);
    // The decision: the alternative of the longest heading.
    g51Alternatives::SetSelectedAlternative(*g51Alternatives::GetAlternatives()->At(4));

    u14Properties::Property_Set(QStringLiteral("FIL option"), QStringLiteral("3"));
    // Ticking the odd numbers alone leaves the even ones clear, so that both states can appear
    // side by side.
    for (int category = 1; category <= ComplexityTables::CategoryCount; ++category)
        for (int number : ComplexityTables::FactorNumbers(category))
            if (number % 2 == 1)
                ComplexityTables::SetFactorTicked(category, number, true);
    u11Datafile::CloseDatafile();
    a1Tovala::ClearCollections();
}
