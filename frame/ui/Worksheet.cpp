/*
 * Ties a form to its table row, found by ID, which gives the object name and menu state, and turns
 * a commit step into a virtual call whose default throws.
 */
#include "frame/ui/Worksheet.h"

#include "frame/ui/Shell.h"
#include "frame/ui/WorksheetDispatch.h"

Worksheet::Worksheet(const QString& id, QWidget* parent) : QWidget(parent), m_id(id)
{
    const WorksheetRow* row = WorksheetDispatch::Table().FindID(id);
    setObjectName(row ? row->form : id);
}

void Worksheet::missing(FormStep step) const
{
    throw ModelSteps::MissingStep(objectName() + QLatin1Char('.') + FormStepName(step));
}

void Worksheet::SaveChanges()
{
    missing(FormStep::SaveChanges);
}

void Worksheet::Update()
{
    missing(FormStep::Update);
}

void Worksheet::UpdateTable()
{
    missing(FormStep::UpdateTable);
}

void Worksheet::FMZ_Update()
{
    missing(FormStep::FMZ_Update);
}

void Worksheet::Run(FormStep step)
{
    switch (step) {
    case FormStep::SaveChanges:
        SaveChanges();
        break;
    case FormStep::Update:
        Update();
        break;
    case FormStep::UpdateTable:
        UpdateTable();
        break;
    case FormStep::FMZ_Update:
        FMZ_Update();
        break;
    }
}

void Worksheet::SetupFrame()
{
    WorksheetDispatch::PositionWorksheet(this);
    // The dispatch reads this when Setup throws: if the ID is already set, the form stays on
    // screen, otherwise it is deleted.
    WorksheetDispatch::CurrentWorksheet = m_id;
    const WorksheetRow* row = WorksheetDispatch::Table().FindID(m_id);
    if (Shell* shell = Shell::Instance()) {
        // Tab 0 marks a page that no tab shows, such as w62 in the basic edition, so there is no
        // item to check.
        if (row && row->tab > 0)
            shell->WorksheetMenu_Check(row->tab);
        if (row && row->editMenu)
            shell->EnableEditMenu();
        else
            shell->DisableEditMenu();
    }
}
