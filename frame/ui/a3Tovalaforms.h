#pragma once

#include <QString>
#include <functional>

class QWidget;
class Worksheet;

// The worksheet dispatch: the only place that maps the navigation state to worksheet forms.
// It shows a worksheet, commits the one on screen, unloads it and drops the cached collections
// it may have made stale, and places it in the main window. Which form, commit and release
// steps belong to an ID is the table in WorksheetTable.
//
// The forms and the data model sit above the frame, so they register themselves here:
//   a3Tovalaforms::RegisterWorksheet("w22", [](QWidget* parent) { return new frm22General(parent);
//   }); a3Tovalaforms::RegisterCommit("g2Situation.SaveSituationItems",
//   &g2Situation::SaveSituationItems);
//   a3Tovalaforms::RegisterRelease("g51Alternatives.ReleaseAlternatives",
//   &g51Alternatives::ReleaseAlternatives); a3Tovalaforms::RegisterFMZCount(&g33FMZs::FMZCount);
// A worksheet without a registered form shows a placeholder page that commits nothing; a
// release step or commit procedure that nobody registered is skipped.
namespace a3Tovalaforms {

// The section on screen (1 to 8; 2 to 7 in the basic edition).
extern int CurrentSection;
// The ID of the worksheet form on screen, "" when none.
extern QString CurrentWorksheet;

using WorksheetFactory = std::function<Worksheet*(QWidget* parent)>;
using Procedure = std::function<void()>;

// The form of a worksheet ID of the running edition's table. The introduction ("w11") is the
// frame's own and needs no registration.
void RegisterWorksheet(const QString& id, WorksheetFactory factory);
// A named release step of the data model's caches ("g33FMZs.ReleaseFMZs" ...), run after the
// worksheets that the table names and by a1Tovala::ClearCollections.
void RegisterRelease(const QString& name, Procedure release);
// A named commit of the data model ("g13RMAs.SaveRMAs", "g2Situation.SaveSituationItems",
// "g51Alternatives.SaveAlternatives", "g8Summary.SaveSummaryItems").
void RegisterCommit(const QString& name, Procedure commit);
// The number of fire management zones of the loaded file (g33FMZs.FMZCount); 0 until set.
void RegisterFMZCount(std::function<int()> count);
// Forgets every registration (tests).
void ClearRegistrations();

// Runs a registered release step; an unregistered one is skipped.
void RunRelease(const QString& name);
// The zone count through the registered counter, 0 without one.
int FMZCount();

// Shows worksheet tab n (1 to 6) of CurrentSection: the introduction for 1, else the table's
// form, created on first use; a section and tab not in the table does nothing.
void DisplayWorksheet(int n);
// Commits the worksheet named by CurrentWorksheet, after ending a cell edit still open in one
// of its grids; it stays on screen. False when the commit failed: the error has been shown and
// logged, and the caller must not unload the worksheet.
bool UpdateCurrentWorksheet();
// Unloads the worksheet named by CurrentWorksheet, runs its release steps, and empties
// CurrentWorksheet (also for an ID that names no form).
void UnloadCurrentWorksheet();
// Re-docks the tab strip and re-places the worksheet after a resize of the main window.
void ResizeCurrentWorksheet();
// Places a worksheet at 120, 30 twips in the main window's client area and sizes it to the
// area above the tab strip.
void PositionWorksheet(QWidget* form);

// The loaded form of an ID, nullptr when it is not loaded.
Worksheet* LoadedForm(const QString& id);
// The form of an ID, created (hidden) on first reference; nullptr for an ID not in the table.
Worksheet* LoadForm(const QString& id);
// The form named by CurrentWorksheet, nullptr when none.
Worksheet* CurrentForm();

} // namespace a3Tovalaforms
