/*
 * Sets up the surroundings of a frame test and takes them down again: a temporary program folder,
 * cleared registrations, an edition and, on request, the main window with a data file. Recording
 * worksheets and the registered model steps write to one shared event log, so a test can check in
 * which order sheets are saved, updated and unloaded and steps are run. A test that wants another
 * edition or recorded sheets must say so before it starts the program, because the start uses
 * both.
 */
#include "FrameFixture.h"

#include "basic/frm11Intro.h"
#include "frame/DataFileSchema.h"
#include "frame/ModelSteps.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/TovalaWorksheets.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm11Intro.h"
#include "platform/dao/Database.h"

#include <QFile>
#include <QTextStream>

// Shared by all recording sheets: once set, every SaveChanges and Update throws until it is reset.
bool RecordingWorksheet::FailCommit = false;

// One list for the whole test process, handed out by reference; it grows until SetUp clears it.
QStringList& EventLog()
{
    static QStringList log;
    return log;
}

RecordingWorksheet::RecordingWorksheet(const QString& id, QWidget* parent) : Worksheet(id, parent)
{
}

void RecordingWorksheet::Setup()
{
    SetupFrame();
    EventLog() << QStringLiteral("Setup ") + WorksheetID();
}

void RecordingWorksheet::SaveChanges()
{
    // Logged before the throw, so a failed attempt shows up in the event log too.
    EventLog() << QStringLiteral("SaveChanges ") + WorksheetID();
    if (FailCommit)
        throw std::runtime_error("The disk is full.");
}

void RecordingWorksheet::Update()
{
    EventLog() << QStringLiteral("Update ") + WorksheetID();
    if (FailCommit)
        throw std::runtime_error("The disk is full.");
}

void RecordingWorksheet::Form_Unload()
{
    EventLog() << QStringLiteral("Unload ") + WorksheetID();
}

void FrameFixture::SetUp()
{
    // On failure this returns before the program folder is pointed at an unusable path.
    ASSERT_TRUE(folder.isValid());
    ProgramFolder::SetPath(folder.path());
    EventLog().clear();
    RecordingWorksheet::FailCommit = false;
    a3Tovalaforms::ClearRegistrations();
    ModelSteps::Clear();
    a1Tovala::RegisterPreviewClose({});
    // Must follow ClearRegistrations, which would otherwise remove the intro form registered here.
    UseEdition(Edition::Standard);
    // Every release step and group commit of the data model records itself.
    for (int n = 0; n < ModelSteps::ReleaseCount; ++n) {
        const auto step = static_cast<ModelSteps::Release>(n);
        // Captured by value below, since the callback outlives this pass of the loop.
        const QString name = ModelSteps::Name(step);
        ModelSteps::Register(step, [name] { EventLog() << QStringLiteral("release ") + name; });
    }
    for (int n = 0; n < ModelSteps::CommitCount; ++n) {
        const auto step = static_cast<ModelSteps::Commit>(n);
        const QString name = ModelSteps::Name(step);
        ModelSteps::Register(step, [name] { EventLog() << QStringLiteral("commit ") + name; });
    }
}

void FrameFixture::TearDown()
{
    if (window) {
        // An exit with a failing commit asks whether to close anyway.
        fake.SetDefaultAnswer(ui::Answer::Yes);
        // Lets the commits that closing may trigger go through, even if the test had made them
        // fail.
        RecordingWorksheet::FailCommit = false;
        // Closing comes before the clean-up below, so the window still finds its registrations,
        // model steps and folder.
        window->close();
        window.reset();
    }
    // Covers a data file that is still open after the window has gone, or that was opened without
    // one.
    if (u11Datafile::DatabaseLoaded())
        u11Datafile::CloseDatafile();
    a3Tovalaforms::ClearRegistrations();
    a3Tovalaforms::SetTable(nullptr);
    ModelSteps::Clear();
    ProgramFolder::SetPath(QString());
    u11Datafile::SetProgramEdition(Edition::Standard);
}

void FrameFixture::UseEdition(Edition edition)
{
    const bool basic = edition == Edition::Basic;
    u11Datafile::SetProgramEdition(edition);
    ui::SetProgramTitle(basic ? QStringLiteral("Tovala Basic") : QStringLiteral("Tovala"));
    a3Tovalaforms::SetTable(&tovala::Worksheets(edition));
    // Both editions use the id w11, but with different classes of the same name.
    if (basic)
        a3Tovalaforms::RegisterForm<basic::frm11Intro>(QStringLiteral("w11"));
    else
        a3Tovalaforms::RegisterForm<tovala::frm11Intro>(QStringLiteral("w11"));
}

void FrameFixture::StartProgram(const QString& commandTail)
{
    // One class stands in for many sheets, so each factory keeps its own copy of the id. The
    // factories are registered before the window is created and started.
    for (const QString& id : recorded)
        a3Tovalaforms::RegisterForm<RecordingWorksheet>(
            id, [id](QWidget* parent) { return new RecordingWorksheet(id, parent); });
    window = std::make_unique<tovala::frm0_Tovala>();
    window->Start(commandTail);
    window->show();
}

QString FrameFixture::MakeDatafile(const QString& name, const QString& stamp)
{
    const QString path = folder.filePath(name);
    // Removes a file of that name from an earlier call, so the tables are created in a new one.
    QFile::remove(path);
    std::unique_ptr<dao::Database> db = dao::Database::Create(path);
    dao::Transaction build(*db); // one commit, not one disk sync a row
    DataFileSchema::CreateCurrentTables(*db);
    db->Execute(
        QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, ?2)"),
        {QStringLiteral("DataFormatID"), QString::fromLatin1(DataFileSchema::CurrentFormatID)});
    // An empty stamp leaves the ProgramID row out altogether, instead of storing an empty value.
    if (!stamp.isEmpty())
        db->Execute(QStringLiteral("INSERT INTO Properties (Property, Value) VALUES (?1, ?2)"),
                    {QStringLiteral("ProgramID"), stamp});
    build.Commit();
    db->Close();
    return path;
}

void FrameFixture::StartWithDatafile(const QString& name)
{
    // The stamp follows the edition in force now, so UseEdition has to be called before this.
    const QString stamp = EditionStamp(u11Datafile::ProgramEdition());
    StartProgram(MakeDatafile(name, stamp));
}

bool FrameFixture::CopyTemplate()
{
    const QString source = QStringLiteral(TOVALA_PROGRAM_DIR "/TVL.new");
    // False tells the caller that there is no template to test with.
    if (!QFile::exists(source))
        return false;
    // QFile::copy does not overwrite, so an older copy has to go first.
    QFile::remove(ProgramFolder::FilePath(QStringLiteral("TVL.new")));
    return QFile::copy(source, ProgramFolder::FilePath(QStringLiteral("TVL.new")));
}

QStringList FrameFixture::TraceLines(const QStringList& containing) const
{
    QStringList lines;
    QFile log(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")));
    // Without a readable log the result is an empty list, not a failure.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // The break adds a line once even if several of the texts occur in it. "12:34:56   Load
        // frm01Start" comes back as "Load frm01Start": everything up to the first blank is
        // dropped.
        for (const QString& text : containing)
            if (line.contains(text)) {
                // Without the time, which comes first.
                lines << line.mid(line.indexOf(QLatin1Char(' '))).trimmed();
                break;
            }
    }
    return lines;
}

QString FrameFixture::ProgramPath(const QString& name) const
{
    return ProgramFolder::FilePath(name);
}

QWidget* FrameFixture::Client() const
{
    // Null until StartProgram has created the window.
    return window ? window->ClientArea() : nullptr;
}
