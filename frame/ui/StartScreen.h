#pragma once

#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
namespace widgets {
class FLabel;
}

// The start screen of a program: a child window that fills the main window's client area. In
// start mode it shows the program's overview with the New, Open and Exit buttons; in background
// mode (SetBackground, once a file is loaded) it is a disabled, empty backdrop behind the
// worksheets, with a sunken border where the program draws one. The programs differ in their
// texts and in where the controls sit.
class StartScreen : public QWidget
{
    Q_OBJECT
public:
    // Where the controls sit, in twips, and the program's own names and texts.
    struct Layout
    {
        QString formName;    // "frm01Start"
        QString noticeName;  // "lblNotice", "lblCopyright"
        QString title;       // lblTitle
        QRect titleLabel;    // on pnlOverview
        QRect overviewLabel; // flbOverview, on pnlOverview
        QRect startLabel;    // flbStart, on pnlOverview
        QRect noticeLabel;   // on pnlOverview
        QRect firstButton;   // cmdNew, on pnlButtons; the others below it
        int buttonStep = 0;  // from one button's top to the next one's
        bool borderLines = true;
        QString tracePrefix; // before the buttons' traces: "" or "frm0Start."
    };

    StartScreen(const Layout& layout, QWidget* parent);

    // Switches to background mode: hides both panels, shows the border lines, disables itself.
    void SetBackground();
    // Back to start mode: both panels and their buttons shown, the form enabled again.
    void SetStartMode();
    bool InBackground() const { return m_background; }

protected:
    // The texts of the overview, set by the program's Form_Load.
    void SetTexts(const QString& overview, const QString& start, const QString& notice);

    // The buttons write their trace, then New and Open run the program's file command and Exit
    // closes the main window.
    virtual void NewFile() = 0;
    virtual void OpenFile() = 0;

    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdNew_Click();
    void cmdOpen_Click();
    void cmdExit_Click();
    QFrame* line(const char* name, QPalette::ColorRole role);

    QString m_tracePrefix;
    QFrame* m_pnlOverview = nullptr;
    QFrame* m_pnlButtons = nullptr;
    widgets::FLabel* m_flbOverview = nullptr;
    widgets::FLabel* m_flbStart = nullptr;
    QLabel* m_lblNotice = nullptr;
    QFrame* m_linTop = nullptr;
    QFrame* m_linLeft1 = nullptr;
    QFrame* m_linLeft2 = nullptr;
    QFrame* m_linRight1 = nullptr;
    QFrame* m_linRight1b = nullptr;
    QFrame* m_linRight2 = nullptr;
    bool m_borderLines = true;
    bool m_background = false;
};
