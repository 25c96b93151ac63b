// Imports a prep file of the largest realistic size (30 zones with 99 representative locations
// among them, 40 resource types, 20 resource management areas) into a new data file, as the
// import wizard does, and compares the time with a plain SQLite copy of the same rows. Then the
// same into the analysis of the largest realistic size (bench/common) and into its copies with
// twice and four times as many alternatives, objectives, zones and items, beside the adding of
// one zone, one alternative and one outcome with its burn-area rows in each: for each the time,
// the rows it adds and the time a row, whose growth from the analysis to its copies tells
// whether the cost grows faster than what is added. Prints the figures with their spread;
// asserts nothing about time.
//
// Arguments: the number of runs (5), then the largest copy (4).

#include "bench/common/BenchMain.h"
#include "bench/common/MaxAnalysis.h"
#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "model/ModelReleases.h"
#include "model/c33FMZ.h"
#include "model/g33FMZs.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/ScopedFakeServices.h"
#include "frame/PrepSchema.h"
#include "worksheets/setup/PrepFile.h"
#include "worksheets/setup/PrepImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Zones = 30;
constexpr int Locations = 99;
constexpr int ResourceTypes = 40;
constexpr int Areas = 20;

// The number of locations of zone z (0-based): 99 spread over 30 zones.
int LocationsOf(int z)
{
    return Locations / Zones + (z < Locations % Zones ? 1 : 0);
}

void BuildPrepFile(const QString& path)
{
    PrepSchema::WriteFcdTemplate(path);
    auto db = dao::Database::Open(path);
    dao::Transaction transaction(*db);
    auto exec = [&](const char* sql, const QVariantList& params) {
        db->Execute(QString::fromLatin1(sql), params);
    };
    exec("INSERT INTO Properties (Property, Value) VALUES ('UnitName', ?1)",
         {QStringLiteral("Bench Unit '24")});
    exec("INSERT INTO Properties (Property, Value) VALUES ('SRDataSource', ?1)",
         {QStringLiteral("Regional cost guide")});
    for (int a = 1; a <= Areas; ++a)
        exec("INSERT INTO ManagementGoals (ManagementArea, Explanation) VALUES (?1, ?2)",
             {QStringLiteral("Area %1").arg(a),
              QStringLiteral("Protect the values of area %1.\r\nKeep the roads open.").arg(a)});
    for (int r = 1; r <= ResourceTypes; ++r)
        exec("INSERT INTO SRMasterList (Sequence, LongName, ShortName, UnitType, Units, Cost) "
             "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
             {r, QStringLiteral("Resource type %1").arg(r), QStringLiteral("R%1").arg(r),
              r % 4 == 0 ? QStringLiteral("item") : QStringLiteral("time"), QStringLiteral("shift"),
              100.0 * r});
    for (int z = 0; z < Zones; ++z) {
        const int key = z + 1;
        exec("INSERT INTO FMZList (Key, Name, RLCount) VALUES (?1, ?2, ?3)",
             {key, QStringLiteral("Zone %1").arg(key), LocationsOf(z)});
        for (int c = 1; c <= 9; ++c)
            exec("INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, TopSize, Cost) VALUES "
                 "(?1, ?2, ?3, ?4)",
                 {key, c, 10.0 * c * c, 1000.0 / c});
        for (int l = 1; l <= LocationsOf(z); ++l)
            for (int r = 1; r <= 14; ++r)
                exec(
                    "INSERT INTO NVCPerAcre (FMZRLKey, ResourceNumber, FIL1, FIL2, FIL3, FIL4, "
                    "FIL5, FIL6) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                    {key * 100 + l, r, -1.0 * r, -2.0 * r, -3.0 * r, -4.0 * r, -5.0 * r, -6.0 * r});
    }
    transaction.Commit();
    db->Close();
}

// The import as the wizard runs it: open the prep file, then one run with every area and
// every location, the master list included.
qint64 TimedImport(const QString& dataFile, const QString& prepPath)
{
    QString path = dataFile;
    if (!u11Datafile::OpenDatafile(path))
        return -1;
    model::ReleaseEverything();
    QElapsedTimer timer;
    timer.start();
    tovala::PrepFile prep;
    if (prep.OpenFCDFile(prepPath) != tovala::PrepFile::Opened)
        return -1;
    tovala::ImportChoice choice;
    choice.fileName = QStringLiteral("BENCH.FCD");
    choice.masterList = tovala::PrepImport::MasterListDue();
    choice.goals = prep.ManagementGoals();
    QStringList refused;
    choice.locations = prep.ZoneLocations(refused);
    tovala::PrepImport::Run(prep, choice);
    prep.DBPrep_Close();
    const qint64 ns = timer.nsecsElapsed();
    u11Datafile::CloseDatafile();
    return ns;
}

void Exec(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The same rows read from the prep file and written into the data file with plain SQLite, on
// a connection set up as the data layer's own: one statement per table, all in one
// transaction; the master list only where the import brings it.
qint64 TimedPlainCopy(const QString& dataFile, const QString& prepPath, bool masterList = true)
{
    sqlite3* db = nullptr;
    if (dao::OpenConnection(dataFile, dao::OpenMode::Exclusive, &db) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    QElapsedTimer timer;
    timer.start();
    const QByteArray attach = "ATTACH DATABASE '" + QFile::encodeName(prepPath) + "' AS prep";
    Exec(db, attach.constData());
    Exec(db, "BEGIN IMMEDIATE");
    if (masterList) {
        Exec(db, "DELETE FROM SRTypes");
        Exec(db, "INSERT INTO SRTypes (ChildIndex, ParentKey, LongName, ShortName, UnitType, "
                 "UnitName, UnitCost) SELECT Sequence, Category, LongName, ShortName, UnitType, "
                 "Units, Cost FROM prep.SRMasterList ORDER BY Key");
    }
    Exec(db, "INSERT INTO Items (ItemKey, ItemName, Heading, Body, ParentKey, ChildIndex) SELECT "
             "(SELECT MAX(ItemKey) FROM Items) + Key, '', ManagementArea, Explanation, 21, Key "
             "FROM prep.ManagementGoals");
    Exec(db, "CREATE TEMP TABLE locations AS SELECT z.Key AS zone, z.Key * 100 + n.value AS code, "
             "z.Name || '-' || n.value AS name FROM prep.FMZList z JOIN (WITH RECURSIVE c(value) "
             "AS (SELECT 1 UNION ALL SELECT value + 1 FROM c WHERE value < 99) SELECT value FROM "
             "c) n ON n.value <= z.RLCount");
    Exec(db, "INSERT INTO FMZList (FMZCode, Name) SELECT '', name FROM locations ORDER BY code");
    Exec(db, "INSERT INTO OutcomeFMZs (OutcomeKey, FMZKey, Portion, FIL4Portion) SELECT "
             "o.ItemKey, f.Key, 50, 5 FROM Outcomes o, FMZList f JOIN locations l ON l.name = "
             "f.Name");
    Exec(db, "INSERT INTO SuppressionPerAcreCost (FMZKey, Sequence, TopSize, Cost) SELECT f.Key, "
             "c.Sequence, c.TopSize, c.Cost FROM FMZList f JOIN locations l ON l.name = f.Name "
             "JOIN prep.SuppressionPerAcreCost c ON c.FMZKey = l.zone");
    Exec(db, "INSERT INTO NVCPerAcre (FMZKey, ResourceNumber, Fil1, Fil2, Fil3, Fil4, Fil5, Fil6) "
             "SELECT f.Key, v.ResourceNumber, v.FIL1, v.FIL2, v.FIL3, v.FIL4, v.FIL5, v.FIL6 FROM "
             "FMZList f JOIN locations l ON l.name = f.Name JOIN prep.NVCPerAcre v ON v.FMZRLKey = "
             "l.code");
    Exec(db, "INSERT OR REPLACE INTO Properties (Property, Value) VALUES ('ImportFCD', "
             "'BENCH.FCD')");
    Exec(db, "COMMIT");
    const qint64 ns = timer.nsecsElapsed();
    sqlite3_close(db);
    return ns;
}

int Count(const QString& dataFile, const char* sql)
{
    auto db = dao::Database::Open(dataFile, dao::OpenMode::ReadOnly);
    auto rs = db->OpenRecordset(QString::fromLatin1(sql));
    const int n = rs->Field(rs->FieldNames().value(0)).toInt();
    rs->Close();
    db->Close();
    return n;
}

// The rows of the tables that adding zones, alternatives and outcomes and the import write to.
qint64 RowsOfAnalysis(dao::Database& db)
{
    qint64 rows = 0;
    for (const char* table :
         {"Items", "Outcomes", "OutcomeFMZs", "FMZList", "NVCPerAcre", "SuppressionPerAcreCost",
          "Scores", "ItemImpacts", "SRUses", "SRTypes"}) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM ") +
                                       QString::fromLatin1(table),
                                   {}, dao::RecordsetType::Snapshot);
        rows += rs->Field(QStringLiteral("n")).toLongLong();
        rs->Close();
    }
    return rows;
}

qint64 RowsOfAnalysis(const QString& dataFile)
{
    auto db = dao::Database::Open(dataFile, dao::OpenMode::ReadOnly);
    const qint64 rows = RowsOfAnalysis(*db);
    db->Close();
    return rows;
}

// One kind of change timed in the filled analysis and its copies: by copy (1, 2, 4), the times
// of the runs and the rows one run adds.
struct Timings
{
    std::map<int, std::vector<qint64>> times;
    std::map<int, qint64> rows;
};

// The times with their spread, and the time a row added.
void PrintTimings(const char* what, const Timings& timings)
{
    for (const auto& [times, runs] : timings.times) {
        const maxanalysis::Spread spread = maxanalysis::SpreadOf(runs);
        const qint64 rows = std::max<qint64>(1, timings.rows.at(times));
        std::printf("  x%d %-34s %s, %lld rows, %.2f us a row\n", times, what,
                    qPrintable(maxanalysis::Milliseconds(spread)), static_cast<long long>(rows),
                    double(spread.median) / 1e3 / double(rows));
    }
    const auto perRow = [&](int times) {
        return double(maxanalysis::SpreadOf(timings.times.at(times)).median) /
               double(std::max<qint64>(1, timings.rows.at(times)));
    };
    if (timings.times.size() < 2)
        return;
    std::printf("  growth of the time a row (1: linear in the rows added):");
    for (const auto& [times, runs] : timings.times)
        if (times > 1)
            std::printf(" x%d/x1 %.2f", times, perRow(times) / perRow(1));
    std::printf("\n");
}

// The adds of one zone, one alternative and one outcome with its burn-area rows into the
// analysis in the file, each a run times, as the worksheets make them (the lists they show
// loaded before).
void TimeAdds(const QString& dataFile, int times, int runs, Timings& zone, Timings& alternative,
              Timings& outcome)
{
    QString path = dataFile;
    if (!u11Datafile::OpenDatafile(path))
        return;
    model::ReleaseEverything();
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        g33FMZs::GetFMZs();
        g51Alternatives::GetAlternatives();
        dao::Database& db = *u11Datafile::DatafileDB();
        const qint64 before = RowsOfAnalysis(db);
        timer.start();
        g33FMZs::NewFMZ(QString(), QStringLiteral("Bench zone %1").arg(run));
        zone.times[times].push_back(timer.nsecsElapsed());
        g33FMZs::ReleaseFMZs();
        g33FMZs::GetFMZs();
        const qint64 afterZone = RowsOfAnalysis(db);
        timer.restart();
        g51Alternatives::NewAlternative(QStringLiteral("Bench %1").arg(run));
        alternative.times[times].push_back(timer.nsecsElapsed());
        const qint64 afterAlternative = RowsOfAnalysis(db);
        // An outcome of no alternative, so that the alternatives' own stay as they are.
        timer.restart();
        {
            dao::Transaction change(db);
            g53Outcomes::AddOutcomeBurnAreas(g53Outcomes::NewOutcomeRecord(999999, run + 1));
            change.Commit();
        }
        outcome.times[times].push_back(timer.nsecsElapsed());
        const qint64 afterOutcome = RowsOfAnalysis(db);
        zone.rows[times] = afterZone - before;
        alternative.rows[times] = afterAlternative - afterZone;
        outcome.rows[times] = afterOutcome - afterAlternative;
    }
    model::ReleaseEverything();
    u11Datafile::CloseDatafile();
}

// Opens the data file once and closes it, so that it is as File Open leaves it (in the current
// format); false, said on the error output, when it does not open.
bool OpenedOnce(const QString& dataFile)
{
    QString path = dataFile;
    if (!u11Datafile::OpenDatafile(path)) {
        std::fprintf(stderr, "bench_import: %s cannot be opened\n", qPrintable(dataFile));
        return false;
    }
    u11Datafile::CloseDatafile();
    return true;
}

// A copy of the closed data file at from in place of whatever stood at to.
void CopyAfresh(const QString& from, const QString& to)
{
    QFile::remove(to);
    dao::Database::CopyClosedFile(from, to);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The number of timed runs, the best of which is shown: the first argument, else 5.
    const int runs = benchmain::Runs(argc, argv, 5);
    QTemporaryDir folder;
    ProgramFolder::SetPath(folder.path());
    u11Datafile::SetProgramEdition(Edition::Standard);
    ui::ScopedFakeServices services;
    QDir(folder.path()).mkpath(QStringLiteral("Costs"));

    // A new data file, opened once so that it is in the current format.
    const QString templatePath = folder.filePath(QStringLiteral("TVL.new"));
    TemplateSchema::WriteTemplate(templatePath);
    const QString fresh = folder.filePath(QStringLiteral("Fresh.tvl"));
    QFile::copy(templatePath, fresh);
    QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
    if (!OpenedOnce(fresh))
        return 1;
    const QString prepPath = folder.filePath(QStringLiteral("Costs/BENCH.FCD"));
    BuildPrepFile(prepPath);

    qint64 importBest = -1;
    qint64 plainBest = -1;
    int zones = 0;
    int nvcRows = 0;
    for (int run = 0; run < runs; ++run) {
        const QString imported = folder.filePath(QStringLiteral("Imported.tvl"));
        const QString plain = folder.filePath(QStringLiteral("Plain.tvl"));
        CopyAfresh(fresh, imported);
        CopyAfresh(fresh, plain);
        const qint64 importNs = TimedImport(imported, prepPath);
        const qint64 plainNs = TimedPlainCopy(plain, prepPath);
        if (importNs < 0 || plainNs < 0) {
            std::fprintf(stderr, "bench_import: a run failed\n");
            return 1;
        }
        importBest = importBest < 0 ? importNs : std::min(importBest, importNs);
        plainBest = plainBest < 0 ? plainNs : std::min(plainBest, plainNs);
        zones = Count(imported, "SELECT COUNT(*) FROM FMZList");
        nvcRows = Count(imported, "SELECT COUNT(*) FROM NVCPerAcre WHERE FMZKey <> 0");
        if (zones != Count(plain, "SELECT COUNT(*) FROM FMZList") ||
            nvcRows != Count(plain, "SELECT COUNT(*) FROM NVCPerAcre WHERE FMZKey <> 0")) {
            std::fprintf(stderr, "bench_import: the two copies differ\n");
            return 1;
        }
    }
    std::printf("Prep file: %d zones with %d locations, %d resource types, %d areas\n", Zones,
                Locations, ResourceTypes, Areas);
    std::printf("Imported: %d zones, %d net value change rows\n", zones, nvcRows);
    std::printf("Import through the data layer:   %10.2f ms (best of %d)\n", importBest / 1e6,
                runs);
    std::printf("Plain SQLite copy of the rows:   %10.2f ms\n", plainBest / 1e6);
    std::printf("Ratio import / plain copy:       %10.1f\n",
                plainBest > 0 ? double(importBest) / double(plainBest) : 0.0);

    // Into the filled analysis and its copies.
    const int largest = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 4;
    Timings zone, alternative, outcome, import, plain;
    std::vector<double> ratios;
    std::printf("Into the analysis of the largest size (x1: %s) and its copies; median of %d "
                "runs, the smallest and the largest in brackets:\n",
                qPrintable(maxanalysis::Describe()), runs);
    for (int times = 1; times <= largest; times *= 2) {
        const QString filled = folder.filePath(QStringLiteral("Filled-x%1.tvl").arg(times));
        maxanalysis::Build(filled, times);
        if (!OpenedOnce(filled))
            return 1;
        const QString adds = folder.filePath(QStringLiteral("Adds.tvl"));
        CopyAfresh(filled, adds);
        TimeAdds(adds, times, runs, zone, alternative, outcome);
        for (int run = 0; run < runs; ++run) {
            const QString imported = folder.filePath(QStringLiteral("Imported.tvl"));
            const QString copied = folder.filePath(QStringLiteral("Plain.tvl"));
            CopyAfresh(filled, imported);
            CopyAfresh(filled, copied);
            const qint64 before = RowsOfAnalysis(imported);
            const qint64 importNs = TimedImport(imported, prepPath);
            const qint64 plainNs = TimedPlainCopy(copied, prepPath, false);
            if (importNs < 0 || plainNs < 0) {
                std::fprintf(stderr, "bench_import: a run into the filled analysis failed\n");
                return 1;
            }
            import.times[times].push_back(importNs);
            plain.times[times].push_back(plainNs);
            import.rows[times] = RowsOfAnalysis(imported) - before;
            plain.rows[times] = RowsOfAnalysis(copied) - before;
            if (import.rows[times] != plain.rows[times]) {
                std::fprintf(stderr, "bench_import: the import and the plain copy differ\n");
                return 1;
            }
            if (times == 1)
                ratios.push_back(double(importNs) / double(std::max<qint64>(1, plainNs)));
        }
    }
    PrintTimings("add one zone:", zone);
    PrintTimings("add one alternative:", alternative);
    PrintTimings("add one outcome with its burn areas:", outcome);
    PrintTimings("import of the prep file:", import);
    PrintTimings("plain SQLite copy of the same rows:", plain);
    std::printf("Ratio import / plain copy into the analysis (x1), run by run: %s\n",
                qPrintable(maxanalysis::Ratios(ratios)));
    return 0;
}
