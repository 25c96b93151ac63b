#pragma once

#include "frame/ui/Worksheet.h"
#include "frame/ui/WorksheetTable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <type_traits>

class QWidget;

// The Edit menu's "&Copy resource list from ..." reaches the resource-use worksheet through this.
class ResourceListCopier
{
public:
    virtual ~ResourceListCopier() = default;
    virtual void CopySRListToCurrentList() = 0;
};

// The worksheet dispatch of every program: the only place that maps the navigation state to
// worksheet forms. It shows a worksheet, commits the one on screen, unloads it and drops the
// cached collections it may have made stale, and places it in the main window. Which form,
// commit and release steps belong to an ID is the running program's WorksheetTable; each
// program knows this module under its own name (a3Tovalaforms, Marvikforms, a3PrepForms), and
// its traces are the table's.
//
// The forms sit above the frame, so each program's wiring registers them here by ID:
//   WorksheetDispatch::RegisterForm<tovala::frm22General>(QStringLiteral("w22"));
// A worksheet without a registered form shows a placeholder page that commits nothing.
namespace WorksheetDispatch {

// The section on screen (1 to 8 in Tovala, 2 to 7 in the basic edition, 1 to 5 in Marvik).
extern int CurrentSection;
// The ID of the worksheet form on screen, "" when none.
extern QString CurrentWorksheet;

// The running program's worksheet table, set by its wiring before its main window exists (the
// table must outlive its use; nullptr: none); an empty table until then.
void SetTable(const WorksheetTable* table);
const WorksheetTable& Table();

using WorksheetFactory = std::function<Worksheet*(QWidget* parent)>;

// What the dispatch may ask of a registered form, known from its class at build time.
struct FormTraits
{
    std::array<bool, 4> offers{}; // by FormStep
    bool numbered = false;        // a NumberedPage: Setup takes the section or a number
    bool copiesResourceList = false;

    bool Offers(FormStep step) const { return offers[static_cast<std::size_t>(step)]; }
    template <typename Form> static FormTraits Of()
    {
        FormTraits t;
        for (FormStep step :
             {FormStep::SaveChanges, FormStep::Update, FormStep::UpdateTable, FormStep::FMZ_Update})
            t.offers[static_cast<std::size_t>(step)] = ::Offers<Form>(step);
        t.numbered = std::is_base_of_v<NumberedPage, Form>;
        t.copiesResourceList = std::is_base_of_v<ResourceListCopier, Form>;
        return t;
    }
};

struct FormRegistration
{
    WorksheetFactory factory;
    FormTraits traits;
};

void RegisterWorksheet(const QString& id, WorksheetFactory factory, FormTraits traits);
// The form class of a worksheet ID, made with new Form(parent) or by the given factory.
template <typename Form> void RegisterForm(const QString& id)
{
    RegisterWorksheet(
        id, [](QWidget* parent) -> Worksheet* { return new Form(parent); }, FormTraits::Of<Form>());
}
template <typename Form, typename Factory> void RegisterForm(const QString& id, Factory factory)
{
    RegisterWorksheet(id, WorksheetFactory(std::move(factory)), FormTraits::Of<Form>());
}
// The registration of an ID, nullptr when none; the IDs that have one.
const FormRegistration* Registration(const QString& id);
QStringList RegisteredIDs();
// Forgets every form registration (tests).
void ClearRegistrations();

// Shows worksheet tab n of CurrentSection (1 to 6), created on first use; a section and tab
// not in the table does nothing.
void DisplayWorksheet(int n);
// Shows the worksheet of an ID, with number as the argument of a numbered page's Setup.
void ShowWorksheet(const QString& id, int number = 0);
// Shows the introduction of a section (tab 1), set up with the section's number.
void SetupIntroduction(int section);
// Commits the worksheet named by CurrentWorksheet, after ending a cell edit still open in one
// of its grids; it stays on screen. False when the commit failed or a step of it is missing:
// the error has been shown and logged, and the caller must not unload the worksheet.
bool UpdateCurrentWorksheet();
// Unloads the worksheet named by CurrentWorksheet, runs its release steps, and empties
// CurrentWorksheet (also for an ID that names no form).
void UnloadCurrentWorksheet();
// Re-docks the tab strip and re-places the worksheet after a resize of the main window.
void ResizeCurrentWorksheet();
// Places a worksheet in the main window's client area above the tab strip, as the table's
// style says.
void PositionWorksheet(QWidget* form);

// Runs release steps of the data model in order; a step that fails or is missing is shown to
// the user and logged, and the next one runs.
void RunReleases(const std::vector<ModelSteps::Release>& steps);

// The loaded form of an ID, nullptr when it is not loaded.
Worksheet* LoadedForm(const QString& id);
// The form of an ID, created (hidden) on first reference; nullptr for an ID not in the table.
Worksheet* LoadForm(const QString& id);
// The form named by CurrentWorksheet, nullptr when none.
Worksheet* CurrentForm();

} // namespace WorksheetDispatch
