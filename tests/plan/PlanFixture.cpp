/*
 * Gives each plan test a temporary program folder and takes down afterwards what the test and the
 * program left in shared state. SetUp wires the program and puts the files in place; a test then
 * opens the file through OpenFile or StartWindow, and Exec and Value work on whichever data file
 * is open at that moment. ClosedFileValue opens a connection of its own, so it can look at a file
 * after the program has let go of it.
 */
#include "PlanFixture.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/g0Items.h"
#include "plan/Marvikdata.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/support/DataFileValues.h"
#include "tests/support/TraceLog.h"

#include <QFile>
#include <QtTest/QTest>

bool ShowActive(QWidget* form)
{
    form->resize(900, 640);
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

void Type(QWidget* widget, const QString& text)
{
    QTest::keyClicks(widget, text);
}

void Press(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, Qt::Key(qtKey), modifiers);
}

QString PlanTemplatePath()
{
    return datafilevalues::TemplatePath();
}

using datafilevalues::FirstValue;

void PlanFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    ProgramFolder::SetPath(folder.path());
    ProgramWiring::Unwire();
    ProgramWiring::WireMarvik();
    ASSERT_TRUE(
        QFile::copy(PlanTemplatePath(), ProgramFolder::FilePath(QStringLiteral("TVL.new"))));
    path = folder.filePath(QStringLiteral("Fire.tvl"));
    ASSERT_TRUE(QFile::copy(PlanTemplatePath(), path));
    // QFile::copy hands on the permissions of its source, so a read-only template would give a
    // file the tests cannot write to.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void PlanFixture::TearDown()
{
    // The window goes first, while the file, wiring and folder still exist; the scripted Yes
    // answers a question that closing may ask.
    if (window) {
        fake.SetDefaultAnswer(ui::Answer::Yes);
        window->close();
        window.reset();
    }
    Marvikdata::ClosePlanFile();
    g0Items::ReleaseItemCache();
    WorksheetDispatch::CurrentWorksheet.clear();
    ProgramWiring::Unwire();
    ProgramFolder::SetPath(QString());
}

void PlanFixture::OpenFile()
{
    ASSERT_TRUE(u11Datafile::OpenDatafile(path));
    u11Datafile::RecordFullFileName();
    // The recordsets need the data file that OpenDatafile has just opened, so the order of these
    // calls matters.
    ASSERT_EQ(Marvikdata::OpenRecordsets(), u11Datafile::OpenedFile);
    g0Items::ReleaseItemCache();
}

void PlanFixture::CloseFile()
{
    Marvikdata::ClosePlanFile();
    g0Items::ReleaseItemCache();
}

void PlanFixture::StartWindow()
{
    StartWindow(path);
    ASSERT_TRUE(u11Datafile::DatabaseLoaded());
}

void PlanFixture::StartWindow(const QString& commandTail)
{
    window = std::make_unique<marvik::frm0_Marvik>();
    window->Start(commandTail);
    window->show();
}

Worksheet* PlanFixture::ShowWorksheet(int section, int tab)
{
    window->mnuSection_Click(section);
    window->mnuWorksheet_Click(tab);
    return WorksheetDispatch::CurrentForm();
}

void PlanFixture::ExitProgram()
{
    window->close();
    // With the pointer empty, TearDown skips its own closing of the window.
    window.reset();
}

void PlanFixture::Exec(const QString& sql, const QVariantList& params)
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

QVariant PlanFixture::Value(const QString& sql, const QVariantList& params)
{
    return FirstValue(*u11Datafile::DatafileDB(), sql, params);
}

QVariant PlanFixture::ClosedFileValue(const QString& sql, const QVariantList& params,
                                      const QString& file)
{
    std::unique_ptr<dao::Database> db =
        dao::Database::Open(file.isEmpty() ? path : file, dao::OpenMode::ReadOnly);
    // The value is read before the connection closes.
    const QVariant value = FirstValue(*db, sql, params);
    db->Close();
    return value;
}

QStringList PlanFixture::TraceLines(const QString& containing) const
{
    return TraceLogLines(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")), containing);
}
