#pragma once

#include <QString>
#include <QWidget>

namespace widgets {
class IndexTab;
}

// The tab-strip window of the programs with sections (Tovala, TovalaBasic, Marvik), docked at
// the bottom of the main window: the section strip vsTab1 and, above it, the worksheet strip
// vsTab2 of the current section, both driven by the program's worksheet table. Every change of
// tab commits the worksheet on screen, unloads it and displays the next one, in that order; a
// commit that fails refuses the change, so the worksheet and its edits stay on screen.
class SectionTabs : public QWidget
{
    Q_OBJECT
public:
    // Where the programs' strips differ.
    struct Behaviour
    {
        // Tovala commits on every section switch; Marvik only when the worksheet strip is on
        // the introduction (otherwise the worksheet strip's own switch commits it).
        bool commitOnEverySectionSwitch = true;
        // Tovala disables the window while a worksheet tab displays its worksheet.
        bool disableWhileDisplaying = true;
        // Written at every resize; "" for none.
        QString resizeTrace;
    };

    // Hides tab 0 of both strips and the section tabs the program does not have.
    SectionTabs(const QString& name, const Behaviour& behaviour, QWidget* parent);

    // Puts the section strip on the program's first section and the worksheet strip on tab 1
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

    Behaviour m_behaviour;
    widgets::IndexTab* m_vsTab1 = nullptr;
    widgets::IndexTab* m_vsTab2 = nullptr;
};
