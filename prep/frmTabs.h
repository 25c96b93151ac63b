#pragma once

#include <QWidget>

namespace widgets {
class IndexTab;
}

namespace vure {

// The strip of the six step tabs at the bottom of Vure's main window. A change of step commits
// the worksheet on screen, unloads it and shows the next one; steps 5 and 6 are refused while
// the file has no fire management zone, and a commit that fails refuses the change.
class frmTabs : public QWidget
{
    Q_OBJECT
public:
    // Load: docks the window at the bottom of the client area and hides tab 0.
    explicit frmTabs(QWidget* parent);
    ~frmTabs() override;

    widgets::IndexTab* vsTab1() const { return m_vsTab1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void vsTab1_Switch(int oldTab, int newTab, bool& cancel);
    void vsTab1_Click();

    widgets::IndexTab* m_vsTab1 = nullptr;
};

} // namespace vure
