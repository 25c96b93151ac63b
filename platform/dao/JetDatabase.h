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
class JetDatabase : public SourceDatabase
{
public:
    // err::FileNotFound for a missing file, err::NotADatabase for anything mdbtools cannot
    // read as a Jet database.
    static std::unique_ptr<JetDatabase> Open(const QString& path);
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
