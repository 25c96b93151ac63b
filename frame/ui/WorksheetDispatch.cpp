#include "frame/ui/WorksheetDispatch.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/PlaceholderWorksheet.h"
#include "frame/ui/Shell.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"

#include <QHash>
#include <QPointer>
#include <exception>
#include <optional>

namespace WorksheetDispatch {

int CurrentSection = 0;
QString CurrentWorksheet;

namespace {

const WorksheetTable*& table()
{
    static const WorksheetTable* t = nullptr;
    return t;
}

QHash<QString, FormRegistration>& registrations()
{
    static QHash<QString, FormRegistration> r;
    return r;
}

// The loaded forms by ID; a form deleted with its main window drops out by itself.
QHash<QString, QPointer<Worksheet>>& loadedForms()
{
    static QHash<QString, QPointer<Worksheet>> forms;
    return forms;
}

QWidget* clientArea()
{
    Shell* shell = Shell::Instance();
    return shell ? shell->ClientArea() : nullptr;
}

QWidget* tabWindow()
{
    Shell* shell = Shell::Instance();
    return shell ? shell->TabWindow() : nullptr;
}

int twips(int pixels)
{
    return widgets::PixelsToTwips(pixels);
}

int pixels(int twips)
{
    return widgets::TwipsToPixels(twips);
}

// Shows a failure to the user and writes it to the error log under the procedure's name.
void report(const QString& procedure, const QString& text)
{
    u91Trace::TraceError(procedure + QStringLiteral(": ") + text);
    ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
}

// The Setup of a form as its row says: plain, or with the section or the row's number.
void setup(Worksheet& form, const WorksheetRow& row, int number)
{
    if (row.setup == SetupArgument::None) {
        form.Setup();
        return;
    }
    auto* page = dynamic_cast<NumberedPage*>(&form);
    if (!page)
        throw ModelSteps::MissingStep(row.form + QStringLiteral(".Setup(n)"));
    page->Setup(row.setup == SetupArgument::Number ? row.setupNumber : number);
}

void show(const WorksheetRow& row, int number)
{
    Worksheet* form = LoadForm(row.id);
    if (!form)
        return;
    try {
        std::optional<ui::BusyPointer> hourglass;
        if (row.hourglass)
            hourglass.emplace();
        setup(*form, row, number);
    } catch (const std::exception& error) {
        // The form could not be filled; say so rather than let the error end the program.
        report(row.form + QStringLiteral(".Setup"), dao::ErrorText(error));
        // A form that failed before it took its place is not on screen: drop it, so that no
        // worksheet is left behind that the navigation does not know of.
        if (CurrentWorksheet != row.id) {
            loadedForms().remove(row.id);
            delete form;
            return;
        }
        form->show();
        form->raise();
        return;
    }
    form->show();
    form->raise();
}

} // namespace

void SetTable(const WorksheetTable* t)
{
    table() = t;
}

const WorksheetTable& Table()
{
    static const WorksheetTable empty;
    return table() ? *table() : empty;
}

void RegisterWorksheet(const QString& id, WorksheetFactory factory, FormTraits traits)
{
    registrations().insert(id, FormRegistration{std::move(factory), traits});
}

const FormRegistration* Registration(const QString& id)
{
    const auto it = registrations().constFind(id);
    return it == registrations().constEnd() ? nullptr : &*it;
}

QStringList RegisteredIDs()
{
    return registrations().keys();
}

void ClearRegistrations()
{
    registrations().clear();
}

Worksheet* LoadedForm(const QString& id)
{
    const auto it = loadedForms().constFind(id);
    return it == loadedForms().constEnd() ? nullptr : it->data();
}

Worksheet* LoadForm(const QString& id)
{
    if (Worksheet* form = LoadedForm(id))
        return form;
    QWidget* parent = clientArea();
    if (!Table().FindID(id) || !parent)
        return nullptr;
    Worksheet* form = nullptr;
    if (const FormRegistration* registration = Registration(id);
        registration && registration->factory)
        form = registration->factory(parent);
    if (!form)
        form = new PlaceholderWorksheet(id, parent);
    form->hide();
    loadedForms().insert(id, form);
    return form;
}

Worksheet* CurrentForm()
{
    return CurrentWorksheet.isEmpty() ? nullptr : LoadedForm(CurrentWorksheet);
}

void DisplayWorksheet(int n)
{
    u91Trace::TraceLine(Table().Style().displayTrace + QString::number(n));
    if (const WorksheetRow* row =
            Table().FindTab(CurrentSection, n, n == 6 ? ModelSteps::FMZCount() : 0))
        show(*row, CurrentSection);
}

void ShowWorksheet(const QString& id, int number)
{
    if (const WorksheetRow* row = Table().FindID(id))
        show(*row, number);
}

void SetupIntroduction(int section)
{
    if (const WorksheetRow* row = Table().FindTab(section, 1))
        show(*row, section);
}

bool UpdateCurrentWorksheet()
{
    u91Trace::TraceLine(Table().Style().updateTrace + CurrentWorksheet);
    const WorksheetRow* row = Table().FindID(CurrentWorksheet);
    Worksheet* form = LoadedForm(CurrentWorksheet);
    // A placeholder holds nothing, and a form that is not loaded has nothing pending.
    if (!row || !form || qobject_cast<PlaceholderWorksheet*>(form))
        return true;
    try {
        // The worksheet's changes reach the file together or not at all: a failure or a crash
        // part-way through leaves none of them written.
        std::optional<dao::Transaction> transaction;
        if (dao::Database* db = u11Datafile::DatafileDB())
            transaction.emplace(*db);
        // A cell edit still open (the tab strips and menus take no focus from the grid) is
        // part of the pending changes: end it first, so that its AfterEdit writes it.
        grid::FlexGrid::CommitPendingEdits(form);
        for (const CommitStep& step : row->commit) {
            if (const auto* formStep = std::get_if<FormStep>(&step))
                form->Run(*formStep);
            else
                ModelSteps::Run(std::get<ModelSteps::Commit>(step));
        }
        if (transaction)
            transaction->Commit();
    } catch (const ModelSteps::MissingStep& missing) {
        // Nothing of the worksheet was written: keep it on screen with its edits.
        report(Table().Style().updateTrace + CurrentWorksheet,
               QStringLiteral("The changes on this worksheet cannot be saved: ") +
                   dao::ErrorText(missing));
        return false;
    } catch (const std::exception& error) {
        // The edits are still in the form and its objects: keep the worksheet on screen, so
        // that leaving it cannot throw them away.
        report(Table().Style().updateTrace + CurrentWorksheet, dao::ErrorText(error));
        return false;
    }
    return true;
}

void RunReleases(const std::vector<ModelSteps::Release>& steps)
{
    for (ModelSteps::Release step : steps) {
        try {
            ModelSteps::Run(step);
        } catch (const std::exception& error) {
            // Cached rows that were not dropped would be shown again: the user must know.
            report(ModelSteps::Name(step), dao::ErrorText(error));
        }
    }
}

void UnloadCurrentWorksheet()
{
    u91Trace::TraceLine(Table().Style().unloadTrace + CurrentWorksheet);
    const QString id = CurrentWorksheet;
    if (const WorksheetRow* row = Table().FindID(id)) {
        if (Worksheet* form = LoadedForm(id)) {
            loadedForms().remove(id);
            form->Form_Unload();
            form->hide();
            delete form;
        }
        RunReleases(row->releases);
    }
    CurrentWorksheet.clear();
}

void ResizeCurrentWorksheet()
{
    if (CurrentWorksheet.isEmpty())
        return;
    QWidget* client = clientArea();
    QWidget* tabs = tabWindow();
    if (!client || !tabs)
        return;
    const int clientHeight = twips(client->height());
    const int tabsHeight = twips(tabs->height());
    if (clientHeight > tabsHeight)
        tabs->move(tabs->x(), pixels(clientHeight - tabsHeight));
    tabs->resize(client->width(), tabs->height());
    if (Table().Style().traceResize)
        u91Trace::TraceLine(QStringLiteral("  ScaleHeight = %1, Tab Top = %2")
                                .arg(clientHeight)
                                .arg(twips(tabs->y())));
    if (Worksheet* form = CurrentForm())
        PositionWorksheet(form);
}

void PositionWorksheet(QWidget* form)
{
    const DispatchStyle& style = Table().Style();
    if (!style.positionTrace.isEmpty())
        u91Trace::TraceLine(style.positionTrace);
    QWidget* client = clientArea();
    if (!form || !client)
        return;
    form->move(widgets::PointFromTwips(style.left, style.top));
    const int clientHeight = twips(client->height());
    const int clientWidth = twips(client->width());
    const QWidget* tabs = tabWindow();
    const int tabsHeight = tabs ? twips(tabs->height()) : 0;
    int height = twips(form->height());
    int width = twips(form->width());
    if (clientHeight > tabsHeight)
        height = clientHeight - style.heightGap - tabsHeight;
    if (clientWidth > style.widthAbove)
        width = clientWidth - style.widthMargin;
    form->resize(widgets::SizeFromTwips(width, height));
}

} // namespace WorksheetDispatch
