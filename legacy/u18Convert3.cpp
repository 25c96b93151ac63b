#include "legacy/u18Convert3.h"

#include "frame/DataFileSchema.h"
#include "frame/LegacyFormat.h"
#include "frame/ProgramFolder.h"
#include "frame/TableWalk.h"
#include "frame/TemplateSchema.h"
#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/u12tvlFiles.h"
#include "frame/u13Folders.h"
#include "frame/u17Convert4.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/JetDatabase.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/WorkFile.h"
#include "platform/ui/Services.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace u18Convert3 {

using TableWalk::ForEachRow;
using TableWalk::OpenIndexed;
using u19RowData::FieldLong;
using u19RowData::FieldString;

namespace {

const QString ProcedureName = QStringLiteral("u18TVLConvert3.Convert300");
const QString KeyField = QStringLiteral("Key");
const QString CrLf = QStringLiteral("\r\n");
constexpr int StepCount = 26;

[[noreturn]] void Fail(int number, const QString& message)
{
    throw dao::DaoError(number, message);
}

// The errors that concern one row and leave the others to be carried: a value that does not
// fit its field, a key held twice or left empty. Any other error (the file fails, a table or
// field is missing) ends the step.
bool IsRowError(const dao::DaoError& error)
{
    switch (error.Number()) {
    case dao::err::Overflow:
    case dao::err::TypeMismatch:
    case dao::err::DuplicateKey:
    case dao::err::FieldTooSmall:
    case dao::err::IndexNullKey:
    case dao::err::NullNotAllowed:
        return true;
    default:
        return false;
    }
}

// Adds (add) or edits the current row of rs, lets setFields set its fields and saves it. A
// row error drops that row, adds "what: the error" to failures and returns false; rs is then
// ready for the next row.
bool WriteRow(dao::Recordset& rs, bool add, const QString& what, QStringList& failures,
              const std::function<void()>& setFields)
{
    try {
        if (add)
            rs.AddNew();
        else
            rs.Edit();
        setFields();
        rs.Update();
        return true;
    } catch (const dao::DaoError& error) {
        if (!IsRowError(error))
            throw;
        if (rs.EditMode())
            rs.CancelUpdate();
        failures << what + QStringLiteral(" is not carried: ") + error.Description();
        return false;
    }
}

// Every field asked for is one the old table has. Convert300 refuses an old file whose tables
// lack one before it starts; a step that meets one all the same fails whole.
void RequireFields(const dao::Recordset& old, const QString& table, const QStringList& fields)
{
    const QStringList present = old.FieldNames();
    for (const QString& field : fields) {
        if (!present.contains(field, Qt::CaseInsensitive))
            Fail(dao::err::ItemNotFound,
                 QStringLiteral("The old table %1 has no field %2.").arg(table, field));
    }
}

// The rows of an old table read whole, in its primary-key order: the values of the asked-for
// fields it has and, when a key field was named, each row's key as a whole number (none when it
// is empty or no whole number).
struct OldRows
{
    QString table;
    QStringList fields;
    std::vector<QVariantList> values;
    std::vector<std::optional<qint32>> keys;

    size_t Count() const { return values.size(); }
    QString RowName(size_t row) const
    {
        return keys.empty() || !keys[row]
                   ? QStringLiteral("The old %1 row %2").arg(table).arg(row + 1)
                   : QStringLiteral("The old %1 row with the key %2").arg(table).arg(*keys[row]);
    }
    // Sets each field of the row on the pending row of rs.
    void SetFields(dao::Recordset& rs, size_t row) const
    {
        for (int f = 0; f < fields.size(); ++f)
            rs.SetField(fields[f], values[row][f]);
    }
};

OldRows ReadOldRows(dao::SourceDatabase& old, const QString& table, const QStringList& fields,
                    const QString& keyField = QString())
{
    std::unique_ptr<dao::Recordset> rs = OpenIndexed(old, table);
    OldRows rows;
    rows.table = table;
    RequireFields(*rs, table, keyField.isEmpty() ? fields : fields + QStringList{keyField});
    rows.fields = fields;
    ForEachRow(*rs, [&] {
        QVariantList values;
        for (const QString& field : rows.fields)
            values << rs->Field(field);
        rows.values.push_back(values);
        if (keyField.isEmpty())
            return;
        std::optional<qint32> key;
        try {
            if (!rs->IsNull(keyField))
                key = FieldLong(*rs, keyField);
        } catch (const dao::DaoError&) {
        }
        rows.keys.push_back(key);
    });
    rs->Close();
    return rows;
}

// The rows of a keyed old table by key, keys 1 and up; a line in failures for each other row.
std::map<qint32, size_t> RowsByKey(const OldRows& rows, QStringList& failures)
{
    std::map<qint32, size_t> byKey;
    for (size_t i = 0; i < rows.Count(); ++i) {
        if (rows.keys[i] && *rows.keys[i] >= 1)
            byKey.emplace(*rows.keys[i], i);
        else
            failures << rows.RowName(i) +
                            QStringLiteral(" is not carried: it has no key from 1 up.");
    }
    return byKey;
}

void AppendOldRows(const OldRows& rows, dao::Database& target, const QString& newTable,
                   QStringList& failures, const std::function<bool(size_t)>& carry = {})
{
    std::unique_ptr<dao::Recordset> rs = OpenIndexed(target, newTable);
    for (size_t i = 0; i < rows.Count(); ++i) {
        if (carry && !carry(i))
            continue;
        WriteRow(*rs, true, rows.RowName(i), failures, [&] { rows.SetFields(*rs, i); });
    }
    rs->Close();
}

// An old table read ahead of the step that replaces template rows with its rows, so that the
// template's rows are removed only once their replacement is in hand.
struct ReadAhead
{
    std::optional<OldRows> rows;
    int error = 0;
    QString message;

    void Read(dao::SourceDatabase& old, const QString& table, const QStringList& fields)
    {
        try {
            rows = ReadOldRows(old, table, fields);
        } catch (const dao::DaoError& e) {
            error = e.Number();
            message = e.Description();
        }
    }
    // The rows read; the reading's error when there are none.
    const OldRows& Take() const
    {
        if (!rows)
            Fail(error, message);
        return *rows;
    }
};

// An outcome's number in the older layout and in the tables that refer to it.
std::optional<qint32> OutcomeKey(qint32 alternative, qint32 number)
{
    const qint64 key = static_cast<qint64>(alternative) * 10 + number;
    if (key < std::numeric_limits<qint32>::min() || key > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(key);
}

// An old answer stored in a number field: an empty answer stays empty.
QVariant AnswerValue(const QVariant& answer)
{
    if (answer.isNull() || answer.toString().trimmed().isEmpty())
        return QVariant();
    return answer;
}

const QStringList FILPortionFields = {QStringLiteral("FIL1Portion"), QStringLiteral("FIL2Portion"),
                                      QStringLiteral("FIL3Portion"), QStringLiteral("FIL4Portion"),
                                      QStringLiteral("FIL5Portion"), QStringLiteral("FIL6Portion")};

// The fire intensity levels of the last burned-area row in key order, 0 for an empty one. Read
// from the row itself: a seek before the move must not make them read as not found.
std::array<qint32, 6> PortionsOfLastRow(dao::Recordset& areas)
{
    areas.MoveLast();
    std::array<qint32, 6> portions{};
    for (int level = 0; level < 6; ++level) {
        const QVariant value = areas.Field(FILPortionFields[level]);
        portions[level] = value.isNull() ? 0 : value.toInt();
    }
    return portions;
}

// One run of the 26 steps on an old file and the copy of the template.
class Conversion
{
public:
    Conversion(dao::SourceDatabase& old, dao::Database& target) : m_old(old), m_new(target) {}

    void RunSteps();
    int ErrorCount() const { return m_errors; }

private:
    void Step(int number, const QString& name, const std::function<void()>& run);

    void ConvertProperties();
    void ConvertInitialAssessment();
    void ConvertIATopics();
    void ConvertMarvikTopics();
    void ConvertCriteria();
    void ConvertAlternatives();
    void TrimTemplateOutcomes();
    void AppendOutcomes();
    void RenameOutcomes();
    void ConvertOutcomeFMZs();
    void AddDefaultPortionRow(dao::Recordset& areas, qint32 outcome, qint32 zone,
                              const std::array<qint32, 6>& portions);
    void ApplyFILOption(dao::Recordset& areas);
    void ConvertByKey(const QString& table, const QStringList& keyFields,
                      const QStringList& valueFields);
    void TrimTemplateScores();
    void AddMissingScores();

    dao::SourceDatabase& m_old;
    dao::Database& m_new;
    QStringList m_failures; // of the step that runs
    int m_errors = 0;
    ReadAhead m_outcomes;
    ReadAhead m_scores;
    ReadAhead m_factors;
};

const QStringList OutcomeFields = {QStringLiteral("AlternativeKey"),
                                   QStringLiteral("OutcomeNumber"),
                                   QStringLiteral("Name"),
                                   QStringLiteral("Explanation"),
                                   QStringLiteral("FireSize"),
                                   QStringLiteral("ContainTime"),
                                   QStringLiteral("ControlTime"),
                                   QStringLiteral("CostBySize"),
                                   QStringLiteral("ResourceCount"),
                                   QStringLiteral("ResourceCosts"),
                                   QStringLiteral("SuppressionCosts"),
                                   QStringLiteral("CostSource"),
                                   QStringLiteral("ListedItemCount"),
                                   QStringLiteral("ListedItemNVC"),
                                   QStringLiteral("TotalScore"),
                                   QStringLiteral("Success"),
                                   QStringLiteral("Percent")};

void Conversion::RunSteps()
{
    auto overwrite = [this](const char* oldTable, const char* newTable, const char* field) {
        OverwriteInOrder(m_old, m_new, QString::fromLatin1(oldTable), QString::fromLatin1(newTable),
                         {QString::fromLatin1(field)}, m_failures);
    };
    auto append = [this](const char* table, const QStringList& fields) {
        AppendRows(m_old, m_new, QString::fromLatin1(table), QString::fromLatin1(table), fields,
                   m_failures);
    };
    auto copyKeyed = [this](const char* table, const QStringList& fields, int n) {
        CopyKeyed(m_old, m_new, QString::fromLatin1(table), QString::fromLatin1(table), fields, n,
                  m_failures);
    };

    Step(1, QStringLiteral("ConvertProperties"), [&] { ConvertProperties(); });
    Step(2, QStringLiteral("ConvertInitialAssessment"), [&] { ConvertInitialAssessment(); });
    Step(3, QStringLiteral("Daily1 to MarvikRevalidation"),
         [&] { overwrite("Daily1", "MarvikRevalidation", "Answer"); });
    Step(4, QStringLiteral("Risk to MarvikRisk"),
         [&] { overwrite("Risk", "MarvikRisk", "Value"); });
    Step(5, QStringLiteral("ConvertIATopics"), [&] { ConvertIATopics(); });
    Step(6, QStringLiteral("ConvertMarvikTopics"), [&] { ConvertMarvikTopics(); });
    Step(7, QStringLiteral("ConvertCriteria"), [&] { ConvertCriteria(); });
    Step(8, QStringLiteral("ConvertAlternatives"), [&] { ConvertAlternatives(); });
    Step(9, QStringLiteral("TrimTemplateOutcomes"), [&] { TrimTemplateOutcomes(); });
    Step(10, QStringLiteral("Outcomes"), [&] { AppendOutcomes(); });
    Step(11, QStringLiteral("RenameOutcomes"), [&] { RenameOutcomes(); });
    // The zones keep their keys: the burned areas, costs and values of later steps name them so.
    Step(12, QStringLiteral("FMZList"), [&] {
        append("FMZList", {QStringLiteral("Key"), QStringLiteral("FMZCode"), QStringLiteral("Name"),
                           QStringLiteral("Active"), QStringLiteral("RLCount")});
    });
    Step(13, QStringLiteral("ConvertOutcomeFMZs"), [&] { ConvertOutcomeFMZs(); });
    Step(14, QStringLiteral("ConvertSuppressionPerAcreCost"), [&] {
        ConvertByKey(QStringLiteral("SuppressionPerAcreCost"),
                     {QStringLiteral("FMZKey"), QStringLiteral("Sequence")},
                     {QStringLiteral("TopSize"), QStringLiteral("Cost")});
    });
    Step(15, QStringLiteral("SRMasterList"), [&] {
        copyKeyed("SRMasterList",
                  {QStringLiteral("Sequence"), QStringLiteral("LongName"),
                   QStringLiteral("ShortName"), QStringLiteral("UnitType"), QStringLiteral("Units"),
                   QStringLiteral("Cost")},
                  23);
    });
    Step(16, QStringLiteral("SuppressionResources"), [&] {
        append("SuppressionResources",
               {QStringLiteral("OutcomeKey"), QStringLiteral("SequenceNumber"),
                QStringLiteral("ResourceKey"), QStringLiteral("Quantity"),
                QStringLiteral("Periods"), QStringLiteral("Cost")});
    });
    Step(17, QStringLiteral("ConvertNVCPerAcre"), [&] {
        ConvertByKey(QStringLiteral("NVCPerAcre"),
                     {QStringLiteral("FMZKey"), QStringLiteral("ResourceNumber")},
                     {QStringLiteral("Fil1"), QStringLiteral("Fil2"), QStringLiteral("Fil3"),
                      QStringLiteral("Fil4"), QStringLiteral("Fil5"), QStringLiteral("Fil6")});
    });
    // The threatened items keep their keys: the item impacts of the next step name them so.
    Step(18, QStringLiteral("ListOfItems"), [&] {
        append("ListOfItems", {QStringLiteral("Key"), QStringLiteral("Name")});
    });
    Step(19, QStringLiteral("ListedItemImpacts"), [&] {
        append("ListedItemImpacts", {QStringLiteral("ItemKey"), QStringLiteral("OutcomeKey"),
                                     QStringLiteral("GainLoss")});
    });
    Step(20, QStringLiteral("TrimTemplateScores"), [&] { TrimTemplateScores(); });
    Step(21, QStringLiteral("Scores"),
         [&] { AppendOldRows(m_scores.Take(), m_new, QStringLiteral("Scores"), m_failures); });
    Step(22, QStringLiteral("AddMissingScores"), [&] { AddMissingScores(); });
    Step(23, QStringLiteral("TovalaTopics"), [&] {
        copyKeyed("TovalaTopics", {QStringLiteral("Heading"), QStringLiteral("Body")}, 4);
    });
    Step(24, QStringLiteral("ComplexityCategories"),
         [&] { overwrite("ComplexityCategories", "ComplexityCategories", "Rating"); });
    Step(25, QStringLiteral("Clear ComplexityFactors"), [&] {
        m_factors.Read(m_old, QStringLiteral("ComplexityFactors"),
                       {QStringLiteral("CategoryKey"), QStringLiteral("FactorNumber"),
                        QStringLiteral("Name"), QStringLiteral("Rating")});
        if (m_factors.rows)
            ClearTable(m_new, QStringLiteral("ComplexityFactors"));
    });
    Step(26, QStringLiteral("ComplexityFactors"), [&] {
        AppendOldRows(m_factors.Take(), m_new, QStringLiteral("ComplexityFactors"), m_failures);
    });
}

// Runs one step in a transaction of its own: a step that fails leaves the new file as the step
// found it. Rows it could not carry are dropped and the rest of it is kept. Either way the step
// counts as failed, and each of its failures goes to the trace and error logs with its number.
void Conversion::Step(int number, const QString& name, const std::function<void()>& run)
{
    u91Trace::TraceLine(QStringLiteral("  step %1 ").arg(number) + name);
    m_failures.clear();
    QString error;
    try {
        dao::Transaction transaction(m_new);
        run();
        transaction.Commit();
    } catch (const std::exception& e) {
        error = dao::ErrorText(e);
    }
    if (error.isEmpty() && m_failures.isEmpty())
        return;
    ++m_errors;
    const QString head = ProcedureName + QStringLiteral(" step %1 (%2)").arg(number).arg(name);
    if (!error.isEmpty()) {
        u91Trace::TraceError(head + QStringLiteral(" failed; nothing of it was written: ") + error);
        return;
    }
    for (const QString& failure : m_failures)
        u91Trace::TraceError(head + QStringLiteral(": ") + failure);
}

// Step 1: the old properties that the template lacks, the old format's version, and the
// analysis level and fire-intensity option that the older edition implied. One row that cannot
// be carried does not stop the others.
void Conversion::ConvertProperties()
{
    const QString property = QStringLiteral("Property");
    const QString value = QStringLiteral("Value");
    const OldRows rows = ReadOldRows(m_old, QStringLiteral("Properties"), {property, value});
    std::unique_ptr<dao::Recordset> properties = OpenIndexed(m_new, QStringLiteral("Properties"));
    // Adds the row, or when it exists and replace is set, changes its value.
    auto put = [&](const QString& key, const QVariant& text, bool replace, const QString& what) {
        properties->Seek(QStringLiteral("="), key);
        const bool exists = !properties->NoMatch();
        if (exists && !replace)
            return;
        WriteRow(*properties, !exists, what, m_failures, [&] {
            if (!exists)
                properties->SetField(property, key);
            properties->SetField(value, text);
        });
    };

    QString sameFIL;
    for (size_t i = 0; i < rows.Count(); ++i) {
        const QString key = rows.values[i][0].toString();
        const QVariant text = rows.values[i][1];
        const QString what = QStringLiteral("The old property \"%1\"").arg(key);
        if (key == QLatin1String("DataFormatID"))
            put(QStringLiteral("Copied from DataFormatID"), text, true, what);
        else if (key == QLatin1String("FireSize"))
            put(QStringLiteral("CurrentFireSize"), text, false, what);
        else
            put(key, text, false, what);
        // Found as a keyed seek finds it.
        if (sameFIL.isNull() &&
            key.compare(QLatin1String("All outcomes same FIL"), Qt::CaseInsensitive) == 0)
            sameFIL = text.toString();
    }
    // All three outcomes of an alternative are analysed; fire intensity levels are given per
    // outcome only where the older edition said so.
    put(QStringLiteral("AnalysisLevel"), QStringLiteral("3"), true,
        QStringLiteral("The property \"AnalysisLevel\""));
    put(QStringLiteral("FIL option"),
        sameFIL == QLatin1String("No") ? QStringLiteral("3") : QStringLiteral("1"), true,
        QStringLiteral("The property \"FIL option\""));
    properties->Close();
}

// Step 2: the answers of the old initial assessment (rows 3 to 7) to the response assessment.
void Conversion::ConvertInitialAssessment()
{
    std::unique_ptr<dao::Recordset> old = OpenIndexed(m_old, QStringLiteral("InitialAssessment"));
    std::unique_ptr<dao::Recordset> assessment =
        OpenIndexed(m_new, QStringLiteral("MarvikAssessment"));
    const QString answer = QStringLiteral("Answer");
    for (int key = 1; key <= 5; ++key) {
        old->Seek(QStringLiteral("="), key + 2);
        const QVariant oldAnswer = old->NoMatch() ? QVariant() : old->Field(answer);
        const QString what = QStringLiteral("The old InitialAssessment answer %1").arg(key + 2);
        assessment->Seek(QStringLiteral("="), key);
        if (assessment->NoMatch()) {
            m_failures << what + QStringLiteral(" is not carried: MarvikAssessment has no row %1.")
                                     .arg(key);
            continue;
        }
        WriteRow(*assessment, false, what, m_failures,
                 [&] { assessment->SetField(answer, AnswerValue(oldAnswer)); });
    }
    old->Close();
    assessment->Close();
}

// Carries the body of each old topic that still has the heading its key had in the older
// edition (compared whole, case and blanks included) to the new topic of the mapped key.
template <typename Map, typename Body>
void CarryTopics(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
                 const QString& newTable, const Map& map, Body body, QStringList& failures)
{
    std::unique_ptr<dao::Recordset> from = OpenIndexed(old, oldTable);
    std::unique_ptr<dao::Recordset> to = OpenIndexed(target, newTable);
    for (const auto& row : map) {
        from->Seek(QStringLiteral("="), row.oldKey);
        if (FieldString(*from, QStringLiteral("Heading")) != QString::fromLatin1(row.heading))
            continue;
        const QString text = FieldString(*from, QStringLiteral("Body"));
        const QString what = QStringLiteral("The old %1 row %2").arg(oldTable).arg(row.oldKey);
        to->Seek(QStringLiteral("="), row.newKey);
        if (to->NoMatch()) {
            failures << what + QStringLiteral(" is not carried: %1 has no row %2.")
                                   .arg(newTable)
                                   .arg(row.newKey);
            continue;
        }
        WriteRow(*to, false, what, failures,
                 [&] { to->SetField(QStringLiteral("Body"), body(text)); });
    }
    from->Close();
    to->Close();
}

// Step 5: the bodies of the old initial-action topics to the Stage II topics, as plain text.
void Conversion::ConvertIATopics()
{
    struct Pair
    {
        int oldKey;
        const char* heading;
        int newKey;
    };
    static const Pair map[] = {{1, "Objectives and desired effects", 1},
                               {2, "Safety considerations", 2},
                               {3, "External concerns", 3},
                               {4, "Environmental concerns", 4},
                               {6, "Estimated cost", 7},
                               {8, "Initial actions (describe)", 6}};
    CarryTopics(
        m_old, m_new, QStringLiteral("IATopics"), QStringLiteral("Marvik2Topics"), map,
        [](const QString& text) { return text; }, m_failures);
}

// Step 6: the bodies of the old Stage III topics to the Stage III topics, as rich text.
void Conversion::ConvertMarvikTopics()
{
    CarryTopics(m_old, m_new, QStringLiteral("MarvikTopics"), QStringLiteral("Marvik3Topics"),
                LegacyFormat::Stage3TopicMap(), &LegacyFormat::CarriedTopicBody, m_failures);
}

// Step 7: the old criteria with their priorities to the objectives, each under its old key,
// which the ratings and the tree's own links refer to. Row 1, the root, is the template's. Row
// 2, the root of the safety issues that the upgrade relies on, stays the template's when the old
// file lacks it; the template's other rows that the old file lacks are deleted.
void Conversion::ConvertCriteria()
{
    const OldRows criteria = ReadOldRows(m_old, QStringLiteral("Criteria"),
                                         {QStringLiteral("Name"), QStringLiteral("Explanation"),
                                          QStringLiteral("ParentKey"), QStringLiteral("ChildKey"),
                                          QStringLiteral("SiblingKey")},
                                         KeyField);
    const OldRows priorities =
        ReadOldRows(m_old, QStringLiteral("Priorities"),
                    {QStringLiteral("Priority"), QStringLiteral("FamilyContribution")}, KeyField);
    const std::map<qint32, size_t> byKey = RowsByKey(criteria, m_failures);
    QHash<qint32, size_t> priorityOf;
    for (size_t i = 0; i < priorities.Count(); ++i) {
        if (priorities.keys[i])
            priorityOf.insert(*priorities.keys[i], i);
    }

    std::unique_ptr<dao::Recordset> objectives = OpenIndexed(m_new, QStringLiteral("Objectives"));
    auto write = [&](qint32 key, size_t row, bool add) {
        const auto priority = priorityOf.constFind(key);
        const bool rated = priority != priorityOf.constEnd();
        const bool written = WriteRow(*objectives, add, criteria.RowName(row), m_failures, [&] {
            if (add)
                objectives->SetField(KeyField, key);
            criteria.SetFields(*objectives, row);
            const QVariantList* values = rated ? &priorities.values[*priority] : nullptr;
            // Priority and FamilyContribution, as read.
            objectives->SetField(QStringLiteral("Priority"), values ? values->at(0) : QVariant());
            objectives->SetField(QStringLiteral("Weight"), values ? values->at(1) : QVariant());
        });
        if (written && !rated)
            m_failures << criteria.RowName(row) +
                              QStringLiteral(" has no priority; its priority and weight are "
                                             "left empty.");
    };
    for (qint32 key = 2; key <= 24; ++key) {
        objectives->Seek(QStringLiteral("="), key);
        const bool present = !objectives->NoMatch();
        const auto found = byKey.find(key);
        if (found != byKey.end())
            write(key, found->second, !present);
        else if (present && key != 2)
            objectives->Delete();
    }
    for (auto it = byKey.upper_bound(24); it != byKey.end(); ++it)
        write(it->first, it->second, true);
    objectives->Close();
}

// Step 8: the old alternatives, each under its old key, which the outcomes refer to. The
// template's alternative 1 is overwritten, or deleted when the old file has none of that key.
void Conversion::ConvertAlternatives()
{
    const OldRows rows =
        ReadOldRows(m_old, QStringLiteral("Alternatives"),
                    {QStringLiteral("Name"), QStringLiteral("Explanation")}, KeyField);
    const std::map<qint32, size_t> byKey = RowsByKey(rows, m_failures);
    std::unique_ptr<dao::Recordset> alternatives =
        OpenIndexed(m_new, QStringLiteral("Alternatives"));
    alternatives->Seek(QStringLiteral("="), 1);
    const bool first = !alternatives->NoMatch();
    if (!byKey.count(1) && first)
        alternatives->Delete();
    for (const auto& entry : byKey) {
        const qint32 key = entry.first;
        const size_t row = entry.second;
        const bool add = key != 1 || !first;
        WriteRow(*alternatives, add, rows.RowName(row), m_failures, [&] {
            if (add)
                alternatives->SetField(KeyField, key);
            rows.SetFields(*alternatives, row);
        });
    }
    alternatives->Close();
}

// Step 9: every template outcome but the first, the shared worst case, goes, once the old
// outcomes that take their place have been read.
void Conversion::TrimTemplateOutcomes()
{
    m_outcomes.Read(m_old, QStringLiteral("Outcomes"), OutcomeFields);
    if (!m_outcomes.rows)
        return;
    std::unique_ptr<dao::Recordset> outcomes = OpenIndexed(m_new, QStringLiteral("Outcomes"));
    if (outcomes->RecordCount() > 0) {
        outcomes->MoveFirst();
        outcomes->MoveNext();
        while (!outcomes->IsEOF()) {
            outcomes->Delete();
            outcomes->MoveNext();
        }
    }
    outcomes->Close();
}

// Step 10: every old outcome beside the shared worst case. An outcome whose number is not 1
// to 9 would take the key of another alternative's outcome in the upgrade: it is not carried.
void Conversion::AppendOutcomes()
{
    const OldRows& rows = m_outcomes.Take();
    const int alternativeAt = rows.fields.indexOf(QStringLiteral("AlternativeKey"));
    const int numberAt = rows.fields.indexOf(QStringLiteral("OutcomeNumber"));
    AppendOldRows(rows, m_new, QStringLiteral("Outcomes"), m_failures, [&](size_t i) {
        const QVariant alternative = rows.values[i][alternativeAt];
        const QVariant number = rows.values[i][numberAt];
        bool wholeAlternative = false;
        bool wholeNumber = false;
        const qint64 a = alternative.toLongLong(&wholeAlternative);
        const qint64 n = number.toLongLong(&wholeNumber);
        if (wholeAlternative && wholeNumber && a >= 0 && a <= std::numeric_limits<qint32>::max() &&
            n >= 1 && n <= 9 && OutcomeKey(static_cast<qint32>(a), static_cast<qint32>(n)))
            return true;
        m_failures << rows.RowName(i) +
                          QStringLiteral(" (alternative %1, outcome %2) is not carried: an "
                                         "outcome needs an alternative and a number from 1 to 9.")
                              .arg(alternative.toString(), number.toString());
        return false;
    });
}

// Step 11: the outcome names of the older edition become today's.
void Conversion::RenameOutcomes()
{
    std::unique_ptr<dao::Recordset> outcomes = OpenIndexed(m_new, QStringLiteral("Outcomes"));
    const QString name = QStringLiteral("Name");
    ForEachRow(*outcomes, [&] {
        const QVariant old = outcomes->Field(name);
        QString renamed;
        if (old.toString() == QLatin1String("1. Success"))
            renamed = QStringLiteral("1. Target");
        else if (old.toString() == QLatin1String("2. Fall-back"))
            renamed = QStringLiteral("2. Fallback");
        if (old.isNull() || renamed.isEmpty())
            return;
        WriteRow(*outcomes, false, QStringLiteral("The outcome named \"%1\"").arg(old.toString()),
                 m_failures, [&] { outcomes->SetField(name, renamed); });
    });
    outcomes->Close();
}

// Step 13: the old burned areas by outcome and zone, then what the newer model needs and the
// older edition did not store: a zone-0 row for every outcome and a row of the shared worst
// case in every zone, each added only where it is missing.
void Conversion::ConvertOutcomeFMZs()
{
    std::unique_ptr<dao::Recordset> old = OpenIndexed(m_old, QStringLiteral("OutcomeFMZs"));
    const QStringList values = QStringList{QStringLiteral("Portion")} + FILPortionFields;
    RequireFields(*old, QStringLiteral("OutcomeFMZs"), values);
    std::unique_ptr<dao::Recordset> zones = OpenIndexed(m_old, QStringLiteral("FMZList"));
    std::unique_ptr<dao::Recordset> oldOutcomes = OpenIndexed(m_old, QStringLiteral("Outcomes"));
    std::unique_ptr<dao::Recordset> areas = OpenIndexed(m_new, QStringLiteral("OutcomeFMZs"));

    int position = 0;
    ForEachRow(*old, [&] {
        const QString what = QStringLiteral("The old OutcomeFMZs row %1").arg(++position);
        std::optional<qint32> outcome;
        qint32 zone = 0;
        try {
            outcome = OutcomeKey(FieldLong(*old, QStringLiteral("AlternativeKey")),
                                 FieldLong(*old, QStringLiteral("OutcomeNumber")));
            zone = FieldLong(*old, QStringLiteral("FMZKey"));
        } catch (const dao::DaoError& e) {
            if (!IsRowError(e))
                throw;
        }
        if (!outcome) {
            m_failures << what + QStringLiteral(" is not carried: its outcome or zone is no "
                                                "whole number.");
            return;
        }
        areas->Seek(QStringLiteral("="), QVariantList{*outcome, zone});
        const bool add = areas->NoMatch();
        WriteRow(*areas, add, what, m_failures, [&] {
            if (add) {
                areas->SetField(QStringLiteral("OutcomeKey"), *outcome);
                areas->SetField(QStringLiteral("FMZKey"), zone);
            }
            for (const QString& field : values)
                areas->SetField(field, old->Field(field));
        });
    });

    // The added rows take the intensity levels of the last row in key order.
    if (areas->RecordCount() <= 0)
        Fail(dao::err::NoCurrentRecord,
             QStringLiteral("OutcomeFMZs has no row to take the fire intensity levels of the "
                            "added rows from."));
    const std::array<qint32, 6> portions = PortionsOfLastRow(*areas);
    ForEachRow(*zones,
               [&] { AddDefaultPortionRow(*areas, 1, FieldLong(*zones, KeyField), portions); });
    ForEachRow(*oldOutcomes, [&] {
        const std::optional<qint32> outcome =
            OutcomeKey(FieldLong(*oldOutcomes, QStringLiteral("AlternativeKey")),
                       FieldLong(*oldOutcomes, QStringLiteral("OutcomeNumber")));
        if (outcome)
            AddDefaultPortionRow(*areas, *outcome, 0, portions);
    });
    ApplyFILOption(*areas);
    old->Close();
    zones->Close();
    oldOutcomes->Close();
    areas->Close();
}

// A burned-area row of half the area with the given intensity levels, unless the outcome has a
// row in that zone already.
void Conversion::AddDefaultPortionRow(dao::Recordset& areas, qint32 outcome, qint32 zone,
                                      const std::array<qint32, 6>& portions)
{
    areas.Seek(QStringLiteral("="), QVariantList{outcome, zone});
    if (!areas.NoMatch())
        return;
    WriteRow(areas, true, QStringLiteral("The burned area (%1, %2)").arg(outcome).arg(zone),
             m_failures, [&] {
                 areas.SetField(QStringLiteral("OutcomeKey"), outcome);
                 areas.SetField(QStringLiteral("FMZKey"), zone);
                 areas.SetField(QStringLiteral("Portion"), 50);
                 for (int level = 0; level < 6; ++level)
                     areas.SetField(FILPortionFields[level], portions[level]);
             });
}

// When the older edition kept one distribution of fire intensity levels for all outcomes, the
// zone-0 rows of the shared worst case and of alternative 1's outcomes take that of the last
// row in key order.
void Conversion::ApplyFILOption(dao::Recordset& areas)
{
    std::unique_ptr<dao::Recordset> properties = OpenIndexed(m_new, QStringLiteral("Properties"));
    properties->Seek(QStringLiteral("="), QStringLiteral("FIL option"));
    const QString option = FieldString(*properties, QStringLiteral("Value"));
    properties->Close();
    if (option != QLatin1String("1") || areas.RecordCount() <= 0)
        return;
    const std::array<qint32, 6> portions = PortionsOfLastRow(areas);
    for (qint32 outcome : {1, 11, 12, 13}) {
        const QString what = QStringLiteral("The burned area (%1, 0)").arg(outcome);
        areas.Seek(QStringLiteral("="), QVariantList{outcome, 0});
        if (areas.NoMatch()) {
            m_failures << what + QStringLiteral(" is missing; its fire intensity levels are not "
                                                "aligned.");
            continue;
        }
        WriteRow(areas, false, what, m_failures, [&] {
            for (int level = 0; level < 6; ++level)
                areas.SetField(FILPortionFields[level], portions[level]);
        });
    }
}

// Steps 14 and 17: each old row overwrites the values of the template's row of the same key,
// or is added when the template has none. Template rows the old file lacks stay.
void Conversion::ConvertByKey(const QString& table, const QStringList& keyFields,
                              const QStringList& valueFields)
{
    std::unique_ptr<dao::Recordset> old = OpenIndexed(m_old, table);
    const QStringList& values = valueFields;
    RequireFields(*old, table, values);
    std::unique_ptr<dao::Recordset> rows = OpenIndexed(m_new, table);
    int position = 0;
    ForEachRow(*old, [&] {
        const QString what = QStringLiteral("The old %1 row %2").arg(table).arg(++position);
        QVariantList key;
        for (const QString& field : keyFields)
            key << old->Field(field);
        if (std::any_of(key.begin(), key.end(), [](const QVariant& v) { return v.isNull(); })) {
            m_failures << what + QStringLiteral(" is not carried: its key is empty.");
            return;
        }
        rows->Seek(QStringLiteral("="), key);
        const bool add = rows->NoMatch();
        WriteRow(*rows, add, what, m_failures, [&] {
            if (add) {
                for (int k = 0; k < keyFields.size(); ++k)
                    rows->SetField(keyFields[k], key[k]);
            }
            for (const QString& field : values)
                rows->SetField(field, old->Field(field));
        });
    });
    old->Close();
    rows->Close();
}

// Step 20: the template's ratings from (11, 1) on go, once the old ratings that take their
// place have been read; the ratings of the shared worst case before them stay.
void Conversion::TrimTemplateScores()
{
    m_scores.Read(
        m_old, QStringLiteral("Scores"),
        {QStringLiteral("OutcomeKey"), QStringLiteral("CriterionKey"), QStringLiteral("Value")});
    if (!m_scores.rows)
        return;
    std::unique_ptr<dao::Recordset> scores = OpenIndexed(m_new, QStringLiteral("Scores"));
    scores->Seek(QStringLiteral(">="), QVariantList{11, 1});
    if (!scores->NoMatch()) {
        while (!scores->IsEOF()) {
            scores->Delete();
            scores->MoveNext();
        }
    }
    scores->Close();
}

// Step 22: a rating row for every pair of outcome and objective that has none.
void Conversion::AddMissingScores()
{
    std::vector<qint32> outcomeKeys;
    std::vector<qint32> criterionKeys;
    {
        std::unique_ptr<dao::Recordset> outcomes = OpenIndexed(m_new, QStringLiteral("Outcomes"));
        ForEachRow(*outcomes, [&] {
            const std::optional<qint32> key =
                OutcomeKey(FieldLong(*outcomes, QStringLiteral("AlternativeKey")),
                           FieldLong(*outcomes, QStringLiteral("OutcomeNumber")));
            if (key)
                outcomeKeys.push_back(*key);
        });
        outcomes->Close();
        std::unique_ptr<dao::Recordset> objectives =
            OpenIndexed(m_new, QStringLiteral("Objectives"));
        ForEachRow(*objectives, [&] { criterionKeys.push_back(FieldLong(*objectives, KeyField)); });
        objectives->Close();
    }
    std::unique_ptr<dao::Recordset> scores = OpenIndexed(m_new, QStringLiteral("Scores"));
    for (qint32 outcome : outcomeKeys) {
        for (qint32 criterion : criterionKeys) {
            scores->Seek(QStringLiteral("="), QVariantList{outcome, criterion});
            if (!scores->NoMatch())
                continue;
            WriteRow(*scores, true,
                     QStringLiteral("The rating (%1, %2)").arg(outcome).arg(criterion), m_failures,
                     [&] {
                         scores->SetField(QStringLiteral("OutcomeKey"), outcome);
                         scores->SetField(QStringLiteral("CriterionKey"), criterion);
                     });
        }
    }
    scores->Close();
}

// The fields the steps read of each old table, and how they read them. Older files may lack
// one table or another (the steps that read it then fail and the others run), but a table the
// file has must have each of these fields, of a kind the step can read: a file where one is
// missing or of another kind is damaged, and is refused before a new file is made. Properties,
// which holds the format, every file has.
const std::vector<DataFileSchema::TableRead>& OldTablesRead()
{
    using DataFileSchema::Reading;
    constexpr Reading Number = Reading::Number;
    constexpr Reading Text = Reading::Text;
    auto numbers = [](std::initializer_list<const char*> names) {
        std::vector<std::pair<QString, Reading>> fields;
        for (const char* name : names)
            fields.emplace_back(QString::fromLatin1(name), Reading::Number);
        return fields;
    };
    static const std::vector<DataFileSchema::TableRead> tables = [&] {
        std::vector<DataFileSchema::TableRead> t;
        t.push_back({"Properties", {{"Property", Text}, {"Value", Text}}});
        // The older edition kept these answers as text; any kind reads as its text.
        t.push_back({"InitialAssessment", {{"Answer", Reading::AnyAsText}}});
        t.push_back({"Daily1", numbers({"Answer"})});
        t.push_back({"Risk", numbers({"Value"})});
        t.push_back({"IATopics", {{"Heading", Text}, {"Body", Text}}});
        t.push_back(LegacyFormat::Stage3TopicsRead());
        t.push_back({"Criteria",
                     {{"Key", Number},
                      {"Name", Text},
                      {"Explanation", Text},
                      {"ParentKey", Number},
                      {"ChildKey", Number},
                      {"SiblingKey", Number}}});
        t.push_back({"Priorities", numbers({"Key", "Priority", "FamilyContribution"})});
        t.push_back({"Alternatives", {{"Key", Number}, {"Name", Text}, {"Explanation", Text}}});
        DataFileSchema::TableRead outcomes{"Outcomes", {}};
        for (const QString& field : OutcomeFields)
            outcomes.fields.emplace_back(field, field == QLatin1String("Name") ||
                                                        field == QLatin1String("Explanation")
                                                    ? Text
                                                    : Number);
        t.push_back(outcomes);
        t.push_back({"FMZList",
                     {{"Key", Number},
                      {"FMZCode", Text},
                      {"Name", Text},
                      {"Active", Number},
                      {"RLCount", Number}}});
        DataFileSchema::TableRead areas{
            "OutcomeFMZs", numbers({"AlternativeKey", "OutcomeNumber", "FMZKey", "Portion"})};
        for (const QString& field : FILPortionFields)
            areas.fields.emplace_back(field, Number);
        t.push_back(areas);
        t.push_back({"SuppressionPerAcreCost", numbers({"FMZKey", "Sequence", "TopSize", "Cost"})});
        t.push_back({"SRMasterList",
                     {{"Key", Number},
                      {"Sequence", Number},
                      {"LongName", Text},
                      {"ShortName", Text},
                      {"UnitType", Text},
                      {"Units", Text},
                      {"Cost", Number}}});
        t.push_back({"SuppressionResources", numbers({"OutcomeKey", "SequenceNumber", "ResourceKey",
                                                      "Quantity", "Periods", "Cost"})});
        t.push_back({"NVCPerAcre", numbers({"FMZKey", "ResourceNumber", "Fil1", "Fil2", "Fil3",
                                            "Fil4", "Fil5", "Fil6"})});
        t.push_back({"ListOfItems", {{"Key", Number}, {"Name", Text}}});
        t.push_back({"ListedItemImpacts", numbers({"ItemKey", "OutcomeKey", "GainLoss"})});
        t.push_back({"Scores", numbers({"OutcomeKey", "CriterionKey", "Value"})});
        t.push_back({"TovalaTopics", {{"Key", Number}, {"Heading", Text}, {"Body", Text}}});
        t.push_back({"ComplexityCategories", numbers({"Rating"})});
        t.push_back({"ComplexityFactors",
                     {{"CategoryKey", Number},
                      {"FactorNumber", Number},
                      {"Name", Text},
                      {"Rating", Number}}});
        return t;
    }();
    return tables;
}

// The old file must be one of the older edition, whose tables the steps can read: a file of any
// other kind would give a new file with nothing but the template in it, a damaged one a new file
// without what the damaged tables hold.
void CheckLegacyFormat(dao::SourceDatabase& old)
{
    // A prep file of that time carries "3.00.00" too: only a data file is converted.
    if (!DataFileSchema::HasDataFileTables(old))
        Fail(dao::err::NotADatabase, QStringLiteral("The file has no tables of a data file."));
    std::unique_ptr<dao::Recordset> properties = OpenIndexed(old, QStringLiteral("Properties"));
    properties->Seek(QStringLiteral("="), QStringLiteral("DataFormatID"));
    const QString version = FieldString(*properties, QStringLiteral("Value"));
    properties->Close();
    if (version != QLatin1String(LegacyFormat::LegacyFormatID))
        Fail(dao::err::NotADatabase,
             QStringLiteral("The file's format is \"%1\", not \"%2\".")
                 .arg(version, QString::fromLatin1(LegacyFormat::LegacyFormatID)));
    std::vector<DataFileSchema::TableRead> present;
    for (const DataFileSchema::TableRead& table : OldTablesRead()) {
        if (old.TableExists(table.name))
            present.push_back(table);
    }
    const QStringList faults = DataFileSchema::ReadFaults(old, present);
    if (!faults.isEmpty())
        Fail(dao::err::NotADatabase, faults.join(QLatin1Char(' ')));
}

// The upgrade that the open would run, run on the new file before it is put in place.
void Upgrade(dao::Database& db)
{
    std::unique_ptr<dao::Recordset> properties = OpenIndexed(db, QStringLiteral("Properties"));
    u17Convert4::Convert4to41(db, *properties, u11Datafile::ProgramEdition());
    properties->Close();
}

int ErrorNumber(const std::exception& e)
{
    const auto* daoError = dynamic_cast<const dao::DaoError*>(&e);
    return daoError ? daoError->Number() : 0;
}

void RemoveFile(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

struct NewFile
{
    bool made = false;
    int failedSteps = 0;
};

// Fills a copy of the template from the old file under a hidden name beside the target,
// upgrades it, and only when all of that is done copies it to the target.
NewFile MakeNewFile(dao::SourceDatabase& old, const QString& templatePath, const QString& target)
{
    UIMode::ProgramModeGuard busy;
    // What a conversion killed before it ended left beside the target goes now.
    dao::RemoveStaleWorkFiles(target);
    dao::WorkFile work(target, QStringLiteral("converting"));
    const QString partial = work.Path();
    NewFile result;
    QString stage = QStringLiteral("the template cannot be copied");
    try {
        if (!QFileInfo::exists(templatePath))
            Fail(dao::err::FileNotFound,
                 QStringLiteral("The template %1 is missing.").arg(templatePath));
        dao::Database::CopyClosedFile(templatePath, partial);
        work.Hold();
        {
            stage = QStringLiteral("the copy of the template cannot be opened");
            std::unique_ptr<dao::Database> db = dao::Database::Open(partial);
            Conversion conversion(old, *db);
            stage = QStringLiteral("the conversion cannot be finished");
            conversion.RunSteps();
            result.failedSteps = conversion.ErrorCount();
            stage = QStringLiteral("the upgrade to the current format failed");
            Upgrade(*db);
            db->Close();
        }
        stage = QStringLiteral("the new file cannot be written to ") + target;
        dao::Database::CopyClosedFile(partial, target, true);
        result.made = true;
    } catch (const std::exception& e) {
        u91Trace::TraceError(ProcedureName + QStringLiteral(": no new file was made, ") + stage +
                             QStringLiteral(": ") + dao::ErrorText(e));
    }
    RemoveFile(partial);
    return result;
}

QString FinalMessage(const NewFile& file)
{
    if (file.made && file.failedSteps == 0)
        return QStringLiteral("Conversion completed.") + CrLf +
               QStringLiteral("Please review each worksheet for completeness and correctness.");
    QString text =
        QStringLiteral("Errors occurred while converting file.") + CrLf +
        QStringLiteral("Please review each worksheet carefully for completeness and correctness.") +
        CrLf;
    if (file.made)
        text += QStringLiteral("%1 of the %2 conversion steps failed; the error log names them.")
                    .arg(file.failedSteps)
                    .arg(StepCount);
    else
        text += QStringLiteral("No new file was made; the error log tells why.");
    return text;
}

} // namespace

void RegisterConverter()
{
    u11Datafile::SetLegacyConverter([](QString& path) { Convert300(path); });
}

std::unique_ptr<dao::SourceDatabase> OpenOldFile(const QString& path)
{
    if (dao::JetDatabase::IsJetFile(path))
        return dao::JetDatabase::Open(path);
    return dao::Database::Open(path, dao::OpenMode::ReadOnly);
}

bool Convert300(QString& path)
{
    u91Trace::TraceStart(ProcedureName);
    std::unique_ptr<dao::SourceDatabase> old;
    try {
        old = OpenOldFile(path);
        CheckLegacyFormat(*old);
    } catch (const std::exception& e) {
        if (old)
            old->Close();
        u91Trace::TraceError(ProcedureName + QStringLiteral(": the old file ") + path +
                             QStringLiteral(" cannot be read: ") + dao::ErrorText(e));
        u91Trace::TraceFinished(ProcedureName);
        ui::MsgBox(u11Datafile::OpenFailureText(ErrorNumber(e)));
        return false;
    }

    const QString target = u12tvlFiles::ShowSaveAsDialog();
    const QString templatePath =
        ProgramFolder::FilePath(QString::fromLatin1(TemplateSchema::TemplateFileName));
    const bool ontoTemplate = !target.isEmpty() && u13Folders::SameFile(target, templatePath);
    // The old file itself is never the target, by whatever name it is chosen.
    if (target.isEmpty() || u13Folders::SameFile(target, path) || ontoTemplate) {
        old->Close();
        u91Trace::TraceFinished(ProcedureName);
        // A fire's data copied over the template would reappear in every file made by New.
        if (ontoTemplate)
            ui::MsgBox(QStringLiteral("Unable to create new file."));
        return false;
    }

    const NewFile file = MakeNewFile(*old, templatePath, target);
    old->Close();
    u91Trace::TraceFinished(ProcedureName);
    if (file.made)
        path = target;
    ui::MsgBox(FinalMessage(file));
    return file.made;
}

void ClearTable(dao::Database& target, const QString& table)
{
    std::unique_ptr<dao::Recordset> rs = OpenIndexed(target, table);
    ForEachRow(*rs, [&] { rs->Delete(); });
    rs->Close();
}

void AppendRows(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
                const QString& newTable, const QStringList& fields, QStringList& failures)
{
    AppendOldRows(ReadOldRows(old, oldTable, fields), target, newTable, failures);
}

void OverwriteInOrder(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
                      const QString& newTable, const QStringList& fields, QStringList& failures)
{
    const OldRows rows = ReadOldRows(old, oldTable, fields);
    if (rows.Count() == 0)
        return;
    std::unique_ptr<dao::Recordset> rs = OpenIndexed(target, newTable);
    size_t carried = 0;
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        for (; carried < rows.Count() && !rs->IsEOF(); ++carried) {
            WriteRow(*rs, false, rows.RowName(carried), failures,
                     [&] { rows.SetFields(*rs, carried); });
            rs->MoveNext();
        }
    }
    if (carried < rows.Count())
        failures << QStringLiteral("The old %1 has %2 rows and %3 only %4: the last %5 are not "
                                   "carried.")
                        .arg(oldTable)
                        .arg(rows.Count())
                        .arg(newTable)
                        .arg(carried)
                        .arg(rows.Count() - carried);
    rs->Close();
}

void CopyKeyed(dao::SourceDatabase& old, dao::Database& target, const QString& oldTable,
               const QString& newTable, const QStringList& fields, int n, QStringList& failures)
{
    const OldRows rows = ReadOldRows(old, oldTable, fields, KeyField);
    const std::map<qint32, size_t> byKey = RowsByKey(rows, failures);
    std::unique_ptr<dao::Recordset> rs = OpenIndexed(target, newTable);
    auto write = [&](qint32 key, size_t row, bool add) {
        WriteRow(*rs, add, rows.RowName(row), failures, [&] {
            if (add)
                rs->SetField(KeyField, key);
            rows.SetFields(*rs, row);
        });
    };
    for (qint32 key = 1; key <= n; ++key) {
        rs->Seek(QStringLiteral("="), key);
        const bool present = !rs->NoMatch();
        const auto found = byKey.find(key);
        if (found != byKey.end())
            write(key, found->second, !present);
        else if (present)
            rs->Delete();
    }
    for (auto it = byKey.upper_bound(n); it != byKey.end(); ++it)
        write(it->first, it->second, true);
    rs->Close();
}

} // namespace u18Convert3
