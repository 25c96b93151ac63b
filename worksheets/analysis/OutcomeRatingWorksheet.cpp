/*
 * Runs a rating form in which picking a criterion loads one rating per outcome row into the grid,
 * and typing or dragging changes the rating of the current row. The row's c62Rating object is the
 * link between these paths: ChangeEdit and the mouse handlers put the new score into m_current,
 * and SaveChanges passes it on when another cell is entered or another criterion is picked. The
 * rating objects are reused from one criterion to the next, so saving has to come before
 * reloading. Setup must have run before ratings can be shown, since it makes both the rows and
 * their objects.
 */
#include "worksheets/analysis/OutcomeRatingWorksheet.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/ui/WorksheetDispatch.h"
#include "model/c41Objective.h"
#include "model/c62Rating.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/richedit/RichEdit.h"
#include "platform/text/NumberText.h"
#include "platform/ui/CutText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/FlexGridTarget.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cmath>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

const QString kIndent = QStringLiteral("    ");
constexpr int kGridTop = 2430;
constexpr int kGridWidth = 8235;
// The columns' widths as designed; the texts of the alternatives, outcomes and sizes widen
// theirs, the bar takes the rest of the grid.
constexpr int kDesignWidths[] = {2100, 1200, 720, 360};
// The number column shows every rating of at most four typed characters whole ("0.125" of
// ".125", "7.25").
const QString kWidestRating = QStringLiteral("0.125");
// The merged block of the number and bar columns as designed, in twips, over which eight blanks
// stand before "Bad" and 23 between it and "Good".
constexpr int kDesignBlock = kDesignWidths[3] + kGridWidth - 4480;
constexpr int kLeadBlanks = 8;
constexpr int kMiddleBlanks = 23;

// The name the worksheet table gives the form of an ID, as the form's object name will be.
QString NameOf(const QString& id)
{
    // An ID that the table does not hold serves as its own name.
    const WorksheetRow* row = WorksheetDispatch::Table().FindID(id);
    return row ? row->form : id;
}

} // namespace

QString OutcomeRatingWorksheet::RatingHeader(int blockTwips, int blankTwips)
{
    // The marks keep their distance from the block's ends: the blanks spread as the block is
    // wider or narrower than designed.
    const int designed = kLeadBlanks + kMiddleBlanks;
    // Each blank's width of difference from the designed block adds or removes one blank. With
    // blanks of 60 twips, a block of 5315 is 1200 wider than the designed 4115, which gives 31 +
    // 20 = 51 blanks. The inner max keeps a zero width from dividing; the outer one leaves at
    // least four blanks in a very narrow block.
    const int blanks = std::max(4, designed + int(std::lround(double(blockTwips - kDesignBlock) /
                                                              std::max(1, blankTwips))));
    // The lead keeps its 8 parts in 31: of 51 blanks 13 stand before "Bad" and 38 after it; of the
    // least 4, one stands before and three after.
    const int lead = int(std::lround(double(blanks) * kLeadBlanks / designed));
    return QStringLiteral("Rating (0 worst, 10 best)\n") + QString(lead, QLatin1Char(' ')) +
           QStringLiteral("Bad") + QString(blanks - lead, QLatin1Char(' ')) +
           QStringLiteral("Good");
}

// Makes the controls and connects their signals, but gives the grid no columns and the list no
// entries; those come with Setup. The base class is built first, so objectName() can already be
// read for the trace name when none is given.
OutcomeRatingWorksheet::OutcomeRatingWorksheet(const QString& id, QWidget* parent, bool safety,
                                               const Captions& captions, int gridHeight,
                                               const QString& traceName)
    : WorksheetForm(id, parent, traceName.isEmpty() ? NameOf(id) : traceName), m_safety(safety),
      m_captions(captions), m_traceName(traceName.isEmpty() ? objectName() : traceName)
{
    m_panel = MakeLabel(QStringLiteral("Panel3D3"), captions.panel, 120, 60, 3255, 330);
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setAlignment(Qt::AlignCenter);
    QFont bold = m_panel->font();
    bold.setBold(true);
    m_panel->setFont(bold);

    m_list = new ItemListBox(this);
    m_list->setObjectName(QStringLiteral("lstObjectives"));
    m_list->setGeometry(RectFromTwips(120, 390, 3255, 5400));
    // StretchControls looks this label and "Label1(1)" up by their object names, so the names must
    // stay the same in both places.
    auto* select =
        MakeLabel(QStringLiteral("Label1(0)"), captions.selectHint, 120, 5850, 3255, 255);
    select->setWordWrap(true);

    m_header = new QFrame(this);
    m_header->setObjectName(QStringLiteral("pnlHeader(0)"));
    m_header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_header->setGeometry(RectFromTwips(3480, 60, kGridWidth, 1995));
    // The controls of the header panel are its children, so their places are counted from the
    // panel's corner and not from the form's.
    auto* criterionLabel = new QLabel(captions.criterion, m_header);
    criterionLabel->setObjectName(QStringLiteral("Label1(2)"));
    criterionLabel->setGeometry(RectFromTwips(120, 90, 1860, 255));
    m_lblCriterion = new QLabel(m_header);
    m_lblCriterion->setObjectName(QStringLiteral("lblCriterion"));
    m_lblCriterion->setGeometry(RectFromTwips(2040, 60, 6075, 315));
    m_lblCriterion->setTextFormat(Qt::PlainText);
    FormColors::SetBackColor(m_lblCriterion, FormColors::LightGreen);
    m_description = new richedit::RichEdit(m_header);
    m_description->setObjectName(QStringLiteral("txtDescription"));
    m_description->setGeometry(RectFromTwips(120, 450, 7995, 1440));

    auto* rate =
        MakeLabel(QStringLiteral("Label1(1)"), captions.rateHint, 3480, 2130, kGridWidth, 255);
    rate->setWordWrap(true);

    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setGeometry(RectFromTwips(3480, kGridTop, kGridWidth, gridHeight));

    // The header's marks follow the bar's ends as the grid's room changes.
    m_grid->viewport()->installEventFilter(this);

    connect(m_list, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("lstObjectives_Click"), [this] { lstObjectives_Click(); });
    });
    connect(m_grid, &FlexGrid::EnterCell, this,
            [this] { Handle(QStringLiteral("Grid1_EnterCell"), [this] { Grid1_EnterCell(); }); });
    // The handler answers through the cancel reference, which the grid passes in with the signal,
    // so it is called directly.
    connect(m_grid, &FlexGrid::BeforeEdit, this,
            [this](int row, int col, bool& cancel) { Grid1_BeforeEdit(row, col, cancel); });
    connect(m_grid, &FlexGrid::KeyPressEdit, this,
            [](int, int, int& keyAscii) { FloodBar::FilterKey(keyAscii, /*allowPoint*/ true); });
    connect(m_grid, &FlexGrid::ChangeEdit, this,
            [this] { Handle(QStringLiteral("Grid1_ChangeEdit"), [this] { Grid1_ChangeEdit(); }); });
    connect(m_grid, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        Handle(QStringLiteral("Grid1_AfterEdit"), [this, row, col] { Grid1_AfterEdit(row, col); });
    });
    connect(m_grid, &FlexGrid::MouseDown, this, [this](int button, int, float x, float) {
        Handle(QStringLiteral("Grid1_MouseDown"),
               [this, button, x] { Grid1_MouseDown(button, x); });
    });
    connect(m_grid, &FlexGrid::MouseMove, this, [this](int button, int, float x, float) {
        Handle(QStringLiteral("Grid1_MouseMove"),
               [this, button, x] { Grid1_MouseMove(button, x); });
    });
    connect(m_grid, &FlexGrid::MouseUp, this, [this](int button, int, float x, float) {
        Handle(QStringLiteral("Grid1_MouseUp"), [this, button, x] { Grid1_MouseUp(button, x); });
    });
}

StretchLayout* OutcomeRatingWorksheet::StretchControls(double gridHeightShare)
{
    // The list and its captions take their share of the width and the list the whole height;
    // the criterion's panel, the hint and the grid the rest of the width, the grid its share of
    // the height.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // The four numbers are the shares of the extra room that go to the left edge, the width, the
    // top edge and the height. With 1000 twips of extra width the list grows by 400, and the
    // right-hand controls move by 400 and grow by 600, so the two columns do not overlap.
    layout->Add(m_panel, {0, ListShare, 0, 0});
    layout->Add(m_list, {0, ListShare, 0, 1});
    // The hint moves down by the whole extra height because the list above it grows by as much.
    layout->Add(findChild<QLabel*>(QStringLiteral("Label1(0)")), {0, ListShare, 1, 0});
    layout->Add(m_header, {ListShare, 1 - ListShare, 0, 0});
    layout->Add(findChild<QLabel*>(QStringLiteral("Label1(1)")), {ListShare, 1 - ListShare, 0, 0});
    layout->Add(m_grid, {ListShare, 1 - ListShare, 0, gridHeightShare});
    // The header panel gets a layout of its own, since its children have to follow the panel's
    // width and not the form's.
    auto* header = new StretchLayout(m_header);
    header->Add(m_lblCriterion, StretchLayout::GrowWide);
    header->Add(m_description, StretchLayout::GrowWide);
    return layout;
}

bool OutcomeRatingWorksheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        ShowRatingHeader();
    // The resize is passed on as well, so the header text is refreshed without taking the event
    // from the grid.
    return WorksheetForm::eventFilter(watched, event);
}

void OutcomeRatingWorksheet::ShowRatingHeader()
{
    // The viewport can be resized before SetupGrid has made the columns; there is no header to
    // write then.
    if (m_grid->Cols() <= BarCol)
        return;
    const int block = m_grid->ShownColWidth(NumberCol) + m_grid->ShownColWidth(BarCol);
    // The font gives the blank's width in pixels, while the block is measured in twips.
    const int blank =
        m_grid->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * widgets::TwipsPerPixel;
    const QString header = RatingHeader(block, blank);
    // Both cells are written together, so comparing one is enough. An unchanged text is left
    // alone, which spares the grid a needless update at each resize.
    if (m_grid->TextMatrix(0, BarCol) == header)
        return;
    m_grid->SetTextMatrix(0, NumberCol, header);
    m_grid->SetTextMatrix(0, BarCol, header);
}

void OutcomeRatingWorksheet::FitColumns()
{
    // Only the three text columns are measured by what they hold, so the grid has to be filled
    // before this runs.
    for (int col = 0; col < NumberCol; ++col)
        m_grid->SetColWidth(col, std::max(kDesignWidths[col], m_grid->ColTextWidth(col)));
    // The number column is sized for the widest rating and not for its present contents, because
    // these change with each criterion and each edit while the width stays.
    m_grid->SetColWidth(NumberCol,
                        std::max(kDesignWidths[NumberCol], m_grid->TextWidth(kWidestRating)));
    ShowRatingHeader();
}

OutcomeRatingWorksheet::Captions OutcomeRatingWorksheet::ObjectiveCaptions()
{
    return {QStringLiteral(" Objectives"), QStringLiteral("Rating for objective:"),
            QStringLiteral("Select each objective in turn"),
            QStringLiteral("Rate how well each outcome satisfies the objective")};
}

void OutcomeRatingWorksheet::Form_Unload()
{
    u91Trace::TraceFormUnload(m_traceName);
}

// The order matters: the columns must exist before the grid is filled, the texts must be there
// before they are measured, CreateRatings counts the filled rows, and ShowFirstCriterion needs the
// rating objects to load into.
void OutcomeRatingWorksheet::Setup()
{
    BeginSetup(m_traceName);
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    LoadCriteria();
    FlexGridTarget target(*m_grid);
    g53Outcomes::FillOutcomeGrid(target);
    FitColumns();
    CreateRatings();
    ShowFirstCriterion();
}

void OutcomeRatingWorksheet::SaveChanges()
{
    if (m_current)
        m_current->SaveChanges();
}

std::shared_ptr<c62Rating> OutcomeRatingWorksheet::Rating(int row) const
{
    // The header row has no rating, and before CreateRatings has run the list is empty, so any row
    // gives nullptr.
    if (row < 1 || row >= int(m_ratings.size()))
        return nullptr;
    return m_ratings[size_t(row)];
}

int OutcomeRatingWorksheet::OutcomeRows() const
{
    return m_grid->Rows() - 1;
}

void OutcomeRatingWorksheet::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("SetupGrid"));
    m_grid->SetCols(5);
    m_grid->SetRows(1);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    const int widths[] = {kDesignWidths[0], kDesignWidths[1], kDesignWidths[2], kDesignWidths[3],
                          kGridWidth - 4480};
    const grid::Alignment alignments[] = {grid::Alignment::LeftCenter, grid::Alignment::LeftCenter,
                                          grid::Alignment::RightCenter,
                                          grid::Alignment::RightCenter, grid::Alignment::General};
    // At the designed width the difference is zero, so the blank width of 1 has no effect and the
    // text gets its 8 and 23 blanks.
    const QString header = RatingHeader(kDesignBlock, 1);
    // The number and bar columns carry the same text because free merging joins neighbouring cells
    // with equal contents; texts that differ would split the header in two.
    const QString headers[] = {QStringLiteral("Alternative"), QStringLiteral("Outcome"),
                               QStringLiteral("Acres"), header, header};
    for (int col = 0; col < 5; ++col) {
        m_grid->SetColWidth(col, widths[col]);
        m_grid->SetColAlignment(col, alignments[col]);
        m_grid->SetFixedAlignment(col, grid::Alignment::CenterCenter);
        m_grid->SetTextMatrix(0, col, headers[col]);
    }
    // The bar takes the room the other columns leave, never narrower than a fifth of its
    // designed width.
    m_grid->SetColWidth(BarCol, (kGridWidth - 4480) / 5);
    m_grid->SetStretchCol(BarCol);
    m_grid->SetColDataType(NumberCol, grid::DataType::Single);
    m_grid->SetRowHeight(0, 500);
    m_grid->SetMergeCells(grid::MergeMode::Free);
    m_grid->SetMergeRow(0, true);
    // Neighbouring rows of the same alternative show its name once, in one merged cell.
    m_grid->SetMergeCol(0, true);
    FloodBar::SetUpGrid(*m_grid);
    m_grid->SetEditable(true);
}

void OutcomeRatingWorksheet::LoadCriteria()
{
    u91Trace::TraceLine(QStringLiteral("LoadCriteria"));
    UIMode::ProgramModeGuard programMode;
    m_list->Clear();
    for (const auto& criterion : Criteria()) {
        m_list->AddItem(EntryText(*criterion));
        // The key goes to the entry added just before, and lstObjectives_Click reads it back to
        // look the criterion up.
        m_list->SetNewestItemData(criterion->ItemKey());
    }
}

QString OutcomeRatingWorksheet::EntryText(const c41Objective& criterion) const
{
    return IsHeader(criterion) ? criterion.ItemName() : kIndent + criterion.ItemName();
}

void OutcomeRatingWorksheet::CreateRatings()
{
    // Entry 0 stays empty so that the index equals the grid row. The new objects stand for no
    // outcome or criterion until GetRatingsForCriterion initializes them.
    m_ratings.assign(size_t(m_grid->Rows()), nullptr);
    for (int row = 1; row < m_grid->Rows(); ++row)
        m_ratings[size_t(row)] = std::make_shared<c62Rating>();
}

void OutcomeRatingWorksheet::SelectCriterion(int index)
{
    m_list->SetListIndex(index);
}

// Selecting another row lets Grid1_EnterCell do the work. When the grid is already on the row no
// cell is entered, so the same steps are done here, except that no edit is opened.
void OutcomeRatingWorksheet::MakeRowCurrent(int row)
{
    if (m_grid->Row() != row) {
        m_grid->Select(row, m_grid->Col() >= 0 ? m_grid->Col() : 0);
        return; // EnterCell did the rest
    }
    SaveChanges();
    m_current = Rating(row);
    if (m_current)
        RatingEntered();
}

void OutcomeRatingWorksheet::lstObjectives_Click()
{
    const int index = m_list->ListIndex();
    u91Trace::TraceLine(QStringLiteral("lstObjectives_Click ") + QString::number(index));
    // The pending rating is saved before anything else, because showing another criterion
    // initializes the same objects again and would lose its score.
    SaveChanges();
    if (index < 0)
        return;
    // The result is used at once, so a twin's LookUp must know every key that its Criteria put in
    // the list.
    m_criterion = LookUp(m_list->ItemData(index));
    if (IsHeader(*m_criterion)) {
        // A header stands for its group: the first member below it is shown instead.
        if (index + 1 < m_list->ListCount())
            SelectCriterion(index + 1);
        return;
    }
    {
        UIMode::ProgramModeGuard programMode;
        ui::ShowNameIn(m_lblCriterion, m_criterion->ItemName());
        m_description->SetRTFText(m_criterion->Description());
    }
    GetRatingsForCriterion(m_criterion->ItemKey());
    CriterionShown();
}

void OutcomeRatingWorksheet::GetRatingsForCriterion(qint32 criterionKey)
{
    UIMode::ProgramModeGuard programMode;
    for (int row = 1; row < int(m_ratings.size()); ++row) {
        c62Rating& rating = *m_ratings[size_t(row)];
        // Each object is loaded again in place for the outcome key held in the row data, so
        // m_current still points to the rating of its row afterwards.
        rating.Initialize(m_grid->RowData(row).toInt(), criterionKey, m_safety, false);
        m_grid->SetTextMatrix(row, NumberCol, numtext::SingleText(rating.RawScore()));
        // The bar is filled in percent, ten for each point of the rating: 6.5 fills 65 percent.
        m_grid->SetCellFloodPercent(row, BarCol,
                                    numtext::RoundToLong(double(rating.RawScore() * 10.0f)));
    }
}

void OutcomeRatingWorksheet::Grid1_EnterCell()
{
    // Saving comes first, while m_current is still the rating of the row being left.
    SaveChanges();
    m_current = Rating(m_grid->Row());
    if (m_current)
        RatingEntered();
    // Entering the number column opens its editor at once, so the user can type without a further
    // key or click.
    if (m_grid->Col() == NumberCol && m_current)
        m_grid->EditCell();
}

// Only the number cell of an outcome row can be edited. The limit of four characters is what the
// column's width is reckoned for.
void OutcomeRatingWorksheet::Grid1_BeforeEdit(int row, int col, bool& cancel)
{
    if (col != NumberCol || !Rating(row)) {
        cancel = true;
        return;
    }
    m_grid->SetEditMaxLength(4);
}

// Follows each change of the typed text: with "7.2" in the editor the bar stands at 72 percent and
// the current rating holds 7.2. The number cell itself is left to the editor until the edit ends.
void OutcomeRatingWorksheet::Grid1_ChangeEdit()
{
    // Changes made by the program, as while ratings are loaded, must not count as the user's.
    if (!UIMode::InUserMode() || !m_current || m_grid->Col() != NumberCol)
        return;
    const double v = FloodBar::TypedValue(m_grid->EditText());
    m_grid->SetCellFloodPercent(m_grid->EditRow(), BarCol, numtext::RoundHalfUpToLong(v * 10.0));
    m_current->SetRawScore(static_cast<float>(v));
}

void OutcomeRatingWorksheet::Grid1_AfterEdit(int row, int col)
{
    if (col != NumberCol)
        return;
    // The rating already has its score from Grid1_ChangeEdit; here only the cell's text is brought
    // into the usual form, so ".125" becomes "0.125". RatingTyped comes last so that a twin finds
    // the finished text.
    const auto v = static_cast<float>(FloodBar::TypedValue(m_grid->TextMatrix(row, col)));
    m_grid->SetTextMatrix(row, col, numtext::SingleText(v));
    RatingTyped();
}

void OutcomeRatingWorksheet::SetRatingFromMouse(float x)
{
    const int row = m_grid->Row();
    if (!m_current || !Rating(row))
        return;
    // Dragging gives whole ratings only: a pointer at 7 writes "7", fills 70 percent and stores
    // 7.0, even over a typed 7.25.
    const qint32 value = FloodBar::ValueFromPointer(*m_grid, x);
    // A value the row already shows changes nothing at all.
    if (m_grid->ValueMatrix(row, NumberCol) == double(value))
        return;
    m_grid->SetTextMatrix(row, NumberCol, QString::number(value));
    m_grid->SetCellFloodPercent(row, BarCol, value * 10);
    // The score is read back from the number cell, so the cell has to be written first.
    StoreNumberCell();
}

void OutcomeRatingWorksheet::StoreNumberCell()
{
    if (m_current)
        m_current->SetRawScore(static_cast<float>(m_grid->ValueMatrix(m_grid->Row(), NumberCol)));
}

void OutcomeRatingWorksheet::Grid1_MouseDown(int button, float x)
{
    Q_UNUSED(button);
    // The flood bar decides whether the press concerns it and calls back to set the rating; it is
    // told whether there is a current rating to change.
    m_floodBar.MouseDown(*m_grid, m_current != nullptr, [this, x] { SetRatingFromMouse(x); });
}

void OutcomeRatingWorksheet::Grid1_MouseMove(int button, float x)
{
    m_floodBar.MouseMove(*m_grid, button, [this, x] { SetRatingFromMouse(x); });
}

void OutcomeRatingWorksheet::Grid1_MouseUp(int button, float x)
{
    // The release stores the number cell even when the value did not move, so that a rating
    // the user set again counts as changed.
    if (m_floodBar.MouseUp(*m_grid, button, [this, x] { SetRatingFromMouse(x); }))
        StoreNumberCell();
}

} // namespace tovala
