#include "plan/a1Marvik.h"

#include "frame/ModelSteps.h"
#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "plan/Marvikforms.h"
#include "plan/frm01Start.h"
#include "plan/frm0_Marvik.h"
#include "plan/frmTabs.h"

namespace a1Marvik {

namespace {

// LoadFromFile on a file that is open with its plan tables. A file that cannot be shown is
// closed again, so nothing is written to it; the caller reports the error.
void loadOrClose()
{
    try {
        LoadFromFile();
    } catch (...) {
        Marvikdata::ClosePlanFile();
        AfterFailedOpen();
        throw;
    }
}

// Opens the plan's tables on the file the data-file layer has just opened and loads it; false
// when the tables did not open (the message shown, the file closed).
bool loadOpenedFile()
{
    if (Marvikdata::OpenRecordsets() != u11Datafile::OpenedFile)
        return false;
    loadOrClose();
    return true;
}

// What every file command does with the result of its dialog.
bool finishFileCommand(int result)
{
    switch (result) {
    case u11Datafile::OpenedFile:
        if (loadOpenedFile())
            return true;
        AfterFailedOpen();
        return false;
    case u11Datafile::Failed:
        AfterFailedOpen();
        return false;
    default:
        return false;
    }
}

} // namespace

void StartWithoutFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Marvik.StartWithoutFile"));
    WorksheetDispatch::CurrentWorksheet.clear();
    if (marvik::frm0_Marvik* main = marvik::frm0_Marvik::Instance()) {
        main->FillClientWithStartForm();
        main->DisableEditMenu();
    }
}

void StartWithFile(const QString& path)
{
    u91Trace::TraceLine(QStringLiteral("a1Marvik.StartWithFile ") + path);
    // The open may replace the path (a converted older file); the path recorded is the file
    // that is open.
    QString opened = path;
    if (!u11Datafile::OpenDatafile(opened))
        return;
    if (Marvikdata::OpenRecordsets() != u11Datafile::OpenedFile)
        return;
    u11Datafile::RecordFullFileName();
    loadOrClose();
}

void NewFile()
{
    if (finishFileCommand(u11Datafile::QueryNewDatafile()))
        if (marvik::frm0_Marvik* main = marvik::frm0_Marvik::Instance())
            main->SetTitleBar(QStringLiteral("New"));
}

void OpenFile()
{
    finishFileCommand(u11Datafile::QueryOpenDatafile());
}

void SaveFileAs()
{
    finishFileCommand(u11Datafile::QuerySaveAsDatafile());
}

void LoadFromFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Marvik.LoadFromFile"));
    WorksheetDispatch::RunReleases({ModelSteps::Release::ReleaseItemCache});
    marvik::frm0_Marvik* main = marvik::frm0_Marvik::Instance();
    if (!main)
        return;
    main->SetTitleBar(ModelSteps::FireName());
    main->StartForm()->SetBackground();
    main->InitializeMenus();
    WorksheetDispatch::CurrentSection = 1;
    main->Tabs()->InitializeTabs();
    WorksheetDispatch::SetupIntroduction(1);
}

void AfterFailedOpen()
{
    Marvikforms::UnloadCurrentWorksheet();
    // The recordsets closed with their database; nothing may use them until the next open.
    Marvikdata::ClosePlanTables();
    if (marvik::frm0_Marvik* main = marvik::frm0_Marvik::Instance())
        main->DisableNavigation();
}

} // namespace a1Marvik
