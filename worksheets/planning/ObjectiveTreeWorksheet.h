#pragma once

#include "model/KeyedList.h"
#include "worksheets/common/WorksheetForm.h"

#include <memory>
#include <vector>

class c41Objective;
class QFrame;
class QLabel;
class QPushButton;
class StretchLayout;
class TextBox;
class TopicEditor;

namespace grid {
class FlexGrid;
}

namespace tovala {

// The tree-grid editing shared by the safety issues (w32) and objectives (w33) worksheets: a
// one-column grid of a tree of c41Objective nodes in pre-order (group rows unindented on light
// green, member rows after four blanks, each row carrying its node), a name box and a
// description editor for the node of the current row, and Add and Delete of member nodes. The
// grid only selects: names change through the name box, which the grid row follows at every
// keystroke. Each form gives its tree, which nodes are groups and its captions. A flat list (the
// basic edition's objectives) has no groups, indents nothing, and adds and deletes nothing.
class ObjectiveTreeWorksheet : public WorksheetForm
{
    Q_OBJECT
public:
    using NodeList = KeyedList<c41Objective>;

    // c41Objective::SaveChanges of the current node, when there is one (it writes only when
    // the node is dirty).
    void SaveChanges() override;

    // The node of the grid's current row, nullptr when none.
    std::shared_ptr<c41Objective> CurrentNode() const { return m_node; }
    // The node a grid row carries, nullptr for the header and rows beyond the grid.
    std::shared_ptr<c41Objective> RowNode(int row) const;

    // The name a grid row shows for a node.
    QString RowText(const c41Objective& node) const;

protected:
    struct Captions
    {
        QString title;        // Label3
        QString header;       // the grid's header cell
        QString nameLabel;    // lblName in the design
        QString groupLabel;   // lblName while a group is current
        QString memberLabel;  // lblName while a member is current
        QString addButton;    // cmdAdd
        QString deleteButton; // cmdDelete
    };
    enum class Shape {
        Tree,     // groups and members, Add and Delete, the right-hand panel beside the editing
        FlatList, // one row per node, unindented and uncoloured; no buttons, no right panel
    };
    ObjectiveTreeWorksheet(const QString& id, QWidget* parent, const Captions& captions,
                           Shape shape = Shape::Tree);

    // The form's tree as loaded now (loading it first when needed).
    virtual std::shared_ptr<NodeList> Tree() = 0;
    // The position of the first member the grid shows (1: the root too, 2: below the root).
    virtual int FirstShownMember() const = 0;
    // Whether a node is shown as a group row (and cannot be deleted).
    virtual bool IsGroup(const c41Objective& node) const = 0;
    // Writes a new node with an empty name under the parent and returns its key.
    virtual qint32 NewNode(qint32 parentKey) = 0;
    // Drops the cached tree so that it is read again.
    virtual void ReleaseTree() = 0;
    virtual void DeleteNode(qint32 key) = 0;

    // SetupGrid: one left-aligned column and the centred header row only.
    void SetupGrid();
    // Fills the grid from the tree, one row per shown member, each row carrying its node.
    void DisplayTree();
    // Shows the node of the grid's current row in program mode.
    void DisplayCurrentNode();
    // The grid's first data row becomes current; then DisplayCurrentNode.
    void SelectFirstRow();

    // Where the font in use is too large for the design's sizes, makes every caption show
    // whole: the title and the buttons grow sideways, the labels above the grid (the
    // instructions and the form's own) grow downwards, and the grid, the editing panel and the
    // buttons move down below the lowest of them. Then the controls are set to use the room
    // the frame gives the form (StretchControls). Each form calls it once its texts are set.
    void FitCaptions(const std::vector<QLabel*>& labelsAboveGrid);
    // The stretch layout of the right-hand panel, for the form's own controls there; made by
    // FitCaptions.
    StretchLayout* RightPanelLayout() const { return m_rightLayout; }
    // A wrapping label made as tall as its text needs (never shorter than designed).
    static void FitHeight(QLabel* label);
    // Moves a control of a panel below another, gap twips apart; with keepBottom its bottom
    // edge stays where it was.
    static void PlaceBelow(QWidget* control, const QWidget* above, int gap, bool keepBottom);

    grid::FlexGrid* Grid1() const { return m_grid; }
    QFrame* RightPanel() const { return m_rightPanel; }
    QLabel* Instructions() const { return m_instructions; }
    TopicEditor* Editor() const { return m_editor; }

private:
    void StretchControls();
    void Grid1_EnterCell();
    void txtName_Change();
    void StoreDescription(const QString& rtf);
    void cmdAdd_Click();
    void cmdDelete_Click();

    Captions m_captions;
    Shape m_shape;
    grid::FlexGrid* m_grid = nullptr;
    QLabel* m_instructions = nullptr;
    QLabel* m_title = nullptr;
    QFrame* m_editPanel = nullptr;
    QFrame* m_rightPanel = nullptr;
    QLabel* m_lblName = nullptr;
    TextBox* m_txtName = nullptr;
    TopicEditor* m_editor = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    StretchLayout* m_rightLayout = nullptr;

    std::vector<std::shared_ptr<c41Objective>> m_rowNodes; // by grid row; row 0 none
    std::shared_ptr<c41Objective> m_node;
};

} // namespace tovala
