#include "frame/u14Properties.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include "platform/dao/DaoError.h"

namespace u14Properties {

namespace {

const QString ValueField = QStringLiteral("Value");

// The open Properties recordset; its absence is an error for the caller, as any use of a
// closed recordset is.
dao::Recordset& Properties()
{
    dao::Recordset* properties = u11Datafile::PropertiesRS();
    if (!properties)
        throw dao::DaoError(dao::err::General, QStringLiteral("The Properties table is not open."));
    return *properties;
}

} // namespace

std::optional<QString> Property_Find(const QString& key)
{
    dao::Recordset& rs = Properties();
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch())
        return std::nullopt;
    return u19RowData::FieldString(rs, ValueField);
}

QString Property_Get(const QString& key)
{
    return Property_Find(key).value_or(QString());
}

QString Property_GetDefault(const QString& key, const QString& defaultValue)
{
    dao::Recordset& rs = Properties();
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch()) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Property"), key);
        rs.SetField(ValueField, defaultValue);
        try {
            rs.Update();
        } catch (...) {
            rs.CancelUpdate();
            throw;
        }
        return defaultValue;
    }
    return u19RowData::FieldString(rs, ValueField);
}

void Property_Set(const QString& key, const QString& value)
{
    // The edition rule stamps ProgramID inside the open, before the file counts as loaded.
    if (key != QLatin1String("ProgramID") && !u11Datafile::DatabaseLoaded()) {
        u91Trace::TraceError(QStringLiteral("Property_Set: No database loaded"));
        return;
    }
    dao::Recordset& rs = Properties();
    rs.Seek(QStringLiteral("="), key);
    if (rs.NoMatch()) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Property"), key);
        rs.SetField(ValueField, value);
    } else {
        if (u19RowData::FieldString(rs, ValueField) == value)
            return;
        rs.Edit();
        rs.SetField(ValueField, value);
    }
    try {
        rs.Update();
    } catch (...) {
        // A pending edit would stay in the way of every later use of the table.
        rs.CancelUpdate();
        throw;
    }
}

} // namespace u14Properties
