#include "frame/ui/ShellWindow.h"

#include "frame/ProgramFolder.h"
#include "frame/u91Trace.h"
#include "frame/ui/u21Display.h"
#include "platform/dao/DaoError.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/ClipboardControl.h"
#include "platform/ui/Services.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace {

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

ShellWindow::ShellWindow(QWidget* parent) : QMainWindow(parent)
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &ShellWindow::ShowWorksheetHelp);
}

QString ShellWindow::CommandLineTail(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

QMenu* ShellWindow::AddTopMenu(int n, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(itemName(QStringLiteral("mnuTop"), n));
    menu->menuAction()->setObjectName(itemName(QStringLiteral("mnuTop"), n) +
                                      QStringLiteral("Action"));
    return menu;
}

QAction* ShellWindow::AddItem(QMenu* menu, const QString& array, int n, const QString& caption)
{
    const bool separator = caption == QLatin1String("-");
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
    // Qt toggles the mark on the click; the program sets it where the Parts say, so undo it.
    connect(item, &QAction::triggered, this, [item](bool checked) { item->setChecked(!checked); });
    return item;
}

QMenu* ShellWindow::mnuTop(int n) const
{
    return findChild<QMenu*>(itemName(QStringLiteral("mnuTop"), n));
}

QAction* ShellWindow::MenuItem(const QString& array, int n) const
{
    return findChild<QAction*>(itemName(array, n), Qt::FindDirectChildrenOnly);
}

void ShellWindow::CheckOnly(const QString& array, int count, int n)
{
    for (int i = 1; i <= count; ++i)
        if (QAction* item = MenuItem(array, i))
            item->setChecked(false);
    if (QAction* item = n >= 1 && n <= count ? MenuItem(array, n) : nullptr)
        item->setChecked(true);
}

QAction* ShellWindow::WorksheetMenuItem(int n) const
{
    return MenuItem(QStringLiteral("mnuWorksheet"), n);
}

void ShellWindow::SetEditMenuItemVisible(int n, bool visible)
{
    if (QAction* item = MenuItem(QStringLiteral("mnuEdit"), n))
        item->setVisible(visible);
}

bool ShellWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        ClientResized();
    return QMainWindow::eventFilter(watched, event);
}

void ShellWindow::EditCommand(int n)
{
    if (n < 2 || n > 4)
        return;
    Worksheet* form = WorksheetDispatch::CurrentForm();
    // The control that has, or last had, the focus in this window.
    QWidget* control = focusWidget();
    if (!form || !control || !form->isAncestorOf(control))
        return;
    try {
        // A grid's open cell editor is part of the grid, which knows what the editor may take.
        if (grid::FlexGrid* cells = grid::FlexGrid::FromWidget(control))
            control = cells;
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
    bool failed = false;
    int errorNumber = 0;
    auto step = [&failed, &errorNumber](const std::function<void()>& action) {
        try {
            action();
        } catch (const dao::DaoError& error) {
            failed = true;
            errorNumber = error.Number();
        } catch (const std::exception&) {
            failed = true;
            errorNumber = 0;
        }
    };
    step([&startText] { u91Trace::TraceProgramStart(startText); });
    step([this] {
        u21Display::CheckDisplaySize(this);
        // Lay the client area out now, so the child windows are placed before the first show.
        if (layout())
            layout()->activate();
    });
    // The help file is named at each help call (HelpFilePath), so there is nothing to set here.
    step(start);
    if (failed)
        u91Trace::TraceError(QStringLiteral("Error during startup %1").arg(errorNumber));
    u91Trace::TraceFinished(finishedText);
}

bool ShellWindow::CommitForExit()
{
    if (WorksheetDispatch::UpdateCurrentWorksheet())
        return true;
    const ui::Answer answer =
        ui::MsgBox(QStringLiteral("The changes on this worksheet could not be saved.") +
                       QStringLiteral("\r\n") + QStringLiteral("Close the program anyway?"),
                   ui::Buttons::YesNo, {}, ui::Icon::Question, 2);
    return answer == ui::Answer::Yes;
}

QString ShellWindow::HelpFilePath()
{
    return ProgramFolder::FilePath(QStringLiteral("TovalaPlus.hlp"));
}

void ShellWindow::ShowWorksheetHelp()
{
    const Worksheet* form = WorksheetDispatch::CurrentForm();
    ui::services().ShowHelp(HelpFilePath(), form ? form->HelpContextID() : WindowHelpContext());
}
