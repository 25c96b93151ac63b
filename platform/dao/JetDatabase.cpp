#include "platform/dao/JetDatabase.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetError.h"
#include "platform/dao/Recordset.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dao {

namespace {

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
