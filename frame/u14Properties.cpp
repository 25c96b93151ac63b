#include "frame/u14Properties.h"

#include "frame/u11Datafile.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"

#include "platform/dao/DaoError.h"
#include "platform/text/SameText.h"

#include <QHash>

#include <array>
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
    // The keys asked for last, tried before any hashing (SameText): the computations ask for
    // the same few keys again and again.
    static constexpr int Recent = 4;
    std::array<std::pair<QString, std::optional<QString>>, Recent> recent;
    int nextRecent = 0;
};

Seen seenValues;

// The values seen while the table stood as it stands now: those seen before a change are
// forgotten.
QHash<QString, std::optional<QString>>& ValuesSeen(const dao::Recordset& rs)
{
    Seen& seen = seenValues;
    const dao::ChangeMark mark = rs.TableChangeMark();
    if (!(seen.mark == mark)) {
        seen.values.clear();
        seen.recent = {};
        seen.mark = mark;
    }
    return seen.values;
}

// The value a seek of the key found while the table stood as it stands now; nullptr when the
// key was not looked for since the last change.
const std::optional<QString>* Known(const dao::Recordset& rs, const QString& key)
{
    const auto& values = ValuesSeen(rs);
    Seen& seen = seenValues;
    for (const auto& [recentKey, value] : seen.recent)
        if (!recentKey.isNull() && SameText(recentKey, key))
            return &value;
    const auto it = values.constFind(key);
    if (it == values.cend())
        return nullptr;
    auto& slot = seen.recent[size_t(seen.nextRecent)];
    seen.nextRecent = (seen.nextRecent + 1) % Seen::Recent;
    slot = {key, *it};
    return &slot.second;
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

// Updates the pending add or edit. A failed one is cancelled: a pending edit would stay in the
// way of every later use of the table.
void Store(dao::Recordset& rs)
{
    try {
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
}

void AddRow(dao::Recordset& rs, const QString& key, const QString& value)
{
    rs.AddNew();
    rs.SetField(QStringLiteral("Property"), key);
    rs.SetField(ValueField, value);
    Store(rs);
}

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
    if (const auto* known = Known(rs, key))
        return *known;
    return SeekValue(rs, key);
}

QString Property_Get(const QString& key)
{
    return Property_Find(key).value_or(QString());
}

QString Property_GetDefault(const QString& key, const QString& defaultValue)
{
    dao::Recordset& rs = Properties();
    const auto* known = Known(rs, key);
    if (known && known->has_value())
        return **known;
    if (const std::optional<QString> stored = SeekValue(rs, key))
        return *stored;
    AddRow(rs, key, defaultValue);
    return defaultValue;
}

void Property_Set(const QString& key, const QString& value)
{
    // The edition rule stamps ProgramID inside the open, before the file counts as loaded.
    if (key != QLatin1String("ProgramID") && !u11Datafile::DatabaseLoaded()) {
        u91Trace::TraceError(QStringLiteral("Property_Set: No database loaded"));
        // The value is lost unless the caller knows: it reports the error where the user sees
        // it, as for any other write that failed.
        throw dao::DaoError(dao::err::ObjectClosed,
                            QStringLiteral("No data file is open: the setting ") + key +
                                QStringLiteral(" cannot be stored."));
    }
    dao::Recordset& rs = Properties();
    const auto* known = Known(rs, key);
    if (known && known->has_value() && **known == value)
        return;
    const std::optional<QString> stored = SeekValue(rs, key);
    if (!stored) {
        AddRow(rs, key, value);
        return;
    }
    if (*stored == value)
        return;
    rs.Edit();
    rs.SetField(ValueField, value);
    Store(rs);
}

} // namespace u14Properties
