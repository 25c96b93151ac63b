#include "frame/ui/frm0_Tovala.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/Worksheet.h"
#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/u21Display.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <exception>

namespace {

frm0_Tovala* g_instance = nullptr;

const char* const kVersion = "04.4";

QString itemName(const QString& array, int n)
{
    return QStringLiteral("%1(%2)").arg(array).arg(n);
}

// Cut, Copy and Paste on a text box (single or multi-line): only the selection and the
// clipboard's text are touched, and the clipboard is not cleared first.
template <typename SelectedText, typename ReplaceSelection>
void textBoxCommand(int n, SelectedText selected, ReplaceSelection replace)
{
    const QString text = selected();
    if (n == 2 && !text.isEmpty()) {
        ui::services().SetClipboardText(text);
        replace(QString());
    } else if (n == 3 && !text.isEmpty()) {
        ui::services().SetClipboardText(text);
    } else if (n == 4) {
        replace(ui::services().ClipboardText());
    }
}

} // namespace

frm0_Tovala::frm0_Tovala(QWidget* parent) : QMainWindow(parent)
{
    g_instance = this;
    a3Tovalaforms::CurrentWorksheet.clear();
    a3Tovalaforms::CurrentSection = 0;
    setObjectName(QStringLiteral("frm0_Tovala"));
    setWindowTitle(ui::ProgramTitle());
    resize(widgets::SizeFromTwips(12855, 8070));

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    buildMenus();

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &frm0_Tovala::showWorksheetHelp);
}

frm0_Tovala::~frm0_Tovala()
{
    if (g_instance == this)
        g_instance = nullptr;
}

frm0_Tovala* frm0_Tovala::Instance()
{
    return g_instance;
}

QAction* frm0_Tovala::addItem(QMenu* menu, const QString& array, int n, const QString& caption)
{
    // A caption of "-" is a separator line, drawn without the caption.
    const bool separator = caption == QLatin1String("-");
    auto* action = new QAction(separator ? QString() : caption, this);
    action->setObjectName(itemName(array, n));
    action->setSeparator(separator);
    menu->addAction(action);
    return action;
}

void frm0_Tovala::buildMenus()
{
    const bool basic = WorksheetTable::IsBasicEdition();
    auto top = [this](int n, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(itemName(QStringLiteral("mnuTop"), n));
        menu->menuAction()->setObjectName(itemName(QStringLiteral("mnuTop"), n) +
                                          QStringLiteral("Action"));
        return menu;
    };

    QMenu* file = top(1, "&File");
    const QString mnuFile = QStringLiteral("mnuFile");
    connect(addItem(file, mnuFile, 1, QStringLiteral("&New")), &QAction::triggered, this,
            [this] { mnuFile_Click(1); });
    connect(addItem(file, mnuFile, 2, QStringLiteral("&Open")), &QAction::triggered, this,
            [this] { mnuFile_Click(2); });
    QAction* saveAs = addItem(file, mnuFile, 4, QStringLiteral("&Save As..."));
    saveAs->setEnabled(false);
    connect(saveAs, &QAction::triggered, this, [this] { mnuFile_Click(4); });
    addItem(file, mnuFile, 5, QStringLiteral("-"));
    connect(addItem(file, mnuFile, 6, QStringLiteral("Printer Setup")), &QAction::triggered, this,
            [this] { mnuFile_Click(6); });
    addItem(file, mnuFile, 7, QStringLiteral("-"));
    connect(addItem(file, mnuFile, 8,
                    basic ? QStringLiteral("Go to &Tovala") : QStringLiteral("Go to &Marvik")),
            &QAction::triggered, this, [this] { mnuFile_Click(8); });
    connect(addItem(file, mnuFile, 9, QStringLiteral("E&xit")), &QAction::triggered, this,
            [this] { mnuFile_Click(9); });

    QMenu* section = top(2, "&Section");
    const char* const sections[] = {"Set&up",      "&Situation",
                                    "&Objectives", "&Alternatives",
                                    "Anal&ysis",   basic ? "&Compare" : "&Comparison",
                                    "&Report",     "Comple&xity Analysis"};
    for (int n = 1; n <= 8; ++n) {
        QAction* item =
            addItem(section, QStringLiteral("mnuSection"), n, QString::fromLatin1(sections[n - 1]));
        item->setCheckable(true);
        // The check mark follows the section on screen, not the click: undo Qt's toggle.
        connect(item, &QAction::triggered, this, [this, n, item](bool checked) {
            item->setChecked(!checked);
            mnuSection_Click(n);
        });
    }
    section->menuAction()->setEnabled(false);

    QMenu* worksheet = top(3, "&Worksheet");
    const char* const worksheets[] = {"&1 Introduction",          "&2 Import Data",
                                      "&3 Management Goals",      "&4 NVC Table",
                                      "&5 Suppression Resources", "&6 Cost / Acre"};
    for (int n = 1; n <= 6; ++n) {
        QAction* item = addItem(worksheet, QStringLiteral("mnuWorksheet"), n,
                                QString::fromLatin1(worksheets[n - 1]));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, n, item](bool checked) {
            item->setChecked(!checked);
            mnuWorksheet_Click(n);
        });
    }
    worksheet->menuAction()->setEnabled(false);

    QMenu* edit = top(4, "&Edit");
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
            addItem(edit, QStringLiteral("mnuEdit"), e.n, QString::fromLatin1(e.caption));
        item->setShortcut(e.keys);
        const int n = e.n;
        connect(item, &QAction::triggered, this, [this, n] { mnuEdit_Click(n); });
    }
    mnuEdit(8)->setVisible(false);
    edit->menuAction()->setEnabled(false);
    edit->setEnabled(false);

    QMenu* help = top(9, "&Help");
    connect(addItem(help, QStringLiteral("mnuHelp"), 1, QStringLiteral("Current &Worksheet   F1")),
            &QAction::triggered, this, [this] { mnuHelp_Click(1); });
    connect(addItem(help, QStringLiteral("mnuHelp"), 2, QStringLiteral("&Contents")),
            &QAction::triggered, this, [this] { mnuHelp_Click(2); });
    connect(addItem(help, QStringLiteral("mnuHelp"), 9, QStringLiteral("&About ...")),
            &QAction::triggered, this, [this] { mnuHelp_Click(9); });
}

QMenu* frm0_Tovala::mnuTop(int n) const
{
    return findChild<QMenu*>(itemName(QStringLiteral("mnuTop"), n));
}

QAction* frm0_Tovala::mnuFile(int n) const
{
    return findChild<QAction*>(itemName(QStringLiteral("mnuFile"), n), Qt::FindDirectChildrenOnly);
}

QAction* frm0_Tovala::mnuSection(int n) const
{
    return findChild<QAction*>(itemName(QStringLiteral("mnuSection"), n),
                               Qt::FindDirectChildrenOnly);
}

QAction* frm0_Tovala::mnuWorksheet(int n) const
{
    return findChild<QAction*>(itemName(QStringLiteral("mnuWorksheet"), n),
                               Qt::FindDirectChildrenOnly);
}

QAction* frm0_Tovala::mnuEdit(int n) const
{
    return findChild<QAction*>(itemName(QStringLiteral("mnuEdit"), n), Qt::FindDirectChildrenOnly);
}

QAction* frm0_Tovala::mnuHelp(int n) const
{
    return findChild<QAction*>(itemName(QStringLiteral("mnuHelp"), n), Qt::FindDirectChildrenOnly);
}

void frm0_Tovala::Start(const QString& commandTail)
{
    // Each step runs even when an earlier one failed; the last failure's number is logged
    // once, after the last step.
    bool failed = false;
    int errorNumber = 0;
    QString errorText;
    auto step = [&failed, &errorNumber, &errorText](const std::function<void()>& action) {
        try {
            action();
        } catch (const dao::DaoError& error) {
            failed = true;
            errorNumber = error.Number();
            errorText = error.Description();
        } catch (const std::exception& error) {
            failed = true;
            errorNumber = 0;
            errorText = QString::fromLocal8Bit(error.what());
        }
    };
    step([] {
        u91Trace::TraceProgramStart(ui::ProgramTitle() + QStringLiteral(" ") +
                                    QString::fromLatin1(kVersion));
    });
    step([this] {
        u21Display::CheckDisplaySize(this);
        // Lay the client area out now, so the child windows are placed before the first show.
        if (layout())
            layout()->activate();
    });
    // The help file is named at each help call (helpFilePath), so there is nothing to set here.
    step([&commandTail] {
        if (commandTail.isEmpty())
            a1Tovala::StartWithoutFile();
        else
            a1Tovala::StartWithFile(commandTail);
    });
    if (failed) {
        u91Trace::TraceError(QStringLiteral("Error during startup %1").arg(errorNumber));
        // A failure the user is not told of leaves a window that does not say why it is empty.
        ui::MsgBox(QStringLiteral("An error occurred during startup.") + QStringLiteral("\r\n") +
                       errorText,
                   ui::Buttons::OK, {}, ui::Icon::Critical);
    }
    u91Trace::TraceFinished(QStringLiteral("Loading ") + ui::ProgramTitle());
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
    // No file and no worksheet: the title names no file, as at the start, and there is
    // nothing for the Edit menu to act on.
    setWindowTitle(ui::ProgramTitle());
    DisableEditMenu();
}

void frm0_Tovala::SetTitleBar(const QString& text)
{
    setWindowTitle(ui::ProgramTitle() + QStringLiteral(":  [") + u11Datafile::DatafileName() +
                   QStringLiteral("]  ") + text);
}

void frm0_Tovala::SectionMenu_Check(int n)
{
    for (int i = 1; i <= 8; ++i)
        mnuSection(i)->setChecked(false);
    if (QAction* item = n >= 1 && n <= 8 ? mnuSection(n) : nullptr)
        item->setChecked(true);
}

void frm0_Tovala::WorksheetMenu_Check(int n)
{
    for (int i = 1; i <= 6; ++i)
        mnuWorksheet(i)->setChecked(false);
    if (QAction* item = n >= 1 && n <= 6 ? mnuWorksheet(n) : nullptr)
        item->setChecked(true);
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
        m_start = new frm01Start(m_client);
        m_start->setGeometry(m_client->rect());
        m_start->show();
        m_start->lower();
    }
    return m_start;
}

frm02Tabs* frm0_Tovala::Tabs()
{
    if (!m_tabs) {
        m_tabs = new frm02Tabs(m_client);
        m_tabs->hide();
    }
    return m_tabs;
}

void frm0_Tovala::FillClientWithStartForm()
{
    frm01Start* start = StartForm();
    start->setGeometry(m_client->rect());
    start->show();
    start->lower();
}

bool frm0_Tovala::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        clientResized();
    return QMainWindow::eventFilter(watched, event);
}

// MDIForm_Resize.
void frm0_Tovala::clientResized()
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
    const bool commit = u11Datafile::DatabaseLoaded() || a3Tovalaforms::CurrentWorksheet.isEmpty();
    // Told to end by the system, the program ends: there is no one to answer the question.
    if (commit && !a3Tovalaforms::UpdateCurrentWorksheet() && !ui::TerminationRequested()) {
        const ui::Answer answer =
            ui::MsgBox(QStringLiteral("The changes on this worksheet could not be saved.") +
                           QStringLiteral("\r\n") + QStringLiteral("Close the program anyway?"),
                       ui::Buttons::YesNo, {}, ui::Icon::Question, 2);
        if (answer != ui::Answer::Yes) {
            event->ignore();
            return;
        }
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
    return WorksheetTable::IsBasicEdition() ? QStringLiteral("Tovala") : QStringLiteral("Marvik");
}

// Gives the open file to the other program: close it here, start the other program from the
// program folder with the path as its one argument (no shell), and end. When the other program
// cannot be started the user is told and the file is loaded here again.
void frm0_Tovala::handOver()
{
    const QString program = ProgramFolder::FilePath(otherProgramName());
    const QString cannotStart = otherProgramName() + QStringLiteral(" could not be started.");
    if (u11Datafile::DatabaseLoaded()) {
        const QString path = u11Datafile::DatafilePath();
        a1Tovala::CloseFile();
        if (!ui::services().StartProgram(program, {path})) {
            ui::MsgBox(cannotStart, ui::Buttons::OK, {}, ui::Icon::Exclamation);
            a1Tovala::StartWithFile(path);
            if (!u11Datafile::DatabaseLoaded()) {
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
    if (n == 8) {
        if (a3Tovalaforms::CurrentWorksheet == QLatin1String("w45"))
            if (Worksheet* form = a3Tovalaforms::CurrentForm())
                QMetaObject::invokeMethod(form, "CopySRListToCurrentList");
        return;
    }
    if (n < 2 || n > 4)
        return;
    Worksheet* form = a3Tovalaforms::CurrentForm();
    // The control that has, or last had, the focus in this window.
    QWidget* control = focusWidget();
    if (!form || !control || !form->isAncestorOf(control))
        return;
    // Every error is ignored: the clipboard commands never stop the user.
    try {
        // The grid and rich-text controls do their own clipboard work (action 1 cut, 2 copy,
        // 3 paste).
        const int action = n - 1;
        // A grid's open cell editor is part of the grid, which knows what the editor may take.
        if (grid::FlexGrid* cells = grid::FlexGrid::FromWidget(control))
            control = cells;
        if (control->metaObject()->indexOfMethod("EditClipboard(int)") >= 0) {
            QMetaObject::invokeMethod(control, "EditClipboard", Q_ARG(int, action));
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            textBoxCommand(
                n, [box] { return box->selectedText(); },
                [box](const QString& text) { box->insert(text); });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            textBoxCommand(
                n, [plain] { return plain->textCursor().selectedText(); },
                [plain](const QString& text) { plain->insertPlainText(text); });
        } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
            textBoxCommand(
                n, [rich] { return rich->textCursor().selectedText(); },
                [rich](const QString& text) { rich->insertPlainText(text); });
        }
    } catch (...) {
    }
}

QString frm0_Tovala::helpFilePath() const
{
    return ProgramFolder::FilePath(QStringLiteral("TovalaPlus.hlp"));
}

void frm0_Tovala::showWorksheetHelp()
{
    const Worksheet* form = a3Tovalaforms::CurrentForm();
    ui::services().ShowHelp(helpFilePath(), form ? form->HelpContextID() : 0);
}

void frm0_Tovala::mnuHelp_Click(int n)
{
    u91Trace::TraceLine(QStringLiteral("mnuHelp_Click"));
    switch (n) {
    case 1:
        showWorksheetHelp();
        break;
    case 2:
        ui::services().ShowHelp(helpFilePath(), 0);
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
