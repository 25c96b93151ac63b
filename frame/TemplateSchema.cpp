/*
 * Builds the data-file template in the older table layout and fills it with its starting rows.
 * WriteTemplate drives the work: the tables come first, derived from the current layout by
 * BuildOlderTables, then WriteSeedRows calls one seed function per group of tables, each writing
 * through RowWriter. Rows refer to one another by plain numeric keys that the seed functions
 * compute themselves, so a key made in one function must agree with its use in another, as with
 * the objectives that the scores rate.
 */
#include "frame/TemplateSchema.h"

#include "frame/GeneratedFile.h"
#include "frame/PlanTexts.h"

#include "platform/dao/DaoError.h"
#include "frame/SchemaBuilders.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

#include <QFile>
#include <QStringList>
#include <QVariant>

#include <filesystem>
#include <memory>

namespace TemplateSchema {

using dao::FieldType;
using DataFileSchema::TableDef;

namespace {

using namespace SchemaBuilders;

// Tables of the current format that the older layout does not have yet: the upgrade creates
// them.
bool MadeByUpgrade(const QString& name)
{
    // A table added to the current layout also turns up in the older one unless it is named here.
    static const QStringList names{QStringLiteral("Items"), QStringLiteral("SRTypes"),
                                   QStringLiteral("SRUses"), QStringLiteral("ItemImpacts")};
    return names.contains(name, Qt::CaseInsensitive);
}

// Copies the current table list and changes only what differs, so a field added to a table that is
// taken over unchanged reaches the older layout by itself. The result keeps the order of
// CurrentTables, and CreateOlderTables creates the tables in that order.
std::vector<TableDef> BuildOlderTables()
{
    std::vector<TableDef> tables;
    for (const TableDef& current : DataFileSchema::CurrentTables()) {
        if (MadeByUpgrade(current.name))
            continue;
        // The older table has no key column of its own: alternative and number together identify a
        // row. Tables that refer to an outcome hold the pair folded into one number, as
        // SeedAlternativesAndOutcomes computes it.
        if (current.name == QLatin1String("Outcomes")) {
            // Under this key the shared worst case (alternative 0, outcome 1) comes first.
            tables.push_back(
                {"Outcomes",
                 {Long("AlternativeKey"), Long("OutcomeNumber"), Text("Name", 50),
                  Memo("Explanation"), Single("FireSize"), Long("ContainTime"), Long("ControlTime"),
                  Currency("CostBySize"), Long("ResourceCount"), Single("AdjustPercent"),
                  Currency("AdjustAmount"), Currency("ResourceCosts"), Currency("SuppressionCosts"),
                  Long("CostSource"), Long("ListedItemCount"), Currency("ListedItemNVC"),
                  Single("TotalScore"), Long("Success"), Single("Percent")},
                 {Primary({"AlternativeKey", "OutcomeNumber"})}});
            continue;
        }
        // The unique primary index over both keys allows one rating for each pair of outcome and
        // criterion.
        if (current.name == QLatin1String("Scores")) {
            tables.push_back({"Scores",
                              {Long("OutcomeKey"), Long("CriterionKey"), Single("Value")},
                              {Primary({"OutcomeKey", "CriterionKey"})}});
            continue;
        }
        tables.push_back(current);
        // The extra tables are added only when the walk reaches this exact name, so renaming the
        // table in the current layout would also remove them from the older one.
        if (current.name == QLatin1String("SuppressionPerAcreCost")) {
            // The three older tables that the upgrade turns into SRTypes, SRUses and
            // ItemImpacts and then drops.
            tables.push_back(
                {"SRMasterList",
                 {Counter("Key"), Long("Sequence"), Text("LongName", 255), Text("ShortName", 50),
                  Text("UnitType", 10), Text("Units", 50), Currency("Cost")},
                 {Primary({"Key"})}});
            tables.push_back({"SuppressionResources",
                              {Long("OutcomeKey"), Long("SequenceNumber"), Long("ResourceKey"),
                               Long("Quantity"), Long("Periods"), Currency("Cost")},
                              {Primary({"OutcomeKey", "SequenceNumber"})}});
            tables.push_back({"ListedItemImpacts",
                              {Long("OutcomeKey"), Long("ItemKey"), Currency("GainLoss")},
                              {Primary({"OutcomeKey", "ItemKey"})}});
        }
    }
    return tables;
}

// Adds rows to one table: the field names once, then one value list per row.
class RowWriter
{
public:
    // The recordset stays open for the writer's whole life, so the database must outlive the
    // writer. The field list given here fixes what each position in a later Add means.
    RowWriter(dao::Database& db, const QString& table, QStringList fields)
        : m_rs(db.OpenTable(table)), m_fields(std::move(fields))
    {
    }
    // Closing here ties the open table to a scope. That is why seed functions that fill several
    // tables put their writers in blocks: one table is closed before the next is opened.
    ~RowWriter() { m_rs->Close(); }

    // Values are matched to fields by position, up to the end of the shorter list. A short row
    // therefore leaves its last fields unset and surplus values are dropped without an error, so a
    // miscounted row does not announce itself. A null value also leaves its field unset.
    void Add(const QVariantList& values)
    {
        m_rs->AddNew();
        for (int i = 0; i < m_fields.size() && i < values.size(); ++i) {
            if (!values.at(i).isNull())
                m_rs->SetField(m_fields.at(i), values.at(i));
        }
        m_rs->Update();
    }

private:
    std::unique_ptr<dao::Recordset> m_rs;
    QStringList m_fields;
};

QString EmptyRtf()
{
    return QString::fromLatin1(rtf::EmptyRtf());
}

// ---- The seed rows ----

void SeedProperties(dao::Database& db)
{
    // Only the format label is seeded. The edition stamp ProgramID is not among the rows, so the
    // template itself belongs to no edition.
    RowWriter rows(db, "Properties", {"Property", "Value"});
    rows.Add({"DataFormatID", TemplateFormatID});
}

// The standard resource objectives: root 1, the safety root 2 (chained under row 1 before the
// categories, as the older layout keeps it), then four categories, each followed by its
// objectives, keys 3 to 24.
void SeedObjectives(dao::Database& db)
{
    struct Category
    {
        const char* name;
        std::vector<const char*> objectives;
    };
    const std::vector<Category> categories{
        {"Economic",
         {"Minimize suppression cost", "Protect commercial timber values",
          "Protect range and grazing resources", "Protect private property and improvements"}},
        {"Environmental",
         {"Protect water quality and watershed values",
          "Protect threatened and endangered species habitat",
          "Minimize soil erosion and loss of site productivity",
          "Minimize smoke impacts on air quality", "Protect wilderness character"}},
        {"Social",
         {"Protect cultural and historic sites",
          "Minimize disruption of communities and travel routes",
          "Protect recreation and tourism values", "Protect utility and communication corridors",
          "Keep the cooperation of neighbouring landowners and agencies"}},
        {"Fire Management",
         {"Keep the fire within the planned management area",
          "Minimize suppression damage to resources",
          "Allow fire its natural role where land management plans permit",
          "Minimize the duration of the incident"}}};
    constexpr int categoryPriority = 5;
    constexpr int objectivePriority = 5;

    // The tree is stored as links. ChildKey names only the first child; the others are reached
    // from there through SiblingKey, and 0 ends a chain. The children of root 1 are chained as 2,
    // 3, 8, 14, 20.
    RowWriter rows(
        db, "Objectives",
        {"Key", "Name", "Explanation", "Priority", "ParentKey", "ChildKey", "SiblingKey"});
    rows.Add({1, "Objectives", "", 10, 0, 2, 0});
    // The sibling link 3 is the key of the first category, so it has to equal the starting value
    // of key below.
    rows.Add({2, "Safety Issues", "", 10, 1, 0, 3});
    int key = 3;
    for (size_t c = 0; c < categories.size(); ++c) {
        const Category& category = categories[c];
        const int categoryKey = key;
        const int count = static_cast<int>(category.objectives.size());
        // A category uses one key for itself and one for each objective, so the next category
        // starts at categoryKey + count + 1. Economic has key 3 and four objectives (4 to 7),
        // which puts Environmental at 8. The last category, key 20, gets 0 because nothing follows
        // it.
        const int nextCategory = c + 1 < categories.size() ? categoryKey + count + 1 : 0;
        // The child link is set without looking at the count, so each category must have at least
        // one objective. With an empty list, categoryKey + 1 would already be the key of the next
        // category.
        rows.Add(
            {categoryKey, category.name, "", categoryPriority, 1, categoryKey + 1, nextCategory});
        for (int o = 0; o < count; ++o) {
            const int objectiveKey = categoryKey + 1 + o;
            // Objectives of a category are linked in list order: under Economic, 4 leads to 5, 5
            // to 6 and 6 to 7, and 7 ends the chain with 0. Their own ChildKey is 0 because the
            // seeded tree goes no deeper.
            rows.Add({objectiveKey, category.objectives[o], "", objectivePriority, categoryKey, 0,
                      o + 1 < count ? objectiveKey + 1 : 0});
        }
        key = categoryKey + count + 1;
    }
}

// Alternative 1 with its three outcomes, the shared worst case, their zone-0 burned areas and
// a rating of every outcome against every criterion of the template.
void SeedAlternativesAndOutcomes(dao::Database& db)
{
    {
        RowWriter rows(db, "Alternatives", {"Key", "Name", "Explanation"});
        rows.Add({1, "", ""});
    }
    struct Outcome
    {
        int alternative;
        int number;
        const char* name;
    };
    // Alternative 0 has no row in Alternatives; it serves only as the owner of the worst case that
    // the alternatives share. The other three rows belong to alternative 1, which is seeded above.
    const Outcome outcomes[] = {
        {0, 1, "Worst Case"}, {1, 1, "1. Target"}, {1, 2, "2. Fallback"}, {1, 3, "3. Worst case"}};
    {
        RowWriter rows(db, "Outcomes",
                       {"AlternativeKey", "OutcomeNumber", "Name", "Explanation", "FireSize",
                        "ContainTime", "ControlTime", "CostBySize", "ResourceCount",
                        "AdjustPercent", "AdjustAmount", "ResourceCosts", "SuppressionCosts",
                        "CostSource", "ListedItemCount", "ListedItemNVC", "TotalScore", "Success",
                        "Percent"});
        // Nineteen values stand against the nineteen field names above. The lone 1 falls on
        // CostSource and the 100 on Success, and the other figures start at 0. A field added to
        // the names needs its value at the same position here, or the values after it move to the
        // wrong columns.
        for (const Outcome& o : outcomes)
            rows.Add({o.alternative, o.number, o.name, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                      100, 0});
    }
    {
        // As a zone added later gives every outcome: half the area, all of it at level 4.
        RowWriter rows(db, "OutcomeFMZs", {"OutcomeKey", "FMZKey", "Portion", "FIL4Portion"});
        // The outcome key folds the pair into one number: alternative 0, outcome 1 gives 1, and
        // alternative 1, outcome 3 gives 13. The keys stay distinct only while outcome numbers are
        // below 10.
        for (const Outcome& o : outcomes)
            rows.Add({o.alternative * 10 + o.number, 0, 50, 5});
    }
    {
        RowWriter rows(db, "Scores", {"OutcomeKey", "CriterionKey", "Value"});
        for (const Outcome& o : outcomes) {
            // The bound 24 is the last key that SeedObjectives hands out, so the ratings cover the
            // two roots and the categories as well as the objectives. A longer or shorter
            // objective list needs a new bound here. Four outcomes with 24 criteria make 96 rows.
            for (int criterion = 1; criterion <= 24; ++criterion)
                rows.Add({o.alternative * 10 + o.number, criterion, 0});
        }
    }
}

// The fourteen resources of net value change with the unit's values per acre at fire intensity
// levels 1 to 6, in dollars; a loss is negative. Low-intensity fire benefits range, wildlife
// and fuels.
struct NVCResource
{
    const char* name;
    // Level n is stored at index n - 1: for Timber, level 4 is fil[3], which is -900.
    float fil[6];
};
// The position in this list is the resource number, and both the seeded rows and NVCResourceNames
// are made from it. Moving an entry therefore renumbers the resource in the data-file template and
// in the prep template alike.
const std::vector<NVCResource>& NVCResources()
{
    static const std::vector<NVCResource> resources = {
        {"Timber", {-25, -120, -450, -900, -1400, -1800}},
        {"Range/Forage", {8, 5, 0, -10, -20, -30}},
        {"Water", {0, -5, -20, -60, -120, -200}},
        {"Wildlife", {10, 5, 0, -15, -40, -75}},
        {"Fisheries", {0, 0, -10, -40, -90, -150}},
        {"Recreation", {0, -10, -30, -60, -100, -150}},
        {"Wilderness", {5, 0, -5, -15, -30, -50}},
        {"Visual Quality", {0, -5, -25, -60, -110, -160}},
        {"Cultural/Historic", {0, -10, -40, -100, -200, -300}},
        {"Soils", {0, 0, -15, -50, -110, -180}},
        {"Air Quality", {-2, -5, -10, -20, -30, -40}},
        {"Improvements", {0, -50, -200, -500, -900, -1500}},
        {"Threatened & Endangered Species", {0, -10, -50, -150, -300, -500}},
        {"Fuels Reduction", {40, 30, 15, 0, -10, -20}}};
    return resources;
}

// Both tables are filled in one pass, so that a name and its values get the same number.
// Range/Forage, the second entry, becomes the name row 2 and the value row 0, 2, 8, 5, 0, -10,
// -20, -30, where the leading 0 is the zone key.
void SeedNetValueChange(dao::Database& db)
{

    RowWriter names(db, "NVCResources", {"ResourceNumber", "ResourceName"});
    RowWriter values(db, "NVCPerAcre",
                     {"FMZKey", "ResourceNumber", "Fil1", "Fil2", "Fil3", "Fil4", "Fil5", "Fil6"});
    int number = 0;
    for (const NVCResource& r : NVCResources()) {
        ++number;
        names.Add({number, r.name});
        values.Add({0, number, r.fil[0], r.fil[1], r.fil[2], r.fil[3], r.fil[4], r.fil[5]});
    }
}

void SeedCostPerAcre(dao::Database& db)
{
    // Suppression cost per acre by fire size class of the unit as a whole: small fires cost
    // most per acre.
    struct SizeClass
    {
        float topSize;
        float cost;
    };
    // The top sizes must rise from entry to entry, because Sequence simply counts them from 1 to
    // 9. A fire of 250 acres lies above the second top size, 100, and below the third, 300, so its
    // class is the third, at 600 per acre.
    const SizeClass classes[] = {{10, 1500},   {100, 900},   {300, 600},   {1000, 400}, {5000, 250},
                                 {10000, 180}, {50000, 120}, {100000, 90}, {500000, 60}};
    RowWriter rows(db, "SuppressionPerAcreCost", {"FMZKey", "Sequence", "TopSize", "Cost"});
    int sequence = 0;
    for (const SizeClass& c : classes)
        rows.Add({0, ++sequence, c.topSize, c.cost});
}

void SeedResourceList(dao::Database& db)
{
    struct Resource
    {
        const char* longName;
        const char* shortName;
        // Two values occur in the list: "time" goes with the units shift, hour and day, and "item"
        // with load and mile.
        const char* unitType;
        const char* units;
        double cost;
    };
    const Resource resources[] = {
        {"Type 1 Engine", "Eng T1", "time", "shift", 3200},
        {"Type 3 Engine", "Eng T3", "time", "shift", 2400},
        {"Type 6 Engine", "Eng T6", "time", "shift", 1500},
        {"Type 1 Hand Crew (Hotshot)", "Crew T1", "time", "shift", 7500},
        {"Type 2 Hand Crew", "Crew T2", "time", "shift", 5000},
        {"Helitack Crew", "Helitack", "time", "shift", 3500},
        {"Smokejumper Load", "Jumpers", "item", "load", 9000},
        {"Type 1 Dozer", "Dozer T1", "time", "hour", 275},
        {"Type 2 Dozer", "Dozer T2", "time", "hour", 200},
        {"Tractor Plow Unit", "Plow", "time", "shift", 1800},
        {"Water Tender", "Tender", "time", "shift", 1300},
        {"Type 1 Helicopter", "Heli T1", "time", "hour", 7000},
        {"Type 2 Helicopter", "Heli T2", "time", "hour", 3200},
        {"Type 3 Helicopter", "Heli T3", "time", "hour", 1400},
        {"Heavy Air Tanker", "Tanker", "time", "hour", 5500},
        {"Single Engine Air Tanker", "SEAT", "time", "hour", 2000},
        {"Fire Retardant", "Retardant", "item", "load", 3500},
        {"Air Tactical Group Supervisor and Aircraft", "Air Attack", "time", "hour", 950},
        {"Type 1 Incident Management Team", "IMT T1", "time", "day", 30000},
        {"Type 2 Incident Management Team", "IMT T2", "time", "day", 18000},
        {"Single Resource Overhead", "Overhead", "time", "shift", 650},
        {"Fire Camp and Catering", "Camp", "time", "day", 9000},
        {"Fireline Rehabilitation", "Rehab", "item", "mile", 1600}};
    RowWriter rows(db, "SRMasterList",
                   {"Key", "Sequence", "LongName", "ShortName", "UnitType", "Units", "Cost"});
    // Key is a counter column in this layout, but the seed writes it explicitly so that the
    // numbers are known in advance. Key and Sequence start out equal, from 1 to 23, in the order
    // of the list.
    int key = 0;
    for (const Resource& r : resources) {
        ++key;
        rows.Add({key, key, r.longName, r.shortName, r.unitType, r.units, r.cost});
    }
}

void SeedSummaryTopics(dao::Database& db)
{
    // The headings of the decision-summary topics 291, 292, 295 and 296.
    RowWriter rows(db, "TovalaTopics", {"Key", "Heading", "Body"});
    // These bodies start as plain empty strings, unlike those of Marvik3Topics, which start as an
    // empty rich-text document.
    rows.Add({1, "Selected Alternative Description", ""});
    rows.Add({2, "Rationale for selecting this Alternative", ""});
    rows.Add({3, "Daily review and validation of the selected alternative", ""});
    rows.Add({4, "Agency Administrator approval", ""});
}

void SeedComplexity(dao::Database& db)
{
    struct Category
    {
        const char* name;
        std::vector<const char*> elements;
    };
    const std::vector<Category> categories{
        {"Fire Behavior",
         {"Burning index (from on-site measurement of weather conditions) predicted to be "
          "above the 90% level for the major fuel model in which the fire is burning",
          "Potential exists for blowup conditions (fuel moisture, winds, etc.)",
          "Crowning, profuse or long-range spotting",
          "Weather forecast indicating no significant relief or worsening conditions"}},
        {"Resources Committed",
         {"200 or more personnel assigned", "Three or more divisions",
          "Wide variety of special support personnel",
          "Substantial air operation which is not properly staffed",
          "Majority of initial attack resources committed"}},
        {"Resources Threatened",
         {"Urban interface", "Developments and facilities",
          "Restricted, threatened or endangered species habitat", "Cultural sites",
          "Unique natural resources, special designation areas, wilderness",
          "Other special resources"}},
        {"Safety",
         {"Unusually hazardous fireline conditions", "Serious accidents or fatalities",
          "Threat to safety of visitors from fire and related operations",
          "Restrictions and/or closures in effect or being considered",
          "No night operations in place for safety reasons"}},
        {"Ownership",
         {"Fire burning or threatening more than one jurisdiction",
          "Potential for claims (damages)", "Different or conflicting management objectives",
          "Disputes over suppression responsibility", "Potential for unified command"}},
        {"External Influences",
         {"Controversial fire policy", "Pre-existing controversies or relationships",
          "Sensitive media relationships", "Smoke management problems",
          "Sensitive political interests", "Other external influences"}},
        {"Change in Strategy",
         {"Change in strategy to control from confine or contain",
          "Large amounts of unburned fuel within the planned perimeter",
          "Tovala invalid or requires updating"}},
        {"Existing Overhead",
         {"Worked two operational periods without achieving initial objectives",
          "Existing management organization ineffective",
          "Overhead overextended mentally and/or physically",
          "Incident action plans, briefings, etc. missing or poorly prepared"}}};
    // Both writers stay open through the loop because each category row is followed directly by
    // the rows of its factors, which carry the category's key.
    RowWriter categoryRows(db, "ComplexityCategories", {"Key", "Name", "Rating"});
    RowWriter elementRows(db, "ComplexityFactors",
                          {"CategoryKey", "FactorNumber", "Name", "Rating"});
    int key = 0;
    for (const Category& category : categories) {
        ++key;
        categoryRows.Add({key, category.name, 0});
        // Numbering starts again at 1 in each category, so a factor is identified only by category
        // and number together: "Urban interface" is factor 1 of category 3.
        int number = 0;
        for (const char* element : category.elements)
            elementRows.Add({key, ++number, element, 0});
    }
}

// The rows of the implementation-plan tables; the questions and elements are the captions of
// the plan worksheets.
void SeedPlanTables(dao::Database& db)
{
    const QStringList& questions = PlanTexts::Questions();
    {
        RowWriter rows(db, "MarvikAssessment", {"Key", "Question", "Answer"});
        // The loop stops at 5 because the sixth question, on exceeding known capabilities, is
        // asked only in the revalidation below. Keys start at 1 and list positions at 0, hence key
        // - 1.
        for (int key = 1; key <= 5; ++key)
            rows.Add({key, questions.at(key - 1), 0});
    }
    {
        RowWriter rows(db, "MarvikRevalidation", {"Key", "Question", "Answer"});
        for (int key = 1; key <= 6; ++key)
            rows.Add({key, questions.at(key - 1), 0});
    }
    {
        // The two tables have the same four keys and start with the same value, so one loop serves
        // both.
        RowWriter risk(db, "MarvikRisk", {"Key", "Value"});
        RowWriter need(db, "MarvikNeed", {"Key", "Value"});
        for (int key = 1; key <= 4; ++key) {
            risk.Add({key, 0});
            need.Add({key, 0});
        }
    }
    {
        RowWriter rows(db, "MarvikComplexity", {"Key", "Dimension", "Weight", "Value"});
        int key = 0;
        // The key is the element's position plus 1, from 1 for "Safety" to 12 for "Interagency
        // coordination". The weight is copied into the row, so a later change in PlanTexts does
        // not reach files that were already created.
        for (const PlanTexts::ComplexityElement& e : PlanTexts::ComplexityElements())
            rows.Add({++key, e.name, e.weight, 0});
    }
    {
        // The legacy conversion fills the bodies of 1, 2, 3, 4, 6 and 7 by these headings.
        const char* const sections[] = {"Objectives and desired effects",
                                        "Safety considerations",
                                        "External concerns",
                                        "Environmental concerns",
                                        "Monitoring actions",
                                        "Initial actions (describe)",
                                        "Estimated cost"};
        RowWriter rows(db, "Marvik2Topics", {"Key", "Heading", "Body"});
        int key = 0;
        for (const char* heading : sections)
            rows.Add({++key, heading, ""});
    }
    {
        // Headings that begin with two blanks are the parts of the heading above them.
        struct Topic
        {
            const char* heading;
            const char* instructions;
        };
        // Position gives the key, and Stage3TopicMap in LegacyFormat.cpp uses these keys as its
        // targets: "Threats to MMA" is the tenth topic here, so its newKey there is 10. Inserting
        // or moving a topic means renumbering that map, or old bodies would land under the wrong
        // heading.
        const Topic topics[] = {
            {"Objectives and Risk Assessment Considerations",
             "Summarize the objectives and the considerations that the long-term risk "
             "assessment is based on."},
            {"  Natural/cultural resource objectives and constraints/considerations",
             "State the resource objectives of the land management plan for the fire area and "
             "the constraints on managing the fire."},
            {"  Maximum Manageable Area (MMA) definition",
             "Describe the boundaries of the maximum manageable area and attach its map."},
            {"  Fuel conditions", "Describe the fuels in and around the maximum manageable area."},
            {"  Fire behavior projections",
             "Give the projected fire behavior and growth for the rest of the season."},
            {"  Weather/season/drought prognosis",
             "Describe the expected weather, the season ending event and drought indices."},
            {"  Risk assessment",
             "Give the probability that the fire reaches the boundary of the maximum "
             "manageable area."},
            {"  Long-term fire spread probability",
             "Describe the method and the results of the long-term spread assessment."},
            {"Threats and Concerns",
             "Summarize the threats that the fire poses within and beyond the maximum "
             "manageable area."},
            {"  Threats to MMA", "Describe the threats to the boundary of the maximum manageable "
                                 "area."},
            {"  Threat to public use and firefighter safety",
             "Describe the threats to the public, to visitors and to firefighters."},
            {"  Smoke dispersion and effects",
             "Describe smoke dispersion, sensitive areas and air quality constraints."},
            {"  Other", "Describe any other threat or concern."},
            {"Monitoring Actions", "Give the frequency and the kind of monitoring needed."},
            {"Holding Actions", "Describe the holding actions planned and where they apply."},
            {"Resources Needed to Manage the Fire",
             "List the personnel, equipment and aircraft needed."},
            {"Estimated Costs of Managing the Fire",
             "Estimate the cost of the monitoring, holding and contingency actions."},
            {"Contingency Actions", "Describe the actions taken when trigger points are reached."},
            {"Information Plan", "Describe how the public and the cooperators are informed."},
            {"Post Burn Evaluation",
             "Describe how the effects of the fire will be evaluated after it is out."}};
        RowWriter rows(db, "Marvik3Topics", {"Key", "Heading", "Body", "Instructions"});
        int key = 0;
        // Bodies in this table are rich text, the form in which CarriedTopicBody also delivers
        // them, so an unfilled topic starts as an empty RTF document and not as an empty string.
        for (const Topic& t : topics)
            rows.Add({++key, t.heading, EmptyRtf(), t.instructions});
    }
    {
        // The documentation checklist: the root 1, the top-level sections and their products,
        // keys in pre-order.
        struct Section
        {
            const char* name;
            std::vector<const char*> products;
        };
        const std::vector<Section> sections{
            {"Stage I: Initial Fire Assessment",
             {"Fire situation", "Decision criteria checklist", "Relative risk assessment",
              "Recommended response"}},
            {"Stage II: Short-term Implementation Actions",
             {"Short-term implementation actions", "Complexity rating",
              "Stage III need assessment"}},
            {"Stage III: Long-term Assessment and Implementation Actions",
             {"Maximum manageable area map", "Long-term risk assessment", "Monitoring plan",
              "Holding and contingency actions", "Information plan", "Cost estimate"}},
            {"Periodic Fire Assessment",
             {"Periodic revalidation checklist", "Stage III need reassessment"}},
            {"Supporting Documentation",
             {"Weather forecasts and fire behavior outputs", "Maps", "Daily fire log"}}};
        // The links work as in the Objectives table: ChildKey is the first child, SiblingKey the
        // next entry under the same parent, and 0 means none.
        RowWriter rows(
            db, "MarvikContents",
            {"Key", "Name", "Needed", "Completed", "ParentKey", "ChildKey", "SiblingKey"});
        rows.Add({1, "Wildland Fire Implementation Plan", 0, 0, 0, 2, 0});
        int key = 2;
        for (size_t s = 0; s < sections.size(); ++s) {
            const Section& section = sections[s];
            const int sectionKey = key;
            const int count = static_cast<int>(section.products.size());
            const int next = s + 1 < sections.size() ? sectionKey + count + 1 : 0;
            // A section without products gets the child link 0; otherwise sectionKey + 1 would
            // point to the next section.
            rows.Add({sectionKey, section.name, 0, 0, 1, count > 0 ? sectionKey + 1 : 0, next});
            for (int p = 0; p < count; ++p) {
                const int productKey = sectionKey + 1 + p;
                rows.Add({productKey, section.products[p], 0, 0, sectionKey, 0,
                          p + 1 < count ? productKey + 1 : 0});
            }
            // Advances by the same amount as next above, so the link written for this section and
            // the key that the following section receives are equal.
            key = sectionKey + count + 1;
        }
    }
}

} // namespace

const std::vector<TableDef>& OlderTables()
{
    static const std::vector<TableDef> tables = BuildOlderTables();
    return tables;
}

const TableDef* FindOlderTable(const QString& name)
{
    // The pointer returned leads into the static list of OlderTables, so it stays valid for the
    // rest of the program and the caller must not delete it.
    for (const TableDef& table : OlderTables()) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// Has to run before WriteSeedRows, whose writers open tables that must already exist.
void CreateOlderTables(dao::Database& db)
{
    for (const TableDef& table : OlderTables())
        DataFileSchema::CreateTable(db, table);
}

// Meant to run once, on empty tables: the keys are fixed numbers, so a second run would repeat
// values that the unique primary indexes refuse, such as key 1 of SRMasterList. If a seed function
// throws, the commit at the end is not reached.
void WriteSeedRows(dao::Database& db)
{
    dao::Transaction transaction(db);
    SeedProperties(db);
    SeedObjectives(db);
    SeedAlternativesAndOutcomes(db);
    SeedNetValueChange(db);
    SeedCostPerAcre(db);
    SeedResourceList(db);
    SeedSummaryTopics(db);
    SeedComplexity(db);
    SeedPlanTables(db);
    // The legacy conversion appends rows to these tables and relies on the next key being
    // the one after the template's last.
    for (const TableDef& table : OlderTables()) {
        for (const dao::FieldDef& field : table.fields) {
            if (field.type == FieldType::Counter)
                db.SetNextCounter(table.name, 1);
        }
    }
    transaction.Commit();
}

// Taken from the same list as the seeded rows. The prep template numbers its own resources by this
// order, so "Timber" is 1 and "Fuels Reduction" 14 in both kinds of file.
const QStringList& NVCResourceNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const NVCResource& r : NVCResources())
            list << QString::fromLatin1(r.name);
        return list;
    }();
    return names;
}

void WriteTemplate(const QString& path)
{
    // WriteDatabase has already opened a transaction when it calls this function, so the one in
    // WriteSeedRows is nested inside it. An exception from either call passes through
    // WriteDatabase, which removes the partial file and leaves a previous template at path
    // untouched.
    GeneratedFile::WriteDatabase(path, [](dao::Database& db) {
        CreateOlderTables(db);
        WriteSeedRows(db);
    });
}

} // namespace TemplateSchema
