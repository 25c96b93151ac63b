#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace tovala {

// The prep data file (*.fcd) the import wizard has chosen, opened exclusively with its
// Properties table and the five data tables the import reads, each on its index "PrimaryKey".
// Opening brings an older file to the form the import reads; that format upgrade is the only
// change the import ever makes to a prep file. Everything else is read through the typed
// readers below, which give empty texts and zeros for rows the file lacks, and texts cut to
// what the prep file's fields hold (a file another program wrote may hold longer ones).
class PrepFile
{
public:
    // OpenFCDFile's results.
    static constexpr int Opened = 1;
    static constexpr int Refused = 3;

    // The largest zone key whose location codes (key x 100 + 1 to 99) fit a Long.
    static constexpr qint32 LargestZoneKey = 21474835;

    PrepFile();
    ~PrepFile();
    PrepFile(const PrepFile&) = delete;
    PrepFile& operator=(const PrepFile&) = delete;

    // OpenFCDFile: opens the file at path exclusively for writing and applies the version rule:
    // "4.01.01" and "4.00.00" as they stand, "3.92.00" relabelled "4.00.00", "3.00.00" given an
    // empty ManagementGoals table and the label "4.00.00" (each upgrade all or nothing). Opened
    // when ready; Refused after a message: an unknown or missing label, a file that is in use
    // or read-only, or one that is no prep file (no database, a table or index missing). A
    // refused file is closed again, unchanged.
    int OpenFCDFile(const QString& path);
    // DBPrep_Close: closes the recordsets and the file.
    void DBPrep_Close();
    bool IsOpen() const { return m_open; }
    QString Path() const { return m_path; }

    // A resource management area of the file: its key and name.
    struct Goal
    {
        qint32 key = 0;
        QString managementArea;
        QString explanation;
    };
    // Every area in key order.
    std::vector<Goal> ManagementGoals() const;
    // The area of the key; empty texts when the file has none of that key.
    Goal ReadGoal(qint32 key) const;

    // A representative location of a zone offered for import: "North-2" and its location code
    // (zone key x 100 + location).
    struct Location
    {
        QString name;
        qint32 code = 0;
    };
    // Every location 1 to RLCount of every zone in key order. A zone whose RLCount is empty or 0
    // has none; a zone whose count is outside 1 to 99, or whose key is too large for a location
    // code, is left out and described in refused, one line each.
    std::vector<Location> ZoneLocations(QStringList& refused) const;
    // The zone's Name; "" when the file has no zone of that key.
    QString ZoneName(qint32 zoneKey) const;
    // The name of a zone's location, "North-2", as the data file's zone names hold it: a zone
    // name the prep file's field holds whole is shortened to leave room for the number.
    static QString LocationName(const QString& zoneName, qint32 location);

    // One row of the suppression resource master list.
    struct Resource
    {
        QVariant sequence;
        QVariant category; // invalid when the file has no Category or it is empty
        QString longName;
        QString shortName;
        QString unitType;
        QString units;
        QVariant cost;
    };
    // The master list in index order.
    std::vector<Resource> MasterList() const;

    // TopSize and Cost of a zone's size class 1 to 9; zeros when the row is missing.
    std::array<float, 2> CostRow(qint32 zoneKey, qint32 sequence) const;
    // FIL1 to FIL6 of a location's resource 1 to 14; zeros when the row or a value is missing.
    std::array<float, 6> NVCRow(qint32 locationCode, qint32 resource) const;
    // The Value of a Properties key; "" when there is no such row.
    QString Property(const QString& key) const;

private:
    void OpenTables(bool withGoals);
    void Convert3to4();
    void Relabel(const QString& label);

    QString m_path;
    bool m_open = false;
    std::unique_ptr<dao::Database> m_db;
    std::unique_ptr<dao::Recordset> m_properties;
    std::unique_ptr<dao::Recordset> m_fmzList;
    std::unique_ptr<dao::Recordset> m_goals;
    std::unique_ptr<dao::Recordset> m_costs;
    std::unique_ptr<dao::Recordset> m_masterList;
    std::unique_ptr<dao::Recordset> m_nvc;
};

} // namespace tovala
