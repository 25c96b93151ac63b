#include "frame/ui/Worksheet.h"

#include "frame/ui/WorksheetTable.h"
#include "frame/ui/a3Tovalaforms.h"
#include "frame/ui/frm0_Tovala.h"

Worksheet::Worksheet(const QString& id, QWidget* parent) : QWidget(parent), m_id(id)
{
    const WorksheetTable::Row* row = WorksheetTable::FindID(id);
    setObjectName(row ? row->form : id);
}

void Worksheet::SetupFrame()
{
    a3Tovalaforms::PositionWorksheet(this);
    a3Tovalaforms::CurrentWorksheet = m_id;
    const WorksheetTable::Row* row = WorksheetTable::FindID(m_id);
    if (frm0_Tovala* main = frm0_Tovala::Instance()) {
        if (row && row->tab > 0)
            main->WorksheetMenu_Check(row->tab);
        if (row && row->editMenu)
            main->EnableEditMenu();
        else
            main->DisableEditMenu();
    }
}
