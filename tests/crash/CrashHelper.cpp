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
//   crash_helper saveas FILE            opens the file and saves it as a.tvl and b.tvl beside it,
//                                       turn about, replacing the one there; prints "READY", then
//                                       "SAVED <round>" after each Save As
//   crash_helper check-saveas FILE      a Save As of FILE onto a.tvl as it is, then onto b.tvl
//                                       once that has been opened, gives two files that hold FILE's
//                                       data, no work file beside them and every other file as it
//                                       was
//   crash_helper make-legacy FILE       writes a data file of the older edition ("3.00.00")
//   crash_helper convert OLD            converts the older file into new.tvl beside it, round
//                                       after round; prints "READY", then "CONVERTED <round>"
//   crash_helper check-convert OLD [REFERENCE]
//                                       a conversion into new.tvl as it is gives a file that opens
//                                       (and holds the data of REFERENCE, a file converted before),
//                                       no work file beside it and every other file as it was
// A check prints "ALL", "NONE" (the change was made or not), "LEFT", "CLEAN" (the killed write
// left work files, or none) or "FAILED: ..." and exits 0 only when the files passed.

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm0_Tovala.h"
#include "legacy/u18Convert3.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/FakeServices.h"
#include "platform/ui/Services.h"
#include "tests/legacy/LegacyFile.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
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

// The rows of the file but its Properties, which name the file itself.
QString Data(const QString& path)
{
    QStringList tables = Contents(path).split(QLatin1Char('\n'));
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const QString& table) {
                                    return table.startsWith(QLatin1String("Properties("));
                                }),
                 tables.end());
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

// The work files in the folder, of any write: hidden names ending as ours do.
QStringList WorkFiles(const QString& folder)
{
    static const QRegularExpression work(
        QStringLiteral("^\\..*\\.[0-9a-f]{12}\\.(copy|converting)(-journal)?$"));
    return QDir(folder)
        .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(work);
}

// Every file of the folder with the digest of its bytes, but the logs and the named ones with
// their journals, which the write may change.
QStringList OtherFiles(const QString& folder, const QStringList& written)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const bool journal = name.endsWith(QLatin1String("-journal"));
        if (written.contains(journal ? name.chopped(8) : name) ||
            name == QLatin1String("Tovala.LOG") || name == QLatin1String("ERROR.LOG"))
            continue;
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::ReadOnly);
        files
            << name + QLatin1Char(' ') +
                   QString::fromLatin1(
                       QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
    }
    return files;
}

// What a killed write left, before the next write of the same kind; then that the next one
// removed it and touched nothing else.
class Leftovers
{
public:
    Leftovers(const QString& folder, const QStringList& written)
        : m_folder(folder), m_written(written), m_left(WorkFiles(folder).size()),
          m_others(OtherFiles(folder, written + WorkFiles(folder)))
    {
    }
    int Check() const
    {
        if (!WorkFiles(m_folder).isEmpty())
            return Failed(QStringLiteral("work files are left: ") +
                          WorkFiles(m_folder).join(QLatin1Char(' ')));
        const QStringList others = OtherFiles(m_folder, m_written);
        for (const QString& file : m_others)
            if (!others.contains(file))
                return Failed(QStringLiteral("a file was changed or removed: ") + file);
        Say(m_left > 0 ? QStringLiteral("LEFT") : QStringLiteral("CLEAN"));
        return 0;
    }

private:
    QString m_folder;
    QStringList m_written;
    int m_left;
    QStringList m_others;
};

QString SaveAsTarget(const QString& path, int round)
{
    return QFileInfo(path).absoluteDir().filePath(round % 2 ? QStringLiteral("a.tvl")
                                                            : QStringLiteral("b.tvl"));
}

int SaveAs(const QString& path, ui::FakeServices& services)
{
    services.SetDefaultAnswer(ui::Answer::Yes); // replace the file there
    if (!u11Datafile::OpenDatafile(path))
        return Failed(QStringLiteral("the file did not open"));
    Say(QStringLiteral("READY"));
    for (int round = 1;; ++round) {
        services.QueueFile(SaveAsTarget(path, round));
        if (u11Datafile::QuerySaveAsDatafile() != u11Datafile::OpenedFile)
            return Failed(QStringLiteral("the Save As failed"));
        Say(QStringLiteral("SAVED %1").arg(round));
    }
}

bool SaveAsOnce(const QString& path, const QString& target, ui::FakeServices& services)
{
    if (!u11Datafile::OpenDatafile(path))
        return false;
    services.QueueFile(target);
    const bool saved = u11Datafile::QuerySaveAsDatafile() == u11Datafile::OpenedFile;
    u11Datafile::CloseDatafile();
    return saved;
}

int CheckSaveAs(const QString& path, ui::FakeServices& services)
{
    const QString a = SaveAsTarget(path, 1);
    const QString b = SaveAsTarget(path, 2);
    // The file itself is written by its open (the edition's stamp), the targets by the Save As.
    const Leftovers leftovers(
        QFileInfo(path).absolutePath(),
        {QFileInfo(path).fileName(), QStringLiteral("a.tvl"), QStringLiteral("b.tvl")});
    services.SetDefaultAnswer(ui::Answer::Yes);
    // a.tvl is replaced as the killed Save As left it, with the journal of its open if any;
    // b.tvl is first opened, as the user's next start would.
    if (!SaveAsOnce(path, a, services))
        return Failed(QStringLiteral("the Save As onto a.tvl failed"));
    if (QFileInfo::exists(b) && !OpensInTheProgram(b))
        return Failed(QStringLiteral("b.tvl does not open"));
    if (!SaveAsOnce(path, b, services))
        return Failed(QStringLiteral("the Save As onto b.tvl failed"));
    const QString data = Data(path);
    for (const QString& target : {a, b})
        if (Data(target) != data)
            return Failed(QFileInfo(target).fileName() + QStringLiteral(" is not the file saved"));
    return leftovers.Check();
}

QString ConversionTarget(const QString& old)
{
    return QFileInfo(old).absoluteDir().filePath(QStringLiteral("new.tvl"));
}

bool ConvertOnce(const QString& old, ui::FakeServices& services)
{
    services.QueueFile(ConversionTarget(old));
    QString path = old;
    return u18Convert3::Convert300(path) && path == ConversionTarget(old);
}

int Convert(const QString& old, ui::FakeServices& services)
{
    services.SetDefaultAnswer(ui::Answer::Yes); // replace new.tvl; OK to the final message
    Say(QStringLiteral("READY"));
    for (int round = 1;; ++round) {
        if (!ConvertOnce(old, services))
            return Failed(QStringLiteral("the conversion failed"));
        Say(QStringLiteral("CONVERTED %1").arg(round));
    }
}

int CheckConvert(const QString& old, const QString& reference, ui::FakeServices& services)
{
    const QString target = ConversionTarget(old);
    const Leftovers leftovers(QFileInfo(old).absolutePath(), {QStringLiteral("new.tvl")});
    services.SetDefaultAnswer(ui::Answer::Yes);
    // new.tvl is replaced as the killed conversion left it.
    if (!ConvertOnce(old, services))
        return Failed(QStringLiteral("the conversion failed"));
    if (!OpensInTheProgram(target))
        return Failed(QStringLiteral("new.tvl does not open"));
    if (!reference.isEmpty() && Data(target) != Data(reference))
        return Failed(QStringLiteral("new.tvl is not the file converted"));
    return leftovers.Check();
}

} // namespace

int main(int argc, char** argv)
{
    int qtArguments = 1;
    QApplication app(qtArguments, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: crash_helper upgrade|commit|saveas|convert|make-legacy|check-... "
                     "FILE ...\n");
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
    if (mode == QLatin1String("saveas"))
        return SaveAs(path, services);
    if (mode == QLatin1String("check-saveas"))
        return CheckSaveAs(path, services);
    if (mode == QLatin1String("make-legacy")) {
        legacyfixture::LegacyFile().Write(path);
        return QFileInfo::exists(path) ? 0 : 2;
    }
    if (mode == QLatin1String("convert"))
        return Convert(path, services);
    if (mode == QLatin1String("check-convert"))
        return CheckConvert(path, argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString(),
                            services);
    std::fprintf(stderr, "crash_helper: unknown mode\n");
    return 2;
}
