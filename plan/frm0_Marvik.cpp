/*
 * Runs the main window of the plan program: it builds the menus, makes the start screen and the
 * tab window, and routes menu choices. File commands go to a1Marvik, while Section and Worksheet
 * choices only turn a tab strip. Entries that need a file start disabled; a1Marvik calls
 * InitializeMenus after a load and DisableNavigation after a failure to switch them.
 */
#include "plan/frm0_Marvik.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "plan/Marvikdata.h"
#include "plan/Marvikforms.h"
#include "plan/a1Marvik.h"
#include "plan/frm01Start.h"
#include "plan/frmTabs.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QMenu>

namespace marvik {

namespace {

// AboutText spells out the edition and version of its second line itself, so a new version has to
// be entered there as well.
const char* const kVersion = "04.4";

} // namespace

frm0_Marvik::frm0_Marvik(QWidget* parent) : ShellWindow(parent)
{
    WorksheetDispatch::CurrentWorksheet.clear();
    WorksheetDispatch::CurrentSection = 0;
    setObjectName(QStringLiteral("frm0_Marvik"));
    setWindowTitle(QStringLiteral("Marvik"));
    resize(widgets::SizeFromTwips(12000, 8010));
    buildMenus();
}

// Gives null when there is no shell window or it is of another class, so callers test the result
// before using it.
frm0_Marvik* frm0_Marvik::Instance()
{
    return dynamic_cast<frm0_Marvik*>(Shell::Instance());
}

void frm0_Marvik::buildMenus()
{
    QMenu* file = AddTopMenu(1, QStringLiteral("&File"));
    // The numbers, not the places in the menu, identify the entries: 3 is unused, and Save As is
    // reached as mnuFile(4) elsewhere in this class.
    const struct
    {
        int n;
        const char* caption;
    } files[] = {{1, "&New"},          {2, "&Open"}, {4, "&Save As..."},   {5, "-"},
                 {6, "Printer Setup"}, {7, "-"},     {8, "Go to &Tovala"}, {9, "E&xit"}};
    for (const auto& f : files) {
        QAction* item =
            AddItem(file, QStringLiteral("mnuFile"), f.n, QString::fromLatin1(f.caption));
        // The number is copied because the connected lambda outlives the loop variable.
        const int n = f.n;
        if (!item->isSeparator())
            connect(item, &QAction::triggered, this, [this, n] { mnuFile_Click(n); });
    }
    // Save As, Section and Worksheet all wait for a file. An entry added to this group must also
    // be switched in InitializeMenus and DisableNavigation.
    mnuFile(4)->setEnabled(false);

    QMenu* section = AddTopMenu(2, QStringLiteral("&Section"));
    AddCheckItems(section, QStringLiteral("mnuSection"),
                  {QStringLiteral("Stage &1 Assess"), QStringLiteral("Stage &2 Short-term"),
                   QStringLiteral("Stage &3 Long-term"), QStringLiteral("&Report"),
                   QStringLiteral("&Periodic Assessment")},
                  [this](int n) { mnuSection_Click(n); });
    section->menuAction()->setEnabled(false);

    QMenu* worksheet = AddTopMenu(3, QStringLiteral("&Worksheet"));
    AddCheckItems(worksheet, QStringLiteral("mnuWorksheet"),
                  {QStringLiteral("&1 Introduction"), QStringLiteral("&2 General Information"),
                   QStringLiteral("&3 Describe Conditions"), QStringLiteral("&4 Risk Chart"),
                   QStringLiteral("&5 Response Decision"), QStringLiteral("&6 Next Step")},
                  [this](int n) { mnuWorksheet_Click(n); });
    worksheet->menuAction()->setEnabled(false);

    AddEditMenu(QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"));
    AddHelpMenu();
}

void frm0_Marvik::Start(const QString& commandTail)
{
    // The lambda holds commandTail by reference, so it may run only while this call lasts.
    RunStartUp(
        QStringLiteral("Marvik ") + QString::fromLatin1(kVersion),
        [&commandTail] {
            if (commandTail.isEmpty())
                a1Marvik::StartWithoutFile();
            else
                a1Marvik::StartWithFile(commandTail);
        },
        QStringLiteral("Loading Marvik"));
}

void frm0_Marvik::InitializeMenus()
{
    mnuFile(4)->setEnabled(true);
    mnuTop(2)->menuAction()->setEnabled(true);
    mnuTop(3)->menuAction()->setEnabled(true);
}

// The tab window is fetched with MadeTabWindow, which may give null, so a failure before the first
// load has nothing to hide.
void frm0_Marvik::DisableNavigation()
{
    mnuFile(4)->setEnabled(false);
    mnuTop(2)->menuAction()->setEnabled(false);
    mnuTop(3)->menuAction()->setEnabled(false);
    // InitializeTabs shows the strips again at the next load.
    if (QWidget* tabs = MadeTabWindow())
        tabs->hide();
    // The title still carries the fire name of the closed file, set by LoadFromFile.
    setWindowTitle(ui::ProgramTitle());
    DisableEditMenu();
}

frm01Start* frm0_Marvik::StartForm()
{
    return static_cast<frm01Start*>(StartScreenForm());
}

// StartForm casts to frm01Start without a check, so the object made here must stay of that class;
// MakeTabWindow and Tabs are bound in the same way.
StartScreen* frm0_Marvik::MakeStartScreen(QWidget* client)
{
    return new frm01Start(client);
}

QWidget* frm0_Marvik::MakeTabWindow(QWidget* client)
{
    return new frmTabs(client);
}

frmTabs* frm0_Marvik::Tabs()
{
    return static_cast<frmTabs*>(TabWindow());
}

bool frm0_Marvik::Unload()
{
    // After the hand-over the file is closed and the worksheet has written all it had;
    // otherwise the worksheet on screen (or none) commits as at every other exit.
    const bool commit =
        u11Datafile::DatabaseLoaded() || WorksheetDispatch::CurrentWorksheet.isEmpty();
    // A refused commit returns before the file is closed, so the user can go on working in it.
    if (commit && !CommitForExit())
        return false;
    // Asked again because the commit also runs with no file open, when no worksheet is current.
    if (u11Datafile::DatabaseLoaded())
        Marvikdata::ClosePlanFile();
    u91Trace::TraceProgramEnd(QStringLiteral("Marvik"));
    return true;
}

void frm0_Marvik::mnuFile_Click(int n)
{
    // The callbacks are matched by position; two of the same signature would still compile if
    // swapped.
    RunFileMenu(n, {Marvikforms::Marvik_Update, a1Marvik::NewFile, a1Marvik::OpenFile,
                    a1Marvik::SaveFileAs, [this] { handOver(); }});
}

void frm0_Marvik::handOver()
{
    HandOver(
        QStringLiteral("Tovala"), [] { Marvikdata::ClosePlanFile(); },
        [](const QString& path) {
            // StartWithFile returns no result, so DatabaseLoaded tells whether a file is open. At
            // start-up a failed open can leave the frame alone, but here the menus and tabs of the
            // file closed for the hand-over are still active and must be taken away.
            a1Marvik::StartWithFile(path);
            if (!u11Datafile::DatabaseLoaded())
                a1Marvik::AfterFailedOpen();
        });
}

void frm0_Marvik::mnuSection_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuSection_Click %1").arg(n));
    // The menu number goes to the strip unchanged, so items and tabs must keep the same order. The
    // same holds for the worksheets and vsTab2.
    Tabs()->vsTab1()->SetCurrTab(n);
}

void frm0_Marvik::mnuWorksheet_Click(int n)
{
    Tabs()->vsTab2()->SetCurrTab(n);
}

QString frm0_Marvik::AboutText() const
{
    return QStringLiteral("Marvik ") + QString::fromLatin1(kVersion) + QStringLiteral("\r\n") +
           QStringLiteral("Marvikplan, 20") + QStringLiteral("04") +
           QStringLiteral(" Edition, Version ") + QStringLiteral("4") + QStringLiteral("\r\n\r\n") +
           u21Display::CopyrightNotice();
}

} // namespace marvik
