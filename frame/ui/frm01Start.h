#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
namespace widgets {
class FLabel;
}

// The start form: fills the main window's client area. In start mode it shows the program's
// overview with the New, Open and Exit buttons; in background mode (SetBackground, once a file
// is loaded) it is a disabled, empty backdrop with border lines behind the worksheets.
class frm01Start : public QWidget
{
    Q_OBJECT
public:
    explicit frm01Start(QWidget* parent);

    // Switches to background mode: hides both panels, shows the border lines, disables itself.
    void SetBackground();
    bool InBackground() const { return m_background; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdNew_Click();
    void cmdOpen_Click();
    void cmdExit_Click();
    QFrame* line(const char* name, QPalette::ColorRole role);

    QFrame* m_pnlOverview = nullptr;
    QFrame* m_pnlButtons = nullptr;
    QLabel* m_lblTitle = nullptr;
    widgets::FLabel* m_flbOverview = nullptr;
    widgets::FLabel* m_flbStart = nullptr;
    QLabel* m_lblNotice = nullptr;
    QFrame* m_linTop = nullptr;
    QFrame* m_linLeft1 = nullptr;
    QFrame* m_linLeft2 = nullptr;
    QFrame* m_linRight1 = nullptr;
    QFrame* m_linRight1b = nullptr;
    QFrame* m_linRight2 = nullptr;
    bool m_background = false;
};
