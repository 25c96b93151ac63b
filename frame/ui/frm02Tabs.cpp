#include "frame/ui/frm02Tabs.h"

#include "frame/u91Trace.h"
#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"

#include <QAction>

namespace {

constexpr int kWindowHeight = 675; // twips
constexpr int kWorksheetStripLeft = 75;
constexpr int kWorksheetStripHeight = 345;

} // namespace

frm02Tabs::frm02Tabs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm02Tabs"));
    setWindowTitle(QStringLiteral("Tabs"));
    setAutoFillBackground(true);

    m_vsTab1 = new widgets::IndexTab(this);
    m_vsTab1->setObjectName(QStringLiteral("vsTab1"));
    QFont sectionFont(QStringLiteral("Arial"));
    sectionFont.setPointSizeF(9.75);
    sectionFont.setBold(true);
    m_vsTab1->setFont(sectionFont);
    m_vsTab1->SetCaption(WorksheetTable::SectionCaptions());

    m_vsTab2 = new widgets::IndexTab(this);
    m_vsTab2->setObjectName(QStringLiteral("vsTab2"));
    QFont worksheetFont(QStringLiteral("Arial"));
    worksheetFont.setPointSizeF(8.25);
    m_vsTab2->setFont(worksheetFont);
    // The design-time captions are those of the Setup section.
    m_vsTab2->SetCaption(WorksheetTable::WorksheetCaptions(1, 0));

    // Form_Load. Both strips start on their hidden tab 0, so the first InitializeTabs runs the
    // whole section change and the captions and menus of the first section are set from the
    // first load on.
    m_vsTab1->SetTabVisible(0, false);
    m_vsTab2->SetTabVisible(0, false);
    if (WorksheetTable::IsBasicEdition()) {
        if (frm0_Tovala* main = frm0_Tovala::Instance()) {
            main->mnuSection(1)->setVisible(false);
            main->mnuSection(8)->setVisible(false);
            main->mnuWorksheet(6)->setVisible(false);
        }
        m_vsTab1->SetTabVisible(1, false);
        m_vsTab1->SetTabVisible(8, false);
    }
    const int clientHeight = parent ? widgets::PixelsToTwips(parent->height()) : kWindowHeight;
    setGeometry(0, widgets::TwipsToPixels(clientHeight - kWindowHeight),
                parent ? parent->width() : 0, widgets::TwipsToPixels(kWindowHeight));

    connect(m_vsTab1, &widgets::IndexTab::Switch, this, &frm02Tabs::vsTab1_Switch);
    connect(m_vsTab1, &widgets::IndexTab::Click, this, &frm02Tabs::vsTab1_Click);
    connect(m_vsTab2, &widgets::IndexTab::Switch, this, &frm02Tabs::vsTab2_Switch);
    connect(m_vsTab2, &widgets::IndexTab::Click, this, &frm02Tabs::vsTab2_Click);
}

void frm02Tabs::InitializeTabs()
{
    m_vsTab1->SetCurrTab(WorksheetTable::FirstSection());
    m_vsTab2->SetCurrTab(1);
    show();
    raise();
}

// Form_Resize. The worksheet strip is drawn above the section strip, across its width but for
// the left margin.
void frm02Tabs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int widthTwips = widgets::PixelsToTwips(width());
    const int stripHeight = widgets::TwipsToPixels(kWorksheetStripHeight);
    m_vsTab1->setGeometry(0, stripHeight - 1, width(), height() - stripHeight + 1);
    int worksheetWidth = m_vsTab2->width();
    if (widthTwips > 136)
        worksheetWidth = widgets::TwipsToPixels(widthTwips - 135);
    m_vsTab2->setGeometry(widgets::TwipsToPixels(kWorksheetStripLeft), 0, worksheetWidth,
                          stripHeight);
}

void frm02Tabs::vsTab1_Switch(int, int newTab, bool& cancel)
{
    u91Trace::TraceStart(QStringLiteral("switch to section %1").arg(newTab));
    if (!a3Tovalaforms::UpdateCurrentWorksheet()) {
        cancel = true;
        return;
    }
    // On another worksheet tab the worksheet strip's own Switch unloads it, in ChangeSections.
    if (m_vsTab2->CurrTab() == 1)
        a3Tovalaforms::UnloadCurrentWorksheet();
    a3Tovalaforms::CurrentSection = newTab;
}

void frm02Tabs::vsTab1_Click()
{
    ChangeSections();
    if (m_vsTab2->CurrTab() == 1)
        a3Tovalaforms::DisplayWorksheet(1);
    u91Trace::TraceFinished(QStringLiteral("switching sections"));
}

void frm02Tabs::ChangeSections()
{
    u91Trace::TraceLine(QStringLiteral("ChangeSections"));
    m_vsTab2->SetCurrTab(1);
    const int section = a3Tovalaforms::CurrentSection;
    frm0_Tovala* main = frm0_Tovala::Instance();
    if (main)
        main->SectionMenu_Check(section);
    if (!WorksheetTable::HasSection(section))
        return;
    // The zone count decides whether the FMZs worksheet is there; it is asked on every entry.
    const int fmzCount = section == 4 ? a3Tovalaforms::FMZCount() : 0;
    m_vsTab2->SetCaption(WorksheetTable::WorksheetCaptions(section, fmzCount));
    if (!main)
        return;
    main->mnuWorksheet(1)->setText(QStringLiteral("&1 Introduction"));
    for (int item = 2; item <= 6; ++item) {
        const WorksheetTable::Row* row = WorksheetTable::FindTab(section, item, fmzCount);
        QAction* action = main->mnuWorksheet(item);
        // A hidden item keeps its last caption.
        if (row)
            action->setText(WorksheetTable::MenuCaption(*row));
        action->setVisible(row != nullptr || item <= 3);
    }
}

void frm02Tabs::vsTab2_Switch(int, int newTab, bool& cancel)
{
    u91Trace::TraceStart(QStringLiteral("switch to worksheet %1").arg(newTab));
    if (!a3Tovalaforms::UpdateCurrentWorksheet()) {
        cancel = true;
        return;
    }
    a3Tovalaforms::UnloadCurrentWorksheet();
}

void frm02Tabs::vsTab2_Click()
{
    setEnabled(false);
    a3Tovalaforms::DisplayWorksheet(m_vsTab2->CurrTab());
    setEnabled(true);
    u91Trace::TraceFinished(QStringLiteral("switching worksheets"));
}
