/*
 * Holds the rows of one program's worksheets and answers the dispatch's questions about them: by
 * ID, by section and tab, and by caption. Everything about tabs goes through SectionTabs, which
 * filters and sorts the rows, so FindTab and WorksheetCaptions agree on which tabs exist. The row
 * pointers handed out point into the table's own vector and hold only while the table lives and is
 * not assigned to.
 */
#include "frame/ui/WorksheetTable.h"

#include <algorithm>

QString FormStepName(FormStep step)
{
    switch (step) {
    case FormStep::SaveChanges:
        return QStringLiteral("SaveChanges");
    case FormStep::Update:
        return QStringLiteral("Update");
    case FormStep::UpdateTable:
        return QStringLiteral("UpdateTable");
    case FormStep::FMZ_Update:
        return QStringLiteral("FMZ_Update");
    }
    return {};
}

WorksheetRow MakeRow(const char* id, const char* form, int section, int tab, const char* caption)
{
    WorksheetRow r;
    r.id = QString::fromLatin1(id);
    r.form = QString::fromLatin1(form);
    r.section = section;
    r.tab = tab;
    r.caption = QString::fromLatin1(caption);
    return r;
}

WorksheetTable::WorksheetTable(std::vector<WorksheetRow> rows, std::vector<int> sections,
                               QString sectionCaptions, DispatchStyle style)
    : m_rows(std::move(rows)), m_sections(std::move(sections)),
      m_sectionCaptions(std::move(sectionCaptions)), m_style(std::move(style))
{
}

namespace {

bool tabPresent(const WorksheetRow& r, int fmzCount)
{
    // A row that needs zones is absent with a count of 0 or 1 and present from 2 on; tab 0 gives a
    // row no tab at all.
    return r.tab > 0 && (!r.needsZones || fmzCount >= 2);
}

} // namespace

const WorksheetRow* WorksheetTable::FindID(const QString& id) const
{
    for (const WorksheetRow& r : m_rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

const WorksheetRow* WorksheetTable::FindTab(int section, int tab, int fmzCount) const
{
    for (const WorksheetRow* r : SectionTabs(section, fmzCount))
        if (r->tab == tab)
            return r;
    return nullptr;
}

std::vector<const WorksheetRow*> WorksheetTable::SectionTabs(int section, int fmzCount) const
{
    std::vector<const WorksheetRow*> tabs;
    if (!HasSection(section))
        return tabs;
    // Rows of section 0 are taken into every section the table has, which is how one introduction
    // row serves them all.
    for (const WorksheetRow& r : m_rows)
        if ((r.section == 0 || r.section == section) && tabPresent(r, fmzCount))
            tabs.push_back(&r);
    // Stable, so two rows with the same tab number keep their table order and FindTab returns the
    // earlier one.
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const WorksheetRow* a, const WorksheetRow* b) { return a->tab < b->tab; });
    return tabs;
}

QString WorksheetTable::WorksheetCaptions(int section, int fmzCount) const
{
    QString captions;
    // Tabs captioned A and B give "|A|B": the leading bar leaves tab 0 empty, so the visible tabs
    // count from 1.
    for (const WorksheetRow* r : SectionTabs(section, fmzCount))
        captions += QLatin1Char('|') + r->caption;
    return captions;
}

QString WorksheetTable::MenuCaption(const WorksheetRow& row)
{
    if (!row.menuCaption.isEmpty())
        return row.menuCaption;
    // Tab 3 with the caption "Goals" gives "&3 Goals". The caption goes in last, so a percent sign
    // in it is not taken for a place marker.
    return QStringLiteral("&%1 %2").arg(row.tab).arg(row.caption);
}

int WorksheetTable::FirstSection() const
{
    // The 0 of a table without sections is a section HasSection refuses, so it leads to no tabs.
    return m_sections.empty() ? 0 : m_sections.front();
}

bool WorksheetTable::HasSection(int section) const
{
    return std::find(m_sections.begin(), m_sections.end(), section) != m_sections.end();
}
