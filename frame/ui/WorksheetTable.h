#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The one table of the main program's worksheets, for both editions: which form each
// worksheet ID names, where it sits in the tab strips and menus, how it is committed and which
// cached collections go when it is left. The dispatch, the tab strips and the menus all read it.
namespace WorksheetTable {

// How UpdateCurrentWorksheet commits a worksheet.
enum class Commit {
    None,        // nothing to write
    SaveChanges, // the form's SaveChanges
    Update,      // the form's Update (the complexity worksheets)
    Procedure    // a procedure of the data model, named in commitProcedure
};

struct Row
{
    QString id;      // "w11" ... "w83"
    QString form;    // "frm22General"
    int section = 0; // 1 to 8; 0 for the introduction, which serves every section
    int tab = 0;     // worksheet tab and Worksheet menu item; 0: no tab shows it
    QString caption; // the worksheet strip's caption
    Commit commit = Commit::None;
    QString commitProcedure; // for Commit::Procedure, e.g. "g2Situation.SaveSituationItems"
    QStringList releases;    // release steps after the unload, in this order
    bool editMenu = false;   // whether the form's Setup enables the Edit menu
    bool hourglass = false;  // the hourglass pointer during its Setup
    bool needsZones = false; // its tab is present only with two or more fire management zones
};

// The rows of an edition ("Standard" or "Basic"; any other text gives the standard rows).
const std::vector<Row>& Rows(const QString& edition);
// The rows of the running program's edition (u11Datafile::ProgramEdition).
const std::vector<Row>& Rows();

// The row of a worksheet ID in the running edition, nullptr for an unknown ID.
const Row* FindID(const QString& id);
// The row shown by tab n of a section in the running edition (tab 1: the introduction),
// nullptr when the section has no such tab. Zones matter only for the tabs that need them.
const Row* FindTab(int section, int tab, int fmzCount = 0);
// The rows of a section's worksheet tabs in tab order, the introduction first.
std::vector<const Row*> SectionTabs(int section, int fmzCount);

// The section strip's captions, tab 0 empty: the same in both editions.
QString SectionCaptions();
// The worksheet strip's captions of a section, one text with "|" before every tab ("" for a
// section that has none).
QString WorksheetCaptions(int section, int fmzCount);
// The Worksheet menu caption of a tab row: "&" + tab + " " + caption.
QString MenuCaption(const Row& row);

// The edition's sections: Tovala 1 to 8, TovalaBasic 2 to 7 (no Setup and no Complexity).
int FirstSection();
int LastSection();
bool HasSection(int section);
bool IsBasicEdition();

} // namespace WorksheetTable
