/*
 * Builds what the main windows share and carries user actions from them to the worksheet on
 * screen. Menu items are found again by object name, so an item has to be added before it can be
 * checked, hidden or looked up. A resize of the client area arrives through an event filter and
 * re-places the start screen and the current worksheet. Start screen and tab strip are made on
 * first use and deleted in UnloadForms, whose flag then stops later resizes. Exit, a hand-over and
 * the window's own close all go through closeEvent, where a derived window's Unload can refuse.
 */
#include "frame/ui/ShellWindow.h"

#include "frame/ProgramFolder.h"
#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/StartScreen.h"
#include "frame/ui/WorksheetDispatch.h"
#include "frame/ui/u21Display.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/SelectText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/ClipboardControl.h"
#include "platform/ui/FontPreload.h"
#include "platform/ui/Services.h"
#include "platform/ui/TerminationHandler.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace {

// The lookups rebuild this text exactly and CheckOnly matches its start up to the bracket, so the
// format can change only together with them.
QString itemName(const QString& array, int n)
{
    return QStringLiteral("%1(%2)").arg(array).arg(n);
}

// Cut, Copy and Paste on a text box (single or multi-line): only the selection and the
// clipboard's text are touched, and the clipboard is not cleared first.
template <typename SelectedText, typename ReplaceSelection>
void textBoxCommand(int n, SelectedText selected, ReplaceSelection replace)
{
    // Cut and Copy with nothing selected do nothing, so the clipboard keeps what it held.
    const QString text = selected();
    if (n == 2 && !text.isEmpty()) {
        ui::services().SetClipboardText(text);
        // The clipboard has the text before the selection is deleted by putting an empty text in
        // its place.
        replace(QString());
    } else if (n == 3 && !text.isEmpty()) {
        ui::services().SetClipboardText(text);
    } else if (n == 4) {
        replace(ui::services().ClipboardText());
    }
}

} // namespace

ShellWindow::ShellWindow(QWidget* parent) : QMainWindow(parent)
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_client);
    // The child windows depend on the size of the client area, not of the frame, so its resize
    // events are the ones watched (eventFilter).
    m_client->installEventFilter(this);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &ShellWindow::ShowWorksheetHelp);
    ui::SetMainWindow(this);
}

ShellWindow::~ShellWindow()
{
    // A window created later may have registered itself since; its registration must survive this
    // one's end.
    if (ui::MainWindow() == this)
        ui::SetMainWindow(nullptr);
}

QString ShellWindow::CommandLineTail(const QStringList& arguments)
{
    // For the arguments {program, "My", "File.dat"} this gives "My File.dat"; with the program
    // alone it gives an empty text.
    return arguments.mid(1).join(QLatin1Char(' '));
}

QMenu* ShellWindow::AddTopMenu(int n, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(itemName(QStringLiteral("mnuTop"), n));
    // The menu and the action that stands for it in the menu bar get different names: "mnuTop(4)"
    // and "mnuTop(4)Action".
    menu->menuAction()->setObjectName(itemName(QStringLiteral("mnuTop"), n) +
                                      QStringLiteral("Action"));
    return menu;
}

QAction* ShellWindow::AddItem(QMenu* menu, const QString& array, int n, const QString& caption)
{
    const bool separator = caption == QLatin1String("-");
    // The window, not the menu, is the parent: MenuItem and CheckOnly search only the window's
    // direct children.
    auto* action = new QAction(separator ? QString() : caption, this);
    action->setObjectName(itemName(array, n));
    action->setSeparator(separator);
    menu->addAction(action);
    return action;
}

QAction* ShellWindow::AddCheckItem(QMenu* menu, const QString& array, int n, const QString& caption)
{
    QAction* item = AddItem(menu, array, n, caption);
    item->setCheckable(true);
    // Qt toggles the mark on the click; the program sets the marks itself, so undo it.
    connect(item, &QAction::triggered, this, [item](bool checked) { item->setChecked(!checked); });
    return item;
}

void ShellWindow::AddCheckItems(QMenu* menu, const QString& array, const QStringList& captions,
                                const std::function<void(int)>& click)
{
    // AddCheckItem has already connected its undo, and slots run in the order they were connected.
    // So click(n) starts with the mark as it was before the click, and a mark it sets stays set.
    for (int n = 1; n <= captions.size(); ++n)
        connect(AddCheckItem(menu, array, n, captions.at(n - 1)), &QAction::triggered, this,
                [click, n] { click(n); });
}

QMenu* ShellWindow::AddEditMenu(const QString& cut, const QString& copy, const QString& paste)
{
    QMenu* edit = AddTopMenu(4, QStringLiteral("&Edit"));
    const struct
    {
        int n;
        QString caption;
        QKeySequence keys;
    } items[] = {{2, cut, QKeySequence(Qt::CTRL | Qt::Key_X)},
                 {3, copy, QKeySequence(Qt::CTRL | Qt::Key_C)},
                 {4, paste, QKeySequence(Qt::CTRL | Qt::Key_V)}};
    for (const auto& item : items) {
        QAction* action = AddItem(edit, QStringLiteral("mnuEdit"), item.n, item.caption);
        action->setShortcut(item.keys);
        // The handler runs long after this loop has ended, so it captures a copy of the number,
        // not the array's entry.
        const int n = item.n;
        // The call is virtual, so a program that overrides mnuEdit_Click gets the menu's clicks
        // and shortcuts too.
        connect(action, &QAction::triggered, this, [this, n] { mnuEdit_Click(n); });
    }
    edit->menuAction()->setEnabled(false);
    edit->setEnabled(false);
    return edit;
}

QMenu* ShellWindow::AddHelpMenu()
{
    QMenu* help = AddTopMenu(9, QStringLiteral("&Help"));
    const struct
    {
        int n;
        const char* caption;
    } items[] = {{1, "Current &Worksheet   F1"}, {2, "&Contents"}, {9, "&About ..."}};
    for (const auto& item : items) {
        const int n = item.n;
        connect(AddItem(help, QStringLiteral("mnuHelp"), n, QString::fromLatin1(item.caption)),
                &QAction::triggered, this, [this, n] { mnuHelp_Click(n); });
    }
    return help;
}

QMenu* ShellWindow::mnuTop(int n) const
{
    // The search goes through all levels, because the menu bar is the parent of the menus it
    // creates, whereas the items belong to the window itself.
    return findChild<QMenu*>(itemName(QStringLiteral("mnuTop"), n));
}

QAction* ShellWindow::MenuItem(const QString& array, int n) const
{
    return findChild<QAction*>(itemName(array, n), Qt::FindDirectChildrenOnly);
}

void ShellWindow::CheckOnly(const QString& array, int n)
{
    // The bracket ends the array's name: "mnuSection(" matches "mnuSection(3)" but not an item of
    // an array whose name merely begins with mnuSection.
    const QString prefix = array + QLatin1Char('(');
    for (QAction* item : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (item->objectName().startsWith(prefix))
            item->setChecked(false);
    // A number the array lacks leaves the whole array unchecked.
    if (QAction* item = MenuItem(array, n))
        item->setChecked(true);
}

void ShellWindow::SetTitleBar(const QString& text)
{
    setWindowTitle(ui::ProgramTitle() + QStringLiteral(":  [") + u11Datafile::DatafileName() +
                   QStringLiteral("]  ") + text);
}

void ShellWindow::SectionMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuSection"), n);
}

void ShellWindow::WorksheetMenu_Check(int n)
{
    CheckOnly(QStringLiteral("mnuWorksheet"), n);
}

QWidget* ShellWindow::TabWindow() const
{
    if (!m_tabWindow) {
        // The Shell interface asks for the strip through a const method, hence the cast and the
        // mutable pointer. MakeTabWindow must return a window, since it is hidden at once without
        // a test.
        m_tabWindow = const_cast<ShellWindow*>(this)->MakeTabWindow(m_client);
        m_tabWindow->hide();
    }
    return m_tabWindow;
}

void ShellWindow::DropTabWindow()
{
    delete m_tabWindow;
    // Without the reset, TabWindow and MadeTabWindow would hand out the deleted window.
    m_tabWindow = nullptr;
}

QAction* ShellWindow::mnuFile(int n) const
{
    return MenuItem(QStringLiteral("mnuFile"), n);
}

QAction* ShellWindow::mnuSection(int n) const
{
    return MenuItem(QStringLiteral("mnuSection"), n);
}

QAction* ShellWindow::mnuWorksheet(int n) const
{
    return MenuItem(QStringLiteral("mnuWorksheet"), n);
}

QAction* ShellWindow::mnuEdit(int n) const
{
    return MenuItem(QStringLiteral("mnuEdit"), n);
}

QAction* ShellWindow::mnuHelp(int n) const
{
    return MenuItem(QStringLiteral("mnuHelp"), n);
}

QAction* ShellWindow::WorksheetMenuItem(int n) const
{
    return mnuWorksheet(n);
}

void ShellWindow::EnableEditMenu()
{
    // AddEditMenu must have run before this or DisableEditMenu is called, because the menu is used
    // without a test. Both switch the menu and its menu-bar action together, as AddEditMenu did
    // when it disabled them.
    mnuTop(4)->setEnabled(true);
    mnuTop(4)->menuAction()->setEnabled(true);
}

void ShellWindow::DisableEditMenu()
{
    mnuTop(4)->setEnabled(false);
    mnuTop(4)->menuAction()->setEnabled(false);
}

StartScreen* ShellWindow::StartScreenForm()
{
    if (!m_start) {
        m_start = MakeStartScreen(m_client);
        m_start->setGeometry(m_client->rect());
        m_start->show();
        // The start screen shares the client area with the tab strip and the worksheets; at the
        // bottom of the stack it fills the space without covering them.
        m_start->lower();
    }
    return m_start;
}

void ShellWindow::FillClientWithStartForm()
{
    // On the first call StartScreenForm also creates the screen; on later calls it returns it
    // unchanged, so the new size has to be set here.
    StartScreen* start = StartScreenForm();
    start->setGeometry(m_client->rect());
    start->show();
    start->lower();
}

void ShellWindow::ClientResized()
{
    // After UnloadForms a late resize would create the start screen again through StartScreenForm.
    if (m_formsUnloaded)
        return;
    // The traced size is that of the whole window with its frame, in twips, although the event
    // came from the client area.
    const QRect outer = frameGeometry();
    u91Trace::TraceLine(objectName() + QStringLiteral("_Resize %1 x %2")
                                           .arg(widgets::PixelsToTwips(outer.width()))
                                           .arg(widgets::PixelsToTwips(outer.height())));
    FillClientWithStartForm();
    WorksheetDispatch::ResizeCurrentWorksheet();
}

void ShellWindow::mnuEdit_Click(int n)
{
    u91Trace::TraceStart(
        QStringLiteral("mnuEdit_Click %1 %2").arg(WorksheetDispatch::CurrentWorksheet).arg(n));
    EditCommand(n);
}

void ShellWindow::mnuHelp_Click(int n)
{
    // The line is written before the number is examined, so an item without an action is traced as
    // well.
    u91Trace::TraceLine(HelpTrace(n));
    switch (n) {
    case 1:
        ShowWorksheetHelp();
        break;
    case 2:
        ui::services().ShowHelp(HelpFilePath(), 0);
        break;
    case 9:
        ui::MsgBox(AboutText());
        break;
    default:
        break;
    }
}

void ShellWindow::UnloadForms()
{
    // Set before the deletions, so that a resize they may cause already finds ClientResized
    // switched off.
    m_formsUnloaded = true;
    // Both windows are children of the client area and would otherwise be destroyed only with the
    // main window.
    DropTabWindow();
    delete m_start;
    m_start = nullptr;
}

void ShellWindow::SetEditMenuItemVisible(int n, bool visible)
{
    if (QAction* item = MenuItem(QStringLiteral("mnuEdit"), n))
        item->setVisible(visible);
}

bool ShellWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The client area already has its new size when this event arrives, so its rect() can be used.
    // The event is then passed on, not swallowed.
    if (watched == m_client && event->type() == QEvent::Resize)
        ClientResized();
    return QMainWindow::eventFilter(watched, event);
}

void ShellWindow::closeEvent(QCloseEvent* event)
{
    // A refused close leaves m_unloaded false, so the next attempt asks Unload again. Once Unload
    // has agreed, a second close event is accepted without running it twice.
    if (!m_unloaded && !Unload()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    event->accept();
}

void ShellWindow::EditCommand(int n)
{
    if (n < 2 || n > 4)
        return;
    Worksheet* form = WorksheetDispatch::CurrentForm();
    // The control that has, or last had, the focus in this window.
    QWidget* control = focusWidget();
    // A focus outside the worksheet, for example in the tab strip, makes the command do nothing.
    // The worksheet window itself does not count as its own ancestor.
    if (!form || !control || !form->isAncestorOf(control))
        return;
    try {
        // A grid's open cell editor is part of the grid, which knows what the editor may take.
        if (grid::FlexGrid* cells = grid::FlexGrid::FromWidget(control))
            control = cells;
        // Tested before the text boxes, so a control derived from one of them still does its own
        // clipboard work. Its commands count from 1: menu items 2, 3 and 4 become 1 (Cut), 2
        // (Copy) and 3 (Paste).
        if (auto* own = dynamic_cast<ui::ClipboardControl*>(control)) {
            own->EditClipboard(n - 1);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            textBoxCommand(
                n, [box] { return box->selectedText(); },
                [box](const QString& text) { box->insert(text); });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            textBoxCommand(
                n, [plain] { return plain->textCursor().selectedText(); },
                [plain](const QString& text) { plain->insertPlainText(text); });
        } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
            // Rich text is exchanged as plain text too, so a paste brings in no formatting from
            // elsewhere.
            textBoxCommand(
                n, [rich] { return rich->textCursor().selectedText(); },
                [rich](const QString& text) { rich->insertPlainText(text); });
        }
    } catch (...) {
        // The clipboard commands never stop the user.
    }
}

void ShellWindow::RunStartUp(const QString& startText, const std::function<void()>& start,
                             const QString& finishedText)
{
    // Each step runs even when an earlier one failed; the last failure's number is logged
    // once, after the last step.
    bool failed = false;
    int errorNumber = 0;
    QString errorText;
    // The DAO handler stands first because it alone has a number to record; other standard
    // exceptions are recorded as 0. A later failure overwrites an earlier one: if the second step
    // fails with number 7 and the last with a plain exception, the log shows 0 and the message the
    // last text.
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
            errorText = dao::ErrorText(error);
        }
    };
    // This comes first because it begins the new log, into which the later steps write.
    step([&startText] { u91Trace::TraceProgramStart(startText); });
    step([this] {
        // What the first reads of the file need is made while the fonts are still being read.
        dao::PrepareSelectText();
        // The layout measures the menu bar's texts: the fonts being read ahead are read first.
        ui::WaitForFonts();
        u21Display::CheckDisplaySize(this);
        // Lay the client area out now, so the child windows are placed before the first show.
        if (layout())
            layout()->activate();
    });
    // The window is on screen before the program's own start, so that the messages of the
    // start (a file of the command line that does not open) open over it.
    step([this] { show(); });
    // The help file is named at each help call (HelpFilePath), so there is nothing to set here.
    step(start);
    if (failed) {
        u91Trace::TraceError(QStringLiteral("Error during startup %1").arg(errorNumber));
        // A failure the user is not told of leaves a window that does not say why it is empty.
        ui::MsgBox(QStringLiteral("An error occurred during startup.") + QStringLiteral("\r\n") +
                       errorText,
                   ui::Buttons::OK, {}, ui::Icon::Critical);
    }
    // Written after a failed start too, so this line alone does not show that the start succeeded.
    u91Trace::TraceFinished(finishedText);
}

bool ShellWindow::CommitForExit()
{
    // The question below is reached only when the commit failed and the system has not asked the
    // program to end.
    if (WorksheetDispatch::UpdateCurrentWorksheet())
        return true;
    // Told to end by the system, the program ends: there is no one to answer the question.
    if (ui::TerminationRequested())
        return true;
    const ui::Answer answer =
        ui::MsgBox(QStringLiteral("The changes on this worksheet could not be saved.") +
                       QStringLiteral("\r\n") + QStringLiteral("Close the program anyway?"),
                   ui::Buttons::YesNo, {}, ui::Icon::Question, 2);
    // An answer other than Yes keeps the program open, with the worksheet still there to correct.
    return answer == ui::Answer::Yes;
}

void ShellWindow::RunFileMenu(int n, const FileCommands& commands)
{
    u91Trace::TraceStart(QStringLiteral("mnuFile_Click %1").arg(n));
    // The commit runs before the number is looked at, so commands.commit must be set for every
    // item. The other functions are called only for their own items.
    const bool committed = commands.commit();
    switch (n) {
    case 1:
        if (committed)
            commands.newFile();
        break;
    case 2:
        if (committed)
            commands.openFile();
        break;
    case 4:
        if (committed)
            commands.saveAs();
        break;
    case 6:
        // A cancelled printer setup is no error (the dialog says false); a failure is, and the
        // user is told.
        try {
            ui::services().ShowPrinter();
        } catch (const std::exception& error) {
            u91Trace::TraceError(QStringLiteral("Printer Setup: ") + dao::ErrorText(error));
            ui::MsgBox(QStringLiteral("The printer setup cannot be shown.") +
                       QStringLiteral("\r\n") + dao::ErrorText(error));
        }
        break;
    case 8:
        if (committed)
            commands.handOver();
        break;
    case 9:
        // The commit's result is not used here: close() leads to closeEvent, and Unload decides
        // there whether the window may go.
        close();
        break;
    default:
        break;
    }
}

void ShellWindow::HandOver(const QString& programName, const std::function<void()>& closeFile,
                           const std::function<void(const QString&)>& reopen)
{
    const QString program = ProgramFolder::FilePath(programName);
    const QString cannotStart = programName + QStringLiteral(" could not be started.");
    if (u11Datafile::DatabaseLoaded()) {
        // The path is read while the file is still open, because both the other program and reopen
        // need it after closeFile.
        const QString path = u11Datafile::DatafilePath();
        // The file is closed before the other program starts, so that the two do not have it open
        // at the same time.
        closeFile();
        if (!ui::services().StartProgram(program, {path})) {
            ui::MsgBox(cannotStart, ui::Buttons::OK, {}, ui::Icon::Exclamation);
            reopen(path);
            return;
        }
    } else if (!ui::services().StartProgram(program, {})) {
        ui::MsgBox(cannotStart, ui::Buttons::OK, {}, ui::Icon::Exclamation);
        return;
    }
    // Reached only when the other program has started; the close still passes through closeEvent
    // and Unload.
    close();
}

QString ShellWindow::HelpFilePath()
{
    return ProgramFolder::FilePath(QStringLiteral("TovalaPlus.hlp"));
}

void ShellWindow::ShowWorksheetHelp()
{
    // F1 and Help item 1 both end here. The worksheet is looked up at each call, so the topic
    // follows the one on screen at that moment.
    const Worksheet* form = WorksheetDispatch::CurrentForm();
    ui::services().ShowHelp(HelpFilePath(), form ? form->HelpContextID() : WindowHelpContext());
}
