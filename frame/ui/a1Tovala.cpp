#include "frame/ui/a1Tovala.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/ui/Services.h"

namespace a1Tovala {

namespace {

std::function<void()>& previewCloser()
{
    static std::function<void()> closer;
    return closer;
}

// After a failure that closed the loaded file: no worksheet, and nothing that would show one
// until the next file is loaded.
void afterFailedOpen()
{
    a3Tovalaforms::UnloadCurrentWorksheet();
    if (tovala::frm0_Tovala* main = tovala::frm0_Tovala::Instance())
        main->DisableNavigation();
}

} // namespace

void RegisterPreviewClose(std::function<void()> closePreview)
{
    previewCloser() = std::move(closePreview);
}

void ClosePreview()
{
    if (previewCloser())
        previewCloser()();
}

const std::vector<ModelSteps::Release>& ClearCollectionsSteps()
{
    return ModelSteps::EveryRelease();
}

void StartWithoutFile()
{
    u91Trace::TraceLine(QStringLiteral("a1Tovala.StartWithoutFile"));
    a3Tovalaforms::CurrentWorksheet.clear();
    if (tovala::frm0_Tovala* main = tovala::frm0_Tovala::Instance()) {
        main->FillClientWithStartForm();
        main->DisableEditMenu();
    }
}

void StartWithFile(const QString& path)
{
    u91Trace::TraceLine(QStringLiteral("a1Tovala.StartWithFile ") + path);
    QString opened = path;
    if (!u11Datafile::OpenDatafile(opened))
        return;
    u11Datafile::RecordFullFileName();
    try {
        LoadFromFile();
    } catch (...) {
        // A file that opened but cannot be shown is closed again, so nothing is written to it;
        // the start-up reports the error.
        CloseFile();
        afterFailedOpen();
        throw;
    }
}

namespace {

// What every file command does with the result of its dialog: load the file it opened, or
// bring the frame into its no-file state after a failure.
void finishFileCommand(int result)
{
    switch (result) {
    case u11Datafile::OpenedFile:
        LoadFromFile();
        break;
    case u11Datafile::Failed:
        afterFailedOpen();
        break;
    default:
        break;
    }
}

} // namespace

void NewFile()
{
    const int result = u11Datafile::QueryNewDatafile();
    finishFileCommand(result);
    if (result == u11Datafile::OpenedFile)
        if (tovala::frm0_Tovala* main = tovala::frm0_Tovala::Instance())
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
    u91Trace::TraceLine(QStringLiteral("a1Tovala.LoadFromFile"));
    ui::BusyPointer hourglass;
    ClearCollections();
    tovala::frm0_Tovala* main = tovala::frm0_Tovala::Instance();
    if (!main)
        return;
    main->StartForm()->SetBackground();
    main->SetTitleBar(ModelSteps::FireName());
    main->InitializeMenus();
    const int first = a3Tovalaforms::Table().FirstSection();
    a3Tovalaforms::CurrentSection = first;
    main->Tabs()->InitializeTabs();
    a3Tovalaforms::SetupIntroduction(first);
}

void ClearCollections()
{
    a3Tovalaforms::RunReleases(ClearCollectionsSteps());
}

void CloseFile()
{
    if (u11Datafile::DatabaseLoaded())
        u11Datafile::CloseDatafile();
}

} // namespace a1Tovala
