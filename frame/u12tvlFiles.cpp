#include "frame/u12tvlFiles.h"

#include "frame/u11Datafile.h"
#include "frame/u13Folders.h"

#include "platform/ui/Services.h"

#include <QFileInfo>

namespace u12tvlFiles {

namespace {

const QString Filter = QStringLiteral("Tovala Devi files (*.tvl)|*.tvl|All Files (*.*)|*.*");
const QString OverwriteQuestion =
    QStringLiteral("The file already exists.  Do you want to overwrite it?");

// The one dialog control keeps the folder it was last given; the Save As dialog sets none.
QString g_lastFolder;

ui::FileDialog TvlDialog(const QString& title, const QString& fileName)
{
    ui::FileDialog dialog;
    dialog.title = title;
    dialog.defaultExt = QStringLiteral("tvl");
    dialog.fileName = fileName;
    dialog.filter = Filter;
    dialog.filterIndex = 1;
    return dialog;
}

// No: the caller gets "" and keeps the file.
bool AgreesToOverwrite(const QString& title)
{
    return ui::MsgBox(OverwriteQuestion, ui::Buttons::YesNo, title, ui::Icon::Critical, 2) ==
           ui::Answer::Yes;
}

} // namespace

QString ShowOpenDialog()
{
    ui::FileDialog dialog = TvlDialog(QStringLiteral("Open Tovala Devi file"), QString());
    dialog.folder = g_lastFolder = u13Folders::DataPath();
    dialog.mustExist = true;
    const ui::FileChoice choice = ui::services().ShowOpen(dialog);
    if (choice.cancelled)
        return QString();
    return choice.path;
}

QString ShowNewDialog()
{
    ui::FileDialog dialog =
        TvlDialog(QStringLiteral("Create new Tovala Devi file"), QStringLiteral("Fire1.tvl"));
    dialog.folder = g_lastFolder = u13Folders::DataPath();
    const ui::FileChoice choice = ui::services().ShowSave(dialog);
    if (choice.cancelled || choice.path.isEmpty())
        return QString();
    if (QFileInfo::exists(choice.path) && !AgreesToOverwrite(QStringLiteral("Replace file?")))
        return QString();
    return choice.path;
}

QString ShowSaveAsDialog()
{
    ui::FileDialog dialog =
        TvlDialog(QStringLiteral("Save As New Tovala Devi file"), QStringLiteral("Fire1.tvl"));
    dialog.folder = g_lastFolder;
    const ui::FileChoice choice = ui::services().ShowSave(dialog);
    if (choice.cancelled || choice.path.isEmpty())
        return QString();
    const QString path = choice.path;
    if (u11Datafile::DatabaseLoaded()) {
        // The loaded file itself, also when named another way (a link, "./"), would be copied
        // onto itself: refused without a message, as the same text is.
        const QString loaded = u11Datafile::DatafilePath();
        if (path == loaded || u13Folders::SameFile(path, loaded))
            return QString();
    }
    if (QFileInfo::exists(path) && !AgreesToOverwrite(QStringLiteral("Delete")))
        return QString();
    return path;
}

} // namespace u12tvlFiles
