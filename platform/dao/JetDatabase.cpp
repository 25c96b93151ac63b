#include "platform/dao/JetDatabase.h"
#include "platform/dao/AddressSanitizer.h"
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
#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

[[noreturn]] void ThrowNotAJetFile(const QString& path, const QString& why = QString())
{
    throw DaoError(err::NotADatabase, "Unrecognized database format '" + path + "'." +
                                          (why.isEmpty() ? QString() : ' ' + why));
}

// The reading process: where its program is, and what it may take.
QString g_readerProgram;
JetDatabase::ReadLimits g_limits;
bool (*g_stop)() = nullptr;

QString ReaderProgram()
{
    if (!g_readerProgram.isEmpty())
        return g_readerProgram;
    // Beside the running program.
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return QString();
    self[n] = 0;
    return QFileInfo(QFile::decodeName(self)).absolutePath() + "/" +
           QString::fromLatin1(JetDatabase::ReaderProgramName);
}

// Reads from the reader's two pipes until both close, the time runs out or the image grows past
// the limit. False when the time ran out or the image grew too large.
bool Collect(int imageFd, int messageFd, qint64 maxBytes, int seconds, QByteArray* image,
             QByteArray* message, QString* why)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 deadline = qint64(seconds) * 1000;
    pollfd fds[2] = {{imageFd, POLLIN, 0}, {messageFd, POLLIN, 0}};
    char buffer[65536];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0) {
            *why = QStringLiteral("Reading it took longer than %1 s.").arg(seconds);
            return false;
        }
        if (g_stop && g_stop()) {
            *why = QStringLiteral("Reading it was stopped.");
            return false;
        }
        const int ready = ::poll(fds, 2, int(std::min<qint64>(left, 100)));
        if (ready < 0 && errno != EINTR) {
            *why = QStringLiteral("The reader could not be waited for.");
            return false;
        }
        for (pollfd& p : fds) {
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(p.fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                p.fd = -1;
                continue;
            }
            QByteArray* into = &p == &fds[0] ? image : message;
            if (into == message && message->size() > 4096)
                continue; // a message is a line or two; the rest is libmdb's chatter
            into->append(buffer, got);
            if (image->size() > maxBytes) {
                *why = QStringLiteral("What it holds is larger than %1 bytes.").arg(maxBytes);
                return false;
            }
        }
    }
    return true;
}

// Runs the reader program on the file and returns the image it wrote; throws NotADatabase for
// whatever went wrong: the file is no Jet database the reader can read, it crashed, it took too
// long or too much memory.
QByteArray ReadInReaderProcess(const QString& path)
{
    const QString program = ReaderProgram();
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        throw DaoError(err::General, "The Jet reader '" + program + "' is missing.");
    const JetDatabase::ReadLimits limits = g_limits;
    int image[2] = {-1, -1};
    int message[2] = {-1, -1};
    if (::pipe2(image, O_CLOEXEC) != 0 || ::pipe2(message, O_CLOEXEC) != 0) {
        for (int fd : {image[0], image[1], message[0], message[1]})
            if (fd >= 0)
                ::close(fd);
        throw DaoError(err::General, "The Jet reader cannot be started.");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // libmdb writes what it finds wrong on standard output: that goes with the messages, and
    // the image has a pipe of its own.
    posix_spawn_file_actions_adddup2(&actions, message[1], 1);
    posix_spawn_file_actions_adddup2(&actions, message[1], 2);
    posix_spawn_file_actions_adddup2(&actions, image[1], 3);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGTERM, SIGINT, SIGPIPE, SIGALRM})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const QByteArray programName = QFile::encodeName(program);
    const QByteArray seconds = QByteArray::number(limits.seconds);
    const QByteArray bytes = QByteArray::number(limits.bytes);
    const QByteArray file = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(programName.constData()), const_cast<char*>(seconds.data()),
                    const_cast<char*>(bytes.data()), const_cast<char*>(file.constData()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, programName.constData(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(image[1]);
    ::close(message[1]);
    if (rc != 0) {
        ::close(image[0]);
        ::close(message[0]);
        throw DaoError(err::General, "The Jet reader '" + program + "' cannot be started.");
    }
    QByteArray result, said;
    QString why;
    const bool finished =
        Collect(image[0], message[0], limits.bytes, limits.seconds, &result, &said, &why);
    ::close(image[0]);
    ::close(message[0]);
    if (!finished)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished)
        ThrowNotAJetFile(path, why);
    if (WIFSIGNALED(status))
        ThrowNotAJetFile(path,
                         QStringLiteral("The reader ended on signal %1.").arg(WTERMSIG(status)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const QString last = QString::fromUtf8(said).trimmed().split('\n').last();
        ThrowNotAJetFile(path, last);
    }
    return result;
}

} // namespace

void JetDatabase::SetReaderProgram(const QString& path)
{
    g_readerProgram = path;
}

void JetDatabase::SetStopCheck(bool (*stop)())
{
    g_stop = stop;
}

JetDatabase::ReadLimits JetDatabase::Limits()
{
    return g_limits;
}

void JetDatabase::SetLimits(const ReadLimits& limits)
{
    g_limits = limits;
}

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

std::unique_ptr<JetDatabase> JetDatabase::Open(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        throw DaoError(err::FileNotFound, "Could not find file '" + path + "'.");
    if (!info.isFile())
        ThrowNotAJetFile(path, QStringLiteral("It is not a regular file."));
    // libmdb cannot be trusted with a crafted file: it may crash, loop for ever or take all
    // memory. It reads in a process of its own, held to a time and a memory limit, and hands
    // back what it read as a database image, which is checked as every file of ours is.
    const QByteArray image = ReadInReaderProcess(path);
    std::unique_ptr<JetDatabase> result(new JetDatabase);
    result->m_path = path;
    try {
        result->m_data = Database::FromImage(image, path);
    } catch (const DaoError& e) {
        ThrowNotAJetFile(path, e.Description());
    }
    return result;
}

bool JetDatabase::IsJetFile(const QString& path)
{
    // Not blocking, and only a regular file: a named pipe would hold the read until something
    // writes to it.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    char bytes[20] = {};
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const ssize_t n = regular ? ::pread(fd, bytes, sizeof bytes, 0) : 0;
    ::close(fd);
    const QByteArray head(bytes, n > 0 ? qsizetype(n) : 0);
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
