#include "apps/ProgramWiring.h"
#include "frame/ProgramFolder.h"
#include "frame/TemplateSchema.h"
#include "frame/u11Datafile.h"
#include "frame/ui/WorksheetDispatch.h"
#include "frame/ui/a1Tovala.h"
#include "model/c33FMZ.h"
#include "model/c34NVCTable.h"
#include "model/c35AACTable.h"
#include "model/g33FMZs.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "prep/frm0_Prep.h"
#include "prep/frm2RMAs.h"
#include "prep/frm3SRMaster.h"
#include "prep/frm4FMZs.h"
#include "prep/frm5NVCTable.h"
#include "prep/frm6SuppressAcre.h"
#include "prep/frmFCDName.h"
#include "tests/prep/PrepFixture.h"
#include "tests/support/TestClock.h"
#include "tests/worksheets/planning/SmallAnalysisSteps.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/setup/PrepFile.h"
#include "worksheets/setup/PrepImport.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace SmallAnalysisSteps;

template <typename Form> Form* Step(vure::frm0_Prep& window, int step)
{
    window.mnuStep_Click(step);
    auto* form = dynamic_cast<Form*>(WorksheetDispatch::CurrentForm());
    EXPECT_NE(form, nullptr) << "step " << step;
    return form;
}

vure::frmFCDName* NamingDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<vure::frmFCDName*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class RoundTripTest : public PrepFixture
{
protected:
    void TearDown() override
    {
        if (window) {
            window->close();
            window.reset();
        }
        if (u11Datafile::DatabaseLoaded())
            u11Datafile::CloseDatafile();
        a1Tovala::ClearCollections();
        PrepFixture::TearDown();
    }
    void StartVure(const QString& commandLine)
    {
        window = std::make_unique<vure::frm0_Prep>();
        window->resize(1200, 800);
        window->show();
        window->Start(commandLine);
    }
    // What a person enters in a new prep file, through the program's dialogs and worksheets.
    void EnterPrepFile()
    {
        StartVure(QString());
        window->mnuFile_Click(1);
        vure::frmFCDName* dialog = NamingDialog();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->txtUnitID(), QStringLiteral("brf"));
        ClickButton(dialog->cmdOK());
        ASSERT_TRUE(PrepDatafile::DatabaseLoaded());
        // The file is named for the clock's year.
        const QString year = QStringLiteral("31");
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Tovala Vure:  [New]  Bitterroot National Forest '") + year);
        fileName = QStringLiteral("BRFMT") + year + QStringLiteral(".FCD");

        auto* goals = Step<vure::frm2RMAs>(*window, 2);
        ClickButton(goals->cmdAdd());
        QTest::keyClicks(goals->txtHeading(), QStringLiteral("Wilderness"));
        QTest::keyClicks(goals->txtBody(), QStringLiteral("Minimum impact."));
        QTest::keyClick(goals->txtBody(), Qt::Key_Return);
        QTest::keyClicks(goals->txtBody(), QStringLiteral("No dozers."));

        auto* resources = Step<vure::frm3SRMaster>(*window, 3);
        QTest::keyClicks(resources->txtSource(), QStringLiteral("Unit rates 2005, J. Doe"));
        ClickButton(resources->cmdAdd());
        vure::frm3SRMasterAdd* add = resources->PendingAdd();
        ASSERT_NE(add, nullptr);
        QTest::keyClicks(add->txtResourceName(), QStringLiteral("Type 3 engine"));
        QTest::keyClicks(add->txtShortName(), QStringLiteral("E3"));
        QTest::mouseClick(add->optTime(), Qt::LeftButton);
        QTest::keyClicks(add->txtUnits(), QStringLiteral("shifts"));
        QTest::keyClicks(add->txtCost(), QStringLiteral("1500"));
        ClickButton(add->cmdOK());

        auto* zones = Step<vure::frm4FMZs>(*window, 4);
        ClickButton(zones->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
        TypeInCell(zones->grdFMZs(), 1, 0, QStringLiteral("North"));
        TypeInCell(zones->grdFMZs(), 1, 1, QStringLiteral("2"));
        ClickButton(zones->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
        TypeInCell(zones->grdFMZs(), 2, 0, QStringLiteral("South"));

        auto* nvc = Step<vure::frm5NVCTable>(*window, 5);
        ChooseEntry(nvc->cboRepLocs(), QStringLiteral("2"));
        TypeInCell(nvc->grdNVC(), 1, 1, QStringLiteral("-12.5"));
        TypeInCell(nvc->grdNVC(), 3, 0, QStringLiteral("Elk winter range"));
        ChooseEntry(nvc->cboFMZs(), QStringLiteral("South"));
        TypeInCell(nvc->grdNVC(), 14, 6, QStringLiteral("30"));

        auto* costs = Step<vure::frm6SuppressAcre>(*window, 6);
        TypeInCell(costs->grdCosts(), 2, 1, QStringLiteral("10"));
        TypeInCell(costs->grdCosts(), 2, 2, QStringLiteral("1,250"));
        TypeInCell(costs->grdCosts(), 3, 1, QStringLiteral("100"));
        TypeInCell(costs->grdCosts(), 3, 2, QStringLiteral("900"));
        window->mnuExit_Click();
        window.reset();
        EXPECT_FALSE(PrepDatafile::DatabaseLoaded());
    }

    TestClock clock{QDateTime(QDate(2031, 3, 5), QTime(8, 0))};
    std::unique_ptr<vure::frm0_Prep> window;
    QString fileName;
};

TEST_F(RoundTripTest, WhatVureWritesIsThereWhenTheFileIsOpenedAgain)
{
    EnterPrepFile();
    StartVure(CostsFile(fileName));
    ASSERT_TRUE(PrepDatafile::DatabaseLoaded());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Tovala Vure:  [") + fileName));
    auto* goals = Step<vure::frm2RMAs>(*window, 2);
    EXPECT_EQ(goals->txtHeading()->Text(), QStringLiteral("Wilderness"));
    EXPECT_EQ(goals->txtBody()->Text(), QStringLiteral("Minimum impact.\r\nNo dozers."));
    auto* resources = Step<vure::frm3SRMaster>(*window, 3);
    EXPECT_EQ(resources->grdMasterList()->TextMatrix(1, 1), QStringLiteral("Type 3 engine"));
    EXPECT_EQ(resources->grdMasterList()->DisplayText(1, 4), QStringLiteral("$1,500"));
    EXPECT_EQ(resources->txtSource()->Text(), QStringLiteral("Unit rates 2005, J. Doe"));
    auto* zones = Step<vure::frm4FMZs>(*window, 4);
    EXPECT_EQ(zones->grdFMZs()->TextMatrix(2, 0), QStringLiteral("South"));
    EXPECT_EQ(zones->grdFMZs()->TextMatrix(1, 1), QStringLiteral("2"));
    auto* nvc = Step<vure::frm5NVCTable>(*window, 5);
    ChooseEntry(nvc->cboRepLocs(), QStringLiteral("2"));
    EXPECT_EQ(nvc->grdNVC()->TextMatrix(1, 1), QStringLiteral("-12.5"));
    EXPECT_EQ(nvc->grdNVC()->TextMatrix(3, 0), QStringLiteral("Elk winter range"));
    auto* costs = Step<vure::frm6SuppressAcre>(*window, 6);
    EXPECT_EQ(costs->grdCosts()->DisplayText(2, 2), QStringLiteral("$1,250"));
    EXPECT_EQ(costs->grdCosts()->TextMatrix(3, 0), QStringLiteral("11"));
    EXPECT_TRUE(fake.Messages().empty()) << fake.MessageTexts().join('|').toStdString();
}

// The main program's import reads what the prep program wrote, with the same figures.
TEST_F(RoundTripTest, TovalasImportReadsThePrepFileWithTheSameFigures)
{
    EnterPrepFile();
    ProgramWiring::Unwire();
    ProgramWiring::WireTovala(Edition::Standard);
    const QString tvl = folder.filePath(QStringLiteral("Fire.tvl"));
    TemplateSchema::WriteTemplate(tvl);
    ASSERT_TRUE(u11Datafile::OpenDatafile(tvl));
    a1Tovala::ClearCollections();

    tovala::PrepFile prep;
    ASSERT_EQ(prep.OpenFCDFile(CostsFile(fileName)), tovala::PrepFile::Opened);
    EXPECT_EQ(prep.Property(QStringLiteral("DataFormatID")), QStringLiteral("4.01.01"));
    EXPECT_TRUE(prep.Property(QStringLiteral("UnitName"))
                    .startsWith(QStringLiteral("Bitterroot National Forest '")));
    QStringList refused;
    tovala::ImportChoice choice;
    choice.goals = prep.ManagementGoals();
    choice.locations = prep.ZoneLocations(refused);
    choice.masterList = true;
    choice.fileName = fileName;
    EXPECT_TRUE(refused.isEmpty());
    ASSERT_EQ(choice.locations.size(), 3u);
    tovala::PrepImport::Run(prep, choice);
    prep.DBPrep_Close();

    dao::Database& db = *u11Datafile::DatafileDB();
    auto one = [&db](const QString& sql) {
        auto rs = db.OpenRecordset(sql);
        const QVariant value = rs->IsEOF() ? QVariant() : rs->Field(rs->FieldNames().first());
        rs->Close();
        return value;
    };
    EXPECT_EQ(one(QStringLiteral("SELECT LongName FROM SRTypes")).toString(),
              QStringLiteral("Type 3 engine"));
    EXPECT_EQ(one(QStringLiteral("SELECT UnitType FROM SRTypes")).toString(),
              QStringLiteral("time"));
    EXPECT_EQ(one(QStringLiteral("SELECT UnitName FROM SRTypes")).toString(),
              QStringLiteral("shifts"));
    EXPECT_EQ(one(QStringLiteral("SELECT UnitCost FROM SRTypes")).toFloat(), 1500.0f);
    EXPECT_EQ(one(QStringLiteral("SELECT ChildIndex FROM SRTypes")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("SELECT Value FROM Properties WHERE Property = 'SRDataSource'"))
                  .toString(),
              QStringLiteral("Unit rates 2005, J. Doe"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT Heading FROM Items WHERE Heading = 'Wilderness'")).toString(),
        QStringLiteral("Wilderness"));

    std::map<QString, qint32> zoneKeys;
    for (const auto& zone : g33FMZs::GetFMZs())
        zoneKeys[zone->ItemName()] = zone->ItemKey();
    ASSERT_EQ(zoneKeys.size(), 3u);
    for (const char* name : {"North-1", "North-2", "South-1"})
        ASSERT_EQ(zoneKeys.count(QString::fromLatin1(name)), 1u) << name;
    const auto north2 = g33FMZs::GetNVCTable(zoneKeys[QStringLiteral("North-2")]);
    EXPECT_EQ(north2->NVCCellValue(1, 1), -12.5f);
    EXPECT_EQ(g33FMZs::GetNVCTable(zoneKeys[QStringLiteral("North-1")])->NVCCellValue(1, 1), 0.0f);
    EXPECT_EQ(g33FMZs::GetNVCTable(zoneKeys[QStringLiteral("South-1")])->NVCCellValue(14, 6),
              30.0f);
    // Both locations of a zone take its cost table.
    for (const char* name : {"North-1", "North-2"}) {
        const auto costs = g33FMZs::GetAACTable(zoneKeys[QString::fromLatin1(name)]);
        EXPECT_EQ(costs->TopSize(1), 10.0f) << name;
        EXPECT_EQ(costs->Cost(1), 1250.0f) << name;
        EXPECT_EQ(costs->TopSize(2), 100.0f) << name;
        EXPECT_EQ(costs->Cost(2), 900.0f) << name;
    }
    EXPECT_EQ(g33FMZs::GetAACTable(zoneKeys[QStringLiteral("South-1")])->Cost(1), 0.0f);
}

} // namespace
