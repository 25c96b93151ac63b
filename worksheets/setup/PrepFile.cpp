/*
 * Opens a prep file, brings an older layout up to date and hands out its rows as plain structs.
 * OpenFCDFile checks the version label and the tables, then upgrades inside a transaction. The
 * readers may run only after it has returned Opened, because they dereference recordsets that are
 * null before that and after DBPrep_Close. They share one recordset per table and move its current
 * record although they are const, so a Seek in one disturbs a loop in progress on the same table.
 */
#include "worksheets/setup/PrepFile.h"

#include "frame/DataFileSchema.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/FieldValue.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Services.h"
#include "frame/PrepSchema.h"

#include <algorithm>
#include <exception>

namespace tovala {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString PrimaryKey = QStringLiteral("PrimaryKey");
const QString Value = QStringLiteral("Value");
const QString DataFormatID = QStringLiteral("DataFormatID");
const QString Properties = QStringLiteral("Properties");
const QString Goals = QStringLiteral("ManagementGoals");
const QString Zones = QStringLiteral("FMZList");
const QString ResourceList = QStringLiteral("SRMasterList");

const QString NotAPrepFile = QStringLiteral("The file does not appear to be a Tovala Vure file.") +
                             CrLf + QStringLiteral("It cannot be opened.");
const QString IncompatibleFormat =
    QStringLiteral("The file uses an incompatible format.  It cannot be opened.");
const QString FileInUse = QStringLiteral("The file is in use by another program.") + CrLf +
                          QStringLiteral("It cannot be opened.");
const QString FileReadOnly =
    QStringLiteral("The file is read-only.") + CrLf + QStringLiteral("It cannot be opened.");

// Seek works on the current index, so it is set right after opening. The same index gives the
// MoveFirst and MoveNext loops below their order.
std::unique_ptr<dao::Recordset> OpenIndexed(dao::Database& db, const QString& table)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenTable(table);
    rs->SetIndex(PrimaryKey);
    return rs;
}

// The definition of a field of a table the layout has.
const dao::FieldDef& FieldOf(const DataFileSchema::TableDef& table, const QString& name)
{
    // The field must exist in the table, as the search result is dereferenced as it comes. Letter
    // case is ignored.
    return *std::find_if(table.fields.begin(), table.fields.end(), [&](const dao::FieldDef& f) {
        return f.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// A text of the prep file as the prep file's field holds it: a file another program wrote may
// declare a name field of any size, or as a memo, and hold a name of any length.
QString PrepText(const dao::Recordset& rs, const QString& table, const QString& field)
{
    // The size comes from the program's own layout and not from what the file declares for the
    // field.
    return dao::fieldValue::FittedText(FieldOf(*PrepSchema::FindTable(table), field),
                                       u19RowData::FieldString(rs, field));
}

// Errors from Close are swallowed because this runs in the destructor and in OpenFCDFile's error
// path, where a second exception would end the program or replace the message for the first. The
// pointer is reset even then, and a null one is accepted, so closing twice does nothing.
void CloseQuietly(std::unique_ptr<dao::Recordset>& rs)
{
    if (!rs)
        return;
    try {
        rs->Close();
    } catch (const std::exception&) {
    }
    rs.reset();
}

// The message for a file the open refused: the file as the data layer found it.
QString OpenFailureText(const std::exception& error)
{
    // Only these two error numbers have a message of their own. The rest, including the table
    // faults that OpenFCDFile throws as NotADatabase, end as NotAPrepFile.
    if (const auto* dao = dynamic_cast<const dao::DaoError*>(&error)) {
        if (dao->Number() == dao::err::FileInUse)
            return FileInUse;
        if (dao->Number() == dao::err::ReadOnly)
            return FileReadOnly;
    }
    return NotAPrepFile;
}

} // namespace

PrepFile::PrepFile() = default;

PrepFile::~PrepFile()
{
    DBPrep_Close();
}

int PrepFile::OpenFCDFile(const QString& path)
{
    u91Trace::TraceStart(QStringLiteral("frm12Import.OpenFCDFile"));
    // The previous file is let go first; otherwise choosing the same file again would meet this
    // object's own exclusive hold on it.
    DBPrep_Close();
    m_path = path;
    try {
        m_db = dao::Database::Open(path, dao::OpenMode::Exclusive);
        m_properties = OpenIndexed(*m_db, Properties);
        m_properties->Seek(QStringLiteral("="), DataFormatID);
        // A file without the DataFormatID row yields an empty text here, which matches no known
        // version and is refused as incompatible.
        const QString version = u19RowData::FieldString(*m_properties, Value);
        const bool current =
            version == QLatin1String("4.01.01") || version == QLatin1String("4.00.00");
        const bool relabel = version == QLatin1String("3.92.00");
        const bool convert = version == QLatin1String("3.00.00");
        if (!current && !relabel && !convert) {
            DBPrep_Close();
            ui::MsgBox(IncompatibleFormat);
            return Refused;
        }
        // Every table is checked field by field before anything is written, so a file that is
        // refused after all keeps its label; a data file is refused as it stands.
        const QStringList faults = PrepSchema::PrepFileFaults(*m_db, !convert);
        // The throw joins the common failure path below, so a file with faults is closed and
        // reported like one that would not open.
        if (!faults.isEmpty())
            throw dao::DaoError(dao::err::NotADatabase, faults.join(QLatin1Char(' ')));
        OpenTables(!convert);
        if (relabel) {
            // If relabelling throws, the transaction goes out of scope uncommitted before the
            // catch closes the file, so the old label stays.
            dao::Transaction transaction(*m_db);
            Relabel(QStringLiteral("4.00.00"));
            transaction.Commit();
        } else if (convert) {
            // The new table and the new label belong in one transaction: a file that had the table
            // but still said "3.00.00" would be converted again at the next opening.
            dao::Transaction transaction(*m_db);
            Convert3to4();
            transaction.Commit();
            // Opened only now, because the table did not exist when OpenTables ran and left
            // m_goals null.
            m_goals = OpenIndexed(*m_db, Goals);
        }
    } catch (const std::exception& error) {
        // Closing comes before the message, so the file is not held while the box waits for the
        // user.
        DBPrep_Close();
        ui::MsgBox(OpenFailureText(error));
        u91Trace::TraceFinished(QStringLiteral("Unsuccesful OpenFCDFile ") + path);
        return Refused;
    }
    // Set last, so IsOpen does not report a file whose checks or upgrade are still under way.
    m_open = true;
    u91Trace::TraceFinished(QStringLiteral("OpenFCDFile ") + path);
    return Opened;
}

void PrepFile::OpenTables(bool withGoals)
{
    m_fmzList = OpenIndexed(*m_db, Zones);
    if (withGoals)
        m_goals = OpenIndexed(*m_db, Goals);
    m_costs = OpenIndexed(*m_db, QStringLiteral("SuppressionPerAcreCost"));
    m_masterList = OpenIndexed(*m_db, ResourceList);
    m_nvc = OpenIndexed(*m_db, QStringLiteral("NVCPerAcre"));
}

// A "3.00.00" file is the later layout without the table of management goals.
void PrepFile::Convert3to4()
{
    u91Trace::TraceLine(QStringLiteral("frmImport.Convert3to4"));
    // The table starts empty, so ManagementGoals returns an empty list for a converted file.
    DataFileSchema::CreateTable(*m_db, *PrepSchema::FindTable(Goals));
    Relabel(QStringLiteral("4.00.00"));
}

void PrepFile::Relabel(const QString& label)
{
    // Edit acts on the current record, so the row is sought again first. The new label is stored
    // by Update, not by SetField.
    m_properties->Seek(QStringLiteral("="), DataFormatID);
    m_properties->Edit();
    m_properties->SetField(Value, label);
    m_properties->Update();
}

// The recordsets go before the database they were opened from. Members that are null are skipped,
// so this may run at any time, even on a file that was opened only in part. m_path is kept, so
// Path still names the last file tried.
void PrepFile::DBPrep_Close()
{
    if (m_db)
        u91Trace::TraceLine(QStringLiteral("frmImport.DBPrep_Close"));
    for (std::unique_ptr<dao::Recordset>* rs :
         {&m_properties, &m_fmzList, &m_goals, &m_costs, &m_masterList, &m_nvc})
        CloseQuietly(*rs);
    if (m_db) {
        try {
            m_db->Close();
        } catch (const std::exception&) {
        }
        m_db.reset();
    }
    m_open = false;
}

// ManagementArea is cut to the layout's field size, while Explanation is passed on at full length.
std::vector<PrepFile::Goal> PrepFile::ManagementGoals() const
{
    std::vector<Goal> goals;
    if (m_goals->RecordCount() == 0)
        return goals;
    for (m_goals->MoveFirst(); !m_goals->IsEOF(); m_goals->MoveNext())
        goals.push_back({u19RowData::FieldLong(*m_goals, QStringLiteral("Key")),
                         PrepText(*m_goals, Goals, QStringLiteral("ManagementArea")),
                         u19RowData::FieldString(*m_goals, QStringLiteral("Explanation"))});
    return goals;
}

// The key is returned as it was asked for, found or not, so it does not prove that the area
// exists.
PrepFile::Goal PrepFile::ReadGoal(qint32 key) const
{
    m_goals->Seek(QStringLiteral("="), key);
    return {key, PrepText(*m_goals, Goals, QStringLiteral("ManagementArea")),
            u19RowData::FieldString(*m_goals, QStringLiteral("Explanation"))};
}

std::vector<PrepFile::Location> PrepFile::ZoneLocations(QStringList& refused) const
{
    std::vector<Location> locations;
    if (m_fmzList->RecordCount() == 0)
        return locations;
    for (m_fmzList->MoveFirst(); !m_fmzList->IsEOF(); m_fmzList->MoveNext()) {
        const qint32 key = u19RowData::FieldLong(*m_fmzList, QStringLiteral("Key"));
        const QString name = PrepText(*m_fmzList, Zones, QStringLiteral("Name"));
        const qint32 count = u19RowData::FieldLong(*m_fmzList, QStringLiteral("RLCount"));
        // An empty count reads as 0 and is skipped silently; a negative one goes on to the range
        // check and is reported.
        if (count == 0)
            continue;
        // A location code leaves two digits for the location. With 101 locations, zone 7 would
        // reach 7 * 100 + 101 = 801, the code of zone 8's first location.
        if (count < 1 || count > 99) {
            refused << QStringLiteral("The FMZ %1 has %2 representative locations; an FMZ has 1 "
                                      "to 99.")
                           .arg(name)
                           .arg(count);
            continue;
        }
        // 21474835 * 100 + 99 = 2147483599 still fits a qint32, while the next key could give
        // 2147483699, above the limit of 2147483647. Checking before the multiplication below
        // keeps it from overflowing.
        if (key < 1 || key > LargestZoneKey) {
            refused << QStringLiteral("The key %1 of the FMZ %2 is too large for a location code.")
                           .arg(key)
                           .arg(name);
            continue;
        }
        // Zone 7 named North with a count of 2 gives North-1 with code 701 and North-2 with code
        // 702.
        for (qint32 i = 1; i <= count; ++i)
            locations.push_back({LocationName(name, i), key * 100 + i});
    }
    return locations;
}

QString PrepFile::ZoneName(qint32 zoneKey) const
{
    m_fmzList->Seek(QStringLiteral("="), zoneKey);
    return PrepText(*m_fmzList, Zones, QStringLiteral("Name"));
}

QString PrepFile::LocationName(const QString& zoneName, qint32 location)
{
    const QString number = QStringLiteral("-") + QString::number(location);
    // The limit is that of the data file's layout, since the name is stored there. If the field
    // held 20 characters, "-12" would take 3 and leave 17 for the zone name. Only the zone name is
    // shortened, so the locations of one zone keep different names.
    dao::FieldDef room = FieldOf(*DataFileSchema::FindCurrentTable(Zones), QStringLiteral("Name"));
    room.size = dao::fieldValue::TextSize(room) - int(number.size());
    return dao::fieldValue::FittedText(room, zoneName) + number;
}

std::vector<PrepFile::Resource> PrepFile::MasterList() const
{
    std::vector<Resource> resources;
    if (m_masterList->RecordCount() == 0)
        return resources;
    // The column is optional, so its presence is checked once before the loop and Field is not
    // asked for a name the table lacks.
    const bool hasCategory =
        m_masterList->FieldNames().contains(QStringLiteral("Category"), Qt::CaseInsensitive);
    for (m_masterList->MoveFirst(); !m_masterList->IsEOF(); m_masterList->MoveNext()) {
        Resource r;
        r.sequence = m_masterList->Field(QStringLiteral("Sequence"));
        if (hasCategory)
            r.category = m_masterList->Field(QStringLiteral("Category"));
        // A null or empty value becomes an invalid QVariant, the one form that ImportSRMasterList
        // tests for before it sets ParentKey.
        if (r.category.isValid() && r.category.toString().isEmpty())
            r.category = QVariant();
        r.longName = PrepText(*m_masterList, ResourceList, QStringLiteral("LongName"));
        r.shortName = PrepText(*m_masterList, ResourceList, QStringLiteral("ShortName"));
        r.unitType = PrepText(*m_masterList, ResourceList, QStringLiteral("UnitType"));
        r.units = PrepText(*m_masterList, ResourceList, QStringLiteral("Units"));
        r.cost = m_masterList->Field(QStringLiteral("Cost"));
        resources.push_back(r);
    }
    return resources;
}

std::array<float, 2> PrepFile::CostRow(qint32 zoneKey, qint32 sequence) const
{
    m_costs->Seek(QStringLiteral("="), {zoneKey, sequence});
    return {u19RowData::FieldSingle(*m_costs, QStringLiteral("TopSize")),
            u19RowData::FieldSingle(*m_costs, QStringLiteral("Cost"))};
}

// Takes the full location code, such as 702, whereas CostRow takes the zone key, 7: costs are kept
// per zone, these values per location.
std::array<float, 6> PrepFile::NVCRow(qint32 locationCode, qint32 resource) const
{
    // The same names row after row, so that the recordset finds each field at once.
    static const std::array<QString, 6> levels{QStringLiteral("FIL1"), QStringLiteral("FIL2"),
                                               QStringLiteral("FIL3"), QStringLiteral("FIL4"),
                                               QStringLiteral("FIL5"), QStringLiteral("FIL6")};
    m_nvc->Seek(QStringLiteral("="), {locationCode, resource});
    std::array<float, 6> values{};
    for (size_t level = 0; level < levels.size(); ++level)
        values[level] = u19RowData::FieldSingle(*m_nvc, levels[level]);
    return values;
}

// Moves m_properties, so each user of that recordset has to seek its own row first.
QString PrepFile::Property(const QString& key) const
{
    m_properties->Seek(QStringLiteral("="), key);
    return PrepText(*m_properties, Properties, Value);
}

} // namespace tovala
