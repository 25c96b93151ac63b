#pragma once

#include "frame/ui/ShellWindow.h"

#include <QString>

namespace vure {

class frm0Start;
class frmTabs;

// The main window of Vure: the File, Worksheet, Edit and Help menus, the title bar, and the
// client area with the start screen, the strip of step tabs and the worksheet on screen. The
// Worksheet and Edit menus show only while a prep file is loaded.
class frm0_Prep : public ShellWindow
{
    Q_OBJECT
public:
    explicit frm0_Prep(QWidget* parent = nullptr);

    // The main window of the running program, when it is the prep program's.
    static frm0_Prep* Instance();

    // Start-up (the main window's load) with the whole command-line tail.
    void Start(const QString& commandTail);

    // The caption: "Tovala Vure:  [" + the file name (or "New") + "]  " + the unit name of the
    // loaded file (a missing UnitName row is added as "No Name").
    void SetTitleBar(const QString& fileName) override;
    // Puts the check mark on step n of the Worksheet menu and removes it from the others.
    void StepMenu_Check(int n);
    // Shell: the steps are the worksheets; the program has no sections and its Edit menu is
    // on whenever a file is loaded.
    void WorksheetMenu_Check(int n) override { StepMenu_Check(n); }
    QAction* WorksheetMenuItem(int n) const override;
    void EnableEditMenu() override {}
    void DisableEditMenu() override {}

    // Shows or hides the Worksheet and Edit menus.
    void ShowFileMenus(bool visible);

    frm0Start* StartForm();
    // The tab strip; created on first reference and unloaded by DropTabWindow.
    frmTabs* Tabs();

    QAction* mnuStep(int n) const;

    void mnuFile_Click(int n);
    void mnuExit_Click();
    void mnuStep_Click(int n);
    void mnuEdit_Click(int n) override;

protected:
    StartScreen* MakeStartScreen(QWidget* client) override;
    QWidget* MakeTabWindow(QWidget* client) override;
    QString AboutText() const override;
    QString HelpTrace(int n) const override;
    int WindowHelpContext() const override { return 200; }
    // The worksheet on screen is committed and unloaded while its file is open, the file is
    // closed, the start screen and the tab strip unload, the trace ends.
    bool Unload() override;

private:
    void buildMenus();
};

} // namespace vure
