#pragma once

#include "frame/ModelSteps.h"

#include <QString>
#include <variant>
#include <vector>

// The procedures of a worksheet form that a table can name as a commit step (Worksheet offers
// them; a form that commits by one overrides it).
enum class FormStep {
    SaveChanges, // the form's SaveChanges
    Update,      // the form's Update
    UpdateTable, // the form's UpdateTable (Vure's resource list, after its SaveChanges)
    FMZ_Update,  // the form's FMZ_Update (Vure's zones)
};
// "SaveChanges", "Update", ...
QString FormStepName(FormStep step);

// One step of a worksheet's commit: a procedure of its form, or one of the data model.
using CommitStep = std::variant<FormStep, ModelSteps::Commit>;

// How the dispatch calls a worksheet's Setup.
enum class SetupArgument {
    None,    // Setup()
    Section, // Setup(CurrentSection): the section introductions
    Number,  // Setup(setupNumber): a page shown under several tabs (Marvik's next-step page)
};

// One worksheet of a program: which form an ID names, where it sits in the tab strips and
// menus, how the dispatch shows and commits it and which cached collections go when it is left.
struct WorksheetRow
{
    QString id;          // "w22", "INT"
    QString form;        // "frm22General"
    int section = 0;     // its section; 0 for the introduction, which is tab 1 of every section
    int tab = 0;         // worksheet tab and Worksheet menu item; 0: no tab shows it
    QString caption;     // the worksheet strip's caption
    QString menuCaption; // the Worksheet menu's caption; "" for "&" + tab + " " + caption
    SetupArgument setup = SetupArgument::None;
    int setupNumber = 0;
    std::vector<CommitStep> commit;            // in this order
    std::vector<ModelSteps::Release> releases; // after the unload, in this order
    bool editMenu = false;                     // whether its Setup enables the Edit menu
    bool hourglass = false;                    // the hourglass pointer during its Setup
    bool needsZones = false;                   // its tab is present only with two or more zones
    bool copiesResourceList = false;           // Edit menu item 8 runs its CopySRListToCurrentList
};

// A row of a worksheet, its place and its strip caption; the rest as the defaults above.
WorksheetRow MakeRow(const char* id, const char* form, int section, int tab, const char* caption);

// The texts and places in which a program's dispatch differs from the others'.
struct DispatchStyle
{
    QString displayTrace;     // before the tab number: "a3Tovalaforms.DisplayWorksheet "
    QString updateTrace;      // before the ID: "a3Tovalaforms.UpdateCurrentWorksheet "
    QString unloadTrace;      // before the ID: "a3Tovalaforms.UnloadCurrentWorksheet, ID = "
    QString positionTrace;    // written by every placing; "" for none
    bool traceResize = false; // "  ScaleHeight = ..., Tab Top = ..." after re-docking the strip
    // A worksheet's place in twips: at left, top; its height the client height less the strip
    // and heightGap when the client is taller than the strip; its width the client width less
    // widthMargin when the client is wider than widthAbove.
    int left = 120;
    int top = 30;
    int heightGap = 15;
    int widthMargin = 240;
    int widthAbove = 241;
};

// The worksheets of one program or edition: the one table its dispatch, tab strips and menus
// read.
class WorksheetTable
{
public:
    WorksheetTable() = default;
    // sections: the program's sections in strip order; sectionCaptions the section strip's
    // captions, tab 0 empty.
    WorksheetTable(std::vector<WorksheetRow> rows, std::vector<int> sections,
                   QString sectionCaptions, DispatchStyle style);

    const std::vector<WorksheetRow>& Rows() const { return m_rows; }
    const DispatchStyle& Style() const { return m_style; }

    // The first row of an ID, nullptr for an ID not in the table.
    const WorksheetRow* FindID(const QString& id) const;
    // The row shown by tab n of a section (tab 1: the introduction), nullptr when the section
    // has no such tab. The zone count matters only for the tabs that need zones.
    const WorksheetRow* FindTab(int section, int tab, int fmzCount = 0) const;
    // The rows of a section's tabs in tab order.
    std::vector<const WorksheetRow*> SectionTabs(int section, int fmzCount) const;

    // The section strip's captions; the worksheet strip's captions of a section, "|" before
    // every tab ("" for a section the table does not have).
    QString SectionCaptions() const { return m_sectionCaptions; }
    QString WorksheetCaptions(int section, int fmzCount) const;
    // The Worksheet menu caption of a row.
    static QString MenuCaption(const WorksheetRow& row);

    const std::vector<int>& Sections() const { return m_sections; }
    int FirstSection() const;
    bool HasSection(int section) const;

private:
    std::vector<WorksheetRow> m_rows;
    std::vector<int> m_sections;
    QString m_sectionCaptions;
    DispatchStyle m_style;
};
