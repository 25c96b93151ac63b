#include "PlanningFixture.h"

#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/ModelReleases.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "worksheets/planning/PlanningWorksheets.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTextStream>
#include <QtTest/QTest>

namespace {

// The template of the build, or one made here when the build has not made it yet.
QString TemplatePath()
{
    const QString built = QStringLiteral(TOVALA_PROGRAM_DIR "/TVL.new");
    if (QFile::exists(built))
        return built;
    static QTemporaryDir generatedFolder;
    static const QString generated = [] {
        const QString file = generatedFolder.filePath(QStringLiteral("TVL.new"));
        TemplateSchema::WriteTemplate(file);
        return file;
    }();
    return generated;
}

QVariant FirstValue(dao::Database& db, const QString& sql, const QVariantList& params)
{
    std::unique_ptr<dao::Recordset> rs = db.OpenRecordset(sql, params);
    QVariant value;
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        value = rs->Field(rs->FieldNames().value(0));
    }
    rs->Close();
    return value;
}

} // namespace

void Type(QWidget* widget, const QString& text)
{
    QTest::keyClicks(widget, text);
}

void Press(QWidget* widget, int qtKey)
{
    QTest::keyClick(widget, Qt::Key(qtKey));
}

void ExpectCaptionsFit(const QWidget* form)
{
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        else
            EXPECT_LE(label->sizeHint().width(), label->width())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // The buttons of the formatting bar show symbols of their own.
        if (button->text().isEmpty() || !button->objectName().startsWith(QLatin1String("cmd")) ||
            button->parentWidget()->objectName() == QLatin1String("TXButtonBar1"))
            continue;
        EXPECT_LE(button->sizeHint().width(), button->width())
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
}

void PlanningFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    ProgramFolder::SetPath(folder.path());
    u11Datafile::SetProgramEdition(QStringLiteral("Standard"));
    ui::SetProgramTitle(QStringLiteral("Tovala"));
    a3Tovalaforms::ClearRegistrations();
    model::RegisterReleases(&a3Tovalaforms::RegisterRelease, &a3Tovalaforms::RegisterCommit);
    a1Tovala::RegisterFireName(&model::FireName);
    worksheets_planning::RegisterWorksheets();
    QFile::copy(TemplatePath(), ProgramFolder::FilePath(QStringLiteral("TVL.new")));
    path = folder.filePath(QStringLiteral("Fire.tvl"));
    ASSERT_TRUE(QFile::copy(TemplatePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void PlanningFixture::TearDown()
{
    if (window) {
        fake.SetDefaultAnswer(ui::Answer::Yes);
        window->close();
        window.reset();
    }
    if (u11Datafile::DatabaseLoaded())
        u11Datafile::CloseDatafile();
    a1Tovala::ClearCollections();
    a3Tovalaforms::CurrentWorksheet.clear();
    a3Tovalaforms::ClearRegistrations();
    a1Tovala::RegisterFireName({});
    ProgramFolder::SetPath(QString());
}

void PlanningFixture::OpenFile()
{
    ASSERT_TRUE(u11Datafile::OpenDatafile(path));
    a1Tovala::ClearCollections();
}

void PlanningFixture::StartWindow()
{
    window = std::make_unique<frm0_Tovala>();
    window->Start(path);
    window->show();
    ASSERT_TRUE(u11Datafile::DatabaseLoaded());
}

void PlanningFixture::ShowWorksheet(int section, int tab)
{
    window->mnuSection_Click(section);
    window->mnuWorksheet_Click(tab);
}

void PlanningFixture::ExitProgram()
{
    window->close();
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
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.contains(containing))
            continue;
        // Without the time and the blanks after it; blanks that end the text are kept.
        QString text = line.mid(line.indexOf(QLatin1Char(' ')));
        int start = 0;
        while (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
        lines << text.mid(start);
    }
    return lines;
}
