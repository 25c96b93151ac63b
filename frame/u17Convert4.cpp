/*
 * Upgrades an open data file in place from the older layout to the current one, inside a single
 * transaction. Upgrade::RunSteps first converts tables on their own (outcomes, resource types and
 * uses, impacts, objectives, scores) and then fills a new Items table from properties, topics,
 * alternatives, goals and list rows. Two old-to-new key maps tie the halves together: one moves
 * outcomes and the stored selection to the new alternative items, the other moves impacts to the
 * new list items. The order of steps matters, since later ones read fields, rows and keys that
 * earlier ones wrote. Any exception leaves the transaction uncommitted.
 */
#include "frame/u17Convert4.h"

#include "frame/DataFileSchema.h"
#include "frame/TableWalk.h"
#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace u17Convert4 {

using u19RowData::FieldLong;
using u19RowData::FieldSingle;
using u19RowData::FieldString;
using u91Trace::TraceLine;

namespace {

const QString PrimaryKey = QStringLiteral("PrimaryKey");

// Item groups of the key scheme.
constexpr qint32 RMAsGroup = 21;
// Parent of the fixed items 231 to 236, which number their own children 1 to 6.
constexpr qint32 SituationGroup = 22;
// Parent of the items made from ListOfItems. RemapItemImpactKeys finds them again through this
// parent key, so the copy and the query there must use the same value.
constexpr qint32 ThreatenedItemsGroup = 23;
// Parent of the items made from the Alternatives table, whose keys come from NewItem and are not
// fixed in advance.
constexpr qint32 AlternativesGroup = 26;
// Parent of the fixed items 291 to 296, four of them filled from TovalaTopics and two with set
// headings only.
constexpr qint32 SummaryGroup = 28;

using TableWalk::ForEachRow;
using TableWalk::OpenIndexed;

// Creates an empty table from the current schema. The lookup result is dereferenced at once, so
// the name must be one the schema knows.
void CreateCurrentTable(dao::Database& db, const QString& name)
{
    const DataFileSchema::TableDef* table = DataFileSchema::FindCurrentTable(name);
    DataFileSchema::CreateTable(db, *table);
}

// Fills in only the name and type; every other property of the field keeps the default that
// dao::FieldDef gives it.
dao::FieldDef NewField(const QString& name, dao::FieldType type)
{
    dao::FieldDef field;
    field.name = name;
    field.type = type;
    return field;
}

// The value of a field of a sought row, as it is; null when the seek found nothing.
QVariant SourceValue(const dao::Recordset& rs, const QString& field)
{
    // CopyTovalaTopicsToItemsTable seeks a topic without testing the result, so this check is what
    // turns an absent topic into a null heading instead of a read from a row that was not found.
    if (rs.NoMatch())
        return QVariant();
    return rs.Field(field);
}

// Currency amounts are equal when they agree to the four places the type keeps.
bool SameAmount(const QVariant& a, const QVariant& b)
{
    // Scaling by 10000 and rounding compares whole ten-thousandths: 100.00004 and 100.0 both give
    // 1000000 and are equal, while 100.0001 gives 1000001 and differs. A plain comparison of
    // doubles would report differences that lie below the stored precision.
    return std::llround(a.toDouble() * 10000.0) == std::llround(b.toDouble() * 10000.0);
}

// Throws out of the running step and through Upgrade::Run, whose transaction is then never
// committed, so a failed check undoes the steps already done as well.
[[noreturn]] void Fail(int number, const QString& message)
{
    throw dao::DaoError(number, message);
}

// A seek for a row that every file of the older layout holds. Editing after a failed seek
// would change whichever row happened to be current, so a missing row fails the upgrade.
void SeekExisting(dao::Recordset& rs, const QVariant& key, const QString& message)
{
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch())
        Fail(dao::err::NoCurrentRecord, message);
}

// The state of one run of the upgrade.
class Upgrade
{
public:
    // Keeps references to the database and the properties recordset, so both must outlive the
    // object. The edition is turned into its stamp text here, but WriteStamps uses it only when
    // the file has no ProgramID yet.
    Upgrade(dao::Database& db, dao::Recordset& properties, Edition edition)
        : m_db(db), m_properties(properties), m_edition(EditionStamp(edition))
    {
    }

    void Run();

private:
    void RunSteps();
    void ConvertOutcomesTable();
    void AddOutcomeItemFields();
    void FillOutcomeItemFields();
    void ApplyCostRule(dao::Recordset& outcomes);
    void RebuildOutcomesPrimaryKey();
    void DeleteOldOutcomeFields();
    void ConvertSRTypesTable();
    void ConvertSRUsesTable();
    void ConvertItemImpactsTable();
    void ConvertObjectivesTable();
    qint32 FirstCategoryKey(dao::Recordset& objectives);
    void ConvertRatingsTable();
    void CreateItemsTable();

    void AddGroups();
    void CopyPropertiesToItemsTable();
    void CopyTovalaTopicsToItemsTable();
    void CopyAlternativesToItemsTable();
    void CopyTableToItems(const QString& table, qint32 parent, const QString& nameField,
                          const QString& headingField, const QString& bodyField, bool convert,
                          const QString& textField);
    void ReparentOutcomes();
    void UpdateSelectedAlternativeKey();
    void RemapItemImpactKeys();
    void WriteStamps();

    void AddGroupItem(qint32 key, const QString& name);
    void AddItemFromProperty(qint32 key, const QString& property, const QString& name);
    void AddTopicItemFromProperty(qint32 key, const QString& property, const QString& name,
                                  const QString& heading, qint32 parent, qint32 index);
    void AddFixedItem(qint32 key, const QString& name, const QString& heading, qint32 parent,
                      qint32 index);
    void AddItemFromRow(const dao::Recordset& source, qint32 key, const QString& nameField,
                        const QString& headingField, const QString& bodyField, bool convert,
                        const QString& textField, qint32 parent, qint32 index);
    void FillItemFromRow(const dao::Recordset& source, qint32 key, const QString& nameField,
                         const QString& headingField, const QString& bodyField, bool convert,
                         const QString& textField, qint32 index);
    void CopyRowFields(const dao::Recordset& source, const QString& nameField,
                       const QString& headingField, const QString& bodyField, bool convert,
                       const QString& textField);
    qint32 NewItem(const QString& name, qint32 parent);
    QString PropertyValue(const QString& key);

    dao::Database& m_db;
    dao::Recordset& m_properties;
    QString m_edition;
    // Open only while RunSteps fills the Items table. The row makers below use it without a check,
    // so they may be called only between its opening and its reset there.
    std::unique_ptr<dao::Recordset> m_items;
    // Old alternative key -> its new item key, complete before any outcome is re-parented.
    QHash<qint32, qint32> m_alternativeKeys;
    // Children made so far by NewItem, counted per parent key. Items with fixed keys are not
    // counted, so calling NewItem for a group that also holds fixed items would start again at
    // child index 1.
    QHash<qint32, qint32> m_childCounts;
};

// Wraps all steps in one transaction, so the file ends up either fully converted or as it was. The
// finish trace is written only after the commit; a failed run leaves just the start line and the
// lines of the steps it reached.
void Upgrade::Run()
{
    u91Trace::TraceStart(QStringLiteral("Convert4to41"));
    dao::Transaction transaction(m_db);
    try {
        RunSteps();
    } catch (...) {
        // Nothing of this run may stay open while the transaction rolls back.
        m_items.reset();
        // The recordsets local to a step are already gone here, destroyed as the exception left
        // RunSteps. m_items is a member and would outlive the transaction object, which is why it
        // alone is reset by hand.
        throw;
    }
    transaction.Commit();
    u91Trace::TraceFinished(QStringLiteral("Convert4to41"));
}

void Upgrade::RunSteps()
{
    // The outcomes come first because CopyAlternativesToItemsTable later rewrites their ParentKey,
    // a field that exists only after this step. In the same way the impacts table must be built
    // before RemapItemImpactKeys can re-key it.
    ConvertOutcomesTable();
    ConvertSRTypesTable();
    ConvertSRUsesTable();
    ConvertItemImpactsTable();
    ConvertObjectivesTable();
    ConvertRatingsTable();
    CreateItemsTable();

    m_items = OpenIndexed(m_db, QStringLiteral("Items"));
    // The rows with fixed keys, the highest of them 296, must all be in before the first call of
    // NewItem, which counts on from the highest key. The first alternative therefore gets 297.
    // Were the alternatives copied earlier, their running keys could take numbers that the fixed
    // items still need.
    AddGroups();
    CopyPropertiesToItemsTable();
    CopyTovalaTopicsToItemsTable();
    CopyAlternativesToItemsTable();
    // The goals have no name field to copy, so their items keep the empty name that NewItem gave
    // them.
    CopyTableToItems(QStringLiteral("ManagementGoals"), RMAsGroup, QString(),
                     QStringLiteral("ManagementArea"), QStringLiteral("Explanation"), true,
                     QString());
    // The list items get a name but no heading, and the empty rich text as body. Their order here
    // is the one RemapItemImpactKeys relies on.
    CopyTableToItems(QStringLiteral("ListOfItems"), ThreatenedItemsGroup, QStringLiteral("Name"),
                     QString(), QString(), true, QString());
    // The Items table is complete at this point. RemapItemImpactKeys reads it through a query of
    // its own, so the recordset used for filling is released first.
    m_items->Close();
    m_items.reset();

    RemapItemImpactKeys();
    // The new format ID is written last, after every conversion step has succeeded.
    WriteStamps();
}

// ---- Outcomes ----

void Upgrade::ConvertOutcomesTable()
{
    // The four calls depend on their order: the new fields must exist before they are filled, the
    // unique index on ItemKey needs the filled keys, and the old fields may go only when their
    // values have been carried over.
    TraceLine(QStringLiteral("ConvertOutcomesTable"));
    AddOutcomeItemFields();
    FillOutcomeItemFields();
    RebuildOutcomesPrimaryKey();
    DeleteOldOutcomeFields();
}

// Adds the fields without values; FillOutcomeItemFields sets them. AdjustedCost is the exception,
// since ApplyCostRule writes it only for outcomes with an entered cost.
void Upgrade::AddOutcomeItemFields()
{
    const QString table = QStringLiteral("Outcomes");
    m_db.AddField(table, NewField(QStringLiteral("ItemKey"), dao::FieldType::Long));
    m_db.AddField(table, NewField(QStringLiteral("ItemName"), dao::FieldType::Memo));
    m_db.AddField(table, NewField(QStringLiteral("ParentKey"), dao::FieldType::Long));
    m_db.AddField(table, NewField(QStringLiteral("ChildIndex"), dao::FieldType::Long));
    m_db.AddField(table, NewField(QStringLiteral("Description"), dao::FieldType::Memo));
    m_db.AddField(table, NewField(QStringLiteral("AdjustedCost"), dao::FieldType::Currency));
    m_db.AddField(table, NewField(QStringLiteral("CostRationale"), dao::FieldType::Memo));
}

// Every outcome's new key is AlternativeKey x 10 + OutcomeNumber. The keys of all rows are
// computed and checked before any row is written, so that an outcome number outside 1 to 9
// (which would give a key of another alternative's outcome) or two rows that come to the same
// key stop the upgrade before the table is touched.
void Upgrade::FillOutcomeItemFields()
{
    std::unique_ptr<dao::Recordset> outcomes = OpenIndexed(m_db, QStringLiteral("Outcomes"));
    QSet<qint64> newKeys;
    ForEachRow(*outcomes, [&] {
        const qint32 alternative = FieldLong(*outcomes, QStringLiteral("AlternativeKey"));
        const qint32 number = FieldLong(*outcomes, QStringLiteral("OutcomeNumber"));
        // Alternative 12 with outcome 3 gives 123. An outcome number of 10 would give 130, which
        // lies in the range of alternative 13, and is refused.
        if (number < 1 || number > 9)
            Fail(dao::err::General,
                 QStringLiteral("Outcome number %1 of alternative %2 is outside 1 to 9.")
                     .arg(number)
                     .arg(alternative));
        // The sum is made in 64 bits so that the range check can see an overflow: alternative
        // 214748364 with outcome 7 gives 2147483647 and just fits, with outcome 8 it is one too
        // large.
        const qint64 key = static_cast<qint64>(alternative) * 10 + number;
        if (key > std::numeric_limits<qint32>::max() || key < std::numeric_limits<qint32>::min())
            Fail(dao::err::Overflow, QStringLiteral("Overflow"));
        // With numbers limited to 1 to 9, different pairs cannot meet in one key, so a repeat
        // means that the same alternative and outcome number occur twice.
        if (newKeys.contains(key))
            Fail(dao::err::DuplicateKey,
                 QStringLiteral("Two outcomes would get the key %1.").arg(key));
        newKeys.insert(key);
    });

    ForEachRow(*outcomes, [&] {
        const qint32 alternative = FieldLong(*outcomes, QStringLiteral("AlternativeKey"));
        const qint32 number = FieldLong(*outcomes, QStringLiteral("OutcomeNumber"));
        const QString explanation = FieldString(*outcomes, QStringLiteral("Explanation"));
        outcomes->Edit();
        outcomes->SetField(QStringLiteral("ItemKey"), alternative * 10 + number);
        outcomes->SetField(QStringLiteral("ItemName"), outcomes->Field(QStringLiteral("Name")));
        // For now the parent is the old alternative key. ReparentOutcomes replaces it once the
        // alternatives have become items.
        outcomes->SetField(QStringLiteral("ParentKey"), alternative);
        outcomes->SetField(QStringLiteral("ChildIndex"), number);
        outcomes->SetField(QStringLiteral("Description"), PlainTextToRtf(explanation));
        // Must be called while the row is in edit and before Update, because it sets fields of
        // this same row without an Edit of its own.
        ApplyCostRule(*outcomes);
        outcomes->Update();
    });
    outcomes->Close();
}

// The older file kept the cost in use in SuppressionCosts and its method in CostSource; the
// current format keeps an entered cost only as AdjustedCost with CostSource 8.
void Upgrade::ApplyCostRule(dao::Recordset& outcomes)
{
    // Decides whether the cost in use was computed or entered. Example: CostSource 1, CostBySize
    // 5000 and SuppressionCosts 5200 become CostSource 8 with AdjustedCost 5200. If both amounts
    // were 5000, the source would stay 1 and AdjustedCost would not be written.
    const qint32 source = FieldLong(outcomes, QStringLiteral("CostSource"));
    const QVariant used = outcomes.Field(QStringLiteral("SuppressionCosts"));
    auto differs = [&](const QString& field) {
        const QVariant computed = outcomes.Field(field);
        // A missing amount on either side gives nothing to compare, so the outcome keeps its
        // computed source.
        if (used.isNull() || computed.isNull())
            return false;
        return !SameAmount(used, computed);
    };
    // Sources 1 and 2 name a computed amount that can be checked against the cost in use. Any
    // other value has no such amount here and is always treated as an entered cost, even when the
    // cost in use is null.
    bool adjusted = false;
    if (source == 1)
        adjusted = differs(QStringLiteral("CostBySize"));
    else if (source == 2)
        adjusted = differs(QStringLiteral("ResourceCosts"));
    else
        adjusted = true;
    if (adjusted) {
        outcomes.SetField(QStringLiteral("CostSource"), 8);
        outcomes.SetField(QStringLiteral("AdjustedCost"), used);
    }
}

// Moves the primary key of Outcomes to ItemKey alone. The index is unique, which
// FillOutcomeItemFields has already ensured by refusing duplicate keys.
void Upgrade::RebuildOutcomesPrimaryKey()
{
    const QString table = QStringLiteral("Outcomes");
    m_db.DeleteIndex(table, PrimaryKey);
    dao::IndexDef index;
    index.name = PrimaryKey;
    index.fields = QStringList{QStringLiteral("ItemKey")};
    index.primary = true;
    index.unique = true;
    m_db.CreateIndex(table, index);
}

void Upgrade::DeleteOldOutcomeFields()
{
    // What is still needed from these fields already lives elsewhere in the row: Name in ItemName,
    // Explanation as rich text in Description, the two key parts in ItemKey, ParentKey and
    // ChildIndex, and an entered cost in AdjustedCost. Adding a field to this list means checking
    // first that no later step reads it.
    static const char* const oldFields[] = {
        "AlternativeKey",  "OutcomeNumber", "Name",         "Explanation",   "CostBySize",
        "ResourceCount",   "AdjustPercent", "AdjustAmount", "ResourceCosts", "SuppressionCosts",
        "ListedItemCount", "ListedItemNVC", "TotalScore",   "Percent"};
    for (const char* field : oldFields)
        m_db.DeleteField(QStringLiteral("Outcomes"), QString::fromLatin1(field));
}

// ---- Resource types, resource uses, item impacts ----

void Upgrade::ConvertSRTypesTable()
{
    TraceLine(QStringLiteral("ConvertSRTypesTable"));
    CreateCurrentTable(m_db, QStringLiteral("SRTypes"));
    {
        std::unique_ptr<dao::Recordset> master = OpenIndexed(m_db, QStringLiteral("SRMasterList"));
        std::unique_ptr<dao::Recordset> types = OpenIndexed(m_db, QStringLiteral("SRTypes"));
        // The old keys are kept: the resource uses name their type by it.
        ForEachRow(*master, [&] {
            types->AddNew();
            types->SetField(QStringLiteral("ItemKey"), master->Field(QStringLiteral("Key")));
            types->SetField(QStringLiteral("ChildIndex"),
                            master->Field(QStringLiteral("Sequence")));
            types->SetField(QStringLiteral("LongName"), master->Field(QStringLiteral("LongName")));
            types->SetField(QStringLiteral("ShortName"),
                            master->Field(QStringLiteral("ShortName")));
            types->SetField(QStringLiteral("UnitType"), master->Field(QStringLiteral("UnitType")));
            types->SetField(QStringLiteral("UnitName"), master->Field(QStringLiteral("Units")));
            types->SetField(QStringLiteral("UnitCost"), master->Field(QStringLiteral("Cost")));
            types->Update();
        });
        types->Close();
        master->Close();
    }
    // The inner block has closed and destroyed both recordsets, so none opened by this step still
    // refers to the table when it is dropped. The next two conversions are built the same way.
    m_db.DeleteTable(QStringLiteral("SRMasterList"));
}

void Upgrade::ConvertSRUsesTable()
{
    TraceLine(QStringLiteral("ConvertSRUsesTable"));
    CreateCurrentTable(m_db, QStringLiteral("SRUses"));
    {
        std::unique_ptr<dao::Recordset> old =
            OpenIndexed(m_db, QStringLiteral("SuppressionResources"));
        std::unique_ptr<dao::Recordset> uses = OpenIndexed(m_db, QStringLiteral("SRUses"));
        // The uses get fresh keys 1, 2, 3 and so on in the order of the walk; no field of the old
        // row supplies them.
        qint32 key = 0;
        ForEachRow(*old, [&] {
            uses->AddNew();
            uses->SetField(QStringLiteral("ItemKey"), ++key);
            uses->SetField(QStringLiteral("OutcomeKey"), old->Field(QStringLiteral("OutcomeKey")));
            uses->SetField(QStringLiteral("ItemIndex"),
                           old->Field(QStringLiteral("SequenceNumber")));
            // The type key can be copied unchanged because ConvertSRTypesTable kept the old keys
            // as ItemKey.
            uses->SetField(QStringLiteral("SRTypeKey"), old->Field(QStringLiteral("ResourceKey")));
            uses->SetField(QStringLiteral("Quantity"), old->Field(QStringLiteral("Quantity")));
            uses->SetField(QStringLiteral("Periods"), old->Field(QStringLiteral("Periods")));
            uses->Update();
        });
        uses->Close();
        old->Close();
    }
    m_db.DeleteTable(QStringLiteral("SuppressionResources"));
}

void Upgrade::ConvertItemImpactsTable()
{
    TraceLine(QStringLiteral("ConvertItemImpactsTable"));
    CreateCurrentTable(m_db, QStringLiteral("ItemImpacts"));
    {
        std::unique_ptr<dao::Recordset> old =
            OpenIndexed(m_db, QStringLiteral("ListedItemImpacts"));
        std::unique_ptr<dao::Recordset> impacts = OpenIndexed(m_db, QStringLiteral("ItemImpacts"));
        ForEachRow(*old, [&] {
            const float gainLoss = FieldSingle(*old, QStringLiteral("GainLoss"));
            impacts->AddNew();
            impacts->SetField(QStringLiteral("OutcomeKey"),
                              old->Field(QStringLiteral("OutcomeKey")));
            // Still the old list key; RemapItemImpactKeys gives the item key.
            impacts->SetField(QStringLiteral("ItemKey"), old->Field(QStringLiteral("ItemKey")));
            // The sign turns round because the new field counts losses as positive: a GainLoss of
            // -2.5 becomes an ItemLoss of 2.5, and a gain of 4 becomes -4. Zero is not written, so
            // the field stays as AddNew left it.
            if (gainLoss != 0.0f)
                impacts->SetField(QStringLiteral("ItemLoss"), static_cast<double>(-gainLoss));
            impacts->Update();
        });
        impacts->Close();
        old->Close();
    }
    m_db.DeleteTable(QStringLiteral("ListedItemImpacts"));
}

// ---- Objectives, ratings ----

void Upgrade::ConvertObjectivesTable()
{
    TraceLine(QStringLiteral("ConvertObjectivesTable"));
    std::unique_ptr<dao::Recordset> objectives = OpenIndexed(m_db, QStringLiteral("Objectives"));
    // Only the text changes in this pass. The links between the rows are handled afterwards, and
    // only for rows 1 and 2.
    ForEachRow(*objectives, [&] {
        const QString explanation = FieldString(*objectives, QStringLiteral("Explanation"));
        objectives->Edit();
        objectives->SetField(QStringLiteral("Explanation"), PlainTextToRtf(explanation));
        objectives->Update();
    });

    // Searched before the roots are edited, because the search reads the parent and sibling links
    // of row 2 that are cleared further down.
    const qint32 firstCategory = FirstCategoryKey(*objectives);
    SeekExisting(*objectives, 1, QStringLiteral("The objectives root (row 1) is missing."));
    objectives->Edit();
    objectives->SetField(QStringLiteral("Name"), QStringLiteral("Objectives"));
    objectives->SetField(QStringLiteral("ChildKey"), firstCategory);
    objectives->Update();

    // Row 2, the safety issues, becomes a root of its own beside row 1.
    SeekExisting(*objectives, 2, QStringLiteral("The safety issues root (row 2) is missing."));
    objectives->Edit();
    // With parent and sibling both 0, row 2 hangs under no row and leads on to none, so a walk
    // that starts at row 1 no longer reaches the safety issues.
    objectives->SetField(QStringLiteral("ParentKey"), 0);
    objectives->SetField(QStringLiteral("SiblingKey"), 0);
    objectives->Update();
    objectives->Close();
}

// The older layout chained the safety root (row 2) first under row 1, before the categories;
// the root must now point at the first category itself. That is row 3 in every file made from
// the template, but only when row 3 really is a category (a child of row 1): otherwise the head
// of the categories' own sibling chain, or failing that the lowest category key, or 0 when
// row 1 has no categories.
qint32 Upgrade::FirstCategoryKey(dao::Recordset& objectives)
{
    QList<qint32> categories;
    QSet<qint32> followers; // keys that are some category's (or row 2's) next sibling
    ForEachRow(objectives, [&] {
        const qint32 key = FieldLong(objectives, QStringLiteral("Key"));
        const qint32 parent = FieldLong(objectives, QStringLiteral("ParentKey"));
        // Leaves only this row, not the walk. The test for key 1 keeps the root itself out should
        // it name itself as its parent.
        if (parent != 1 || key == 1)
            return;
        const qint32 sibling = FieldLong(objectives, QStringLiteral("SiblingKey"));
        if (key != 2)
            categories << key;
        if (sibling > 0)
            followers.insert(sibling);
    });
    if (categories.contains(3))
        return 3;
    for (qint32 key : categories) {
        if (!followers.contains(key))
            return key;
    }
    return categories.isEmpty() ? 0 : categories.first();
}

// The new field is added without values; nothing in this upgrade fills it for existing scores.
void Upgrade::ConvertRatingsTable()
{
    TraceLine(QStringLiteral("ConvertRatingsTable"));
    m_db.AddField(QStringLiteral("Scores"),
                  NewField(QStringLiteral("Description"), dao::FieldType::Memo));
}

void Upgrade::CreateItemsTable()
{
    TraceLine(QStringLiteral("CreateItemsTable"));
    CreateCurrentTable(m_db, QStringLiteral("Items"));
}

// ---- Items ----

void Upgrade::AddGroups()
{
    // These rows get no parent and no child index. The items below them refer to them by the group
    // key.
    TraceLine(QStringLiteral("AddGroups"));
    AddGroupItem(RMAsGroup, QStringLiteral("RMAs"));
    AddGroupItem(SituationGroup, QStringLiteral("Situation Items"));
    AddGroupItem(AlternativesGroup, QStringLiteral("Alternatives"));
    AddGroupItem(SummaryGroup, QStringLiteral("Summary Items"));
}

void Upgrade::CopyPropertiesToItemsTable()
{
    TraceLine(QStringLiteral("CopyPropertiesToItemsTable"));
    // Items 11 and 211 to 224 are single values: the property text goes into Body as it is, with
    // no heading, parent or child index. Items 231 to 236 are topics of the situation group, whose
    // bodies are rich text and whose last argument sets their order.
    AddItemFromProperty(11, QStringLiteral("FireName"), QStringLiteral("Fire Name"));
    AddItemFromProperty(211, QStringLiteral("IncidentNumber"), QStringLiteral("Incident Number"));
    AddItemFromProperty(212, QStringLiteral("StartDate"), QStringLiteral("Start Date"));
    AddItemFromProperty(213, QStringLiteral("StartTime"), QStringLiteral("Start Time"));
    AddItemFromProperty(214, QStringLiteral("Jurisdiction"), QStringLiteral("Jurisdiction"));
    AddItemFromProperty(215, QStringLiteral("Area"), QStringLiteral("Geographic Area"));
    AddItemFromProperty(216, QStringLiteral("Unit"), QStringLiteral("Administrative Unit"));
    AddItemFromProperty(217, QStringLiteral("FiscalCode"),
                        QStringLiteral("Accounting or Management Code"));
    AddItemFromProperty(221, QStringLiteral("TovalaNumber"), QStringLiteral("Tovala Number"));
    AddItemFromProperty(222, QStringLiteral("TovalaDate"), QStringLiteral("Tovala Date"));
    AddItemFromProperty(223, QStringLiteral("TovalaTime"), QStringLiteral("Tovala Time"));
    AddItemFromProperty(224, QStringLiteral("CurrentFireSize"),
                        QStringLiteral("Current Fire Size"));
    AddTopicItemFromProperty(231, QStringLiteral("FuelConditions"),
                             QStringLiteral("Fuel Conditions"), QStringLiteral("Fuel Conditions"),
                             SituationGroup, 1);
    // Topography and land ownership have no property to read from, so they start with the empty
    // rich text but still hold places 2 and 3 among the topics.
    AddFixedItem(232, QStringLiteral("Topography"), QStringLiteral("Topography"), SituationGroup,
                 2);
    AddFixedItem(233, QStringLiteral("Land Ownership in the Fire Area"),
                 QStringLiteral("Jurisdiction and Land Ownership in the Fire Area"), SituationGroup,
                 3);
    AddTopicItemFromProperty(234, QStringLiteral("FireBehavior"), QStringLiteral("Fire Behavior"),
                             QStringLiteral("Fire Behavior - Current and Forecast"), SituationGroup,
                             4);
    AddTopicItemFromProperty(
        235, QStringLiteral("WeatherConditions"), QStringLiteral("Weather Conditions"),
        QStringLiteral("Forecast Weather (3 and 10 day) and Current Seasonal Conditions"),
        SituationGroup, 5);
    AddTopicItemFromProperty(236, QStringLiteral("Resources"),
                             QStringLiteral("Suppression Resource Availability"),
                             QStringLiteral("National and Regional Fire Preparedness, ") +
                                 QStringLiteral("and Suppression Resource Availability"),
                             SituationGroup, 6);
}

void Upgrade::CopyTovalaTopicsToItemsTable()
{
    TraceLine(QStringLiteral("CopyTovalaTopicsToItemsTable"));
    std::unique_ptr<dao::Recordset> topics = OpenIndexed(m_db, QStringLiteral("TovalaTopics"));
    // Copies one topic, found by its old key, to a fixed item key and position. Old topics 3 and 4
    // end up at positions 5 and 6, because two items without a source row are placed between them
    // and topics 1 and 2.
    auto copyTopic = [&](qint32 topicKey, qint32 itemKey, qint32 index) {
        topics->Seek(QStringLiteral("="), topicKey);
        AddItemFromRow(*topics, itemKey, QString(), QStringLiteral("Heading"),
                       QStringLiteral("Body"), true, QString(), SummaryGroup, index);
    };
    copyTopic(1, 291, 1);
    copyTopic(2, 292, 2);
    AddFixedItem(293, QStringLiteral("Tovala revision thresholds"),
                 QStringLiteral("Tovala revision or amendment thresholds and protocol"),
                 SummaryGroup, 3);
    AddFixedItem(294, QStringLiteral("Critical Fire Management resources"),
                 QStringLiteral("Critical Fire Management resources (helicopters, crews, etc)") +
                     QStringLiteral(" estimated to implement the selected alternative"),
                 SummaryGroup, 4);
    copyTopic(3, 295, 5);
    copyTopic(4, 296, 6);
    topics->Close();
}

void Upgrade::CopyAlternativesToItemsTable()
{
    TraceLine(QStringLiteral("CopyAlternativesToItemsTable"));
    std::unique_ptr<dao::Recordset> alternatives =
        OpenIndexed(m_db, QStringLiteral("Alternatives"));
    // Counts the alternatives in walk order and serves both as child index and for the letter in
    // the name.
    qint32 position = 0;
    ForEachRow(*alternatives, [&] {
        ++position;
        const qint32 oldKey = FieldLong(*alternatives, QStringLiteral("Key"));
        const qint32 newKey = NewItem(QString(), AlternativesGroup);
        // The old name becomes the heading of the item, since ItemName is set to a letter just
        // below.
        FillItemFromRow(*alternatives, newKey, QString(), QStringLiteral("Name"),
                        QStringLiteral("Explanation"), true, QString(), position);
        // Seeks the row again so that the edit surely hits the new item, whichever row is current
        // after the update before.
        m_items->Seek(QStringLiteral("="), newKey);
        m_items->Edit();
        // Character 65 is A, so the first alternative is named A and the second B.
        m_items->SetField(QStringLiteral("ItemName"), QString(QChar(64 + position)));
        m_items->Update();
        m_alternativeKeys.insert(oldKey, newKey);
    });
    alternatives->Close();

    // Both re-keyings go through the complete map, so a new item key that equals the old key
    // of a later alternative never moves an outcome or the selection a second time.
    ReparentOutcomes();
    UpdateSelectedAlternativeKey();
}

// Gives each outcome the item key of its alternative as parent. Outcome 3 of old alternative 2 has
// ItemKey 23 and ParentKey 2; if that alternative became item 298, only ParentKey changes, to 298.
// The outcome's own key stays, so rows that refer to it remain valid.
void Upgrade::ReparentOutcomes()
{
    if (m_alternativeKeys.isEmpty())
        return;
    std::unique_ptr<dao::Recordset> outcomes = OpenIndexed(m_db, QStringLiteral("Outcomes"));
    ForEachRow(*outcomes, [&] {
        const qint32 parent = FieldLong(*outcomes, QStringLiteral("ParentKey"));
        const auto found = m_alternativeKeys.constFind(parent);
        // An outcome whose parent is not in the map keeps the value it has.
        if (found == m_alternativeKeys.constEnd())
            return;
        outcomes->Edit();
        outcomes->SetField(QStringLiteral("ParentKey"), found.value());
        outcomes->Update();
    });
    outcomes->Close();
}

// Translates the stored selection to the new item key. The property is text, so a missing, empty
// or non-numeric value, or a number that names no copied alternative, leaves it untouched.
void Upgrade::UpdateSelectedAlternativeKey()
{
    m_properties.Seek(QStringLiteral("="), QStringLiteral("SelectedAlternativeKey"));
    if (m_properties.NoMatch())
        return;
    bool whole = false;
    const qint32 selected = FieldString(m_properties, QStringLiteral("Value")).toInt(&whole);
    if (!whole)
        return;
    const auto found = m_alternativeKeys.constFind(selected);
    if (found == m_alternativeKeys.constEnd())
        return;
    m_properties.Edit();
    m_properties.SetField(QStringLiteral("Value"), QString::number(found.value()));
    m_properties.Update();
}

// Turns each row of a table into an item of one group, in walk order. NewItem makes the row with
// its key and parent, then FillItemFromRow copies the fields, so an item briefly exists with
// defaults only. An empty field name means that the default from NewItem stays.
void Upgrade::CopyTableToItems(const QString& table, qint32 parent, const QString& nameField,
                               const QString& headingField, const QString& bodyField, bool convert,
                               const QString& textField)
{
    std::unique_ptr<dao::Recordset> source = OpenIndexed(m_db, table);
    qint32 position = 0;
    ForEachRow(*source, [&] {
        // CopyRowToNewItem
        ++position;
        const qint32 key = NewItem(QString(), parent);
        FillItemFromRow(*source, key, nameField, headingField, bodyField, convert, textField,
                        position);
    });
    source->Close();
}

// Step 14 made the n-th item of group 23 from the n-th list row, so the two walks pair each
// old list key with its new item key. The impacts are re-keyed through that complete map in
// one pass: each row changes at most once, and a re-keying that would give two impacts of one
// outcome the same item stops the upgrade instead of losing one of them.
void Upgrade::RemapItemImpactKeys()
{
    QHash<qint32, qint32> itemKeys;
    {
        std::unique_ptr<dao::Recordset> list = OpenIndexed(m_db, QStringLiteral("ListOfItems"));
        // With no list rows there is nothing to translate, and the impacts keep the keys they were
        // copied with.
        if (list->RecordCount() <= 0)
            return;
        // Sorting by ChildIndex restores the order in which CopyTableToItems numbered the items,
        // which is the order of the list walk. Any other sort would pair list keys with the wrong
        // items without an error.
        std::unique_ptr<dao::Recordset> items = m_db.OpenRecordset(
            QStringLiteral("SELECT ItemKey FROM Items WHERE ParentKey = ?1 ORDER BY ChildIndex"),
            {ThreatenedItemsGroup});
        list->MoveFirst();
        if (items->RecordCount() > 0)
            items->MoveFirst();
        // The record count is tested again because MoveFirst was skipped for an empty result. The
        // walk ends with the shorter side, and list rows left over get no entry in the map.
        while (!list->IsEOF() && items->RecordCount() > 0 && !items->IsEOF()) {
            itemKeys.insert(FieldLong(*list, QStringLiteral("Key")),
                            FieldLong(*items, QStringLiteral("ItemKey")));
            list->MoveNext();
            items->MoveNext();
        }
        items->Close();
        list->Close();
    }

    struct Impact
    {
        // Kept as read, so that the later seek and the rewritten row use the same value the table
        // held.
        QVariant outcome;
        qint32 oldKey = 0;
        qint32 newKey = 0;
        QVariant loss;
    };
    std::vector<Impact> impacts;
    std::unique_ptr<dao::Recordset> rs = OpenIndexed(m_db, QStringLiteral("ItemImpacts"));
    ForEachRow(*rs, [&] {
        Impact impact;
        impact.outcome = rs->Field(QStringLiteral("OutcomeKey"));
        impact.oldKey = FieldLong(*rs, QStringLiteral("ItemKey"));
        // A key without an entry in the map maps to itself, which marks the impact as unchanged.
        impact.newKey = itemKeys.value(impact.oldKey, impact.oldKey);
        impact.loss = rs->Field(QStringLiteral("ItemLoss"));
        impacts.push_back(impact);
    });

    // Unchanged impacts take part in the check too. If list key 7 becomes item 305 and the same
    // outcome already has an impact on an unmapped key 305, both would end at 305 and the upgrade
    // stops.
    QSet<QPair<qint64, qint32>> newKeys;
    bool anyChange = false;
    for (const Impact& impact : impacts) {
        const QPair<qint64, qint32> key(impact.outcome.toLongLong(), impact.newKey);
        if (newKeys.contains(key))
            Fail(dao::err::DuplicateKey,
                 QStringLiteral("Two losses of outcome %1 would name the same item %2.")
                     .arg(key.first)
                     .arg(key.second));
        newKeys.insert(key);
        anyChange = anyChange || impact.newKey != impact.oldKey;
    }
    // Nothing has been written so far, so the table can be left exactly as it is.
    if (!anyChange) {
        rs->Close();
        return;
    }

    // The changed rows are removed first and written again under their new keys, so that no
    // intermediate state holds a key twice.
    for (const Impact& impact : impacts) {
        // If one outcome has impacts on 300 and 302, which become 302 and 304, writing the first
        // new key at once would collide with the old 302. Removing both rows beforehand avoids
        // this.
        if (impact.newKey == impact.oldKey)
            continue;
        // The key has two parts in this order, outcome then item, and both come from the rows read
        // above, with only changed rows removed.
        rs->Seek(QStringLiteral("="), QVariantList{impact.outcome, impact.oldKey});
        rs->Delete();
    }
    for (const Impact& impact : impacts) {
        if (impact.newKey == impact.oldKey)
            continue;
        rs->AddNew();
        rs->SetField(QStringLiteral("OutcomeKey"), impact.outcome);
        rs->SetField(QStringLiteral("ItemKey"), impact.newKey);
        // Writes back the loss as it was read, including a null for an impact that had none.
        rs->SetField(QStringLiteral("ItemLoss"), impact.loss);
        rs->Update();
    }
    rs->Close();
}

void Upgrade::WriteStamps()
{
    // The format ID must already be in the file; it is replaced, never added. A missing one throws
    // here and so undoes the whole run.
    SeekExisting(m_properties, QStringLiteral("DataFormatID"),
                 QStringLiteral("The file has no DataFormatID."));
    m_properties.Edit();
    m_properties.SetField(QStringLiteral("Value"),
                          QString::fromLatin1(DataFileSchema::CurrentFormatID));
    m_properties.Update();

    m_properties.Seek(QStringLiteral("="), QStringLiteral("ProgramID"));
    // An existing ProgramID is kept as it is. Only a file without one receives the stamp of the
    // running edition.
    if (m_properties.NoMatch()) {
        m_properties.AddNew();
        m_properties.SetField(QStringLiteral("Property"), QStringLiteral("ProgramID"));
        m_properties.SetField(QStringLiteral("Value"), m_edition);
        m_properties.Update();
    }
}

// ---- Row makers ----

void Upgrade::AddGroupItem(qint32 key, const QString& name)
{
    m_items->AddNew();
    m_items->SetField(QStringLiteral("ItemKey"), key);
    m_items->SetField(QStringLiteral("ItemName"), name);
    m_items->Update();
}

// For plain values: the body is the raw property text, not rich text, unlike the topic items made
// by the next method.
void Upgrade::AddItemFromProperty(qint32 key, const QString& property, const QString& name)
{
    const QString value = PropertyValue(property);
    m_items->AddNew();
    m_items->SetField(QStringLiteral("ItemKey"), key);
    m_items->SetField(QStringLiteral("ItemName"), name);
    m_items->SetField(QStringLiteral("Body"), value);
    m_items->Update();
}

// The body is converted even when the property is missing or empty, so a topic item always holds
// rich text.
void Upgrade::AddTopicItemFromProperty(qint32 key, const QString& property, const QString& name,
                                       const QString& heading, qint32 parent, qint32 index)
{
    const QString value = PropertyValue(property);
    m_items->AddNew();
    m_items->SetField(QStringLiteral("ItemKey"), key);
    m_items->SetField(QStringLiteral("ItemName"), name);
    m_items->SetField(QStringLiteral("Heading"), heading);
    m_items->SetField(QStringLiteral("Body"), PlainTextToRtf(value));
    m_items->SetField(QStringLiteral("ParentKey"), parent);
    m_items->SetField(QStringLiteral("ChildIndex"), index);
    m_items->Update();
}

void Upgrade::AddFixedItem(qint32 key, const QString& name, const QString& heading, qint32 parent,
                           qint32 index)
{
    m_items->AddNew();
    m_items->SetField(QStringLiteral("ItemKey"), key);
    m_items->SetField(QStringLiteral("ItemName"), name);
    m_items->SetField(QStringLiteral("Heading"), heading);
    m_items->SetField(QStringLiteral("Body"), PlainTextToRtf(QString()));
    m_items->SetField(QStringLiteral("ParentKey"), parent);
    m_items->SetField(QStringLiteral("ChildIndex"), index);
    m_items->Update();
}

// Adds a new row under a key the caller has chosen, so that key must still be free.
// FillItemFromRow below does the same copying for a row that NewItem has already made.
void Upgrade::AddItemFromRow(const dao::Recordset& source, qint32 key, const QString& nameField,
                             const QString& headingField, const QString& bodyField, bool convert,
                             const QString& textField, qint32 parent, qint32 index)
{
    m_items->AddNew();
    m_items->SetField(QStringLiteral("ItemKey"), key);
    CopyRowFields(source, nameField, headingField, bodyField, convert, textField);
    m_items->SetField(QStringLiteral("ParentKey"), parent);
    m_items->SetField(QStringLiteral("ChildIndex"), index);
    m_items->Update();
}

void Upgrade::FillItemFromRow(const dao::Recordset& source, qint32 key, const QString& nameField,
                              const QString& headingField, const QString& bodyField, bool convert,
                              const QString& textField, qint32 index)
{
    // Expects a row with this key, since the result of the seek is not tested. CopyRowFields
    // writes into whichever row is in edit, so it has to run between Edit and Update.
    m_items->Seek(QStringLiteral("="), key);
    m_items->Edit();
    CopyRowFields(source, nameField, headingField, bodyField, convert, textField);
    m_items->SetField(QStringLiteral("ChildIndex"), index);
    m_items->Update();
}

// The copied fields of the two row makers above; an empty field name is not copied.
void Upgrade::CopyRowFields(const dao::Recordset& source, const QString& nameField,
                            const QString& headingField, const QString& bodyField, bool convert,
                            const QString& textField)
{
    // A null from the source is copied as null, so it replaces a value the row already had. Only
    // an empty field name leaves that value alone.
    if (!nameField.isEmpty())
        m_items->SetField(QStringLiteral("ItemName"), SourceValue(source, nameField));
    if (!headingField.isEmpty())
        m_items->SetField(QStringLiteral("Heading"), SourceValue(source, headingField));
    if (!bodyField.isEmpty()) {
        if (convert)
            m_items->SetField(QStringLiteral("Body"),
                              PlainTextToRtf(FieldString(source, bodyField)));
        else
            m_items->SetField(QStringLiteral("Body"), SourceValue(source, bodyField));
    } else if (convert) {
        // Without a body field, a converting call still writes the empty rich text; a call that
        // does not convert leaves Body as it was.
        m_items->SetField(QStringLiteral("Body"), PlainTextToRtf(QString()));
    }
    if (!textField.isEmpty())
        m_items->SetField(QStringLiteral("ItemText"), SourceValue(source, textField));
}

// A new row of Items under the next key: the highest key plus one, the given name and parent,
// the next child index of the group and the empty rich text as body.
qint32 Upgrade::NewItem(const QString& name, qint32 parent)
{
    // Needs at least one row in Items, which the fixed items ensure, and a recordset ordered by
    // ItemKey, so that the last row holds the highest key. With 296 as the last key the new row
    // gets 297.
    m_items->MoveLast();
    const qint32 key = FieldLong(*m_items, QStringLiteral("ItemKey")) + 1;
    // A parent not seen before starts at 0 in the hash, so its first child gets index 1.
    const qint32 index = ++m_childCounts[parent];
    m_items->AddNew();
    m_items->SetField(QStringLiteral("ItemKey"), key);
    m_items->SetField(QStringLiteral("ItemName"), name);
    m_items->SetField(QStringLiteral("ParentKey"), parent);
    m_items->SetField(QStringLiteral("ChildIndex"), index);
    m_items->SetField(QStringLiteral("Body"), PlainTextToRtf(QString()));
    m_items->Update();
    return key;
}

// A Properties value sought by key; a missing key reads as the empty text.
QString Upgrade::PropertyValue(const QString& key)
{
    // Moves the current row of the shared properties recordset, so code that edits a property has
    // to seek it again first, as WriteStamps does.
    m_properties.Seek(QStringLiteral("="), key);
    return FieldString(m_properties, QStringLiteral("Value"));
}

} // namespace

// Runs the upgrade on the data file the program has open. Both pointers are dereferenced at once,
// so the database and its properties recordset must exist before the call.
void Convert4to41()
{
    Convert4to41(*u11Datafile::DatafileDB(), *u11Datafile::PropertiesRS(),
                 u11Datafile::ProgramEdition());
}

void Convert4to41(dao::Database& db, dao::Recordset& properties, Edition edition)
{
    // Each call uses a fresh Upgrade object, so the key map and child counts start empty. Errors
    // reach the caller as exceptions.
    Upgrade(db, properties, edition).Run();
}

QString RtfHeader()
{
    // Latin-1 maps each byte to the character of the same value, so the header arrives unchanged
    // whatever the local code page is.
    return QString::fromLatin1(rtf::RtfHeader());
}

// Used for each text that becomes a rich text field, the empty one included, so new items with no
// text of their own still get a body in the same format as the others.
QString PlainTextToRtf(const QString& text)
{
    return QString::fromLatin1(rtf::PlainTextToRtf(text));
}

} // namespace u17Convert4
