// The reading of a Jet file with mdbtools: the work of the reader program, which alone links
// the library, so that the programs that only start it need not load it.
#include "platform/dao/AddressSanitizer.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/DatabaseImpl.h"
#include "platform/dao/FieldValue.h"
#include "platform/dao/JetDatabase.h"
#include "platform/dao/JetError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/SqlStatement.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <glib.h> // before mdbtools.h, which includes it inside extern "C"
#include <mdbtools.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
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

// The libmdb object at position i of one of its arrays, or nullptr when the array is shorter
// than the count the file gave for it.
template <typename T> T* Entry(const GPtrArray* array, unsigned i)
{
    if (!array || i >= array->len)
        return nullptr;
    return static_cast<T*>(g_ptr_array_index(array, i));
}

// A name read from the file: libmdb gives a zero-terminated array of fixed size.
QString NameOf(const char (&name)[MDB_MAX_OBJ_NAME + 1])
{
    return QString::fromUtf8(name, qsizetype(strnlen(name, MDB_MAX_OBJ_NAME)));
}

// Whether the value of the row just fetched lies inside libmdb's page buffer, where the raw
// readers of Single, Double and Date look for it; a crafted file can point anywhere.
bool ValueInPage(const MdbHandle* mdb, const MdbColumn* col, int bytes)
{
    const qint64 pageSize = mdb->fmt ? qint64(mdb->fmt->pg_size) : 0;
    return col->cur_value_start >= 0 && qint64(col->cur_value_start) + bytes <= pageSize &&
           pageSize <= qint64(MDB_PGSIZE);
}

void LoadTable(MdbHandle* mdb, MdbCatalogEntry* entry, Database& data, sqlite3* db)
{
    std::unique_ptr<MdbTableDef, TableDefFree> table(mdb_read_table(entry));
    if (!table)
        return;
    const QString name = NameOf(table->name);
    if (!IsValidName(name))
        return;
    // Every count the file gives is held to the array libmdb filled (whatever the readers
    // return: mdb_read_indices gives null also when it read every index).
    mdb_read_columns(table.get());
    if (!table->columns || table->num_cols > table->columns->len || table->num_cols > MDB_MAX_COLS)
        return;
    mdb_read_indices(table.get());
    const bool withIndexes = table->indices && table->num_idxs <= table->indices->len;
    const bool jet3 = mdb->f->jet_version == MDB_VER_JET3;
    std::vector<FieldDef> fields;
    std::vector<int> columns; // mdbtools column of each field
    std::vector<bool> readable;
    for (unsigned c = 0; c < table->num_cols; ++c) {
        const auto* col = Entry<MdbColumn>(table->columns, c);
        if (!col)
            return;
        FieldDef f;
        f.name = NameOf(col->name);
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
            const auto* col = Entry<MdbColumn>(table->columns, unsigned(columns[i]));
            const int length = std::clamp(lengths[i], 0, int(kBindSize));
            QVariant value;
            if (col && readable[i]) {
                const bool raw = col->col_type == MDB_FLOAT || col->col_type == MDB_DOUBLE ||
                                 col->col_type == MDB_DATETIME;
                if (!raw || length <= 0 ||
                    ValueInPage(mdb, col, col->col_type == MDB_FLOAT ? 4 : 8))
                    value = ColumnValue(mdb, col, buffers[i], length);
            }
            insert.Bind(int(i) + 1, value);
        }
        insert.Run();
    }

    for (unsigned x = 0; withIndexes && x < table->num_idxs; ++x) {
        const auto* ix = Entry<MdbIndex>(table->indices, x);
        if (!ix || ix->index_type == 2 || ix->num_keys == 0 ||
            ix->num_keys > MDB_MAX_IDX_COLS) // the far side of a relationship, or no index
            continue;
        IndexDef def;
        def.name = NameOf(ix->name);
        def.primary = ix->index_type == 1;
        def.unique = def.primary || (ix->flags & MDB_IDX_UNIQUE);
        bool usable = IsValidName(def.name);
        for (unsigned k = 0; k < ix->num_keys && usable; ++k) {
            const int colNum = ix->key_col_num[k] - 1;
            const auto it = std::find(columns.begin(), columns.end(), colNum);
            if (it == columns.end() || def.fields.contains(fields[it - columns.begin()].name))
                usable = false;
            else
                def.fields << fields[it - columns.begin()].name;
        }
        if (!usable)
            continue;
        try {
            data.CreateIndex(name, def);
        } catch (const DaoError&) {
            // Keys that Jet held apart but that differ only in letter case here, or a second
            // index of one name: keep the order of the index without its uniqueness.
            def.primary = def.unique = false;
            try {
                data.CreateIndex(name, def);
            } catch (const DaoError&) {
            }
        }
    }
}

} // namespace

QByteArray JetDatabase::ReadImage(const QString& path)
{
    // The file is opened once and checked on that handle; libmdb reads the same file through
    // it.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ThrowNotAJetFile(path, QStringLiteral("It is not a regular file."));
    }
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(name.constData(), MDB_NOFLAGS));
    ::close(fd);
    if (!mdb || !mdb->f || !mdb->fmt)
        ThrowNotAJetFile(path);
    mdb_set_bind_size(mdb.get(), kBindSize);
    mdb_set_boolean_fmt_numbers(mdb.get());
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE) || !mdb->catalog)
        ThrowNotAJetFile(path);

    std::unique_ptr<Database> data = Database::CreateInMemory();
    data->d->columnChecks = false;
    {
        Transaction load(*data);
        const unsigned count = std::min(mdb->num_catalog, mdb->catalog->len);
        for (unsigned i = 0; i < count; ++i) {
            auto* entry = Entry<MdbCatalogEntry>(mdb->catalog, i);
            if (entry && entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
                LoadTable(mdb.get(), entry, *data, data->Handle());
        }
        load.Commit();
    }
    return data->Image();
}

int JetDatabase::RunReader(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const long seconds = std::strtol(argv[1], nullptr, 10);
    const long long bytes = std::strtoll(argv[2], nullptr, 10);
    // A crash leaves no core; a loop ends with the processor time, also should the program that
    // waits for this one be gone.
    rlimit none = {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    if (seconds > 0) {
        rlimit cpu = {rlim_t(seconds + 1), rlim_t(seconds + 1)};
        ::setrlimit(RLIMIT_CPU, &cpu);
    }
    // The address sanitizer reserves more address space than any limit leaves.
    if (bytes > 0 && !kAddressSanitizer) {
        // The image, the in-memory database it is made from and the program itself.
        const rlim_t space = rlim_t(bytes) * 3 + (rlim_t(256) << 20);
        rlimit as = {space, space};
        ::setrlimit(RLIMIT_AS, &as);
    }
    try {
        const QByteArray image = ReadImage(QFile::decodeName(argv[3]));
        qsizetype done = 0;
        while (done < image.size()) {
            const ssize_t n = ::write(3, image.constData() + done, size_t(image.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return 4;
            done += n;
        }
        return 0;
    } catch (const DaoError& e) {
        fprintf(stderr, "\n%s\n", e.Description().toUtf8().constData());
        return 3;
    } catch (const std::exception& e) {
        fprintf(stderr, "\n%s\n", e.what());
        return 4;
    }
}

} // namespace dao
