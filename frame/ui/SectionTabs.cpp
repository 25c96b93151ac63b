#include "frame/ui/SectionTabs.h"

#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "frame/ui/WorksheetDispatch.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>

namespace {

constexpr int kWorksheetStripLeft = 75; // twips
constexpr int kWorksheetStripHeight = 345;

// The zone count decides whether a section's zone worksheet is there; it is asked on every
// entry of a section that has one, and never elsewhere.
int zoneCountFor(int section)
{
    for (const WorksheetRow& row : WorksheetDispatch::Table().Rows())
        if (row.section == section && row.needsZones)
            return ModelSteps::FMZCount();
    return 0;
}

} // namespace

SectionTabs::SectionTabs(const QString& name, const Behaviour& behaviour, QWidget* parent)
    : QWidget(parent), m_behaviour(behaviour)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Tabs"));
    setAutoFillBackground(true);
    const WorksheetTable& table = WorksheetDispatch::Table();

    m_vsTab1 = new widgets::IndexTab(this);
    m_vsTab1->setObjectName(QStringLiteral("vsTab1"));
    QFont sectionFont(QStringLiteral("Arial"));
    sectionFont.setPointSizeF(9.75);
    sectionFont.setBold(true);
    m_vsTab1->setFont(sectionFont);
    m_vsTab1->SetCaption(table.SectionCaptions());

    m_vsTab2 = new widgets::IndexTab(this);
    m_vsTab2->setObjectName(QStringLiteral("vsTab2"));
    QFont worksheetFont(QStringLiteral("Arial"));
    worksheetFont.setPointSizeF(8.25);
    m_vsTab2->setFont(worksheetFont);
    // The design-time captions are those of the first section.
    m_vsTab2->SetCaption(table.WorksheetCaptions(table.FirstSection(), 0));

    // Both strips start on their hidden tab 0, so the first InitializeTabs runs the whole
    // section change and the captions and menus of the first section are set from the first
    // load on.
    m_vsTab1->SetTabVisible(0, false);
    m_vsTab2->SetTabVisible(0, false);
    for (int tab = 1; tab < m_vsTab1->NumTabs(); ++tab)
        if (!table.HasSection(tab))
            m_vsTab1->SetTabVisible(tab, false);

    connect(m_vsTab1, &widgets::IndexTab::Switch, this, &SectionTabs::vsTab1_Switch);
    connect(m_vsTab1, &widgets::IndexTab::Click, this, &SectionTabs::vsTab1_Click);
    connect(m_vsTab2, &widgets::IndexTab::Switch, this, &SectionTabs::vsTab2_Switch);
    connect(m_vsTab2, &widgets::IndexTab::Click, this, &SectionTabs::vsTab2_Click);
}

void SectionTabs::InitializeTabs()
{
    m_vsTab1->SetCurrTab(WorksheetDispatch::Table().FirstSection());
    m_vsTab2->SetCurrTab(1);
    show();
    raise();
}

// Form_Resize. The worksheet strip is drawn above the section strip, across its width but for
// the left margin.
void SectionTabs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_behaviour.resizeTrace.isEmpty())
        u91Trace::TraceLine(m_behaviour.resizeTrace);
    const int widthTwips = widgets::PixelsToTwips(width());
    const int stripHeight = widgets::TwipsToPixels(kWorksheetStripHeight);
    m_vsTab1->setGeometry(0, stripHeight - 1, width(), height() - stripHeight + 1);
    int worksheetWidth = m_vsTab2->width();
    if (widthTwips > 136)
        worksheetWidth = widgets::TwipsToPixels(widthTwips - 135);
    m_vsTab2->setGeometry(widgets::TwipsToPixels(kWorksheetStripLeft), 0, worksheetWidth,
                          stripHeight);
}

void SectionTabs::vsTab1_Switch(int, int newTab, bool& cancel)
{
    u91Trace::TraceStart(QStringLiteral("switch to section %1").arg(newTab));
    const bool onIntroduction = m_vsTab2->CurrTab() == 1;
    if (m_behaviour.commitOnEverySectionSwitch || onIntroduction) {
        if (!WorksheetDispatch::UpdateCurrentWorksheet()) {
            cancel = true;
            return;
        }
    }
    // On another worksheet tab the worksheet strip's own Switch unloads it, in ChangeSections.
    if (onIntroduction)
        WorksheetDispatch::UnloadCurrentWorksheet();
    WorksheetDispatch::CurrentSection = newTab;
}

void SectionTabs::vsTab1_Click()
{
    ChangeSections();
    if (m_vsTab2->CurrTab() == 1)
        WorksheetDispatch::DisplayWorksheet(1);
    u91Trace::TraceFinished(QStringLiteral("switching sections"));
}

void SectionTabs::ChangeSections()
{
    u91Trace::TraceLine(QStringLiteral("ChangeSections"));
    m_vsTab2->SetCurrTab(1);
    const int section = WorksheetDispatch::CurrentSection;
    const WorksheetTable& table = WorksheetDispatch::Table();
    Shell* shell = Shell::Instance();
    if (shell)
        shell->SectionMenu_Check(section);
    if (!table.HasSection(section))
        return;
    const int fmzCount = zoneCountFor(section);
    m_vsTab2->SetCaption(table.WorksheetCaptions(section, fmzCount));
    if (!shell)
        return;
    if (QAction* first = shell->WorksheetMenuItem(1))
        first->setText(QStringLiteral("&1 Introduction"));
    for (int item = 2; item <= 6; ++item) {
        QAction* action = shell->WorksheetMenuItem(item);
        if (!action)
            continue;
        const WorksheetRow* row = table.FindTab(section, item, fmzCount);
        // A hidden item keeps its last caption.
        if (row)
            action->setText(WorksheetTable::MenuCaption(*row));
        action->setVisible(row != nullptr);
    }
}

void SectionTabs::vsTab2_Switch(int, int newTab, bool& cancel)
{
    u91Trace::TraceStart(QStringLiteral("switch to worksheet %1").arg(newTab));
    if (!WorksheetDispatch::UpdateCurrentWorksheet()) {
        cancel = true;
        return;
    }
    WorksheetDispatch::UnloadCurrentWorksheet();
}

void SectionTabs::vsTab2_Click()
{
    if (m_behaviour.disableWhileDisplaying)
        setEnabled(false);
    WorksheetDispatch::DisplayWorksheet(m_vsTab2->CurrTab());
    if (m_behaviour.disableWhileDisplaying)
        setEnabled(true);
    u91Trace::TraceFinished(QStringLiteral("switching worksheets"));
}
