/*
 * Writes a complete sample analysis into the data file that is open, so that reports can be run on
 * realistic content. Build does the whole job and works in order of dependence: facts and topics
 * first, then objectives, zones, threatened items and resource types, then the alternatives whose
 * outcomes refer to them, and last the ratings, which need the keys of outcomes and criteria. Most
 * of it goes through the model's setters followed by SaveChanges, while resource types, scores and
 * complexity ratings are written by SQL through Exec. The values come from small formulas over the
 * loop counters, so each run gives the same figures.
 */
#include "ReportAnalysis.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/ui/a1Tovala.h"
#include "model/c0Item.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/c36ThreatenedItem.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c64BurnArea.h"
#include "model/c66ItemImpact.h"
#include "model/c68SRUse.h"
#include "model/c68SRUseList.h"
#include "model/g0Items.h"
#include "model/g13RMAs.h"
#include "model/g2Situation.h"
#include "model/g33FMZs.h"
#include "model/g36ThreatenedItems.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "model/g8Summary.h"
#include "platform/dao/Database.h"
#include "platform/rtf/Rtf.h"

#include <QStringList>

namespace ReportAnalysis {

namespace {

// Narrative takes these three at a time and wraps round at the end of the list. Adding or removing
// a sentence changes the text, and so the length, of the narratives built from it.
const QStringList kSentences = {
    QStringLiteral("The fire is burning in mixed conifer with heavy dead and down fuels on "
                   "slopes of 30 to 60 percent."),
    QStringLiteral("Spotting up to a quarter mile has been observed during the afternoon burning "
                   "period, and relative humidity recovers poorly overnight."),
    QStringLiteral("Access is limited to one county road along the river and a network of "
                   "unmaintained logging roads on the north side."),
    QStringLiteral("Structures in the subdivision east of the ridge are within two miles of the "
                   "head of the fire."),
    QStringLiteral("Crews are available from neighbouring units, and air support can be "
                   "ordered from the regional base within two hours."),
};

// The values in params fill the placeholders ?1, ?2 and so on by their position in the list.
void Exec(const QString& sql, const QVariantList& params = {})
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

} // namespace

// The key must belong to an item the file already has, since the result is used without a check;
// AddTopic is the way to create one.
void SetItem(qint32 key, const QString& body)
{
    const auto item = g2Situation::GetSituationItem(key);
    item->SetBody(body);
    item->SaveChanges();
}

// The item is created empty, then fetched by its new key so that heading and body pass through the
// model's setters and one SaveChanges writes both.
qint32 AddTopic(qint32 group, const QString& heading, const QString& body)
{
    const qint32 key = g0Items::NewItem(QString(), group);
    const auto item = g0Items::GetItem(key);
    item->SetHeading(heading);
    item->SetBody(body);
    item->SaveChanges();
    return key;
}

// Each paragraph opens with the subject and takes the next three sentences: with five in the list,
// paragraph 0 uses numbers 0, 1, 2 and paragraph 1 uses 3, 4, 0. The pattern repeats after five
// paragraphs. A count of 0 gives the rich text of an empty string.
QString Narrative(const QString& subject, int paragraphs)
{
    QStringList lines;
    for (int p = 0; p < paragraphs; ++p) {
        QString paragraph = subject + QStringLiteral(": ");
        for (int s = 0; s < 3; ++s)
            paragraph += kSentences[(p * 3 + s) % kSentences.size()] + QLatin1Char(' ');
        // Trimming removes the space that the loop leaves after the last sentence.
        lines << paragraph.trimmed();
    }
    // The converter returns bytes, which are read as Latin-1 to get the string that the items
    // store.
    return QString::fromLatin1(rtf::PlainTextToRtf(lines.join(QStringLiteral("\r\n"))));
}

// Expects an open data file that has the fixed situation and summary items but no resource types
// yet, because the planned uses further down refer to the types by the keys 1 to 4.
void Build(const Size& size)
{
    // The situation facts of the title page.
    SetItem(221, QStringLiteral("2024-117"));
    SetItem(11, QStringLiteral("Cedar Ridge Fire"));
    SetItem(211, QStringLiteral("CA-SQF-004117"));
    SetItem(222, QStringLiteral("08/14/2024"));
    SetItem(223, QStringLiteral("0800"));
    SetItem(214, QStringLiteral("USFS, County of Tulare"));
    SetItem(215, QStringLiteral("Southern Sierra"));
    SetItem(216, QStringLiteral("Sequoia National Forest"));
    SetItem(217, QStringLiteral("P5K2Q7"));
    SetItem(212, QStringLiteral("08/12/2024"));
    SetItem(213, QStringLiteral("1430"));
    // Stored as text, so the thousands separator is part of the value.
    SetItem(224, size.wideFigures ? QStringLiteral("987,654") : QStringLiteral("1,250"));
    // Costs and losses grow by these factors for the widest figures, to billions of dollars
    // whose sums stay within the Long of the model.
    const double wide = size.wideFigures ? 100 : 1;
    const double wideLoss = size.wideFigures ? 1000 : 1;
    g0Items::ItemArray situation;
    // The list is fetched before Weather Forecast is added, so the loop fills just the topics the
    // file had before, each with its own heading as the subject.
    g2Situation::GetSituationItems(situation);
    for (const auto& topic : situation) {
        topic->SetBody(Narrative(topic->Heading(), size.paragraphs));
        topic->SaveChanges();
    }
    AddTopic(22, QStringLiteral("Weather Forecast"),
             Narrative(QStringLiteral("Weather"), size.paragraphs));

    // The decision summary: the fixed topics and one of the team's own.
    g0Items::ItemArray summary;
    // Fetched ahead of the added topic for the same reason as the situation list.
    g8Summary::GetSummaryItems(summary);
    for (const auto& topic : summary) {
        topic->SetBody(Narrative(topic->Heading(), size.paragraphs));
        topic->SaveChanges();
    }
    AddTopic(28, QStringLiteral("Public Information"),
             Narrative(QStringLiteral("Information"), size.paragraphs));

    // Resource management areas.
    AddTopic(21, QStringLiteral("Wilderness Management Area"),
             Narrative(QStringLiteral("Wilderness"), size.paragraphs));
    AddTopic(21, QStringLiteral("Giant Sequoia Grove"),
             Narrative(QStringLiteral("Grove"), size.paragraphs));

    // Objectives in two categories and the safety issues.
    const QStringList categories = {QStringLiteral("Protect Resources"),
                                    QStringLiteral("Minimise Cost")};
    // The outer index matches categories: three objectives belong to the first category and one to
    // the second. A new category needs a list here too, or the loop below reads past the end.
    const QList<QStringList> objectives = {
        {QStringLiteral("Keep the fire out of the sequoia grove"),
         QStringLiteral("Protect the watershed above the reservoir"),
         QStringLiteral("Limit smoke in the valley")},
        {QStringLiteral("Hold suppression cost below $2 million")}};
    for (int c = 0; c < categories.size(); ++c) {
        // Parent 1 is the root of the objectives, as 2 is that of the safety issues. The
        // category's own key then serves as the parent of its objectives.
        const auto category = g41Objectives::NewObjective(categories[c], 1);
        category->SetPriority(10);
        category->SaveChanges();
        for (int o = 0; o < objectives[c].size(); ++o) {
            const auto objective =
                g41Objectives::NewObjective(objectives[c][o], category->ItemKey());
            // The first category's objectives get 10, 8 and 6, the single one of the second gets
            // 7, so priorities differ within and between categories.
            objective->SetPriority(10 - 2 * o - 3 * c);
            objective->SetDescription(Narrative(objectives[c][o], 1));
            objective->SaveChanges();
        }
    }
    const QStringList issues = {QStringLiteral("Firefighter exposure on steep slopes"),
                                QStringLiteral("Public traffic on the county road"),
                                QStringLiteral("Aviation hazards near power lines")};
    for (int i = 0; i < issues.size(); ++i) {
        const auto issue = g42SafetyIssues::NewSafetyIssue(issues[i], 2);
        // Gives the three issues the priorities 10, 7 and 4.
        issue->SetPriority(10 - 3 * i);
        issue->SetDescription(Narrative(issues[i], 1));
        issue->SaveChanges();
    }

    // Two zones with their tables.
    const QStringList zoneNames = {QStringLiteral("North Slope"), QStringLiteral("River Valley"),
                                   QStringLiteral("East Ridge")};
    for (int z = 0; z < size.zones; ++z) {
        // The codes Z1, Z2 and so on stay distinct for any number of zones, while the names start
        // again from the fourth.
        const auto zone = g33FMZs::NewFMZ(QStringLiteral("Z%1").arg(z + 1), zoneNames[z % 3]);
        const auto nvc = zone->NVCTable();
        // Every third row stays 0 and the others hold losses that grow with row, column and zone.
        // In the first zone row 1 runs from -5 to -30 and row 14 ends at -420; in the second zone
        // row 14 ends at -450.
        for (int r = 1; r <= 14; ++r)
            for (int l = 1; l <= 6; ++l)
                nvc->SetNVCCellValue(r, l, (r % 3 == 0) ? 0.0f : -float(l * (r + z) * 5));
        // One gain among the losses, so the table holds positive, zero and negative values. It
        // must follow the loop, which puts -10 in this cell for the first zone.
        nvc->SetNVCCellValue(2, 1, 25.0f);
        nvc->SaveChanges();
        const auto aac = zone->AACTable();
        const float tops[9] = {10, 100, 300, 1000, 5000, 10000, 50000, 100000, 500000};
        // Classes count from 1 and the array from 0. The cost falls as the class grows: 2300 to
        // 700 in the first zone, and 100 more for each class in the next.
        for (int k = 1; k <= 9; ++k) {
            aac->SetTopSize(k, tops[k - 1]);
            aac->SetCost(k, float(2500 - k * 200 + z * 100));
        }
        aac->SaveChanges();
    }
    // The collection is released once all zones are saved; the alternatives below fetch it again
    // through GetFMZs.
    g33FMZs::ReleaseFMZs();

    // Threatened items and the master list of resources.
    g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Pine Flat subdivision"));
    g36ThreatenedItems::NewThreatenedItem(QStringLiteral("Power transmission line"));
    // The rows of the resource type table. Just the cost is scaled for wide figures: 12500 becomes
    // 1,250,000.
    const struct
    {
        const char* longName;
        const char* shortName;
        const char* unitType;
        const char* unitName;
        double cost;
    } types[] = {{"Type 1 hand crew", "T1 Crew", "time", "shifts", 12500},
                 {"Type 2 engine", "T2 Engine", "time", "shifts", 4200},
                 {"Heavy air tanker", "Air Tanker", "item", "loads", 9800},
                 {"Dozer with operator", "Dozer", "time", "hours", 350}};
    // Becomes the ChildIndex, from 1 in the order of the array. The insert gives no ItemKey, so
    // the table assigns the keys itself.
    int index = 1;
    for (const auto& t : types)
        Exec(QStringLiteral("INSERT INTO SRTypes (ParentKey, ChildIndex, LongName, ShortName, "
                            "UnitType, UnitName, UnitCost) VALUES (0, ?1, ?2, ?3, ?4, ?5, ?6)"),
             {index++, QString::fromLatin1(t.longName), QString::fromLatin1(t.shortName),
              QString::fromLatin1(t.unitType), QString::fromLatin1(t.unitName), t.cost * wide});

    // The alternatives and their outcomes.
    g53Outcomes::SetAnalysisLevel(size.level);
    // The alternatives that came with the file go first, so that the new letters start at A. The
    // collection is asked for again on every pass and its first member, position 1, is deleted
    // until none is left.
    while (g51Alternatives::GetAlternatives()->Count() > 0)
        g51Alternatives::DeleteAlternative(g51Alternatives::GetAlternatives()->At(1)->ItemKey());
    const QStringList headings = {QStringLiteral("Direct attack on the flanks"),
                                  QStringLiteral("Indirect attack from the ridge roads"),
                                  QStringLiteral("Confine to the river and the ridge"),
                                  QStringLiteral("Point protection of the subdivision")};
    // Zones and threatened items are complete by now, and the loops below only read these two
    // collections.
    const auto zones = g33FMZs::GetFMZs();
    const auto threatened = g36ThreatenedItems::GetThreatenedItems();
    for (int n = 0; n < size.alternatives; ++n) {
        // The letter follows the counter: 0 gives A, 2 gives C. Headings repeat from the fifth
        // alternative.
        const auto alternative = g51Alternatives::NewAlternative(QString(QChar('A' + n)));
        alternative->SetHeading(headings[n % headings.size()]);
        alternative->SetBody(Narrative(headings[n % headings.size()], size.paragraphs));
        alternative->SaveChanges();
        // All three outcomes are filled whatever size.level says.
        for (int i = 1; i <= 3; ++i) {
            const auto outcome = alternative->Outcome(i);
            outcome->SetDescription(Narrative(g53Outcomes::OutcomeName(i), 1));
            // Normal sizes grow with outcome and alternative: outcome 1 of A has 1500, outcome 2
            // of B has 1500 * 2 * 2 + 250 = 6250. Wide sizes start at 123456 and keep six digits;
            // outcome 3 of C has 372368.
            outcome->SetFireSize(QString::number(size.wideFigures ? 123456 * i + 1000 * n
                                                                  : 1500 * i * (n + 1) + 250 * n));
            // The control time formula exceeds this one by 2 * i + n, so control comes after
            // containment in every outcome: outcome 2 of B has 7 and 12.
            outcome->SetContainTime(QString::number(3 * i + n));
            outcome->SetControlTime(QString::number(5 * i + 2 * n));
            // Outcome 1 falls by 10 with each alternative, 70, 60, 50, and is 100 for A with wide
            // figures. The other outcomes have 60.
            outcome->SetSuccess(i == 1 ? (size.wideFigures && n == 0 ? 100 : 70 - 10 * n) : 60);
            // Outcome 1 of B alone gets an adjusted cost and a rationale, so the reports meet
            // outcomes with and without them. A build with a single alternative has none.
            if (n == 1 && i == 1) {
                outcome->SetAdjustedCost(size.wideFigures ? 1.2e9f : 2750000.0f);
                outcome->SetCostRationale(QStringLiteral("Includes two days of structure "
                                                         "protection by the county."));
            }
            outcome->SaveChanges();
            for (int z = 1; z <= zones.Count(); ++z) {
                const auto area = outcome->BurnArea(zones.At(z)->ItemKey());
                // With two zones the portions run from 65 (zone 1, outcome 1) to 95 (zone 2,
                // outcome 3).
                area->SetFMZPortion(40 + 20 * z + 5 * i);
                // The remainder plus 1 stays between 1 and 5, so no level is left at 0. For zone 1
                // and outcome 1 the six levels get 4, 5, 1, 2, 3, 4.
                for (int l = 1; l <= 6; ++l)
                    area->SetFILPortion(l, (l + i + z) % 5 + 1);
                area->SaveChanges();
            }
            // Outcome 1 of A is left without planned resources, which gives the reports an empty
            // list to print.
            if (!(n == 0 && i == 1)) {
                const auto uses = outcome->SRUseList();
                for (int t = 1; t <= 4; ++t) {
                    // Four successive values of t hit each remainder once, so exactly one type is
                    // left out per outcome and three are planned. For outcome 2 of A it is type 2.
                    if ((t + i + n) % 4 == 0)
                        continue;
                    const auto use = uses->NewSRUse(t);
                    use->SetQuantity(t + i);
                    use->SetTimePeriods(2 * i + n);
                    use->SaveChanges();
                }
            }
            for (int t = 1; t <= threatened.Count(); ++t) {
                // A fresh object for each pair: Initialize ties it to the outcome and the item
                // before the amount is set.
                c66ItemImpact impact;
                impact.Initialize(outcome->ItemKey(), threatened.At(t)->ItemKey());
                // Ranges from 150,000 (A, outcome 1, item 1) to 950,000 (C, outcome 3, item 2),
                // and with wide figures from 150 million to 950 million.
                impact.SetAmount((150000.0 * i * t + 25000.0 * n) * wideLoss);
                impact.SaveChanges();
            }
        }
    }

    // Ratings with their rationales: every outcome, the shared worst case too, against every
    // objective and safety issue.
    std::vector<qint32> outcomes;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (int i = 1; i <= 3; ++i)
            outcomes.push_back(alternative->Outcome(i)->ItemKey());
    // Added once after the loop because it belongs to no single alternative.
    outcomes.push_back(g53Outcomes::GetWorstCaseOutcome()->ItemKey());
    // Key and name of each criterion, objectives before safety issues. Members that fail
    // bObjective or bSafetyIssue get no rating.
    std::vector<std::pair<qint32, QString>> criteria;
    for (const auto& member : *g41Objectives::AllObjectives())
        if (member->bObjective())
            criteria.push_back({member->ItemKey(), member->ItemName()});
    for (const auto& member : *g42SafetyIssues::AllSafetyIssues())
        if (member->bSafetyIssue())
            criteria.push_back({member->ItemKey(), member->ItemName()});
    // Runs on across the outcomes instead of restarting, so that successive outcomes get different
    // rows of ratings unless the number of criteria is a multiple of 11.
    int k = 0;
    for (qint32 outcome : outcomes)
        for (const auto& [criterion, name] : criteria) {
            // Since 7 and 11 share no factor, eleven ratings in a row take each value from 0 to 10
            // once: 0, 7, 3, 10, 6, 2, 9, 5, 1, 8, 4. A rating of 10 gets no fraction, which keeps
            // the scale's upper end at 10.
            const int rating = (k++ * 7) % 11;
            // Ratings of two decimals, the widest the worksheets store, among them.
            const double value = rating + (size.wideFigures && rating < 10 ? 0.75 : 0.0);
            Exec(QStringLiteral(
                     "INSERT OR REPLACE INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                     "VALUES (?1, ?2, ?3, ?4)"),
                 {outcome, criterion, value,
                  QStringLiteral("Rated on the exposure expected under this outcome: ") + name +
                      QStringLiteral(".")});
        }

    // Selects the second alternative, or the first when there is just one. Positions count from 1,
    // so Build needs at least one alternative.
    g51Alternatives::SetSelectedAlternative(*g51Alternatives::GetAlternatives()->At(
        std::min(2, g51Alternatives::GetAlternatives()->Count())));

    // The complexity analysis: some elements present, the incident type and its rationale.
    Exec(QStringLiteral("UPDATE ComplexityFactors SET Rating = 2 WHERE (CategoryKey + "
                        "FactorNumber) % 3 = 0"));
    u14Properties::Property_Set(QStringLiteral("OverheadTeam"), QStringLiteral("2"));
    u14Properties::Property_Set(QStringLiteral("OverheadTeamRationale"),
                                QStringLiteral("Complexity is moderate: several jurisdictions, "
                                               "structures threatened, limited access."));
    // Must come last: the SQL above wrote rows without telling the model, so collections loaded
    // earlier may not show them.
    a1Tovala::ClearCollections();
}

} // namespace ReportAnalysis
