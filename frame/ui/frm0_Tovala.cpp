/*
 * The main window: it builds the menus, starts the program with or without a file, and passes each
 * menu command on. File commands go to a1Tovala, section and worksheet items move the tab strips,
 * and the Edit item for resource lists goes to the form on screen. Navigation starts disabled;
 * InitializeMenus enables it once a file is loaded, and DisableNavigation takes it back after a
 * failed open. On exit the worksheet is committed before the file is closed.
 */
#include "frame/ui/frm0_Tovala.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/u21Display.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QMenu>
#include <exception>

namespace tovala {

namespace {

// Used for the start-up title and for the first line of the About text.
const char* const kVersion = "04.4";

} // namespace

frm0_Tovala::frm0_Tovala(QWidget* parent) : ShellWindow(parent)
{
    // Both are globals that outlive a window, so a new main window has to reset them.
    a3Tovalaforms::CurrentWorksheet.clear();
    a3Tovalaforms::CurrentSection = 0;
    setObjectName(QStringLiteral("frm0_Tovala"));
    setWindowTitle(ui::ProgramTitle());
    resize(widgets::SizeFromTwips(12855, 8070));
    buildMenus();
}

frm0_Tovala* frm0_Tovala::Instance()
{
    // Gives nullptr when there is no shell or the shell is another program's window; callers test
    // for that.
    return dynamic_cast<frm0_Tovala*>(Shell::Instance());
}

void frm0_Tovala::buildMenus()
{
    const bool basic = u11Datafile::ProgramEdition() == Edition::Basic;

    QMenu* file = AddTopMenu(1, QStringLiteral("&File"));
    const QString mnuFile = QStringLiteral("mnuFile");
    // The item number and the number passed to mnuFile_Click must be the same, since the click
    // handler knows the command by that number alone. Items 5 and 7 are separators and have no
    // handler.
    connect(AddItem(file, mnuFile, 1, QStringLiteral("&New")), &QAction::triggered, this,
            [this] { mnuFile_Click(1); });
    connect(AddItem(file, mnuFile, 2, QStringLiteral("&Open")), &QAction::triggered, this,
            [this] { mnuFile_Click(2); });
    QAction* saveAs = AddItem(file, mnuFile, 4, QStringLiteral("&Save As..."));
    // There is no file to save yet; the same goes for the Section and Worksheet menus disabled
    // below.
    saveAs->setEnabled(false);
    connect(saveAs, &QAction::triggered, this, [this] { mnuFile_Click(4); });
    AddItem(file, mnuFile, 5, QStringLiteral("-"));
    connect(AddItem(file, mnuFile, 6, QStringLiteral("Printer Setup")), &QAction::triggered, this,
            [this] { mnuFile_Click(6); });
    AddItem(file, mnuFile, 7, QStringLiteral("-"));
    connect(AddItem(file, mnuFile, 8,
                    basic ? QStringLiteral("Go to &Tovala") : QStringLiteral("Go to &Marvik")),
            &QAction::triggered, this, [this] { mnuFile_Click(8); });
    connect(AddItem(file, mnuFile, 9, QStringLiteral("E&xit")), &QAction::triggered, this,
            [this] { mnuFile_Click(9); });

    QMenu* section = AddTopMenu(2, QStringLiteral("&Section"));
    // An item's place in the list, counted from 1, is also the tab number mnuSection_Click
    // selects: Setup is 1, Complexity Analysis 8. A caption added in the middle would shift the
    // items after it away from their tabs.
    AddCheckItems(section, QStringLiteral("mnuSection"),
                  {QStringLiteral("Set&up"), QStringLiteral("&Situation"),
                   QStringLiteral("&Objectives"), QStringLiteral("&Alternatives"),
                   QStringLiteral("Anal&ysis"),
                   basic ? QStringLiteral("&Compare") : QStringLiteral("&Comparison"),
                   QStringLiteral("&Report"), QStringLiteral("Comple&xity Analysis")},
                  [this](int n) { mnuSection_Click(n); });
    section->menuAction()->setEnabled(false);

    QMenu* worksheet = AddTopMenu(3, QStringLiteral("&Worksheet"));
    AddCheckItems(worksheet, QStringLiteral("mnuWorksheet"),
                  {QStringLiteral("&1 Introduction"), QStringLiteral("&2 Import Data"),
                   QStringLiteral("&3 Management Goals"), QStringLiteral("&4 NVC Table"),
                   QStringLiteral("&5 Suppression Resources"), QStringLiteral("&6 Cost / Acre")},
                  [this](int n) { mnuWorksheet_Click(n); });
    worksheet->menuAction()->setEnabled(false);

    QMenu* edit =
        AddEditMenu(QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"));
    QAction* copyList =
        AddItem(edit, QStringLiteral("mnuEdit"), 8, QStringLiteral("&Copy resource list from ..."));
    connect(copyList, &QAction::triggered, this, [this] { mnuEdit_Click(8); });
    // Hidden to begin with, as it concerns only worksheets whose row has copiesResourceList set.
    copyList->setVisible(false);

    AddHelpMenu();
}

void frm0_Tovala::OpenAhead(const QString& commandTail)
{
    if (!commandTail.isEmpty())
        u11Datafile::OpenAhead(commandTail);
}

void frm0_Tovala::Start(const QString& commandTail)
{
    // The file is opened and checked while the window is laid out and shown (an open main
    // began goes on); an open the start did not take is given up when it ends, however it ends.
    OpenAhead(commandTail);
    struct DropAhead
    {
        ~DropAhead() { u11Datafile::DropOpenAhead(); }
    } dropAhead;
    // The start function holds commandTail by reference, so it has to run before Start returns. An
    // error thrown by StartWithFile passes through it to RunStartUp.
    RunStartUp(
        ui::ProgramTitle() + QStringLiteral(" ") + QString::fromLatin1(kVersion),
        [&commandTail] {
            if (commandTail.isEmpty())
                a1Tovala::StartWithoutFile();
            else
                a1Tovala::StartWithFile(commandTail);
        },
        QStringLiteral("Loading ") + ui::ProgramTitle());
}

// The counterpart of DisableNavigation: whatever is disabled there must be enabled here, or it
// stays dead after the next successful open. LoadFromFile calls this before it sets up the tabs.
void frm0_Tovala::InitializeMenus()
{
    mnuFile(4)->setEnabled(true);
    mnuTop(2)->menuAction()->setEnabled(true);
    mnuTop(3)->menuAction()->setEnabled(true);
    // The strips were disabled by a failed open; a strip already on the first tab raises no
    // event that would enable them again.
    Tabs()->setEnabled(true);
}

void frm0_Tovala::DisableNavigation()
{
    mnuFile(4)->setEnabled(false);
    mnuTop(2)->menuAction()->setEnabled(false);
    mnuTop(3)->menuAction()->setEnabled(false);
    // The open can fail before there is a tab window, in which case there is nothing to disable.
    if (QWidget* tabs = MadeTabWindow())
        tabs->setEnabled(false);
    // No file and no worksheet: the title names no file, as at the start, and there is
    // nothing for the Edit menu to act on.
    setWindowTitle(ui::ProgramTitle());
    DisableEditMenu();
}

frm01Start* frm0_Tovala::StartForm()
{
    // The unchecked cast holds because MakeStartScreen makes a frm01Start and nothing else; change
    // the two together. Tabs and MakeTabWindow depend on each other in the same way.
    return static_cast<frm01Start*>(StartScreenForm());
}

StartScreen* frm0_Tovala::MakeStartScreen(QWidget* client)
{
    return new frm01Start(client);
}

QWidget* frm0_Tovala::MakeTabWindow(QWidget* client)
{
    return new frm02Tabs(client);
}

frm02Tabs* frm0_Tovala::Tabs()
{
    return static_cast<frm02Tabs*>(TabWindow());
}

// Returns false when the commit for exit did not go through; the data file is then still open and
// the program can carry on.
bool frm0_Tovala::Unload()
{
    a1Tovala::ClosePreview();
    // After the hand-over the worksheet's file is closed and the worksheet has written all it
    // had; otherwise the worksheet on screen (or none) commits as at every other exit.
    const bool commit = u11Datafile::DatabaseLoaded() || a3Tovalaforms::CurrentWorksheet.isEmpty();
    // With a file loaded the commit runs. With no file it runs only if there is no worksheet
    // either; a worksheet left without its file is skipped.
    if (commit && !CommitForExit())
        return false;
    // Only after the commit, which needs the open file to write to.
    a1Tovala::CloseFile();
    u91Trace::TraceProgramEnd(ui::ProgramTitle());
    return true;
}

void frm0_Tovala::mnuFile_Click(int n)
{
    // The functions are told apart by position: commit, New, Open, Save As, hand-over.
    RunFileMenu(n, {a3Tovalaforms::UpdateCurrentWorksheet, a1Tovala::NewFile, a1Tovala::OpenFile,
                    a1Tovala::SaveFileAs, [this] { handOver(); }});
}

QString frm0_Tovala::otherProgramName() const
{
    // Must name the same program as the caption of File item 8 in buildMenus, which tests the
    // edition separately.
    return u11Datafile::ProgramEdition() == Edition::Basic ? QStringLiteral("Tovala")
                                                           : QStringLiteral("Marvik");
}

// Gives the open file to the other program; when it cannot be started, the file is loaded here
// again.
void frm0_Tovala::handOver()
{
    HandOver(
        otherProgramName(), [] { a1Tovala::CloseFile(); },
        [this](const QString& path) {
            a1Tovala::StartWithFile(path);
            // StartWithFile returns without an error when the file cannot be opened, so only the
            // loaded state tells. The old worksheet is then still on screen without a file behind
            // it and has to go. If it throws instead, it has already done this tidying itself.
            if (!u11Datafile::DatabaseLoaded()) {
                a3Tovalaforms::UnloadCurrentWorksheet();
                DisableNavigation();
            }
        });
}

void frm0_Tovala::mnuSection_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuSection_Click %1").arg(n));
    // The menu only moves the strip, so a choice made here and a click on the tab take the same
    // path. mnuWorksheet_Click does likewise with the second strip.
    Tabs()->vsTab1()->SetCurrTab(n);
}

void frm0_Tovala::mnuWorksheet_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuWorksheet_Click %1").arg(n));
    Tabs()->vsTab2()->SetCurrTab(n);
}

void frm0_Tovala::mnuEdit_Click(int n)
{
    if (n != 8) {
        ShellWindow::mnuEdit_Click(n);
        return;
    }
    u91Trace::TraceStart(
        QStringLiteral("mnuEdit_Click %1 %2").arg(a3Tovalaforms::CurrentWorksheet).arg(n));
    // Item 8 belongs to the resource-use worksheet, and acts only while it is on screen.
    const WorksheetRow* row = a3Tovalaforms::Table().FindID(a3Tovalaforms::CurrentWorksheet);
    Worksheet* form = a3Tovalaforms::CurrentForm();
    // The ID must be in the table, its row must allow the copying and its form must be loaded;
    // otherwise the click does nothing.
    if (!row || !row->copiesResourceList || !form)
        return;
    // The copying is an interface of its own beside Worksheet, hence the run-time check. A form
    // whose row promises it but which does not implement it ends in the message below.
    if (auto* copier = dynamic_cast<ResourceListCopier*>(form)) {
        copier->CopySRListToCurrentList();
        return;
    }
    const QString text =
        row->form + QStringLiteral(".CopySRListToCurrentList is missing from this program.");
    u91Trace::TraceError(QStringLiteral("mnuEdit_Click: ") + text);
    ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
}

QString frm0_Tovala::AboutText() const
{
    // Only the first line follows kVersion. The edition line spells out its own numbers, so a new
    // version has to be entered in both places.
    return ui::ProgramTitle() + QStringLiteral(" ") + QString::fromLatin1(kVersion) +
           QStringLiteral("\r\n") + QStringLiteral("Tovalysis, 20") + QStringLiteral("04") +
           QStringLiteral(" Edition, Version ") + QStringLiteral("4") + QStringLiteral("\r\n\r\n") +
           u21Display::NoticeText();
}

} // namespace tovala
