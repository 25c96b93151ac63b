#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class frm01Start;
class frm02Tabs;

// The main window of Tovala and TovalaBasic: the menus File, Section, Worksheet, Edit and
// Help, the title bar, and the client area that holds the start form, the tab strips and the
// worksheet on screen. One exists per program; Instance() finds it.
//
// Menu items carry their control-array name and index as object names: "mnuTop(1)" is the
// File menu, "mnuFile(4)" Save As, "mnuSection(2)", "mnuWorksheet(1)", "mnuEdit(8)",
// "mnuHelp(9)" and so on.
class frm0_Tovala : public QMainWindow
{
    Q_OBJECT
public:
    explicit frm0_Tovala(QWidget* parent = nullptr);
    ~frm0_Tovala() override;

    static frm0_Tovala* Instance();

    // Start-up (MDIForm_Load) with the whole command-line tail, "" for none: a new trace log,
    // the window sized to the screen, then the start screen or the named file.
    void Start(const QString& commandTail);

    // Enables Save As and the Section and Worksheet menus (and the tab strips, when a failed
    // open disabled them).
    void InitializeMenus();
    // Disables them again and the tab strips, while no file is loaded after a failure; the
    // title then names no file and the Edit menu is disabled.
    void DisableNavigation();
    // The caption: program title + ":  [" + the data file's name + "]  " + text.
    void SetTitleBar(const QString& text);
    void SectionMenu_Check(int n);
    void WorksheetMenu_Check(int n);
    void EnableEditMenu();
    void DisableEditMenu();

    // The client area in which the child windows sit.
    QWidget* ClientArea() const { return m_client; }
    // The start form and the tab-strip window, each created on first reference.
    frm01Start* StartForm();
    frm02Tabs* Tabs();
    // Places the start form over the whole client area and shows it.
    void FillClientWithStartForm();

    QMenu* mnuTop(int n) const;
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    // MDIForm_Unload: commit, close the file, end the trace.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& array, int n, const QString& caption);
    void clientResized();
    void handOver();
    void showWorksheetHelp();
    QString helpFilePath() const;
    // The other program of the hand-over: Marvik from Tovala, Tovala from TovalaBasic.
    QString otherProgramName() const;

    QWidget* m_client = nullptr;
    frm01Start* m_start = nullptr;
    frm02Tabs* m_tabs = nullptr;
    bool m_unloaded = false;
};
