#include "platform/dao/JetDatabase.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/DatabaseImpl.h"
#include "platform/dao/FieldValue.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SqlStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <glib.h> // before mdbtools.h, which includes it inside extern "C"
#include <mdbtools.h>
#include <algorithm>
#include <vector>

namespace dao {

namespace {

// Memo values longer than this are cut by mdbtools; the outside databases hold short texts.
constexpr size_t kBindSize = 256 * 1024;

struct MdbCloser
{
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct TableDefFree
{
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

bool TypeOfColumn(const MdbColumn* col, bool jet3, FieldDef* f)
{
    switch (col->col_type) {
    case MDB_BOOL:
        f->type = FieldType::Boolean;
        return true;
    case MDB_BYTE:
        f->type = FieldType::Byte;
        return true;
    case MDB_INT:
        f->type = FieldType::Integer;
        return true;
    case MDB_LONGINT:
        f->type = FieldType::Long;
        return true;
    case MDB_MONEY:
        f->type = FieldType::Currency;
        return true;
    case MDB_FLOAT:
        f->type = FieldType::Single;
        return true;
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        f->type = FieldType::Double;
        return true;
    case MDB_DATETIME:
        f->type = FieldType::Date;
        return true;
    case MDB_TEXT:
        f->type = FieldType::Text;
        // Jet 4 gives the size of a text field in bytes of UCS-2.
        f->size = std::max(1, jet3 ? col->col_size : col->col_size / 2);
        return true;
    case MDB_REPID:
        f->type = FieldType::Text;
        f->size = 38;
        return true;
    case MDB_MEMO:
        f->type = FieldType::Memo;
        return true;
    default: // OLE, binary and complex fields: present, but read as null
        f->type = FieldType::Memo;
        return false;
    }
}

// The stored form of one column of the row just fetched. Numbers whose text mdbtools would
// round (Single, Double) and dates (which it formats wrongly before 1900) come from the raw
// row bytes.
QVariant ColumnValue(MdbHandle* mdb, const MdbColumn* col, const std::vector<char>& buf, int len)
{
    const QByteArray text = QByteArray(buf.data(), std::max(0, len));
    if (col->col_type == MDB_BOOL)
        return QVariant(qint64(text.trimmed() == "0" || text.isEmpty() ? 0 : -1));
    if (len <= 0)
        return QVariant();
    switch (col->col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return QVariant(text.trimmed().toLongLong());
    case MDB_MONEY:
        return QVariant(std::nearbyint(QLocale::c().toDouble(QString::fromLatin1(text)) * 1e4) /
                        1e4);
    case MDB_NUMERIC:
        return QVariant(QLocale::c().toDouble(QString::fromLatin1(text)));
    case MDB_FLOAT:
        return QVariant(double(mdb_pg_get_single(mdb, col->cur_value_start)));
    case MDB_DOUBLE:
        return QVariant(mdb_pg_get_double(mdb, col->cur_value_start));
    case MDB_DATETIME: {
        const double serial = mdb_pg_get_double(mdb, col->cur_value_start);
        return QVariant(fieldValue::DateToText(
            fieldValue::FromStorage(FieldType::Date, QVariant(serial)).toDateTime()));
    }
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return QVariant(QString::fromUtf8(text));
    default:
        return QVariant();
    }
}

void LoadTable(MdbHandle* mdb, MdbCatalogEntry* entry, Database& data, sqlite3* db)
{
    std::unique_ptr<MdbTableDef, TableDefFree> table(mdb_read_table(entry));
    if (!table)
        return;
    const QString name = QString::fromUtf8(table->name);
    if (!IsValidName(name))
        return;
    mdb_read_columns(table.get());
    mdb_read_indices(table.get());
    const bool jet3 = mdb->f->jet_version == MDB_VER_JET3;
    std::vector<FieldDef> fields;
    std::vector<int> columns; // mdbtools column of each field
    std::vector<bool> readable;
    for (unsigned c = 0; c < table->num_cols; ++c) {
        const auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        FieldDef f;
        f.name = QString::fromUtf8(col->name);
        if (!IsValidName(f.name))
            continue;
        readable.push_back(TypeOfColumn(col, jet3, &f));
        fields.push_back(f);
        columns.push_back(int(c));
    }
    if (fields.empty())
        return;
    data.CreateTable(name, fields);

    std::vector<std::vector<char>> buffers(fields.size(), std::vector<char>(kBindSize + 1));
    std::vector<int> lengths(fields.size());
    QStringList cols, marks;
    for (size_t i = 0; i < fields.size(); ++i) {
        mdb_bind_column(table.get(), columns[i] + 1, buffers[i].data(), &lengths[i]);
        cols << QuoteName(fields[i].name);
        marks << "?" + QString::number(i + 1);
    }
    SqlStatement insert(db, "INSERT INTO " + QuoteName(name) + " (" + cols.join(", ") +
                                ") VALUES (" + marks.join(", ") + ")");
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        insert.Reset();
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto* col =
                static_cast<MdbColumn*>(g_ptr_array_index(table->columns, columns[i]));
            insert.Bind(int(i) + 1,
                        readable[i] ? ColumnValue(mdb, col, buffers[i], lengths[i]) : QVariant());
        }
        insert.Run();
    }

    for (unsigned x = 0; x < table->num_idxs; ++x) {
        const auto* ix = static_cast<MdbIndex*>(g_ptr_array_index(table->indices, x));
        if (ix->index_type == 2 || ix->num_keys == 0) // the far side of a relationship
            continue;
        IndexDef def;
        def.name = QString::fromUtf8(ix->name);
        def.primary = ix->index_type == 1;
        def.unique = def.primary || (ix->flags & MDB_IDX_UNIQUE);
        bool usable = IsValidName(def.name);
        for (unsigned k = 0; k < ix->num_keys && usable; ++k) {
            const int colNum = ix->key_col_num[k] - 1;
            const auto it = std::find(columns.begin(), columns.end(), colNum);
            if (it == columns.end())
                usable = false;
            else
                def.fields << fields[it - columns.begin()].name;
        }
        if (!usable)
            continue;
        try {
            data.CreateIndex(name, def);
        } catch (const DaoError&) {
            // Keys that Jet held apart but that differ only in letter case here: keep the
            // order of the index without its uniqueness.
            def.primary = def.unique = false;
            data.CreateIndex(name, def);
        }
    }
}

} // namespace

std::unique_ptr<JetDatabase> JetDatabase::Open(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    const QByteArray name = QFile::encodeName(path);
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(name.constData(), MDB_NOFLAGS));
    if (!mdb)
        throw DaoError(err::NotADatabase, "Unrecognized database format '" + path + "'.");
    mdb_set_bind_size(mdb.get(), kBindSize);
    mdb_set_boolean_fmt_numbers(mdb.get());
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw DaoError(err::NotADatabase, "Unrecognized database format '" + path + "'.");

    std::unique_ptr<JetDatabase> result(new JetDatabase);
    result->m_path = path;
    result->m_data = Database::CreateInMemory();
    Database& data = *result->m_data;
    data.d->columnChecks = false;
    {
        Transaction load(data);
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
                LoadTable(mdb.get(), entry, data, data.Handle());
        }
        load.Commit();
    }
    data.d->mode = OpenMode::ReadOnly;
    return result;
}

bool JetDatabase::IsJetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(20);
    // Page 0 starts with the bytes 00 01 00 00 and the engine's name, closed by a zero byte.
    return head.size() == 20 && head.startsWith(QByteArray("\0\1\0\0", 4)) &&
           (head.mid(4) == QByteArray("Standard Jet DB\0", 16) ||
            head.mid(4) == QByteArray("Standard ACE DB\0", 16));
}

JetDatabase::~JetDatabase() = default;

QString JetDatabase::Name() const
{
    return m_path;
}

static Database& Loaded(const std::unique_ptr<Database>& data)
{
    if (!data || !data->IsOpen())
        throw DaoError(err::ObjectClosed, "Object invalid or no longer set.");
    return *data;
}

QStringList JetDatabase::TableNames() const
{
    return Loaded(m_data).TableNames();
}

bool JetDatabase::TableExists(const QString& table) const
{
    return Loaded(m_data).TableExists(table);
}

std::vector<FieldDef> JetDatabase::Fields(const QString& table) const
{
    return Loaded(m_data).Fields(table);
}

std::vector<IndexDef> JetDatabase::Indexes(const QString& table) const
{
    return Loaded(m_data).Indexes(table);
}

std::unique_ptr<Recordset> JetDatabase::OpenTable(const QString& table)
{
    return Loaded(m_data).OpenTable(table);
}

std::unique_ptr<Recordset> JetDatabase::OpenRecordset(const QString& sql,
                                                      const QVariantList& params)
{
    return Loaded(m_data).OpenRecordset(sql, params);
}

void JetDatabase::Close()
{
    if (m_data)
        m_data->Close();
}

} // namespace dao
