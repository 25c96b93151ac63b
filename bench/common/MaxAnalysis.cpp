/*
 * Writes a large made-up analysis straight into a data file by SQL, then times how the model loads
 * and computes it against a bare SQLite read of the same tables. Build uses a connection of its
 * own and closes it. ColdLoad attaches the file and leaves the model filled, which WarmComputation
 * relies on, and CloseModel ends that state. ColdLoad and PlainRead both open the path in
 * exclusive mode, so CloseModel belongs between them. The remaining functions summarise the
 * collected times and read the process's memory use on Linux.
 */
#include "bench/common/MaxAnalysis.h"

#include "frame/DataFileSchema.h"
#include "frame/u11Datafile.h"
#include "model/ModelReleases.h"
#include "model/c41Objective.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g41Objectives.h"
#include "model/g42SafetyIssues.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/rtf/Rtf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace maxanalysis {

namespace {

// The tables the model reads for an analysis, for the plain read.
const QStringList ReadTables{QStringLiteral("Properties"),
                             QStringLiteral("Items"),
                             QStringLiteral("Outcomes"),
                             QStringLiteral("OutcomeFMZs"),
                             QStringLiteral("Objectives"),
                             QStringLiteral("Scores"),
                             QStringLiteral("FMZList"),
                             QStringLiteral("NVCPerAcre"),
                             QStringLiteral("SuppressionPerAcreCost"),
                             QStringLiteral("SRTypes"),
                             QStringLiteral("SRUses"),
                             QStringLiteral("ItemImpacts")};

void ReleaseModel()
{
    model::ReleaseEverything();
}

} // namespace

// Categories, resource types and uses per outcome stay fixed whatever times is, exactly as in
// Build, so the two must be changed together. The shared worst case is not counted in the text.
QString Describe(int times)
{
    return QStringLiteral("%1 alternatives x 3 outcomes, %2 objectives in %3 categories, %4 "
                          "safety issues, %5 zones, %6 resource types (%7 uses per outcome), %8 "
                          "threatened items")
        .arg(Alternatives * times)
        .arg(Objectives * times)
        .arg(Categories)
        .arg(SafetyIssues * times)
        .arg(Zones * times)
        .arg(ResourceTypes)
        .arg(UsesPerOutcome)
        .arg(ThreatenedItems * times);
}

// All keys are worked out here instead of by the database, so a row can name a child or sibling
// that is inserted only later.
void Build(const QString& path, int times)
{
    const int alternatives = Alternatives * times;
    const int objectives = Objectives * times;
    const int safetyIssues = SafetyIssues * times;
    const int zones = Zones * times;
    const int threatenedItems = ThreatenedItems * times;
    auto db = dao::Database::Create(path);
    DataFileSchema::CreateCurrentTables(*db);
    // Groups the inserts into one commit; separate commits for so many rows would dominate the
    // time to build the file.
    dao::Transaction transaction(*db);
    auto exec = [&](const char* sql, const QVariantList& params = {}) {
        db->Execute(QString::fromLatin1(sql), params);
    };
    exec("INSERT INTO Properties (Property, Value) VALUES ('DataFormatID', ?1)",
         {QString::fromLatin1(DataFileSchema::CurrentFormatID)});
    exec("INSERT INTO Properties (Property, Value) VALUES ('AnalysisLevel', '3')");
    // Key 26 is the parent under which the alternatives are inserted further down.
    for (int group : {21, 22, 26, 28})
        exec("INSERT INTO Items (ItemKey, ItemName) VALUES (?1, 'Group')", {group});
    const QString body = QString::fromLatin1(rtf::EmptyRtf());

    // Objectives: root 1 with 8 categories (keys 3..10), objectives from key 11; root 2 with the
    // safety issues. Each chain is written with its ChildKey and SiblingKey links.
    exec("INSERT INTO Objectives (Key, Name, Priority, ParentKey, ChildKey) "
         "VALUES (1, 'Objectives', 10, 0, 3)");
    // Safety issues take the keys right after the objectives: with 60 objectives those hold 11 to
    // 70, and the first issue is 71.
    exec("INSERT INTO Objectives (Key, Name, Priority, ParentKey, ChildKey) "
         "VALUES (2, 'Safety Issues', 10, 0, ?1)",
         {11 + objectives});
    // Runs on through objectives and safety issues without a gap; the ChildKey links of the
    // categories and of root 2 depend on that.
    int objectiveKey = 11;
    std::vector<int> criteria;
    for (int c = 0; c < Categories; ++c) {
        const int key = 3 + c;
        // The first categories take one more each until the remainder is used up, so the counts
        // add up to exactly objectives. Root 2's ChildKey, written above, would point at the wrong
        // row otherwise.
        const int count = objectives / Categories + (c < objectives % Categories ? 1 : 0);
        // ChildKey is the running key before the inner loop advances it, which is the key the
        // category's first objective is about to get. The last category ends the chain with
        // SiblingKey 0.
        exec("INSERT INTO Objectives (Key, Name, Explanation, Priority, ParentKey, ChildKey, "
             "SiblingKey) VALUES (?1, ?2, ?3, 5, 1, ?4, ?5)",
             {key, QStringLiteral("Category %1").arg(c + 1), body, objectiveKey,
              c + 1 < Categories ? key + 1 : 0});
        // Priorities cover 0 to 10: key 11 gets 0 and key 21 gets 10. The last objective of a
        // category has SiblingKey 0, though the running key goes on into the next category.
        for (int o = 0; o < count; ++o, ++objectiveKey) {
            exec("INSERT INTO Objectives (Key, Name, Explanation, Priority, ParentKey, "
                 "SiblingKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                 {objectiveKey, QStringLiteral("Objective %1").arg(objectiveKey), body,
                  objectiveKey % 11, key, o + 1 < count ? objectiveKey + 1 : 0});
            criteria.push_back(objectiveKey);
        }
    }
    for (int s = 0; s < safetyIssues; ++s, ++objectiveKey) {
        exec("INSERT INTO Objectives (Key, Name, Explanation, Priority, ParentKey, SiblingKey) "
             "VALUES (?1, ?2, ?3, ?4, 2, ?5)",
             {objectiveKey, QStringLiteral("Safety issue %1").arg(s + 1), body, 1 + s % 10,
              s + 1 < safetyIssues ? objectiveKey + 1 : 0});
        criteria.push_back(objectiveKey);
    }

    for (int z = 1; z <= zones; ++z) {
        exec("INSERT INTO FMZList (Key, FMZCode, Name) VALUES (?1, ?2, ?3)",
             {z, QStringLiteral("Z%1").arg(z), QStringLiteral("Zone %1").arg(z)});
    }
    // Starts at 0, unlike the zone list above: the unit-wide figures are stored under zone 0,
    // which has no FMZList row.
    for (int z = 0; z <= zones; ++z) {
        // Only the Fil4 value depends on the zone, so that zones give different losses: for
        // resource 2 it is -10 in zone 0 and -9 in zone 1.
        for (int r = 1; r <= 14; ++r)
            exec("INSERT INTO NVCPerAcre (FMZKey, ResourceNumber, Fil1, Fil2, Fil3, Fil4, Fil5, "
                 "Fil6) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                 {z, r, -1.0 * r, -2.0 * r, -3.5 * r, -5.0 * r + z, -8.0 * r, -12.0 * r});
        // Upper bounds of the nine fire-size classes, in rising order. The cost per acre falls
        // with the class and rises slightly with the zone: class 4 costs 500 in zone 0 and 503 in
        // zone 3.
        const double tops[] = {10, 100, 300, 1000, 5000, 10000, 50000, 100000, 1000000};
        for (int s = 1; s <= 9; ++s)
            exec("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, TopSize, Cost) "
                 "VALUES (?1, ?2, ?3, ?4)",
                 {z, s, tops[s - 1], 2000.0 / s + z});
    }
    // Odd keys are charged by time and even ones by item, so both unit types occur in the
    // computation.
    for (int t = 1; t <= ResourceTypes; ++t)
        exec("INSERT INTO SRTypes (ItemKey, ParentKey, ChildIndex, LongName, ShortName, "
             "UnitType, UnitName, UnitCost) VALUES (?1, 1, ?1, ?2, ?3, ?4, 'days', ?5)",
             {t, QStringLiteral("Resource type %1").arg(t), QStringLiteral("R%1").arg(t),
              t % 2 ? QStringLiteral("time") : QStringLiteral("item"), 150.0 * t});
    // Threatened items and alternatives share the Items table and therefore this one counter. It
    // starts above the group keys; with 100 threatened items the alternatives begin at 400.
    int itemKey = 300;
    std::vector<int> threatened;
    for (int i = 1; i <= threatenedItems; ++i, ++itemKey) {
        exec("INSERT INTO Items (ItemKey, ItemName, ParentKey, ChildIndex, Body) "
             "VALUES (?1, ?2, 23, ?3, ?4)",
             {itemKey, QStringLiteral("Structure %1").arg(i), i, body});
        threatened.push_back(itemKey);
    }

    // The shared worst case, then three outcomes per alternative.
    std::vector<int> outcomes{1};
    // ParentKey 0 ties this outcome to no alternative. Its key 1 is the one tested below when
    // resource uses are written.
    exec("INSERT INTO Outcomes (ItemKey, ParentKey, ChildIndex, ItemName, Description, Success, "
         "CostSource, FireSize) VALUES (1, 0, 1, 'Worst case', ?1, 100, 1, 250000)",
         {body});
    int outcomeKey = 2;
    for (int a = 0; a < alternatives; ++a, ++itemKey) {
        exec("INSERT INTO Items (ItemKey, ItemName, Heading, Body, ParentKey, ChildIndex) "
             "VALUES (?1, ?2, ?3, ?4, 26, ?5)",
             {itemKey, QString(QChar(u'A' + a)), QStringLiteral("Strategy %1").arg(a + 1), body,
              a + 1});
        for (int i = 1; i <= 3; ++i, ++outcomeKey) {
            // The first alternative gets success values 53, 66 and 79 and fire sizes 500, 2000 and
            // 4500; success stays within 40 to 99 throughout. Every fifth alternative has an
            // adjusted cost on its first outcome, so outcomes with and without one are both
            // present.
            exec("INSERT INTO Outcomes (ItemKey, ParentKey, ChildIndex, ItemName, Description, "
                 "Success, CostSource, FireSize, ContainTime, ControlTime, AdjustedCost) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1, ?7, 3, 5, ?8)",
                 {outcomeKey, itemKey, i, QStringLiteral("%1. Outcome").arg(i), body,
                  40 + (a * 7 + i * 13) % 60, 500.0 * i * i + 37 * a,
                  a % 5 == 0 && i == 1 ? 250000.0 : 0.0});
            outcomes.push_back(outcomeKey);
        }
    }
    int useKey = 1;
    for (int o : outcomes) {
        // The six level portions add up to 100 in each row. Zone 0 has a fixed portion of 50,
        // while the others vary from 0 to 16.
        for (int z = 0; z <= zones; ++z)
            exec("INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion, FIL1Portion, "
                 "FIL2Portion, FIL3Portion, FIL4Portion, FIL5Portion, FIL6Portion) "
                 "VALUES (?1, ?2, ?3, 5, 10, 20, 30, 20, 15)",
                 {o, z, z == 0 ? 50 : (o + z) % 17});
        // Ratings fall within 0 to 10: outcome 2 on criterion 11 gives 17 % 11 = 6.
        for (int criterion : criteria)
            exec("INSERT INTO Scores (OutcomeKey, CriterionKey, Value, Description) "
                 "VALUES (?1, ?2, ?3, ?4)",
                 {o, criterion, float((o * 3 + criterion) % 11), body});
        // The worst case gets no resource uses, though it has zones, ratings and losses like the
        // others.
        if (o != 1) {
            for (int u = 1; u <= UsesPerOutcome; ++u, ++useKey)
                exec("INSERT INTO SRUses (ItemKey, OutcomeKey, ItemIndex, SRTypeKey, Quantity, "
                     "Periods) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                     {useKey, o, u, 1 + (o + u) % ResourceTypes, 1 + u % 4, 1 + o % 6});
        }
        for (int item : threatened)
            exec("INSERT INTO ItemImpacts (OutcomeKey, ItemKey, ItemLoss) VALUES (?1, ?2, ?3)",
                 {o, item, 1000.0 * ((o + item) % 9)});
    }
    transaction.Commit();
    db->Close();
}

// Asks each alternative for all its expected figures and counts them into values, which must not
// be null. With 8 categories, 60 rated objectives and 12 issues an alternative yields 3 + 6 + 8 +
// 120 + 24 = 161 values. The sum lets a cold and a warm run on the same file be compared.
double ComputeEverything(int* values)
{
    double checksum = 0;
    int count = 0;
    const auto categories = g41Objectives::ActiveCategories();
    const auto objectives = g41Objectives::ActiveObjectives();
    const auto issues = g42SafetyIssues::AllSafetyIssues();
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        for (qint32 i = 1; i <= 3; ++i, ++count)
            checksum += alternative->OutcomePercent(i);
        checksum += alternative->ExpectedScore();
        checksum += alternative->ExpectedSafetyScore();
        checksum += alternative->ExpectedLoss();
        checksum += alternative->ExpectedCost();
        checksum += alternative->EstimatedCost();
        checksum += alternative->EstimatedSize();
        count += 6;
        for (const auto& category : categories) {
            checksum += alternative->ExpectedCategoryScore(category->ItemKey());
            ++count;
        }
        for (const auto& objective : objectives) {
            // ActiveObjectives returns the whole tree, and categories have had their own score in
            // the loop above.
            if (objective->bCategory())
                continue;
            checksum += alternative->ExpectedWgtObjScore(objective->ItemKey());
            checksum += alternative->ExpectedRawObjScore(objective->ItemKey());
            count += 2;
        }
        for (const auto& issue : *issues) {
            if (!issue->bSafetyIssue())
                continue;
            checksum += alternative->ExpectedWgtSafetyScore(issue->ItemKey());
            checksum += alternative->ExpectedRawSafetyScore(issue->ItemKey());
            count += 2;
        }
    }
    *values = count;
    return checksum;
}

namespace {

// The phases as functions of their own, so that a profiler shows each one's cost.
using Outcomes = std::vector<std::shared_ptr<c53Outcome>>;

[[gnu::noinline]] void OpenPhase(const QString& path)
{
    u11Datafile::AttachDatafile(dao::Database::Open(path, dao::OpenMode::Exclusive));
}

// The returned pointers keep the outcomes alive, so the later phases work on these same objects.
[[gnu::noinline]] Outcomes AlternativesPhase()
{
    Outcomes outcomes;
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (qint32 i = 1; i <= 3; ++i)
            outcomes.push_back(alternative->Outcome(i));
    outcomes.push_back(g53Outcomes::GetWorstCaseOutcome());
    return outcomes;
}

// This and the next three phases discard the result: they are called for the loading that a first
// request causes.
[[gnu::noinline]] void RatingsPhase(const Outcomes& outcomes)
{
    for (const auto& outcome : outcomes)
        outcome->TotalScore();
}

[[gnu::noinline]] void BurnAreasPhase(const Outcomes& outcomes)
{
    for (const auto& outcome : outcomes)
        outcome->NVCLoss();
}

[[gnu::noinline]] void ItemImpactsPhase(const Outcomes& outcomes)
{
    for (const auto& outcome : outcomes)
        outcome->ItemImpact();
}

[[gnu::noinline]] void ResourceUsesPhase(const Outcomes& outcomes)
{
    for (const auto& outcome : outcomes)
        outcome->SRUseCost();
}

[[gnu::noinline]] double ComputationPhase(int* values)
{
    return ComputeEverything(values);
}

} // namespace

// Each phase is charged with whatever it is the first to load, so changing their order would move
// time from one to another. The release comes before the timer starts, the times are in
// nanoseconds, and the model stays loaded on return.
LoadPhases ColdLoad(const QString& path)
{
    LoadPhases phases;
    ReleaseModel();
    QElapsedTimer timer;
    timer.start();
    OpenPhase(path);
    phases.open = timer.nsecsElapsed();
    timer.restart();
    const Outcomes outcomes = AlternativesPhase();
    phases.alternatives = timer.nsecsElapsed();
    timer.restart();
    RatingsPhase(outcomes);
    phases.ratings = timer.nsecsElapsed();
    timer.restart();
    BurnAreasPhase(outcomes);
    phases.burnAreas = timer.nsecsElapsed();
    timer.restart();
    ItemImpactsPhase(outcomes);
    phases.itemImpacts = timer.nsecsElapsed();
    timer.restart();
    ResourceUsesPhase(outcomes);
    phases.resourceUses = timer.nsecsElapsed();
    timer.restart();
    // By now the phases above have asked for the outcomes' own figures, so what remains is mainly
    // the alternatives' expected values.
    phases.checksum = ComputationPhase(&phases.values);
    phases.computation = timer.nsecsElapsed();
    return phases;
}

// Meaningful only after ColdLoad with nothing released since. It does no timing itself; the caller
// measures it.
[[gnu::noinline]] double WarmComputation(int* values)
{
    return ComputeEverything(values);
}

// Drops the model's objects while their data file is still loaded, then closes the file.
void CloseModel()
{
    ReleaseModel();
    u11Datafile::CloseDatafile();
}

// Reads every cell of the model's tables without building any objects, as a lower mark for
// ColdLoad. The time returned, in nanoseconds, covers opening and closing the connection; the
// checksum makes sure each value is really fetched.
qint64 PlainRead(const QString& path, double* checksum, bool withOpenCheck)
{
    sqlite3* db = nullptr;
    QElapsedTimer timer;
    timer.start();
    // The connection the model reads through is set up as here (its flags and pragmas), so the
    // two compare on equal terms; the checks the data layer makes before it opens a file are
    // part of the model's cold load, and of the plain read only when asked for.
    dao::OpenConnection(path, dao::OpenMode::Exclusive, &db);
    qint64 cells = 0;
    double sum = 0;
    // Repeats the kind of checking done on opening: quick_check walks the file's structure and
    // stops at the first problem, and the second statement reads the schema.
    if (withOpenCheck) {
        for (const char* sql :
             {"PRAGMA quick_check(1)", "SELECT type, name, sql FROM sqlite_master"}) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW)
                sum += sqlite3_column_bytes(statement, 0);
            sqlite3_finalize(statement);
        }
    }
    for (const QString& table : ReadTables) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = (QStringLiteral("SELECT * FROM ") + table).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c, ++cells) {
                // Text counts by its length in bytes; asking for it as a double would add the cost
                // of parsing it as a number. A null cell adds 0 to the sum but still counts as a
                // cell.
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    sum += sqlite3_column_bytes(statement, c);
                else
                    sum += sqlite3_column_double(statement, c);
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    *checksum = sum + double(cells);
    return timer.nsecsElapsed();
}

// Takes the times by value because it sorts them. For an even count the median is the upper of the
// two middle values: 1, 2, 3, 4 gives 3. No times give a default Spread.
Spread SpreadOf(std::vector<qint64> times)
{
    Spread spread;
    if (times.empty())
        return spread;
    std::sort(times.begin(), times.end());
    spread.min = times.front();
    spread.median = times[times.size() / 2];
    spread.max = times.back();
    return spread;
}

// Median first, then the range, converted from nanoseconds: a median of 1234567 shows as 1.23 ms.
QString Milliseconds(const Spread& spread)
{
    return QStringLiteral("%1 ms (%2 .. %3)")
        .arg(spread.median / 1e6, 0, 'f', 2)
        .arg(spread.min / 1e6, 0, 'f', 2)
        .arg(spread.max / 1e6, 0, 'f', 2);
}

// Ratios of 4, 1.5 and 2 give "2.00 (1.50 .. 4.00)".
QString Ratios(std::vector<double> ratios)
{
    if (ratios.empty())
        return QStringLiteral("-");
    std::sort(ratios.begin(), ratios.end());
    return QStringLiteral("%1 (%2 .. %3)")
        .arg(ratios[ratios.size() / 2], 0, 'f', 2)
        .arg(ratios.front(), 0, 'f', 2)
        .arg(ratios.back(), 0, 'f', 2);
}

// Pairs the runs by position and ignores the surplus of the longer list. A base time of 0 gives
// the ratio 0 instead of a division by zero.
QString Ratios(const std::vector<qint64>& times, const std::vector<qint64>& base)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < times.size() && i < base.size(); ++i)
        ratios.push_back(base[i] > 0 ? double(times[i]) / double(base[i]) : 0.0);
    return Ratios(std::move(ratios));
}

// A high-water mark for the whole life of the process: it never falls, so it includes anything
// done earlier, such as Build in the same process.
double PeakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double ResidentMemoryMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the number of resident pages, so 512 pages of 4096 bytes come
    // to 2 MiB. Where the file cannot be read the result is 0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace maxanalysis
