#include "frame/u14Properties.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include "platform/dao/DaoError.h"

#include <QHash>
#include <optional>

namespace u14Properties {

namespace {

const QString ValueField = QStringLiteral("Value");

// What seeks of the table found, by the key as it was asked (the seek ignores letter case, so
// two spellings of a key are two entries for the same row); no value: no row. It holds for the
// change mark it was read under only.
struct Seen
{
    dao::ChangeMark mark;
    QHash<QString, std::optional<QString>> values;
};

Seen& SeenValues()
{
    static Seen seen;
    return seen;
}

// The values seen while the table stood as it stands now: those seen before a change are
// forgotten.
QHash<QString, std::optional<QString>>& ValuesSeen(const dao::Recordset& rs)
{
    Seen& seen = SeenValues();
    const dao::ChangeMark mark = rs.TableChangeMark();
    if (!(seen.mark == mark)) {
        seen.values.clear();
        seen.mark = mark;
    }
    return seen.values;
}

// The value a seek of the key found while the table stood as it stands now; nullptr when the
// key was not looked for since the last change.
const std::optional<QString>* Known(const dao::Recordset& rs, const QString& key)
{
    const auto& values = ValuesSeen(rs);
    const auto it = values.constFind(key);
    return it == values.cend() ? nullptr : &*it;
}

// Seeks the key: the stored value, none without a row. The recordset stays on the row.
std::optional<QString> SeekValue(dao::Recordset& rs, const QString& key)
{
    rs.Seek(QStringLiteral("="), key);
    std::optional<QString> value;
    if (!rs.NoMatch())
        value = u19RowData::FieldString(rs, ValueField);
    ValuesSeen(rs).insert(key, value);
    return value;
}

// The open Properties recordset; its absence is an error for the caller, as any use of a
// closed recordset is.
dao::Recordset& Properties()
{
    if (!u11Datafile::PropertiesRS)
        throw dao::DaoError(dao::err::General, QStringLiteral("The Properties table is not open."));
    return *u11Datafile::PropertiesRS;
}

} // namespace

QString Property_Get(const QString& key)
{
    dao::Recordset& rs = Properties();
    if (const auto* known = Known(rs, key))
        return known->value_or(QString());
    return SeekValue(rs, key).value_or(QString());
}

QString Property_GetDefault(const QString& key, const QString& defaultValue)
{
    dao::Recordset& rs = Properties();
    const auto* known = Known(rs, key);
    if (known && known->has_value())
        return **known;
    if (const std::optional<QString> stored = SeekValue(rs, key))
        return *stored;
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

void Property_Set(const QString& key, const QString& value)
{
    // The edition rule stamps ProgramID inside the open, before the file counts as loaded.
    if (key != QLatin1String("ProgramID") && !u11Datafile::DatabaseLoaded) {
        u91Trace::TraceError(QStringLiteral("Property_Set: No database loaded"));
        return;
    }
    dao::Recordset& rs = Properties();
    const auto* known = Known(rs, key);
    if (known && known->has_value() && **known == value)
        return;
    const std::optional<QString> stored = SeekValue(rs, key);
    if (!stored) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Property"), key);
        rs.SetField(ValueField, value);
    } else {
        if (*stored == value)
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
