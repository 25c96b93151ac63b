/*
 * Puts the program into a known state for a test case, drives it through its main window or its
 * data file, and reads back what was stored or logged. The program folder, the wiring, the open
 * data file, the collections and the current worksheet are shared by the whole process, so
 * TearDown resets them for the next case. Exec and Value need the file opened by OpenFile or
 * StartWindow first, while ClosedFileValue opens it by path on its own.
 */
#include "PlanningFixture.h"

#include "tests/support/DataFileValues.h"

#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include "platform/grid/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextStream>
#include <QtTest/QTest>

using namespace tovala;

using datafilevalues::FirstValue;
using datafilevalues::TemplatePath;

bool ShowActive(QWidget* form, const QSize& size)
{
    form->resize(size);
    form->show();
    form->activateWindow();
    // Activation arrives through the event loop, so this runs events until the window is active or
    // the wait times out.
    return QTest::qWaitForWindowActive(form);
}

void Type(QWidget* widget, const QString& text)
{
    QTest::keyClicks(widget, text);
}

void Press(QWidget* widget, int qtKey)
{
    QTest::keyClick(widget, Qt::Key(qtKey));
}

void PlanningFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    ProgramFolder::SetPath(folder.path());
    ProgramWiring::Unwire();
    ProgramWiring::WireTovala(Edition::Standard);
    QFile::copy(TemplatePath(), ProgramFolder::FilePath(QStringLiteral("TVL.new")));
    path = folder.filePath(QStringLiteral("Fire.tvl"));
    ASSERT_TRUE(QFile::copy(TemplatePath(), path));
    // QFile::copy carries the template's permissions over, so a read-only template would give a
    // data file no case could write to.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void PlanningFixture::TearDown()
{
    if (window) {
        // Any question asked during the close gets Yes, whatever the case scripted.
        fake.SetDefaultAnswer(ui::Answer::Yes);
        window->close();
        window.reset();
    }
    // A case that used OpenFile without a window leaves the file open here.
    if (u11Datafile::DatabaseLoaded())
        u11Datafile::CloseDatafile();
    a1Tovala::ClearCollections();
    a3Tovalaforms::CurrentWorksheet.clear();
    ProgramWiring::Unwire();
    ProgramFolder::SetPath(QString());
}

void PlanningFixture::OpenFile()
{
    ASSERT_TRUE(u11Datafile::OpenDatafile(path));
    a1Tovala::ClearCollections();
}

void PlanningFixture::StartWindow()
{
    window = std::make_unique<tovala::frm0_Tovala>();
    window->Start(path);
    window->show();
    ASSERT_TRUE(u11Datafile::DatabaseLoaded());
}

void PlanningFixture::ShowWorksheet(int section, int tab)
{
    // The section goes first because the tab counts within it: 2 then 3 leads to "w23".
    window->mnuSection_Click(section);
    window->mnuWorksheet_Click(tab);
}

void PlanningFixture::ExitProgram()
{
    window->close();
    // Releasing the window lets the same case call StartWindow again.
    window.reset();
}

void PlanningFixture::Exec(const QString& sql, const QVariantList& params)
{
    u11Datafile::DatafileDB()->Execute(sql, params);
}

QVariant PlanningFixture::Value(const QString& sql, const QVariantList& params)
{
    return FirstValue(*u11Datafile::DatafileDB(), sql, params);
}

QVariant PlanningFixture::ClosedFileValue(const QString& sql, const QVariantList& params)
{
    std::unique_ptr<dao::Database> db = dao::Database::Open(path, dao::OpenMode::ReadOnly);
    const QVariant value = FirstValue(*db, sql, params);
    db->Close();
    return value;
}

QStringList PlanningFixture::TraceLines(const QString& containing) const
{
    QStringList lines;
    QFile log(ProgramFolder::FilePath(QStringLiteral("Tovala.LOG")));
    // Without a log the result is empty, the same as when no line matches.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.contains(containing))
            continue;
        // Without the time and the blanks after it; blanks that end the text are kept.
        QString text = line.mid(line.indexOf(QLatin1Char(' ')));
        // For a line "10:15:02  Load x", text is "  Load x", start stops at 2 and "Load x" is
        // kept.
        int start = 0;
        while (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
        lines << text.mid(start);
    }
    return lines;
}
