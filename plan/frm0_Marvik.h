#pragma once

#include "frame/ui/ShellWindow.h"

#include <QString>

namespace marvik {

class frm01Start;
class frmTabs;

// The main window of Marvik: the menus File, Section, Worksheet, Edit and Help, the title bar,
// and the client area with the start screen, the tab strips and the worksheet on screen.
// Creating, opening and saving data files and the hand-over to Tovala come with the plan
// program's start-up; until then those commands say that they are not built.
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

    // Shell: the caption is "Marvik:  [" + the data file's name + "]  " + text.
    void SetTitleBar(const QString& text) override;
    void SectionMenu_Check(int n) override;
    void WorksheetMenu_Check(int n) override;
    void EnableEditMenu() override;
    void DisableEditMenu() override;
    QWidget* TabWindow() const override;

    // The start screen and the tab-strip window, each created on first reference.
    frm01Start* StartForm();
    frmTabs* Tabs();
    // Places the start screen over the whole client area and shows it.
    void FillClientWithStartForm();

    QAction* mnuFile(int n) const;
    QAction* mnuSection(int n) const;
    QAction* mnuWorksheet(int n) const;
    QAction* mnuEdit(int n) const;
    QAction* mnuHelp(int n) const;

    void mnuFile_Click(int n);
    void mnuSection_Click(int n);
    void mnuWorksheet_Click(int n);
    void mnuEdit_Click(int n);
    void mnuHelp_Click(int n);

    // Tells the user that a command is not part of this build yet.
    static void NotBuilt(const QString& command);

protected:
    // MDIForm_Resize.
    void ClientResized() override;
    // MDIForm_Unload: commit, close the file, end the trace.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    frm01Start* m_start = nullptr;
    frmTabs* m_tabs = nullptr;
    bool m_unloaded = false;
};

} // namespace marvik
