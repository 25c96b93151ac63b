#include "frame/ui/frm0_Tovala.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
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
#include <QCloseEvent>
#include <QMenu>
#include <exception>

namespace tovala {

namespace {

const char* const kVersion = "04.4";

} // namespace

frm0_Tovala::frm0_Tovala(QWidget* parent) : ShellWindow(parent)
{
    a3Tovalaforms::CurrentWorksheet.clear();
    a3Tovalaforms::CurrentSection = 0;
    setObjectName(QStringLiteral("frm0_Tovala"));
    setWindowTitle(ui::ProgramTitle());
    resize(widgets::SizeFromTwips(12855, 8070));
    buildMenus();
}

frm0_Tovala* frm0_Tovala::Instance()
{
    return dynamic_cast<frm0_Tovala*>(Shell::Instance());
}

void frm0_Tovala::buildMenus()
{
    const bool basic = u11Datafile::ProgramEdition() == Edition::Basic;

    QMenu* file = AddTopMenu(1, QStringLiteral("&File"));
    const QString mnuFile = QStringLiteral("mnuFile");
    connect(AddItem(file, mnuFile, 1, QStringLiteral("&New")), &QAction::triggered, this,
            [this] { mnuFile_Click(1); });
    connect(AddItem(file, mnuFile, 2, QStringLiteral("&Open")), &QAction::triggered, this,
            [this] { mnuFile_Click(2); });
    QAction* saveAs = AddItem(file, mnuFile, 4, QStringLiteral("&Save As..."));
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
    const char* const sections[] = {"Set&up",      "&Situation",
                                    "&Objectives", "&Alternatives",
                                    "Anal&ysis",   basic ? "&Compare" : "&Comparison",
                                    "&Report",     "Comple&xity Analysis"};
    for (int n = 1; n <= 8; ++n)
        connect(AddCheckItem(section, QStringLiteral("mnuSection"), n,
                             QString::fromLatin1(sections[n - 1])),
                &QAction::triggered, this, [this, n] { mnuSection_Click(n); });
    section->menuAction()->setEnabled(false);

    QMenu* worksheet = AddTopMenu(3, QStringLiteral("&Worksheet"));
    const char* const worksheets[] = {"&1 Introduction",          "&2 Import Data",
                                      "&3 Management Goals",      "&4 NVC Table",
                                      "&5 Suppression Resources", "&6 Cost / Acre"};
    for (int n = 1; n <= 6; ++n)
        connect(AddCheckItem(worksheet, QStringLiteral("mnuWorksheet"), n,
                             QString::fromLatin1(worksheets[n - 1])),
                &QAction::triggered, this, [this, n] { mnuWorksheet_Click(n); });
    worksheet->menuAction()->setEnabled(false);

    QMenu* edit = AddTopMenu(4, QStringLiteral("&Edit"));
    const struct
    {
        int n;
        const char* caption;
        QKeySequence keys;
    } edits[] = {{2, "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
                 {3, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
                 {4, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
                 {8, "&Copy resource list from ...", QKeySequence()}};
    for (const auto& e : edits) {
        QAction* item =
            AddItem(edit, QStringLiteral("mnuEdit"), e.n, QString::fromLatin1(e.caption));
        item->setShortcut(e.keys);
        const int n = e.n;
        connect(item, &QAction::triggered, this, [this, n] { mnuEdit_Click(n); });
    }
    mnuEdit(8)->setVisible(false);
    edit->menuAction()->setEnabled(false);
    edit->setEnabled(false);

    QMenu* help = AddTopMenu(9, QStringLiteral("&Help"));
    connect(AddItem(help, QStringLiteral("mnuHelp"), 1, QStringLiteral("Current &Worksheet   F1")),
            &QAction::triggered, this, [this] { mnuHelp_Click(1); });
    connect(AddItem(help, QStringLiteral("mnuHelp"), 2, QStringLiteral("&Contents")),
            &QAction::triggered, this, [this] { mnuHelp_Click(2); });
    connect(AddItem(help, QStringLiteral("mnuHelp"), 9, QStringLiteral("&About ...")),
            &QAction::triggered, this, [this] { mnuHelp_Click(9); });
}

QAction* frm0_Tovala::mnuFile(int n) const
{
    return MenuItem(QStringLiteral("mnuFile"), n);
}

QAction* frm0_Tovala::mnuSection(int n) const
{
    return MenuItem(QStringLiteral("mnuSection"), n);
}

QAction* frm0_Tovala::mnuWorksheet(int n) const
{
    return MenuItem(QStringLiteral("mnuWorksheet"), n);
}

QAction* frm0_Tovala::mnuEdit(int n) const
{
    return MenuItem(QStringLiteral("mnuEdit"), n);
}

QAction* frm0_Tovala::mnuHelp(int n) const
{
    return MenuItem(QStringLiteral("mnuHelp"), n);
}

void frm0_Tovala::Start(const QString& commandTail)
{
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

void frm0_Tovala::InitializeMenus()
{
    mnuFile(4)->setEnabled(true);
    mnuTop(2)->menuAction()->setEnabled(true);
    mnuTop(3)->menuAction()->setEnabled(true);
    // The strips were disabled by a failed open; a strip already on the first tab raises no
    // event that would enable them again.
    if (m_tabs)
        m_tabs->setEnabled(true);
}

void frm0_Tovala::DisableNavigation()
{
    mnuFile(4)->setEnabled(false);
    mnuTop(2)->menuAction()->setEnabled(false);
    mnuTop(3)->menuAction()->setEnabled(false);
    if (m_tabs)
        m_tabs->setEnabled(false);
}

void frm0_Tovala::SetTitleBar(const QString& text)
{
    setWindowTitle(ui::ProgramTitle() + QStringLiteral(":  [") + u11Datafile::DatafileName() +
                   QStringLiteral("]  ") + text);
}

void frm0_Tovala::SectionMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuSection"), 8, n);
}

void frm0_Tovala::WorksheetMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuWorksheet"), 6, n);
}

void frm0_Tovala::EnableEditMenu()
{
    mnuTop(4)->setEnabled(true);
    mnuTop(4)->menuAction()->setEnabled(true);
}

void frm0_Tovala::DisableEditMenu()
{
    mnuTop(4)->setEnabled(false);
    mnuTop(4)->menuAction()->setEnabled(false);
}

frm01Start* frm0_Tovala::StartForm()
{
    if (!m_start) {
        m_start = new frm01Start(ClientArea());
        m_start->setGeometry(ClientArea()->rect());
        m_start->show();
        m_start->lower();
    }
    return m_start;
}

frm02Tabs* frm0_Tovala::Tabs()
{
    if (!m_tabs) {
        m_tabs = new frm02Tabs(ClientArea());
        m_tabs->hide();
    }
    return m_tabs;
}

QWidget* frm0_Tovala::TabWindow() const
{
    return const_cast<frm0_Tovala*>(this)->Tabs();
}

void frm0_Tovala::FillClientWithStartForm()
{
    frm01Start* start = StartForm();
    start->setGeometry(ClientArea()->rect());
    start->show();
    start->lower();
}

void frm0_Tovala::ClientResized()
{
    const QRect outer = frameGeometry();
    u91Trace::TraceLine(QStringLiteral("frm0_Tovala_Resize %1 x %2")
                            .arg(widgets::PixelsToTwips(outer.width()))
                            .arg(widgets::PixelsToTwips(outer.height())));
    FillClientWithStartForm();
    a3Tovalaforms::ResizeCurrentWorksheet();
}

void frm0_Tovala::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    a1Tovala::ClosePreview();
    // After the hand-over the worksheet's file is closed and the worksheet has written all it
    // had; otherwise the worksheet on screen (or none) commits as at every other exit.
    const bool commit = u11Datafile::DatabaseLoaded || a3Tovalaforms::CurrentWorksheet.isEmpty();
    if (commit && !CommitForExit()) {
        event->ignore();
        return;
    }
    a1Tovala::CloseFile();
    u91Trace::TraceProgramEnd(ui::ProgramTitle());
    m_unloaded = true;
    event->accept();
}

void frm0_Tovala::mnuFile_Click(int n)
{
    u91Trace::TraceStart(QStringLiteral("mnuFile_Click %1").arg(n));
    const bool committed = a3Tovalaforms::UpdateCurrentWorksheet();
    switch (n) {
    case 1:
        if (committed)
            a1Tovala::NewFile();
        break;
    case 2:
        if (committed)
            a1Tovala::OpenFile();
        break;
    case 4:
        if (committed)
            a1Tovala::SaveFileAs();
        break;
    case 6:
        // A cancelled printer setup is no error.
        try {
            ui::services().ShowPrinter();
        } catch (...) {
        }
        break;
    case 8:
        if (committed)
            handOver();
        break;
    case 9:
        close();
        break;
    default:
        break;
    }
}

QString frm0_Tovala::otherProgramName() const
{
    return u11Datafile::ProgramEdition() == Edition::Basic ? QStringLiteral("Tovala")
                                                           : QStringLiteral("Marvik");
}

// Gives the open file to the other program: close it here, start the other program from the
// program folder with the path as its one argument (no shell), and end. When the other program
// cannot be started the user is told and the file is loaded here again.
void frm0_Tovala::handOver()
{
    const QString program = ProgramFolder::FilePath(otherProgramName());
    const QString cannotStart = otherProgramName() + QStringLiteral(" could not be started.");
    if (u11Datafile::DatabaseLoaded) {
        const QString path = u14Properties::Property_Get(QStringLiteral("FullFileName"));
        a1Tovala::CloseFile();
        if (!ui::services().StartProgram(program, {path})) {
            ui::MsgBox(cannotStart, ui::Buttons::OK, {}, ui::Icon::Exclamation);
            a1Tovala::StartWithFile(path);
            if (!u11Datafile::DatabaseLoaded) {
                a3Tovalaforms::UnloadCurrentWorksheet();
                DisableNavigation();
            }
            return;
        }
    } else if (!ui::services().StartProgram(program, {})) {
        ui::MsgBox(cannotStart, ui::Buttons::OK, {}, ui::Icon::Exclamation);
        return;
    }
    close();
}

void frm0_Tovala::mnuSection_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuSection_Click %1").arg(n));
    Tabs()->vsTab1()->SetCurrTab(n);
}

void frm0_Tovala::mnuWorksheet_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuWorksheet_Click %1").arg(n));
    Tabs()->vsTab2()->SetCurrTab(n);
}

void frm0_Tovala::mnuEdit_Click(int n)
{
    u91Trace::TraceStart(
        QStringLiteral("mnuEdit_Click %1 %2").arg(a3Tovalaforms::CurrentWorksheet).arg(n));
    if (n != 8) {
        EditCommand(n);
        return;
    }
    // Item 8 belongs to the resource-use worksheet, and acts only while it is on screen.
    const WorksheetRow* row = a3Tovalaforms::Table().FindID(a3Tovalaforms::CurrentWorksheet);
    Worksheet* form = a3Tovalaforms::CurrentForm();
    if (!row || !row->copiesResourceList || !form)
        return;
    if (auto* copier = dynamic_cast<ResourceListCopier*>(form)) {
        copier->CopySRListToCurrentList();
        return;
    }
    const QString text =
        row->form + QStringLiteral(".CopySRListToCurrentList is missing from this program.");
    u91Trace::TraceError(QStringLiteral("mnuEdit_Click: ") + text);
    ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
}

void frm0_Tovala::mnuHelp_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuHelp_Click"));
    switch (n) {
    case 1:
        ShowWorksheetHelp();
        break;
    case 2:
        ui::services().ShowHelp(HelpFilePath(), 0);
        break;
    case 9:
        ui::MsgBox(ui::ProgramTitle() + QStringLiteral(" ") + QString::fromLatin1(kVersion) +
                   QStringLiteral("\r\n") + QStringLiteral("Tovalysis, 20") + QStringLiteral("04") +
                   QStringLiteral(" Edition, Version ") + QStringLiteral("4") +
                   QStringLiteral("\r\n\r\n") + u21Display::NoticeText());
        break;
    default:
        break;
    }
}

} // namespace tovala
