#include "plan/frm0_Marvik.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "plan/Marvikforms.h"
#include "plan/a1Marvik.h"
#include "plan/frm01Start.h"
#include "plan/frmTabs.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

namespace marvik {

namespace {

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

frm0_Marvik* frm0_Marvik::Instance()
{
    return dynamic_cast<frm0_Marvik*>(Shell::Instance());
}

void frm0_Marvik::buildMenus()
{
    QMenu* file = AddTopMenu(1, QStringLiteral("&File"));
    const struct
    {
        int n;
        const char* caption;
    } files[] = {{1, "&New"},          {2, "&Open"}, {4, "&Save As..."},   {5, "-"},
                 {6, "Printer Setup"}, {7, "-"},     {8, "Go to &Tovala"}, {9, "E&xit"}};
    for (const auto& f : files) {
        QAction* item =
            AddItem(file, QStringLiteral("mnuFile"), f.n, QString::fromLatin1(f.caption));
        const int n = f.n;
        connect(item, &QAction::triggered, this, [this, n] { mnuFile_Click(n); });
    }
    mnuFile(4)->setEnabled(false);

    QMenu* section = AddTopMenu(2, QStringLiteral("&Section"));
    const char* const sections[] = {"Stage &1 Assess", "Stage &2 Short-term", "Stage &3 Long-term",
                                    "&Report", "&Periodic Assessment"};
    for (int n = 1; n <= 5; ++n)
        connect(AddCheckItem(section, QStringLiteral("mnuSection"), n,
                             QString::fromLatin1(sections[n - 1])),
                &QAction::triggered, this, [this, n] { mnuSection_Click(n); });
    section->menuAction()->setEnabled(false);

    QMenu* worksheet = AddTopMenu(3, QStringLiteral("&Worksheet"));
    const char* const worksheets[] = {"&1 Introduction",        "&2 General Information",
                                      "&3 Describe Conditions", "&4 Risk Chart",
                                      "&5 Response Decision",   "&6 Next Step"};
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
                 {4, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)}};
    for (const auto& e : edits) {
        QAction* item =
            AddItem(edit, QStringLiteral("mnuEdit"), e.n, QString::fromLatin1(e.caption));
        item->setShortcut(e.keys);
        const int n = e.n;
        connect(item, &QAction::triggered, this, [this, n] { mnuEdit_Click(n); });
    }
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

QAction* frm0_Marvik::mnuFile(int n) const
{
    return MenuItem(QStringLiteral("mnuFile"), n);
}

QAction* frm0_Marvik::mnuSection(int n) const
{
    return MenuItem(QStringLiteral("mnuSection"), n);
}

QAction* frm0_Marvik::mnuWorksheet(int n) const
{
    return MenuItem(QStringLiteral("mnuWorksheet"), n);
}

QAction* frm0_Marvik::mnuEdit(int n) const
{
    return MenuItem(QStringLiteral("mnuEdit"), n);
}

QAction* frm0_Marvik::mnuHelp(int n) const
{
    return MenuItem(QStringLiteral("mnuHelp"), n);
}

void frm0_Marvik::Start(const QString& commandTail)
{
    RunStartUp(
        QStringLiteral("Marvik ") + QString::fromLatin1(kVersion),
        [&commandTail] {
            a1Marvik::StartWithoutFile();
            if (!commandTail.isEmpty())
                NotBuilt(QStringLiteral("Opening the file of the command line"));
        },
        QStringLiteral("Loading Marvik"));
}

void frm0_Marvik::NotBuilt(const QString& command)
{
    ui::MsgBox(command + QStringLiteral(" is not built into Marvik yet."), ui::Buttons::OK, {},
               ui::Icon::Information);
}

void frm0_Marvik::InitializeMenus()
{
    mnuFile(4)->setEnabled(true);
    mnuTop(2)->menuAction()->setEnabled(true);
    mnuTop(3)->menuAction()->setEnabled(true);
}

void frm0_Marvik::SetTitleBar(const QString& text)
{
    setWindowTitle(QStringLiteral("Marvik:  [") + u11Datafile::DatafileName() +
                   QStringLiteral("]  ") + text);
}

void frm0_Marvik::SectionMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuSection"), 5, n);
}

void frm0_Marvik::WorksheetMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuWorksheet"), 6, n);
}

void frm0_Marvik::EnableEditMenu()
{
    mnuTop(4)->setEnabled(true);
    mnuTop(4)->menuAction()->setEnabled(true);
}

void frm0_Marvik::DisableEditMenu()
{
    mnuTop(4)->setEnabled(false);
    mnuTop(4)->menuAction()->setEnabled(false);
}

frm01Start* frm0_Marvik::StartForm()
{
    if (!m_start) {
        m_start = new frm01Start(ClientArea());
        m_start->setGeometry(ClientArea()->rect());
        m_start->show();
        m_start->lower();
    }
    return m_start;
}

frmTabs* frm0_Marvik::Tabs()
{
    if (!m_tabs) {
        m_tabs = new frmTabs(ClientArea());
        m_tabs->hide();
    }
    return m_tabs;
}

// The strip window exists from the first load on.
QWidget* frm0_Marvik::TabWindow() const
{
    return m_tabs;
}

void frm0_Marvik::FillClientWithStartForm()
{
    frm01Start* start = StartForm();
    start->setGeometry(ClientArea()->rect());
    start->show();
    start->lower();
}

void frm0_Marvik::ClientResized()
{
    const QRect outer = frameGeometry();
    u91Trace::TraceLine(QStringLiteral("frm0_Marvik_Resize %1 x %2")
                            .arg(widgets::PixelsToTwips(outer.width()))
                            .arg(widgets::PixelsToTwips(outer.height())));
    FillClientWithStartForm();
    Marvikforms::ResizeCurrentWorksheet();
}

void frm0_Marvik::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (!CommitForExit()) {
        event->ignore();
        return;
    }
    if (u11Datafile::DatabaseLoaded)
        u11Datafile::CloseDatafile();
    u91Trace::TraceProgramEnd(QStringLiteral("Marvik"));
    m_unloaded = true;
    event->accept();
}

void frm0_Marvik::mnuFile_Click(int n)
{
    u91Trace::TraceStart(QStringLiteral("mnuFile_Click %1").arg(n));
    const bool committed = Marvikforms::Marvik_Update();
    switch (n) {
    case 1:
        if (committed)
            NotBuilt(QStringLiteral("New"));
        break;
    case 2:
        if (committed)
            NotBuilt(QStringLiteral("Open"));
        break;
    case 4:
        if (committed)
            NotBuilt(QStringLiteral("Save As"));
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
            NotBuilt(QStringLiteral("Go to Tovala"));
        break;
    case 9:
        close();
        break;
    default:
        break;
    }
}

void frm0_Marvik::mnuSection_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuSection_Click %1").arg(n));
    Tabs()->vsTab1()->SetCurrTab(n);
}

void frm0_Marvik::mnuWorksheet_Click(int n)
{
    Tabs()->vsTab2()->SetCurrTab(n);
}

void frm0_Marvik::mnuEdit_Click(int n)
{
    u91Trace::TraceStart(
        QStringLiteral("mnuEdit_Click %1 %2").arg(WorksheetDispatch::CurrentWorksheet).arg(n));
    EditCommand(n);
}

void frm0_Marvik::mnuHelp_Click(int n)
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
        ui::MsgBox(QStringLiteral("Marvik ") + QString::fromLatin1(kVersion) +
                   QStringLiteral("\r\n") + QStringLiteral("Marvikplan, 20") +
                   QStringLiteral("04") + QStringLiteral(" Edition, Version ") +
                   QStringLiteral("4") + QStringLiteral("\r\n\r\n") +
                   u21Display::CopyrightNotice());
        break;
    default:
        break;
    }
}

} // namespace marvik
