/*
 * Keeps the list of headings, the heading box and the key of the topic on screen in step. A pick
 * in the list runs lstSections_Click, which writes the old topic and then has the derived
 * worksheet show the new one; typing flows the other way, from the box into the list entry.
 */
#include "plan/TopicWorksheet.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"

namespace marvik {

TopicWorksheet::TopicWorksheet(const QString& id, int helpContext, Marvikdata::PlanTable table,
                               QWidget* parent)
    : PlanForm(id, helpContext, parent), m_table(table)
{
    m_lstSections = new ItemListBox(this);
    m_lstSections->setObjectName(QStringLiteral("lstSections"));
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->SetMaxLength(80);
    connect(m_lstSections, &ItemListBox::Click, this, [this] {
        Handle(objectName() + QStringLiteral(".lstSections_Click"),
               [this] { lstSections_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, [this] {
        // Text the program puts into the box must not count as typing, or showing a topic would be
        // reported as a change by the user.
        if (!UIMode::InUserMode())
            return;
        m_lstSections->SetList(m_lstSections->ListIndex(), m_txtHeading->Text());
        HeadingTyped();
    });
}

dao::Recordset& TopicWorksheet::Topics() const
{
    return Marvikdata::Recordset(m_table);
}

void TopicWorksheet::LoadSections()
{
    u91Trace::TraceLine(QStringLiteral("LoadSections"));
    UIMode::ProgramModeGuard programMode;
    Marvikdata::FillHeadingList(Topics(), *m_lstSections);
}

void TopicWorksheet::ShowTopics()
{
    UIMode::ProgramModeGuard programMode;
    LoadSections();
    if (m_lstSections->ListCount() > 0)
        m_lstSections->SetListIndex(0);
}

void TopicWorksheet::lstSections_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstSections_Click ") + m_lstSections->Text());
    // Update has to come first, while m_currentSectionKey still names the topic whose changes it
    // writes.
    Update();
    m_currentSectionKey = m_lstSections->ItemData(m_lstSections->ListIndex());
    ShowSection(m_currentSectionKey);
}

} // namespace marvik
