/*
 * Builds the main window's menus and turns their clicks into calls on a1Prep for files,
 * a3PrepForms for the worksheet on screen and the tab strip for a change of step. The base window
 * creates the start screen and the tab strip through the two Make methods. Before another file is
 * opened or the program ends, the current worksheet is committed while its file is still open.
 */
#include "prep/frm0_Prep.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "prep/PrepDatatables.h"
#include "prep/VureWorksheets.h"
#include "prep/a1Prep.h"
#include "prep/a3PrepForms.h"
#include "prep/frm0Start.h"
#include "prep/frmTabs.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QMenu>

namespace vure {

namespace {

// Used by the start-up title and the About text. The window caption "Tovala Vure 04" and the "2004
// Edition, Version 4" of the About text are separate literals, so a change here leaves them as
// they are.
const char* const kVersion = "04.4";

} // namespace

frm0_Prep::frm0_Prep(QWidget* parent) : ShellWindow(parent)
{
    a3PrepForms::CurrentWorksheet.clear();
    setObjectName(QStringLiteral("frm0_Prep"));
    setWindowTitle(QStringLiteral("Tovala Vure 04"));
    buildMenus();
}

frm0_Prep* frm0_Prep::Instance()
{
    // The cast gives null when the shell is a window of another class, so callers check the
    // result.
    return dynamic_cast<frm0_Prep*>(Shell::Instance());
}

void frm0_Prep::buildMenus()
{
    // The menu numbers are those mnuTop takes later: 3 is the Worksheet menu and 4 the Edit menu.
    QMenu* file = AddTopMenu(1, QStringLiteral("&File"));
    connect(AddItem(file, QStringLiteral("mnuFile"), 1, QStringLiteral("&New")),
            &QAction::triggered, this, [this] { mnuFile_Click(1); });
    connect(AddItem(file, QStringLiteral("mnuFile"), 2, QStringLiteral("&Open")),
            &QAction::triggered, this, [this] { mnuFile_Click(2); });
    AddItem(file, QStringLiteral("mnuFile"), 10, QStringLiteral("-"));
    auto* exit = new QAction(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("mnuExit"));
    file->addAction(exit);
    connect(exit, &QAction::triggered, this, &frm0_Prep::mnuExit_Click);

    QMenu* steps = AddTopMenu(3, QStringLiteral("&Worksheet"));
    for (const WorksheetRow& row : Worksheets().Rows()) {
        // The tab number does triple duty: index of the menu item, argument of the click and tab
        // to select. It is copied into the lambda because row ends with the loop pass.
        const int n = row.tab;
        connect(AddCheckItem(steps, QStringLiteral("mnuStep"), n, WorksheetTable::MenuCaption(row)),
                &QAction::triggered, this, [this, n] { mnuStep_Click(n); });
    }

    AddEditMenu(QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste"));
    // The Edit menu is on whenever it is shown.
    mnuTop(4)->setEnabled(true);
    mnuTop(4)->menuAction()->setEnabled(true);
    AddHelpMenu();

    // Comes last, since it needs the Worksheet and Edit menus to exist.
    ShowFileMenus(false);
}

QAction* frm0_Prep::mnuStep(int n) const
{
    return MenuItem(QStringLiteral("mnuStep"), n);
}

QAction* frm0_Prep::WorksheetMenuItem(int n) const
{
    return mnuStep(n);
}

void frm0_Prep::ShowFileMenus(bool visible)
{
    mnuTop(3)->menuAction()->setVisible(visible);
    mnuTop(4)->menuAction()->setVisible(visible);
}

void frm0_Prep::Start(const QString& commandTail)
{
    // The lambda holds commandTail by reference, so it has to run before Start returns.
    RunStartUp(
        QStringLiteral("Tovala Vure ") + QString::fromLatin1(kVersion),
        [&commandTail] {
            if (commandTail.isEmpty())
                a1Prep::StartWithoutFile();
            else
                a1Prep::StartWithFile(commandTail);
        },
        QStringLiteral("Loading Tovala Vure"));
}

void frm0_Prep::SetTitleBar(const QString& fileName)
{
    setWindowTitle(
        QStringLiteral("Tovala Vure:  [") + fileName + QStringLiteral("]  ") +
        u14Properties::Property_GetDefault(QStringLiteral("UnitName"), QStringLiteral("No Name")));
}

void frm0_Prep::StepMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuStep"), n);
}

frm0Start* frm0_Prep::StartForm()
{
    // The static cast relies on MakeStartScreen creating a frm0Start; Tabs relies on MakeTabWindow
    // in the same way.
    return static_cast<frm0Start*>(StartScreenForm());
}

StartScreen* frm0_Prep::MakeStartScreen(QWidget* client)
{
    return new frm0Start(client);
}

QWidget* frm0_Prep::MakeTabWindow(QWidget* client)
{
    return new frmTabs(client);
}

frmTabs* frm0_Prep::Tabs()
{
    return static_cast<frmTabs*>(TabWindow());
}

// Returns false when the commit is refused, before anything is unloaded. The worksheet unloads
// before the file closes because its Form_Unload may still write rows, as those of steps 2 and 3
// do.
bool frm0_Prep::Unload()
{
    if (u11Datafile::DatabaseLoaded()) {
        if (!CommitForExit())
            return false;
        a3PrepForms::UnloadCurrentWorksheet();
        PrepDatatables::CloseDatafile();
    }
    UnloadForms();
    u91Trace::TraceProgramEnd(QStringLiteral("Tovala Vure"));
    return true;
}

void frm0_Prep::mnuFile_Click(int n)
{
    u91Trace::TraceStart(QStringLiteral("mnuFile_Click %1").arg(n));
    // A worksheet that can't be committed stops New and Open here, with the present file still
    // loaded.
    if (u11Datafile::DatabaseLoaded() && !a3PrepForms::UpdateCurrentWorksheet())
        return;
    if (n == 1)
        a1Prep::NewFile();
    else if (n == 2)
        a1Prep::OpenFile();
}

void frm0_Prep::mnuExit_Click()
{
    u91Trace::TraceStart(QStringLiteral("mnuExit_Click"));
    // The result isn't used here; Unload makes its own commit check and can still refuse.
    if (u11Datafile::DatabaseLoaded())
        a3PrepForms::UpdateCurrentWorksheet();
    close();
}

void frm0_Prep::mnuStep_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuStep_Click %1").arg(n));
    // Goes through the tab strip, so the menu changes the step by selecting a tab.
    Tabs()->vsTab1()->SetCurrTab(n);
}

void frm0_Prep::mnuEdit_Click(int n)
{
    u91Trace::TraceLine(
        QStringLiteral("mnuEdit_Click %1 %2").arg(a3PrepForms::CurrentWorksheet).arg(n));
    EditCommand(n);
}

QString frm0_Prep::HelpTrace(int n) const
{
    return QStringLiteral("mnuHelp_Click %1").arg(n);
}

QString frm0_Prep::AboutText() const
{
    return QStringLiteral("Tovala Vure ") + QString::fromLatin1(kVersion) + QStringLiteral("\r\n") +
           QStringLiteral("Preseason Tovala Preparation, 20") + QStringLiteral("04") +
           QStringLiteral(" Edition, Version ") + QStringLiteral("4") + QStringLiteral("\r\n\r\n") +
           u21Display::CopyrightNotice();
}

} // namespace vure
