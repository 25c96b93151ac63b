#pragma once

#include "frame/ui/Shell.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

// What the main windows of the programs share: the client area in which the child windows sit,
// menus built as the control arrays of the forms, the Edit menu's clipboard commands, the help
// on the worksheet on screen, and the Shell services that are the same in every program.
//
// Menu items carry their control-array name and index as object names: "mnuTop(1)" is the
// first top menu, "mnuFile(4)" item 4 of the File menu, "mnuEdit(2)", "mnuHelp(9)" and so on.
class ShellWindow : public QMainWindow, public Shell
{
    Q_OBJECT
public:
    explicit ShellWindow(QWidget* parent = nullptr);

    QWidget* Window() override { return this; }
    QWidget* ClientArea() const override { return m_client; }
    QAction* WorksheetMenuItem(int n) const override;
    void SetEditMenuItemVisible(int n, bool visible) override;

    // The whole command-line tail from the program's arguments (the program itself first): the
    // shell has split it, so it is joined again with single blanks. Quotes are kept, and no
    // option is recognised.
    static QString CommandLineTail(const QStringList& arguments);

    QMenu* mnuTop(int n) const;
    // Item n of a menu's control array ("mnuFile"), nullptr when there is none.
    QAction* MenuItem(const QString& array, int n) const;

protected:
    // A top menu n and an item of a control array; a caption of "-" is a separator line.
    QMenu* AddTopMenu(int n, const QString& caption);
    QAction* AddItem(QMenu* menu, const QString& array, int n, const QString& caption);
    // Checkable items whose check mark follows the program, not the click.
    QAction* AddCheckItem(QMenu* menu, const QString& array, int n, const QString& caption);
    // Unchecks items 1 to count of an array, then checks item n.
    void CheckOnly(const QString& array, int count, int n);

    // Edit menu items 2 (Cut), 3 (Copy) and 4 (Paste) on the control that has the focus in
    // the worksheet on screen: a control with clipboard work of its own does it, a text box
    // has its selection and the clipboard's text exchanged; any other control is left alone
    // and every error is ignored.
    void EditCommand(int n);
    // MDIForm_Load: a new trace log begun with startText, the window sized to the screen, then
    // the program's own start (the start screen or the file of the command line), and the
    // finishedText. Each step runs even when an earlier one failed; a failure is logged as
    // "Error during startup " and its number, once, after the last step.
    void RunStartUp(const QString& startText, const std::function<void()>& start,
                    const QString& finishedText);
    // The commit of the worksheet on screen before the program closes: true when it may close,
    // also after a failed commit when the user chose to close anyway.
    bool CommitForExit();
    // Opens the help file at the worksheet's help topic (its contents without a worksheet).
    void ShowWorksheetHelp();
    // The help topic of the main window itself, for the help without a worksheet on screen.
    virtual int WindowHelpContext() const { return 0; }
    // The help file of every program of the suite, in the program folder.
    static QString HelpFilePath();

    // Called on every change of the client area's size (MDIForm_Resize).
    virtual void ClientResized() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_client = nullptr;
};
