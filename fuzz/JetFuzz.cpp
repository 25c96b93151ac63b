#include "platform/dao/DaoError.h"
#include "platform/dao/JetDatabase.h"
#include "platform/dao/Recordset.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Feeds arbitrary files to the Jet reader as the programs use it (the reader program, held to
// its limits) and reads whatever it hands back: the program reading must never crash or hang,
// and a file it cannot read is always refused as no Jet database.
//
// The reader program is named by JET_READER; run-jet-fuzz passes the build's own.

namespace {
QTemporaryDir* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    g_dir = new QTemporaryDir;
    if (const char* reader = std::getenv("JET_READER"))
        dao::JetDatabase::SetReaderProgram(QString::fromLocal8Bit(reader));
    // A file that hangs mdbtools costs the whole time limit: short ones keep the run moving.
    dao::JetDatabase::SetLimits({3, qint64(256) << 20});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = g_dir->filePath(QStringLiteral("input.mdb"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        std::unique_ptr<dao::JetDatabase> jet = dao::JetDatabase::Open(path);
        for (const QString& table : jet->TableNames()) {
            (void)jet->Fields(table);
            (void)jet->Indexes(table);
            std::unique_ptr<dao::Recordset> rs = jet->OpenTable(table);
            const QStringList fields = rs->FieldNames();
            if (rs->RecordCount() > 0)
                for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
                    for (const QString& field : fields)
                        (void)rs->Field(field);
            rs->Close();
        }
        jet->Close();
    } catch (const dao::DaoError& e) {
        // Anything else means the reader program itself is missing or broken.
        if (e.Number() != dao::err::NotADatabase && e.Number() != dao::err::FileNotFound)
            std::abort();
    }
    return 0;
}
