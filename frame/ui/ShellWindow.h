#pragma once

#include "frame/ui/Shell.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class StartScreen;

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
    // The window is the program's main window for its message boxes and dialogs
    // (ui::SetMainWindow) from here until it is destroyed.
    explicit ShellWindow(QWidget* parent = nullptr);
    ~ShellWindow() override;

    QWidget* Window() override { return this; }
    QWidget* ClientArea() const override { return m_client; }
    QAction* WorksheetMenuItem(int n) const override;
    void SetEditMenuItemVisible(int n, bool visible) override;
    // The caption: the program's title + ":  [" + the data file's name + "]  " + text.
    void SetTitleBar(const QString& text) override;
    // Item n of the Section and Worksheet menus checked, every other item of theirs not.
    void SectionMenu_Check(int n) override;
    void WorksheetMenu_Check(int n) override;
    // The tab-strip window, created hidden on first reference.
    QWidget* TabWindow() const override;
    // Unloads the tab-strip window; the next reference makes a new one.
    void DropTabWindow();
    // The tab-strip window if one was made, else nullptr (never makes one).
    QWidget* MadeTabWindow() const { return m_tabWindow; }
    // The whole Edit menu (top menu 4) on or off.
    void EnableEditMenu() override;
    void DisableEditMenu() override;

    // The start screen, created in start mode on first reference; placed over the whole client
    // area and shown.
    StartScreen* StartScreenForm();
    void FillClientWithStartForm();

    // The whole command-line tail from the program's arguments (the program itself first): the
    // shell has split it, so it is joined again with single blanks. Quotes are kept, and no
    // option is recognised.
    static QString CommandLineTail(const QStringList& arguments);

    QMenu* mnuTop(int n) const;
    // Item n of a menu's control array ("mnuFile"), nullptr when there is none.
    QAction* MenuItem(const QString& array, int n) const;
    QAction* mnuFile(int n) const;
    QAction* mnuSection(int n) const;
    QAction* mnuWorksheet(int n) const;
    QAction* mnuEdit(int n) const;
    QAction* mnuHelp(int n) const;

    // The Edit menu's command n: the trace, then Cut, Copy or Paste (EditCommand).
    virtual void mnuEdit_Click(int n);
    // The Help menu: 1 the help on the worksheet on screen, 2 the contents, 9 the About box.
    void mnuHelp_Click(int n);

protected:
    // A top menu n and an item of a control array; a caption of "-" is a separator line.
    QMenu* AddTopMenu(int n, const QString& caption);
    QAction* AddItem(QMenu* menu, const QString& array, int n, const QString& caption);
    // Checkable items whose check mark follows the program, not the click.
    QAction* AddCheckItem(QMenu* menu, const QString& array, int n, const QString& caption);
    // Items 1 to the number of captions of a checkable array, each running click(n).
    void AddCheckItems(QMenu* menu, const QString& array, const QStringList& captions,
                       const std::function<void(int)>& click);
    // The Edit menu (top menu 4) with Cut, Copy and Paste as items 2 to 4, disabled.
    QMenu* AddEditMenu(const QString& cut, const QString& copy, const QString& paste);
    // The Help menu (top menu 9) with its items 1, 2 and 9.
    QMenu* AddHelpMenu();
    // Unchecks every item of an array, then checks item n.
    void CheckOnly(const QString& array, int n);

    // Edit menu items 2 (Cut), 3 (Copy) and 4 (Paste) on the control that has the focus in
    // the worksheet on screen: a control with clipboard work of its own does it, a text box
    // has its selection and the clipboard's text exchanged; any other control is left alone
    // and every error is ignored.
    void EditCommand(int n);
    // MDIForm_Load: a new trace log begun with startText, the window sized to the screen and
    // shown, then the program's own start (the start screen or the file of the command line), and
    // the finishedText. Each step runs even when an earlier one failed; a failure is logged as
    // "Error during startup " and its number, once, after the last step.
    void RunStartUp(const QString& startText, const std::function<void()>& start,
                    const QString& finishedText);
    // The commit of the worksheet on screen before the program closes: true when it may close,
    // also after a failed commit when the user chose to close anyway.
    bool CommitForExit();
    // File item 8: gives the open file to the other program of the suite, after the commit.
    // The file is closed here (closeFile), the program is started from the program folder with
    // the file's path as its one argument (no shell), and this program ends. Without a file it
    // is started with no argument. When it cannot be started the user is told, the file is
    // loaded here again (reopen with its path) and this program stays.
    void HandOver(const QString& programName, const std::function<void()>& closeFile,
                  const std::function<void(const QString&)>& reopen);
    // The File menu of the analysis and plan programs. Every item first commits the worksheet
    // on screen; New (1), Open (2), Save As (4) and the hand-over (8) run only when that
    // commit succeeded, Printer Setup (6) and Exit (9) run in any case.
    struct FileCommands
    {
        std::function<bool()> commit;
        std::function<void()> newFile;
        std::function<void()> openFile;
        std::function<void()> saveAs;
        std::function<void()> handOver;
    };
    void RunFileMenu(int n, const FileCommands& commands);
    // Opens the help file at the worksheet's help topic (its contents without a worksheet).
    void ShowWorksheetHelp();
    // The help topic of the main window itself, for the help without a worksheet on screen.
    virtual int WindowHelpContext() const { return 0; }
    // The help file of every program of the suite, in the program folder.
    static QString HelpFilePath();

    // The program's start screen and tab-strip window, made by the first reference to each.
    virtual StartScreen* MakeStartScreen(QWidget* client) = 0;
    virtual QWidget* MakeTabWindow(QWidget* client) = 0;
    // The About box's text.
    virtual QString AboutText() const = 0;
    // The trace line of Help menu item n.
    virtual QString HelpTrace(int) const { return QStringLiteral("mnuHelp_Click"); }

    // MDIForm_Resize, on every change of the client area's size: the trace, the start screen
    // over the whole client area, the worksheet re-placed.
    void ClientResized();

    // MDIForm_Unload, when the window closes: false keeps it open (the user chose to stay
    // after a commit failed). It runs once; a later close only closes.
    virtual bool Unload() = 0;
    // Unloads the tab strip and the start screen, so that their unloading is traced before
    // the program's end; nothing makes them again.
    void UnloadForms();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_client = nullptr;
    StartScreen* m_start = nullptr;
    mutable QWidget* m_tabWindow = nullptr;
    bool m_unloaded = false;
    bool m_formsUnloaded = false;
};
