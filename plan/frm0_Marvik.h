#pragma once

#include "frame/ui/ShellWindow.h"

#include <QString>

namespace marvik {

class frm01Start;
class frmTabs;

// The main window of Marvik: the menus File, Section, Worksheet, Edit and Help, the title bar,
// and the client area with the start screen, the tab strips and the worksheet on screen.
class frm0_Marvik : public ShellWindow
{
    Q_OBJECT
public:
    explicit frm0_Marvik(QWidget* parent = nullptr);

    // The main window of the running program, when it is the plan program's.
    static frm0_Marvik* Instance();

    // Start-up (MDIForm_Load) with the whole command-line tail.
    void Start(const QString& commandTail);

    // Enables Save As and the Section and Worksheet menus.
    void InitializeMenus();
    // Disables them again and hides the tab strips while no file is loaded after a failure;
    // the title then names no file and the Edit menu is disabled.
    void DisableNavigation();

    // The start screen and the tab-strip window, each created on first reference.
    frm01Start* StartForm();
    frmTabs* Tabs();

    void mnuFile_Click(int n);
    void mnuSection_Click(int n);
    void mnuWorksheet_Click(int n);

protected:
    StartScreen* MakeStartScreen(QWidget* client) override;
    QWidget* MakeTabWindow(QWidget* client) override;
    QString AboutText() const override;
    // Commit, close the plan's tables and the file, end the trace.
    bool Unload() override;

private:
    // File item 8: the open file goes to Tovala; when Tovala cannot start, it is opened here
    // again.
    void handOver();
    void buildMenus();
};

} // namespace marvik
