/*
 * Fills the open data file with one fixed, complete plan. Situation items and named properties are
 * written through the application's own classes, while answers, scale positions, texts and
 * checklist ticks go straight into their tables by SQL. Those statements are all updates, so the
 * rows must be there beforehand: an update for a key without a row changes nothing.
 */
#include "PlanSample.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "platform/dao/Database.h"
#include "platform/rtf/Rtf.h"

#include <QString>

namespace PlanSample {

namespace {

// Values are bound to the question marks in list order, so the calls below give the new value
// first and the key second.
void Exec(const QString& sql, const QVariantList& params = {})
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

void Item(qint32 key, const char* body)
{
    const auto item = g2Situation::GetSituationItem(key);
    item->SetBody(QString::fromUtf8(body));
    item->SaveChanges();
}

void Property(const char* key, const QString& value)
{
    u14Properties::Property_Set(QLatin1String(key), value);
}

// Turns plain text into RTF; reading the result as Latin-1 takes each byte as one character.
QString Rich(const QString& text)
{
    return QString::fromLatin1(rtf::PlainTextToRtf(text));
}

} // namespace

void Fill()
{
    Item(11, "Elk Creek");
    Item(212, "07/14/04");
    Item(213, "1530");
    Item(214, "USDA Forest Service");
    Item(215, "Northern Rockies");
    Item(216, "Lolo National Forest");
    Item(217, "WFU-2");
    Property("IncidentNumber", QStringLiteral("MT-LNF-000412"));
    Property("FMPUnit", QStringLiteral("Rattlesnake Wilderness FMU 3"));
    Property("DiscoveryDate", QStringLiteral("07/14/04"));
    Property("DiscoveryTime", QStringLiteral("1610"));
    Property("MarvikDate", QStringLiteral("07/15/04"));
    Property("MarvikTime", QStringLiteral("0900"));
    Property("CurrentFireSize", QStringLiteral("35 acres"));
    Property("Location", QStringLiteral("T14N R18W Sec 22, 47.05 N 113.95 W"));
    Property("Cause", QStringLiteral("Lightning"));
    Property(
        "FuelConditions",
        QStringLiteral("Timber litter and heavy dead down fuels under subalpine fir; 1000-hour "
                       "fuel moisture 14 percent.\r\nGrass on the south aspects is cured."));
    Property("FireBehavior", QStringLiteral("Creeping and smouldering with single-tree torching "
                                            "in the afternoons; spread of 10 to 20 acres a day."));
    Property("WeatherConditions",
             QStringLiteral("Highs in the low 80s, minimum humidity 18 percent; a dry cold front "
                            "expected on the 20th with west winds gusting to 25 mph."));
    Property("Resources", QStringLiteral("Two fire use modules and a helicopter are available "
                                         "on the forest; crews are committed elsewhere."));
    // The spelling counts: the need worksheet selects an option only for exactly Yes or No.
    Property("MarvikNeed", QStringLiteral("Yes"));

    // A mixed sheet: the third answer is 1 and the other four are 2, unlike the revalidation
    // below, where all six are 2.
    for (int key = 1; key <= 5; ++key)
        Exec(QStringLiteral("UPDATE MarvikAssessment SET Answer = ? WHERE Key = ?"),
             {key == 3 ? 1 : 2, key});
    for (int key = 1; key <= 6; ++key)
        Exec(QStringLiteral("UPDATE MarvikRevalidation SET Answer = 2 WHERE Key = ?"), {key});
    // Both arrays are in key order, which on the charts means left, top, right, bottom, with
    // positions from 0 to 2. The risk chart thus has its top end at the highest position and its
    // bottom end at the lowest.
    const int risk[] = {1, 2, 1, 0};
    const int need[] = {1, 1, 2, 1};
    for (int key = 1; key <= 4; ++key) {
        Exec(QStringLiteral("UPDATE MarvikRisk SET Value = ? WHERE Key = ?"), {risk[key - 1], key});
        Exec(QStringLiteral("UPDATE MarvikNeed SET Value = ? WHERE Key = ?"), {need[key - 1], key});
    }
    // With the weights 5, 5, 5, 4, 4, 3, 3, 3, 3, 2, 2, 1 these values total 109, which lies
    // between 91 and 140 and so rates as Moderate.
    const int complexity[] = {3, 2, 4, 3, 2, 2, 4, 3, 2, 3, 2, 1};
    for (int key = 1; key <= 12; ++key)
        Exec(QStringLiteral("UPDATE MarvikComplexity SET Value = ? WHERE Key = ?"),
             {complexity[key - 1], key});

    const char* const shortTerm[] = {
        "Allow the fire to play its natural role in the subalpine fir type within the "
        "wilderness while keeping it south of the Rattlesnake Creek trail.",
        "Brief every module on escape routes and safety zones; no crews on the slopes above the "
        "fire during the afternoon burning period.",
        "Inform the Rattlesnake trailhead users and the adjacent landowners; coordinate with the "
        "state on smoke.",
        "Protect the bull trout spawning reaches of the creek from retardant and heavy equipment.",
        "Daily aerial reconnaissance; a fire use module on the ground every other day.",
        "Closure of the upper trail; point protection of the Franklin cabin.",
        "Monitoring and point protection, $42,000 over the next 14 days."};
    // The loop bound has to match the array, since a longer loop would read past its end. These
    // texts are stored plain, without RTF.
    for (int key = 1; key <= 7; ++key)
        Exec(QStringLiteral("UPDATE Marvik2Topics SET Body = ? WHERE Key = ?"),
             {QString::fromUtf8(shortTerm[key - 1]), key});

    const char* const longTerm[] = {
        "The fire is expected to grow within the maximum manageable area until the season ending "
        "rains in late September.",
        "Restore the natural fire regime of the wilderness; protect the cabin, the trail bridges "
        "and the bull trout habitat.",
        "Bounded by the Rattlesnake Creek trail on the south, the divide on the north and east, "
        "and Wrangle Creek on the west; see the attached map.",
        "Subalpine fir with heavy dead and down fuels; lodgepole pine regeneration on the "
        "burns of 1988."};
    // Unlike the short-term texts, these pass through Rich before they are stored. Key 14 follows
    // on its own, and keys 5 to 13 keep whatever body they had.
    for (int key = 1; key <= 4; ++key)
        Exec(QStringLiteral("UPDATE Marvik3Topics SET Body = ? WHERE Key = ?"),
             {Rich(QString::fromUtf8(longTerm[key - 1])), key});
    Exec(QStringLiteral("UPDATE Marvik3Topics SET Body = ? WHERE Key = 14"),
         {Rich(QStringLiteral("Daily flights at 1400; a module on the ground every other day; "
                              "fire behaviour observations sent to the dispatch centre."))});

    // Ticks are written as -1. Keys 2 to 17 become needed but only 2 to 10 completed, so the two
    // columns differ for keys 11 to 17 unless those were completed before.
    Exec(QStringLiteral("UPDATE MarvikContents SET Needed = -1 WHERE Key BETWEEN 2 AND 17"));
    Exec(QStringLiteral("UPDATE MarvikContents SET Completed = -1 WHERE Key BETWEEN 2 AND 10"));
}

} // namespace PlanSample
