/*
 * Shows, commits and drops the worksheets of the main window. DisplayWorksheet turns a tab number
 * into a table row, loads the row's form when needed, fills it through Setup and shows it;
 * UpdateCurrentWorksheet writes its changes in one transaction, and UnloadCurrentWorksheet deletes
 * it and runs the row's releases. DisplayWorksheet neither commits nor unloads the worksheet
 * before it, so a caller that switches has to do both first, and stop when the commit returns
 * false. The steps share CurrentSection, CurrentWorksheet, the map of loaded forms and the
 * registered functions.
 */
#include "frame/ui/a3Tovalaforms.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/ui/PlaceholderWorksheet.h"
#include "frame/ui/Worksheet.h"
#include "frame/ui/WorksheetTable.h"
#include "frame/ui/frm02Tabs.h"
#include "frame/ui/frm0_Tovala.h"
#include "frame/ui/frm11Intro.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"

#include <QHash>
#include <QPointer>
#include <exception>
#include <optional>

namespace a3Tovalaforms {

int CurrentSection = 0;
// Empty means that no worksheet is on screen; CurrentForm, ResizeCurrentWorksheet and the exit of
// the main window all rely on that.
QString CurrentWorksheet;

namespace {

// The functions other modules supply, by worksheet ID or step name. Registering a key a second
// time replaces the earlier function.
struct Registry
{
    QHash<QString, WorksheetFactory> factories;
    QHash<QString, Procedure> releases;
    QHash<QString, Procedure> commits;
    std::function<int()> fmzCount;
};

Registry& registry()
{
    // Built on the first call, so a registration made during static initialization finds it ready,
    // whatever order the source files are initialized in.
    static Registry r;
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
    frm0_Tovala* main = frm0_Tovala::Instance();
    return main ? main->ClientArea() : nullptr;
}

int twips(int pixels)
{
    return widgets::PixelsToTwips(pixels);
}

int pixels(int twips)
{
    return widgets::TwipsToPixels(twips);
}

} // namespace

void RegisterWorksheet(const QString& id, WorksheetFactory factory)
{
    registry().factories.insert(id, std::move(factory));
}

void RegisterRelease(const QString& name, Procedure release)
{
    registry().releases.insert(name, std::move(release));
}

void RegisterCommit(const QString& name, Procedure commit)
{
    registry().commits.insert(name, std::move(commit));
}

void RegisterFMZCount(std::function<int()> count)
{
    registry().fmzCount = std::move(count);
}

void ClearRegistrations()
{
    // Drops the registered functions only; forms that are already loaded stay in their own map.
    registry() = Registry{};
}

void RunRelease(const QString& name)
{
    // A name without a function is passed over in silence, so a row may list a release that nobody
    // has registered.
    const auto it = registry().releases.constFind(name);
    if (it != registry().releases.constEnd() && *it)
        (*it)();
}

int FMZCount()
{
    // Without a registered counter there are 0 zones, too few for a tab that needs them.
    return registry().fmzCount ? registry().fmzCount() : 0;
}

Worksheet* LoadedForm(const QString& id)
{
    const auto it = loadedForms().constFind(id);
    // The entry of a form deleted elsewhere is still found, but its QPointer gives nullptr;
    // LoadForm then makes a new form and overwrites the entry.
    return it == loadedForms().constEnd() ? nullptr : it->data();
}

Worksheet* LoadForm(const QString& id)
{
    // At most one form per ID: a second call returns the loaded one and does not run the factory
    // again.
    if (Worksheet* form = LoadedForm(id))
        return form;
    const WorksheetTable::Row* row = WorksheetTable::FindID(id);
    QWidget* parent = clientArea();
    if (!row || !parent)
        return nullptr;
    Worksheet* form = nullptr;
    if (id == QLatin1String("w11")) {
        form = new frm11Intro(parent);
    } else {
        const auto factory = registry().factories.constFind(id);
        if (factory != registry().factories.constEnd() && *factory)
            form = (*factory)(parent);
        // Reached both when no factory is registered and when the factory returns nullptr, so an
        // ID in the table gets a form either way.
        if (!form)
            form = new PlaceholderWorksheet(id, parent);
    }
    // Kept out of sight until DisplayWorksheet has run its Setup, so that no half-filled form
    // shows.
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
    u91Trace::TraceLine(QStringLiteral("a3Tovalaforms.DisplayWorksheet %1").arg(n));
    // The zones are counted for tab 6 alone; the other tabs are looked up with 0, which spares
    // them the call.
    const WorksheetTable::Row* row =
        WorksheetTable::FindTab(CurrentSection, n, n == 6 ? FMZCount() : 0);
    if (!row)
        return;
    Worksheet* form = LoadForm(row->id);
    if (!form)
        return;
    if (row->hourglass)
        ui::services().SetPointer(ui::Pointer::Hourglass);
    try {
        // The introduction form serves every section, so its Setup has to be told which one to
        // show.
        if (auto* intro = qobject_cast<frm11Intro*>(form))
            intro->Setup(CurrentSection);
        else
            form->Setup();
    } catch (const std::exception& error) {
        // The form could not be filled; say so rather than let the error end the program.
        const QString text = dao::ErrorText(error);
        u91Trace::TraceError(row->form + QStringLiteral(".Setup: ") + text);
        // The pointer goes back to normal before the message box opens, so the user does not
        // answer it under an hourglass.
        if (row->hourglass)
            ui::services().SetPointer(ui::Pointer::Default);
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
        // A form that failed before it took its place is not on screen: drop it, so that no
        // worksheet is left behind that the navigation does not know of.
        if (CurrentWorksheet != row->id) {
            loadedForms().remove(row->id);
            delete form;
            return;
        }
        // This form had already become the current worksheet when its Setup failed. It stays
        // visible as far as it was filled, so that the screen agrees with CurrentWorksheet and the
        // usual commit and unload still reach it.
        form->show();
        form->raise();
        return;
    }
    if (row->hourglass)
        ui::services().SetPointer(ui::Pointer::Default);
    form->show();
    form->raise();
}

// Returns false only after a failed commit, which the user has been told about by then; the caller
// must not leave the worksheet in that case. True also covers the cases with nothing to write.
bool UpdateCurrentWorksheet()
{
    u91Trace::TraceLine(QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet ") + CurrentWorksheet);
    const WorksheetTable::Row* row = WorksheetTable::FindID(CurrentWorksheet);
    Worksheet* form = LoadedForm(CurrentWorksheet);
    // A placeholder holds nothing, and a form that is not loaded has nothing pending.
    if (!row || !form || qobject_cast<PlaceholderWorksheet*>(form))
        return true;
    try {
        // The worksheet's changes reach the file together or not at all: a failure or a crash
        // part-way through leaves none of them written.
        std::optional<dao::Transaction> transaction;
        // With no data file open there is no transaction, and the commit step runs without one.
        if (dao::Database* db = u11Datafile::DatafileDB())
            transaction.emplace(*db);
        // A cell edit still open (the tab strips and menus take no focus from the grid) is
        // part of the pending changes: end it first, so that its AfterEdit writes it.
        grid::FlexGrid::CommitPendingEdits(form);
        switch (row->commit) {
        case WorksheetTable::Commit::None:
            break;
        case WorksheetTable::Commit::SaveChanges:
            form->SaveChanges();
            break;
        case WorksheetTable::Commit::Update:
            form->Update();
            break;
        case WorksheetTable::Commit::Procedure: {
            const auto it = registry().commits.constFind(row->commitProcedure);
            if (it != registry().commits.constEnd() && *it)
                (*it)();
            else
                u91Trace::TraceWarning(QStringLiteral("No commit registered: ") +
                                       row->commitProcedure);
            break;
        }
        }
        // Last of all, after the pending cell edit and the form's own step. An exception before
        // this point destroys the transaction uncommitted, and does so before the handler below
        // puts up its message.
        if (transaction)
            transaction->Commit();
    } catch (const std::exception& error) {
        // The edits are still in the form and its objects: keep the worksheet on screen, so
        // that leaving it cannot throw them away.
        const QString text = dao::ErrorText(error);
        u91Trace::TraceError(QStringLiteral("a3Tovalaforms.UpdateCurrentWorksheet ") +
                             CurrentWorksheet + QStringLiteral(": ") + text);
        ui::MsgBox(text, ui::Buttons::OK, {}, ui::Icon::Critical);
        return false;
    }
    return true;
}

void UnloadCurrentWorksheet()
{
    u91Trace::TraceLine(QStringLiteral("a3Tovalaforms.UnloadCurrentWorksheet, ID = ") +
                        CurrentWorksheet);
    // A copy, so that the removal below keeps to the same ID even if code run by the form changes
    // CurrentWorksheet.
    const QString id = CurrentWorksheet;
    const WorksheetTable::Row* row = WorksheetTable::FindID(id);
    if (row) {
        if (Worksheet* form = LoadedForm(id)) {
            // Out of the map first: while Form_Unload runs, LoadedForm and CurrentForm no longer
            // hand out a form that is about to be deleted.
            loadedForms().remove(id);
            form->Form_Unload();
            form->hide();
            delete form;
        }
        // The releases run after the form is gone, so it cannot use a collection that has been
        // dropped, and they run even if the form was never loaded. Each has its own try, so one
        // that fails is traced and the next still runs.
        for (const QString& release : row->releases) {
            try {
                RunRelease(release);
            } catch (const std::exception& error) {
                u91Trace::TraceError(release + QStringLiteral(": ") + dao::ErrorText(error));
            }
        }
    }
    CurrentWorksheet.clear();
}

void ResizeCurrentWorksheet()
{
    if (CurrentWorksheet.isEmpty())
        return;
    frm0_Tovala* main = frm0_Tovala::Instance();
    QWidget* client = clientArea();
    if (!main || !client)
        return;
    frm02Tabs* tabs = main->Tabs();
    const int clientHeight = twips(client->height());
    const int tabsHeight = twips(tabs->height());
    // Docks the strip at the bottom: a client 8000 twips high and a strip of 675 put its top at
    // 7325. In a client no higher than the strip it keeps its old top.
    if (clientHeight > tabsHeight)
        tabs->move(tabs->x(), pixels(clientHeight - tabsHeight));
    tabs->resize(client->width(), tabs->height());
    if (Worksheet* form = CurrentForm())
        PositionWorksheet(form);
}

// Works in twips and converts only at the edges. A client of 9000 by 6000 with a strip of 675
// gives a form 8760 wide and 5310 high (6000 - 15 - 675) at 120, 30. A side for which the client
// is too small keeps the form's present size.
void PositionWorksheet(QWidget* form)
{
    frm0_Tovala* main = frm0_Tovala::Instance();
    QWidget* client = clientArea();
    if (!form || !main || !client)
        return;
    form->move(widgets::PointFromTwips(120, 30));
    const int clientHeight = twips(client->height());
    const int clientWidth = twips(client->width());
    const int tabsHeight = twips(main->Tabs()->height());
    int height = twips(form->height());
    int width = twips(form->width());
    if (clientHeight > tabsHeight)
        height = clientHeight - 15 - tabsHeight;
    // The limit keeps the width positive: the narrowest client that passes, 242, still gives 2.
    if (clientWidth > 241)
        width = clientWidth - 240;
    form->resize(widgets::SizeFromTwips(width, height));
}

} // namespace a3Tovalaforms
