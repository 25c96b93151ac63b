/*
 * Moves the prep program between its start screen and its working state. Each way of opening a
 * file passes two gates, the data file and then its recordsets, and only after both does
 * LoadFromFile set up the window. When New or Open fails, FCD_Restart brings back the empty state.
 * The main window may be absent, so it is tested before each use.
 */
#include "prep/a1Prep.h"

#include "frame/u13Folders.h"
#include "frame/u91Trace.h"
#include "prep/PrepDatafile.h"
#include "prep/PrepDatatables.h"
#include "prep/a3PrepForms.h"
#include "prep/frm0Start.h"
#include "prep/frm0_Prep.h"
#include "prep/frmTabs.h"
#include "platform/widgets/IndexTab.h"

namespace a1Prep {

void StartWithoutFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Prep.StartWithoutFile"));
    a3PrepForms::CurrentWorksheet.clear();
    if (vure::frm0_Prep* main = vure::frm0_Prep::Instance())
        main->FillClientWithStartForm();
}

void StartWithFile(const QString& path)
{
    u91Trace::TraceLine(QStringLiteral("a1Prep.StartWithFile ") + path);
    // The start screen is there behind whatever follows, and stays in front when the file
    // cannot be loaded.
    if (vure::frm0_Prep* main = vure::frm0_Prep::Instance())
        main->FillClientWithStartForm();
    if (!PrepDatafile::OpenDatatables(path))
        return;
    // Set before LoadFromFile, which puts this name into the title bar.
    PrepDatafile::PrepFileName = u13Folders::FileNameOnly(path);
    if (PrepDatatables::OpenRecordsets() == PrepDatatables::Opened)
        LoadFromFile();
}

namespace {

// What New and Open do with the file their query operation opened, or failed to.
void FinishFileCommand(int result, bool isNew)
{
    // A cancel leaves the loaded file and its worksheet as they are.
    if (result == PrepDatafile::Cancelled)
        return;
    if (result == PrepDatafile::OpenedFile &&
        PrepDatatables::OpenRecordsets() == PrepDatatables::Opened) {
        LoadFromFile();
        // Must follow LoadFromFile, which has just put the file name in the title.
        if (isNew)
            if (vure::frm0_Prep* main = vure::frm0_Prep::Instance())
                main->SetTitleBar(QStringLiteral("New"));
        return;
    }
    // Reached when the open failed or the recordsets did not open. The worksheet is unloaded
    // before the tab window is dropped.
    a3PrepForms::UnloadCurrentWorksheet();
    FCD_Restart();
}

} // namespace

void NewFile()
{
    // The result arrives through the callback, so code placed after this call could not rely on
    // the file being open.
    PrepDatafile::QueryNewDatafile([](int result) { FinishFileCommand(result, true); });
}

void OpenFile()
{
    FinishFileCommand(PrepDatafile::QueryOpenDatafile(), false);
}

void LoadFromFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Prep.LoadFromFile"));
    vure::frm0_Prep* main = vure::frm0_Prep::Instance();
    if (!main)
        return;
    main->StartForm()->SetBackground();
    main->SetTitleBar(PrepDatafile::PrepFileName);
    main->ShowFileMenus(true);
    // The steps are the one section of the program's table.
    a3PrepForms::CurrentSection = 1;
    vure::frmTabs* tabs = main->Tabs();
    tabs->show();
    tabs->raise();
    tabs->vsTab1()->SetCurrTab(1);
    // Comes last, once the section is set and the tab strip is visible on its first tab.
    a3PrepForms::ShowWorksheet(QStringLiteral("INT"));
    u91Trace::TraceFinished(QStringLiteral("a1Prep.LoadFromFile"));
}

void FCD_Restart()
{
    u91Trace::TraceLine(QStringLiteral("FCD_Restart"));
    vure::frm0_Prep* main = vure::frm0_Prep::Instance();
    if (!main)
        return;
    main->StartForm()->SetStartMode();
    main->setWindowTitle(QStringLiteral("Tovala Vure"));
    main->DropTabWindow();
    main->ShowFileMenus(false);
}

} // namespace a1Prep
