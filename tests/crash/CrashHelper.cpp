// The program the kill script runs, kills with SIGKILL at a random moment, and asks afterwards
// whether the data file holds all or none of the change it was making:
//   crash_helper upgrade FILE           opens an older file, which upgrades it; prints "STARTING",
//                                       then "OPENED <ms>"
//   crash_helper commit FILE            puts the general-information worksheet on screen and
//                                       commits new texts of its items round after round; prints
//                                       "READY", then "COMMITTED <round>" after each commit
//   crash_helper check-upgrade FILE OLD NEW
//                                       the file's tables are those of OLD or those of NEW, and
//                                       it opens
//   crash_helper check-commit FILE LAST the items hold one round's texts, LAST or the one after
//                                       (none before round 1), and the file opens
// A check prints "ALL", "NONE" or "FAILED: ..." and exits 0 only when the file passed.

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm0_Tovala.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/FakeServices.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

// The items of the general-information worksheet that each round changes.
const qint32 kItems[] = {11, 211, 212, 213, 214, 215, 216, 217, 221, 224};

void Say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

int Failed(const QString& why)
{
    Say(QStringLiteral("FAILED: ") + why);
    return 1;
}

QString RoundText(int round, qint32 item)
{
    return QStringLiteral("round %1 item %2").arg(round).arg(item);
}

// Every table of the file with its fields and a digest of its rows. A kill can leave the journal
// of an unfinished change beside the file: the open rolls it back, as the next open of any
// program does, so a read-only open (which may not write the file) is not enough here.
QString Contents(const QString& path)
{
    auto db = dao::Database::Open(path, dao::OpenMode::Shared);
    QStringList tables;
    for (const QString& table : db->TableNames()) {
        QStringList fields;
        for (const dao::FieldDef& field : db->Fields(table))
            fields << field.name;
        QCryptographicHash rows(QCryptographicHash::Sha1);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        int count = 0;
        for (; !rs->IsEOF(); rs->MoveNext(), ++count)
            for (const QString& field : fields)
                rows.addData((rs->Field(field).toString() + QLatin1Char('\t')).toUtf8());
        tables << table + QLatin1Char('(') + fields.join(QLatin1Char(',')) + QStringLiteral(") ") +
                      QString::number(count) + QLatin1Char(' ') +
                      QString::fromLatin1(rows.result().toHex());
    }
    return tables.join(QLatin1Char('\n'));
}

// The file opens in the program, as the user's next start would open it.
bool OpensInTheProgram(const QString& path)
{
    const bool opened = u11Datafile::OpenDatafile(path);
    u11Datafile::CloseDatafile();
    return opened;
}

int Upgrade(const QString& path)
{
    Say(QStringLiteral("STARTING"));
    QElapsedTimer timer;
    timer.start();
    if (!u11Datafile::OpenDatafile(path))
        return Failed(QStringLiteral("the file did not open"));
    Say(QStringLiteral("OPENED %1").arg(timer.elapsed()));
    u11Datafile::CloseDatafile();
    return 0;
}

int CheckUpgrade(const QString& path, const QString& before, const QString& after)
{
    const QString contents = Contents(path);
    const bool none = contents == Contents(before);
    const bool all = contents == Contents(after);
    if (!none && !all)
        return Failed(QStringLiteral("the file is neither the older nor the upgraded one"));
    if (!OpensInTheProgram(path))
        return Failed(QStringLiteral("the file does not open"));
    if (Contents(path) != Contents(after))
        return Failed(QStringLiteral("opening it again did not upgrade it"));
    Say(all ? QStringLiteral("ALL") : QStringLiteral("NONE"));
    return 0;
}

int Commit(const QString& path)
{
    ProgramWiring::WireTovala(Edition::Standard);
    tovala::frm0_Tovala window;
    window.Start(path);
    if (!u11Datafile::DatabaseLoaded())
        return Failed(QStringLiteral("the file did not open"));
    window.mnuSection_Click(2);
    window.mnuWorksheet_Click(2);
    if (a3Tovalaforms::CurrentWorksheet != QLatin1String("w22"))
        return Failed(QStringLiteral("the general-information worksheet is not on screen"));
    Say(QStringLiteral("READY"));
    for (int round = 1;; ++round) {
        for (qint32 item : kItems)
            g2Situation::GetSituationItem(item)->SetBody(RoundText(round, item));
        if (!a3Tovalaforms::UpdateCurrentWorksheet())
            return Failed(QStringLiteral("the commit failed"));
        Say(QStringLiteral("COMMITTED %1").arg(round));
    }
}

int CheckCommit(const QString& path, int last)
{
    int found = -1; // the round the items hold; 0 for none
    {
        auto db = dao::Database::Open(path);
        auto rs = db->OpenTable(QStringLiteral("Items"));
        rs->SetIndex(QStringLiteral("PrimaryKey"));
        for (qint32 item : kItems) {
            rs->Seek(QStringLiteral("="), item);
            const QString body =
                rs->NoMatch() ? QString() : rs->Field(QStringLiteral("Body")).toString();
            int round = 0;
            if (body.startsWith(QLatin1String("round ")))
                round = body.section(QLatin1Char(' '), 1, 1).toInt();
            if (round > 0 && body != RoundText(round, item))
                return Failed(QStringLiteral("item %1 holds \"%2\"").arg(item).arg(body));
            if (found >= 0 && round != found)
                return Failed(QStringLiteral("items of rounds %1 and %2").arg(found).arg(round));
            found = round;
        }
    }
    if (found != last && found != last + 1)
        return Failed(QStringLiteral("round %1 after round %2 was committed").arg(found).arg(last));
    if (!OpensInTheProgram(path))
        return Failed(QStringLiteral("the file does not open"));
    Say(found == last + 1 ? QStringLiteral("ALL") : QStringLiteral("NONE"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int qtArguments = 1;
    QApplication app(qtArguments, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: crash_helper upgrade|commit|check-upgrade|check-commit FILE ...\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    // The logs go beside the file; no message box may wait for an answer.
    ProgramFolder::SetPath(QFileInfo(path).absolutePath());
    ui::FakeServices services;
    ui::setServices(&services);
    if (mode == QLatin1String("upgrade"))
        return Upgrade(path);
    if (mode == QLatin1String("commit"))
        return Commit(path);
    if (mode == QLatin1String("check-upgrade") && argc >= 5)
        return CheckUpgrade(path, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (mode == QLatin1String("check-commit") && argc >= 4)
        return CheckCommit(path, QString::fromLocal8Bit(argv[3]).toInt());
    std::fprintf(stderr, "crash_helper: unknown mode\n");
    return 2;
}
