/*
 * Shows the flat objectives in the shared objective tree worksheet, set to its flat-list shape.
 * The constructor fixes captions and instructions; Setup shapes the grid and fills it, and the
 * base class obtains the nodes through Tree.
 */
#include "basic/frm33Objectives.h"

#include "basic/g41Objectives.h"
#include "worksheets/common/TopicEditor.h"

#include <QLabel>

namespace basic {

frm33Objectives::frm33Objectives(QWidget* parent)
    : ObjectiveTreeWorksheet(QStringLiteral("w33"), parent,
                             {QStringLiteral("Fire Management Objectives"),
                              QStringLiteral("Objective"), QStringLiteral("Objective Name"),
                              QStringLiteral("Objective Name"), QStringLiteral("Objective Name"),
                              QString(), QString()},
                             Shape::FlatList)
{
    // Form_Load: this worksheet's spell checker has no custom dictionary.
    Editor()->VSSpell1()->SetCustomDictionary(QString());
    Instructions()->setText(
        QStringLiteral("You may fill in a narrative for each objective listed below."));
    // The fitting comes after setText because it has to work on the final wording.
    FitCaptions({Instructions()});
}

void frm33Objectives::Setup()
{
    BeginSetup();
    SetupGrid();
    DisplayTree();
    // Selecting a row needs the rows that DisplayTree has just put in.
    SelectFirstRow();
}

std::shared_ptr<tovala::ObjectiveTreeWorksheet::NodeList> frm33Objectives::Tree()
{
    // Each call builds a new list from the current category collection.
    return std::make_shared<NodeList>(g41Objectives::CategoryCollection());
}

} // namespace basic
