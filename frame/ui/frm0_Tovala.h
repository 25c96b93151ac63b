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

    // Enables Save As and the Section and Worksheet menus (and the tab strips, when a failed
    // open disabled them).
    void InitializeMenus();
    // Disables them again and the tab strips, while no file is loaded after a failure.
    void DisableNavigation();

    // Shell: the caption is the program title + ":  [" + the data file's name + "]  " + text.
    void SetTitleBar(const QString& text) override;
    void SectionMenu_Check(int n) override;
    void WorksheetMenu_Check(int n) override;
    void EnableEditMenu() override;
    void DisableEditMenu() override;
    QWidget* TabWindow() const override;

    // The start form and the tab-strip window, each created on first reference.
    frm01Start* StartForm();
    frm02Tabs* Tabs();
    // Places the start form over the whole client area and shows it.
    void FillClientWithStartForm();

    QAction* mnuFile(int n) const;
    QAction* mnuSection(int n) const;
    QAction* mnuWorksheet(int n) const;
    QAction* mnuEdit(int n) const;
    QAction* mnuHelp(int n) const;

    // The menu commands, as the menu items run them.
    void mnuFile_Click(int n);
    void mnuSection_Click(int n);
    void mnuWorksheet_Click(int n);
    void mnuEdit_Click(int n);
    void mnuHelp_Click(int n);

protected:
    // MDIForm_Resize.
    void ClientResized() override;
    // MDIForm_Unload: commit, close the file, end the trace.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void handOver();
    // The other program of the hand-over: Marvik from Tovala, Tovala from TovalaBasic.
    QString otherProgramName() const;

    frm01Start* m_start = nullptr;
    mutable frm02Tabs* m_tabs = nullptr;
    bool m_unloaded = false;
};

} // namespace tovala
