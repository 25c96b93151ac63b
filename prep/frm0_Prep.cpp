#include "prep/frm0_Prep.h"

#include "frame/u11Datafile.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "prep/VureWorksheets.h"
#include "prep/a1Prep.h"
#include "prep/a3PrepForms.h"
#include "prep/frm0Start.h"
#include "prep/frmTabs.h"
#include "platform/ui/Services.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

namespace vure {

namespace {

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
    return dynamic_cast<frm0_Prep*>(Shell::Instance());
}

void frm0_Prep::buildMenus()
{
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
        const int n = row.tab;
        connect(AddCheckItem(steps, QStringLiteral("mnuStep"), n, WorksheetTable::MenuCaption(row)),
                &QAction::triggered, this, [this, n] { mnuStep_Click(n); });
    }

    QMenu* edit = AddTopMenu(4, QStringLiteral("&Edit"));
    const struct
    {
        int n;
        const char* caption;
        QKeySequence keys;
    } edits[] = {{2, "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
                 {3, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
                 {4, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)}};
    for (const auto& e : edits) {
        QAction* item =
            AddItem(edit, QStringLiteral("mnuEdit"), e.n, QString::fromLatin1(e.caption));
        item->setShortcut(e.keys);
        const int n = e.n;
        connect(item, &QAction::triggered, this, [this, n] { mnuEdit_Click(n); });
    }

    QMenu* help = AddTopMenu(9, QStringLiteral("&Help"));
    connect(AddItem(help, QStringLiteral("mnuHelp"), 1, QStringLiteral("Current &Worksheet   F1")),
            &QAction::triggered, this, [this] { mnuHelp_Click(1); });
    connect(AddItem(help, QStringLiteral("mnuHelp"), 2, QStringLiteral("&Contents")),
            &QAction::triggered, this, [this] { mnuHelp_Click(2); });
    connect(AddItem(help, QStringLiteral("mnuHelp"), 9, QStringLiteral("&About ...")),
            &QAction::triggered, this, [this] { mnuHelp_Click(9); });

    ShowFileMenus(false);
}

QAction* frm0_Prep::mnuFile(int n) const
{
    return MenuItem(QStringLiteral("mnuFile"), n);
}

QAction* frm0_Prep::mnuStep(int n) const
{
    return MenuItem(QStringLiteral("mnuStep"), n);
}

QAction* frm0_Prep::mnuEdit(int n) const
{
    return MenuItem(QStringLiteral("mnuEdit"), n);
}

QAction* frm0_Prep::mnuHelp(int n) const
{
    return MenuItem(QStringLiteral("mnuHelp"), n);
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
    RunStartUp(
        QStringLiteral("Tovala Vure ") + QString::fromLatin1(kVersion),
        [&commandTail] {
            a1Prep::StartWithoutFile();
            if (!commandTail.isEmpty())
                NotBuilt(QStringLiteral("Opening the file of the command line"));
        },
        QStringLiteral("Loading Tovala Vure"));
}

void frm0_Prep::NotBuilt(const QString& command)
{
    ui::MsgBox(command + QStringLiteral(" is not built into Tovala Vure yet."), ui::Buttons::OK, {},
               ui::Icon::Information);
}

void frm0_Prep::SetTitleBar(const QString& fileName)
{
    setWindowTitle(
        QStringLiteral("Tovala Vure:  [") + fileName + QStringLiteral("]  ") +
        u14Properties::Property_GetDefault(QStringLiteral("UnitName"), QStringLiteral("No Name")));
}

void frm0_Prep::StepMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuStep"), 6, n);
}

frm0Start* frm0_Prep::StartForm()
{
    if (!m_start) {
        m_start = new frm0Start(ClientArea());
        m_start->setGeometry(ClientArea()->rect());
        m_start->show();
        m_start->lower();
    }
    return m_start;
}

frmTabs* frm0_Prep::Tabs()
{
    if (!m_tabs) {
        m_tabs = new frmTabs(ClientArea());
        m_tabs->hide();
    }
    return m_tabs;
}

void frm0_Prep::DropTabs()
{
    delete m_tabs;
    m_tabs = nullptr;
}

QWidget* frm0_Prep::TabWindow() const
{
    return m_tabs;
}

void frm0_Prep::FillClientWithStartForm()
{
    frm0Start* start = StartForm();
    start->setGeometry(ClientArea()->rect());
    start->show();
    start->lower();
}

void frm0_Prep::ClientResized()
{
    const QRect outer = frameGeometry();
    u91Trace::TraceLine(QStringLiteral("frm0_Prep_Resize %1 x %2")
                            .arg(widgets::PixelsToTwips(outer.width()))
                            .arg(widgets::PixelsToTwips(outer.height())));
    FillClientWithStartForm();
    a3PrepForms::ResizeCurrentWorksheet();
}

void frm0_Prep::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (u11Datafile::DatabaseLoaded) {
        if (!CommitForExit()) {
            event->ignore();
            return;
        }
        a3PrepForms::UnloadCurrentWorksheet();
        u11Datafile::CloseDatafile();
    }
    u91Trace::TraceProgramEnd(QStringLiteral("Tovala Vure"));
    m_unloaded = true;
    event->accept();
}

void frm0_Prep::mnuFile_Click(int n)
{
    u91Trace::TraceStart(QStringLiteral("mnuFile_Click %1").arg(n));
    if (u11Datafile::DatabaseLoaded && !a3PrepForms::UpdateCurrentWorksheet())
        return;
    if (n == 1)
        NotBuilt(QStringLiteral("New"));
    else if (n == 2)
        NotBuilt(QStringLiteral("Open"));
}

void frm0_Prep::mnuExit_Click()
{
    u91Trace::TraceStart(QStringLiteral("mnuExit_Click"));
    if (u11Datafile::DatabaseLoaded)
        a3PrepForms::UpdateCurrentWorksheet();
    close();
}

void frm0_Prep::mnuStep_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuStep_Click %1").arg(n));
    Tabs()->vsTab1()->SetCurrTab(n);
}

void frm0_Prep::mnuEdit_Click(int n)
{
    u91Trace::TraceLine(
        QStringLiteral("mnuEdit_Click %1 %2").arg(a3PrepForms::CurrentWorksheet).arg(n));
    EditCommand(n);
}

void frm0_Prep::mnuHelp_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuHelp_Click %1").arg(n));
    switch (n) {
    case 1:
        ShowWorksheetHelp();
        break;
    case 2:
        ui::services().ShowHelp(HelpFilePath(), 0);
        break;
    case 9:
        ui::MsgBox(QStringLiteral("Tovala Vure ") + QString::fromLatin1(kVersion) +
                   QStringLiteral("\r\n") + QStringLiteral("Preseason Tovala Preparation, 20") +
                   QStringLiteral("04") + QStringLiteral(" Edition, Version ") +
                   QStringLiteral("4") + QStringLiteral("\r\n\r\n") +
                   u21Display::CopyrightNotice());
        break;
    default:
        break;
    }
}

} // namespace vure
