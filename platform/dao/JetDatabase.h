#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/SourceDatabase.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace dao {

// An outside Jet database (".mdb", Jet 3 or 4), read through mdbtools and never written.
// Open reads every user table with its fields, indexes and rows into a private database in
// memory, so its recordsets behave as ours do (SetIndex, Seek, Move..., Field, a SELECT with
// bound parameters), but refuse every write (err::ReadOnly).
//
// Values arrive as our recordsets give them: whole numbers as int (Boolean -1/0), Single as
// float, Currency as double to four places, dates as QDateTime, text as QString, and null
// as an invalid QVariant; OLE and binary fields read as null.
//
// mdbtools cannot be trusted with a crafted file (it may crash, loop for ever or take all
// memory), so Open reads the file in a process of its own, the reader program, held to a time
// and a memory limit; a file it cannot read within them is no Jet database for this program.
class JetDatabase : public SourceDatabase
{
public:
    // err::FileNotFound for a missing file or a folder, err::NotADatabase for anything the
    // reader cannot read as a Jet database within its limits (a file that is not a regular
    // file, a damaged or crafted one), err::General when the reader program is missing.
    static std::unique_ptr<JetDatabase> Open(const QString& path);

    // What the reading process may take: the time to read the whole file, and the size of what
    // it hands back (its memory is held to a few times that).
    struct ReadLimits
    {
        int seconds = 60;
        qint64 bytes = qint64(512) << 20;
    };
    static ReadLimits Limits();
    static void SetLimits(const ReadLimits& limits);
    // The reader program, by default ReaderProgramName beside the running program.
    static constexpr const char* ReaderProgramName = "TovalaJetReader";
    static void SetReaderProgram(const QString& path);
    // Asked while the reader works: true stops it, and the file is not read (err::NotADatabase).
    // The programs stop it when they are told to end.
    static void SetStopCheck(bool (*stop)());
    // The main of the reader program: arguments seconds, bytes and the path; writes the image
    // to descriptor 3 and returns 0, or says why on standard error and returns non-zero.
    static int RunReader(int argc, char** argv);
    // Reads the whole file in this process, with mdbtools, into the image of a database of
    // ours: the reader program's work, and the fuzz target's.
    static QByteArray ReadImage(const QString& path);

    // Whether the file begins with the header of a Jet database (Jet 3, Jet 4 or ACE), which
    // tells such a file from one of our own before either is opened. False for a file that
    // cannot be read. It reads through a descriptor of its own, whose close would drop the locks
    // SQLite holds on the file: not for a file this process has in the middle of a transaction.
    static bool IsJetFile(const QString& path);
    ~JetDatabase() override;

    QString Name() const;
    QStringList TableNames() const override;
    bool TableExists(const QString& table) const override;
    std::vector<FieldDef> Fields(const QString& table) const override;
    std::vector<IndexDef> Indexes(const QString& table) const override;
    std::unique_ptr<Recordset> OpenTable(const QString& table) override;
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql,
                                             const QVariantList& params = {}) override;
    void Close() override;

private:
    JetDatabase() = default;
    QString m_path;
    std::unique_ptr<Database> m_data;
};

} // namespace dao
