#pragma once

#include <QWidget>

namespace widgets {
class IndexTab;
}

// The tab-strip window docked at the bottom of the main window: the section strip vsTab1 and,
// above it, the worksheet strip vsTab2 of the current section. Every change of tab commits the
// worksheet on screen, unloads it and displays the next one, in that order; a commit that fails
// refuses the change, so the worksheet and its edits stay on screen.
class frm02Tabs : public QWidget
{
    Q_OBJECT
public:
    // Form_Load: hides tab 0 of both strips (and, in the basic edition, the Setup and
    // Complexity tabs and menu items) and docks the window at the bottom of the client area.
    explicit frm02Tabs(QWidget* parent);

    // Puts the section strip on the edition's first section and the worksheet strip on tab 1
    // (through the strips' own events), then shows the window.
    void InitializeTabs();

    widgets::IndexTab* vsTab1() const { return m_vsTab1; }
    widgets::IndexTab* vsTab2() const { return m_vsTab2; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ChangeSections();
    void vsTab1_Switch(int oldTab, int newTab, bool& cancel);
    void vsTab1_Click();
    void vsTab2_Switch(int oldTab, int newTab, bool& cancel);
    void vsTab2_Click();

    widgets::IndexTab* m_vsTab1 = nullptr;
    widgets::IndexTab* m_vsTab2 = nullptr;
};
