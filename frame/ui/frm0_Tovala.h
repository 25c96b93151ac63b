#pragma once

#include "frame/ui/ShellWindow.h"

#include <QString>

namespace tovala {

class frm01Start;
class frm02Tabs;

// The main window of Tovala and TovalaBasic: the menus File, Section, Worksheet, Edit and
// Help, the title bar, and the client area that holds the start form, the tab strips and the
// worksheet on screen. One exists per program.
class frm0_Tovala : public ShellWindow
{
    Q_OBJECT
public:
    explicit frm0_Tovala(QWidget* parent = nullptr);

    // The main window of the running program, when it is this program's.
    static frm0_Tovala* Instance();

    // Start-up (MDIForm_Load) with the whole command-line tail, "" for none: a new trace log,
    // the window sized to the screen, then the start screen or the named file.
    void Start(const QString& commandTail);
    // Begins the opening and checking of the file the command-line tail names (none when it is
    // empty) for Start to take: the program's main begins it before Qt starts, so that the file
    // is checked while Qt starts; Start begins it itself otherwise. What the open met is told
    // by Start, as if Start had opened the file itself.
    static void OpenAhead(const QString& commandTail);

    // Enables Save As and the Section and Worksheet menus (and the tab strips, when a failed
    // open disabled them).
    void InitializeMenus();
    // Disables them again and the tab strips, while no file is loaded after a failure; the
    // title then names no file and the Edit menu is disabled.
    void DisableNavigation();

    // The start form and the tab-strip window, each created on first reference.
    frm01Start* StartForm();
    frm02Tabs* Tabs();

    // The menu commands, as the menu items run them.
    void mnuFile_Click(int n);
    void mnuSection_Click(int n);
    void mnuWorksheet_Click(int n);
    // Items 2 to 4 as in every program; item 8 copies a resource list on the resource-use
    // worksheet.
    void mnuEdit_Click(int n) override;

protected:
    StartScreen* MakeStartScreen(QWidget* client) override;
    QWidget* MakeTabWindow(QWidget* client) override;
    QString AboutText() const override;
    // Commit, close the preview and the file, end the trace.
    bool Unload() override;

private:
    void buildMenus();
    void handOver();
    // The other program of the hand-over: Marvik from Tovala, Tovala from TovalaBasic.
    QString otherProgramName() const;
};

} // namespace tovala
