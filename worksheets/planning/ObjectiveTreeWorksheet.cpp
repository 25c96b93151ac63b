/*
 * Runs a one-column grid whose current row chooses the objective node that a name box and a
 * rich-text editor work on. DisplayTree fills the grid and m_rowNodes side by side, so a grid row
 * number is also the index of its node; DisplayCurrentNode takes m_node from there and loads the
 * controls. Edits flow from the controls into m_node, and SaveChanges runs when the user moves to
 * another row or adds a node. A derived form calls SetupGrid before DisplayTree and must follow
 * DisplayTree with SelectFirstRow or DisplayCurrentNode, because DisplayTree leaves m_node as it
 * was.
 */
#include "worksheets/planning/ObjectiveTreeWorksheet.h"

#include "frame/UIMode.h"
#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/c41Objective.h"
#include "platform/dao/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

using widgets::RectFromTwips;

namespace tovala {

namespace {

const QString kIndent = QStringLiteral("    ");

// The most characters the Objectives table's Name field of the open file holds; 0 when the
// file does not say.
int NameFieldSize()
{
    dao::Database* db = u11Datafile::DatafileDB();
    if (!db)
        return 0;
    // The field is matched without regard to case. A text field that reports no size counts as 50
    // characters, and a Name field of another type gives 0, the same as no field.
    for (const dao::FieldDef& field : db->Fields(QStringLiteral("Objectives")))
        if (field.name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
            return field.type == dao::FieldType::Text ? (field.size > 0 ? field.size : 50) : 0;
    return 0;
}

} // namespace

ObjectiveTreeWorksheet::ObjectiveTreeWorksheet(const QString& id, QWidget* parent,
                                               const Captions& captions, Shape shape)
    : WorksheetForm(id, parent), m_captions(captions), m_shape(shape)
{
    m_title = MakeLabel(QStringLiteral("Label3"), captions.title, 2820, 60, 2715, 255);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignCenter);

    m_instructions = MakeLabel(QStringLiteral("lblInstructions"), QString(), 120, 540, 3555, 855);
    m_instructions->setWordWrap(true);
    m_instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormColors::SetBackColor(m_instructions, FormColors::LightYellow);

    m_grid = new grid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setGeometry(RectFromTwips(60, 1560, 2655, 4935));
    // The row that the name box and the description edit stays highlighted while they have
    // the focus.
    m_grid->SetSelectionMode(grid::SelectionMode::ByRow);

    m_cmdAdd = new QPushButton(captions.addButton, this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setGeometry(RectFromTwips(1320, 6780, 1395, 375));
    m_cmdDelete = new QPushButton(captions.deleteButton, this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setGeometry(RectFromTwips(2940, 6780, 1455, 375));

    m_editPanel = new QFrame(this);
    m_editPanel->setObjectName(QStringLiteral("pnlHeader(0)"));
    m_editPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_editPanel->setGeometry(RectFromTwips(2760, 1560, 5295, 4965));
    m_lblName = new QLabel(captions.nameLabel, m_editPanel);
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblName->setGeometry(RectFromTwips(120, 90, 2400, 255));
    m_txtName = new TextBox(m_editPanel);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setGeometry(RectFromTwips(120, 345, 5055, 315));
    auto* descriptionLabel = new QLabel(QStringLiteral("Description"), m_editPanel);
    descriptionLabel->setObjectName(QStringLiteral("Label1(0)"));
    descriptionLabel->setGeometry(RectFromTwips(120, 750, 2400, 255));

    // The editor's bar, body and spelling button are moved into the editing panel, so their
    // positions below count from the panel's corner and they move along with it.
    m_editor = new TopicEditor(this, {/*ruler*/ false, /*focusToChecker*/ false});
    m_editor->TXButtonBar1()->setParent(m_editPanel);
    m_editor->TXButtonBar1()->setGeometry(RectFromTwips(120, 1005, 5055, 390));
    m_editor->txtBody()->setParent(m_editPanel);
    m_editor->txtBody()->setGeometry(RectFromTwips(120, 1425, 5055, 2970));
    m_editor->cmdSpellcheck()->setParent(m_editPanel);
    m_editor->cmdSpellcheck()->setGeometry(RectFromTwips(3960, 4485, 1215, 375));

    m_rightPanel = new QFrame(this);
    m_rightPanel->setObjectName(QStringLiteral("pnlHeader(2)"));
    m_rightPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_rightPanel->setGeometry(RectFromTwips(8100, 60, 3675, 7215));
    if (m_shape == Shape::FlatList) {
        m_cmdAdd->hide();
        m_cmdDelete->hide();
        // The gap from the editing panel's right edge (8055) to the right-hand panel's right edge
        // (11775) is 3720 twips. The panel and its wide controls grow by that much, while the
        // spelling button keeps its size and moves, which holds its distance from the panel's
        // right edge.
        m_rightPanel->hide();
        // The editing panel and its controls take the right-hand panel's place.
        const int extra = widgets::TwipsToPixels(8100 + 3675 - (2760 + 5295));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_editPanel, m_txtName, m_editor->TXButtonBar1(), m_editor->txtBody()})
            control->resize(control->width() + extra, control->height());
        m_editor->cmdSpellcheck()->move(m_editor->cmdSpellcheck()->x() + extra,
                                        m_editor->cmdSpellcheck()->y());
    }

    // Form_Load's part of the rich-text editing.
    m_editor->Load();

    connect(m_grid, &grid::FlexGrid::EnterCell, this, [this] {
        Handle(objectName() + QStringLiteral(".Grid1_EnterCell"), [this] { Grid1_EnterCell(); });
    });
    connect(m_txtName, &TextBox::Change, this, &ObjectiveTreeWorksheet::txtName_Change);
    // The editor hands its text to StoreDescription, which puts it in whichever node is current at
    // that moment, so m_node may change only once the old node's text has been dealt with.
    m_editor->SetStore([this](const QString& rtf) { StoreDescription(rtf); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        Handle(objectName() + QStringLiteral(".cmdAdd_Click"), [this] { cmdAdd_Click(); });
    });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] {
        Handle(objectName() + QStringLiteral(".cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
}

// Only ever grows the label. For a label without a height-for-width Qt answers -1, which makes
// needed 1 and leaves the height alone.
void ObjectiveTreeWorksheet::FitHeight(QLabel* label)
{
    // The frame of a bordered label and a pixel of air below the last line.
    const int needed = label->heightForWidth(label->width()) + 2;
    if (needed > label->height())
        label->resize(label->width(), needed);
}

// Both widgets must have the same parent, since their geometries are compared directly. A control
// that already starts at or below the wanted top is left untouched.
void ObjectiveTreeWorksheet::PlaceBelow(QWidget* control, const QWidget* above, int gap,
                                        bool keepBottom)
{
    const int top = above->geometry().bottom() + 1 + widgets::TwipsToPixels(gap);
    if (top <= control->y())
        return;
    // The bottom is read before the move. With a control at 100 to 149 and a new top of 130,
    // keepBottom gives a height of 149 - 130 + 1 = 20; without it the height stays 50 and the
    // bottom drops to 179. A top below the old bottom gives height 0.
    const int bottom = control->geometry().bottom();
    control->move(control->x(), top);
    if (keepBottom)
        control->resize(control->width(), std::max(0, bottom - top + 1));
}

// Meant for a single call: StretchControls at the end creates new layout objects each time and
// replaces m_rightLayout. It comes last so that the controls are handed over with their corrected
// places and sizes.
void ObjectiveTreeWorksheet::FitCaptions(const std::vector<QLabel*>& labelsAboveGrid)
{
    // A centred title grows on both sides.
    const int titleWidth = m_title->sizeHint().width();
    if (titleWidth > m_title->width()) {
        const int centre = m_title->geometry().center().x();
        m_title->setGeometry(centre - titleWidth / 2, m_title->y(), titleWidth, m_title->height());
    }
    // Add grows to the left, Delete to the right, so that they stay apart.
    const int addWidth = m_cmdAdd->sizeHint().width();
    // QRect::right() is x + width - 1, so right() + 1 - addWidth keeps the right edge where it was
    // while the button widens.
    if (addWidth > m_cmdAdd->width())
        m_cmdAdd->setGeometry(m_cmdAdd->geometry().right() + 1 - addWidth, m_cmdAdd->y(), addWidth,
                              m_cmdAdd->height());
    const int deleteWidth = m_cmdDelete->sizeHint().width();
    if (deleteWidth > m_cmdDelete->width())
        m_cmdDelete->resize(deleteWidth, m_cmdDelete->height());

    int lowest = 0;
    for (QLabel* label : labelsAboveGrid) {
        FitHeight(label);
        lowest = std::max(lowest, label->geometry().bottom() + 1);
    }
    // The grid must start at least 105 twips below the lowest label. The editing panel and both
    // buttons move by the same amount as the grid, so the rows they form stay aligned; the
    // right-hand panel stays put.
    const int shift = lowest + widgets::TwipsToPixels(105) - m_grid->y();
    if (shift > 0) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_grid, m_editPanel, m_cmdAdd, m_cmdDelete})
            control->move(control->x(), control->y() + shift);
    }
    StretchControls();
}

void ObjectiveTreeWorksheet::StretchControls()
{
    // Of the room beyond the design, the grid's names take three tenths of the width, the
    // editing panel (whose formatting bar needs room first) half, the right-hand panel the
    // rest; all three take the whole height.
    constexpr double Names = 0.3;
    // Without the right-hand panel the editing panel takes its share too.
    const double Editing = m_shape == Shape::FlatList ? 1 - Names : 0.5;
    // The four numbers are shares of the extra room: move right, grow wide, move down, grow tall.
    // With 100 extra pixels of width in the tree shape the grid grows by 30, the editing panel
    // moves 30 and grows 50, and the right-hand panel moves 80 and grows 20. In a flat list the
    // editing panel grows 70 and nothing is left for the hidden panel.
    StretchLayout* form = StretchLayout::ForForm(this);
    form->Add(m_grid, {0, Names, 0, 1});
    form->Add(m_editPanel, {Names, Editing, 0, 1});
    form->Add(m_rightPanel, {Names + Editing, 1 - Names - Editing, 0, 1});
    // The buttons keep their size. They move sideways by the grid's share, and down by the whole
    // extra height to stay under the grid.
    form->Add(m_cmdAdd, {Names, 0, 1, 0});
    form->Add(m_cmdDelete, {Names, 0, 1, 0});
    auto* panel = new StretchLayout(m_editPanel);
    panel->Add(m_txtName, StretchLayout::GrowWide);
    panel->Add(m_editor->TXButtonBar1(), StretchLayout::GrowWide);
    panel->Add(m_editor->txtBody(), StretchLayout::Grow);
    panel->Add(m_editor->cmdSpellcheck(), {1, 0, 1, 0});
    m_rightLayout = new StretchLayout(m_rightPanel);
}

// Until SetupGrid has run the list is empty and every row gives nullptr; afterwards entry 0, the
// header's, holds nullptr.
std::shared_ptr<c41Objective> ObjectiveTreeWorksheet::RowNode(int row) const
{
    if (row < 1 || row >= int(m_rowNodes.size()))
        return nullptr;
    return m_rowNodes[size_t(row)];
}

QString ObjectiveTreeWorksheet::RowText(const c41Objective& node) const
{
    return IsGroup(node) || m_shape == Shape::FlatList ? node.ItemName()
                                                       : kIndent + node.ItemName();
}

void ObjectiveTreeWorksheet::SaveChanges()
{
    // A deleted node must never write again: its row is gone and a save would bring it back.
    if (m_node && !m_node->IsDeleted())
        m_node->SaveChanges();
}

void ObjectiveTreeWorksheet::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    m_grid->SetCols(1);
    m_grid->SetFixedCols(0);
    m_grid->SetRows(1);
    m_grid->SetFixedRows(1);
    m_grid->SetColAlignment(0, grid::Alignment::LeftCenter);
    m_grid->SetFixedAlignment(0, grid::Alignment::CenterCenter);
    m_grid->SetColWidth(0, 2655 - 330);
    // The names take the grid's whole width.
    m_grid->SetStretchCol(0);
    m_grid->SetTextMatrix(0, 0, m_captions.header);
    // One empty entry stands for the header row, which keeps list index and grid row equal from
    // the start.
    m_rowNodes.assign(1, nullptr);
    // Names are long; the name box sets the limit of the open file's Name field.
    m_txtName->SetMaxLength(NameFieldSize());
}

void ObjectiveTreeWorksheet::DisplayTree()
{
    const std::shared_ptr<NodeList> tree = Tree();
    const int first = FirstShownMember();
    // With 5 members and first = 2 there are 4 rows: member 2 lands in row 1 and member 5 in row
    // 4. A null tree, or one with fewer members than first, leaves the header alone.
    const int shown = tree ? std::max(0, tree->Count() - first + 1) : 0;
    // Group colour is set below but never cleared, so the grid is first cut back to its header and
    // the rows are made anew.
    m_grid->SetRows(1);
    m_grid->SetRows(shown + 1);
    m_rowNodes.assign(size_t(shown + 1), nullptr);
    for (int i = first; tree && i <= tree->Count(); ++i) {
        const int row = i - first + 1;
        const std::shared_ptr<c41Objective>& node = tree->At(i);
        m_grid->SetTextMatrix(row, 0, RowText(*node));
        if (IsGroup(*node))
            m_grid->SetCellBackColor(row, 0, FormColors::LightGreen);
        m_grid->SetRowData(row, node->ItemKey());
        m_rowNodes[size_t(row)] = node;
    }
}

// DisplayCurrentNode is called outright, so the controls are filled even if row 1 was already
// current and the grid reports no change of cell.
void ObjectiveTreeWorksheet::SelectFirstRow()
{
    m_grid->SetRow(1);
    DisplayCurrentNode();
}

void ObjectiveTreeWorksheet::DisplayCurrentNode()
{
    // Setting the texts below raises the name box's Change. Program mode makes txtName_Change
    // ignore it, so that loading a node does not count as an edit of it. The guard lasts until the
    // method returns, on the early return too.
    UIMode::ProgramModeGuard programMode;
    m_node = RowNode(m_grid->Row());
    const bool shown = m_node != nullptr;
    m_txtName->setEnabled(shown);
    m_editor->txtBody()->setEnabled(shown);
    m_cmdAdd->setEnabled(shown);
    if (!shown) {
        // An empty tree: nothing to show and nothing to edit.
        m_txtName->SetText(QString());
        m_editor->ShowBody(QString());
        m_lblName->setText(m_captions.nameLabel);
        m_cmdDelete->setEnabled(false);
        return;
    }
    m_txtName->SetText(m_node->ItemName());
    m_editor->ShowBody(m_node->Description());
    const bool group = IsGroup(*m_node);
    m_lblName->setText(group ? m_captions.groupLabel : m_captions.memberLabel);
    // Add stays open for groups and members alike, but a group cannot be deleted here.
    m_cmdDelete->setEnabled(!group);
    m_txtName->setFocus();
}

void ObjectiveTreeWorksheet::Grid1_EnterCell()
{
    // On entry m_node is still the node of the row being left, so it has to be saved before
    // DisplayCurrentNode replaces it. Moves made by the program save nothing here.
    if (UIMode::InUserMode())
        SaveChanges();
    DisplayCurrentNode();
}

void ObjectiveTreeWorksheet::txtName_Change()
{
    if (!UIMode::InUserMode() || !m_node)
        return;
    m_node->SetItemName(m_txtName->Text());
    // The text goes to the grid's current row, which relies on m_node being that row's node;
    // RowText puts the member indent back.
    m_grid->SetTextMatrix(m_grid->Row(), 0, RowText(*m_node));
}

void ObjectiveTreeWorksheet::StoreDescription(const QString& rtf)
{
    if (m_node)
        m_node->SetDescription(rtf);
}

void ObjectiveTreeWorksheet::cmdAdd_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdAdd_Click"));
    // Saving comes first because the tree is released and read again below, and edits still held
    // only by the old node would be missing from it.
    SaveChanges();
    if (!m_node)
        return;
    // On a group the new node becomes its child, on a member its sibling. With group 7 holding
    // member 12, Add on either one creates a node under 7.
    const qint32 parentKey = IsGroup(*m_node) ? m_node->ItemKey() : m_node->ParentKey();
    const qint32 key = NewNode(parentKey);
    // Tree() may return a cached tree, so it must be released before DisplayTree, or the new node
    // would not appear.
    ReleaseTree();
    DisplayTree();
    // The new node's place is decided by the tree's order, so its row is found by key. Any
    // EnterCell that SetRow raises meets the old node, which has just been saved.
    for (int row = 1; row < int(m_rowNodes.size()); ++row) {
        if (m_rowNodes[size_t(row)] && m_rowNodes[size_t(row)]->ItemKey() == key) {
            m_grid->SetRow(row);
            break;
        }
    }
    DisplayCurrentNode();
    m_txtName->setFocus();
}

void ObjectiveTreeWorksheet::cmdDelete_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdDelete_Click"));
    if (!m_node || IsGroup(*m_node))
        return;
    if (!u92Utilities::ConfirmDelete(m_txtName->Text()))
        return;
    const int row = m_grid->Row();
    // Key and row are taken now, because m_node is emptied next and the grid's current row may
    // change with the removal.
    const qint32 key = m_node->ItemKey();
    // The node goes without being saved: its edits are dropped with it.
    m_node.reset();
    DeleteNode(key);
    m_grid->RemoveItem(row);
    // The node list must lose the same row as the grid. After row 3 goes, the former row 4 is row
    // 3 in both, and DisplayCurrentNode then finds the right node for whichever row is current.
    if (row >= 0 && row < int(m_rowNodes.size()))
        m_rowNodes.erase(m_rowNodes.begin() + row);
    DisplayCurrentNode();
}

} // namespace tovala
