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
#include "platform/widgets/Twips.h"
#include "worksheets/common/FlexGridTarget.h"
#include "worksheets/common/ItemListBox.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

const QString kIndent = QStringLiteral("    ");
// The header of the number and bar columns: merged over both, its second line marking the
// bar's ends.
const QString kRatingHeader = QStringLiteral("Rating (0 worst, 10 best)\n"
                                             "        Bad                       Good");
constexpr int kGridTop = 2430;
// The number column as designed; it shows every rating of at most four typed characters whole
// ("0.125" of ".125", "7.25"), its extra width taken from the bar.
constexpr int kNumberWidth = 360;
const QString kWidestRating = QStringLiteral("0.125");

// The name the worksheet table gives the form of an ID, as the form's object name will be.
QString NameOf(const QString& id)
{
    const WorksheetRow* row = WorksheetDispatch::Table().FindID(id);
    return row ? row->form : id;
}
constexpr int kGridWidth = 8235;

} // namespace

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
    auto* select =
        MakeLabel(QStringLiteral("Label1(0)"), captions.selectHint, 120, 5850, 3255, 255);
    select->setWordWrap(true);

    m_header = new QFrame(this);
    m_header->setObjectName(QStringLiteral("pnlHeader(0)"));
    m_header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_header->setGeometry(RectFromTwips(3480, 60, kGridWidth, 1995));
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

    connect(m_list, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("lstObjectives_Click"), [this] { lstObjectives_Click(); });
    });
    connect(m_grid, &FlexGrid::EnterCell, this,
            [this] { Handle(QStringLiteral("Grid1_EnterCell"), [this] { Grid1_EnterCell(); }); });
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

void OutcomeRatingWorksheet::Setup()
{
    BeginSetup(m_traceName);
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    LoadCriteria();
    FlexGridTarget target(*m_grid);
    g53Outcomes::FillOutcomeGrid(target);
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
    const int widths[] = {2100, 1200, 720, kNumberWidth, kGridWidth - 4480};
    const grid::Alignment alignments[] = {grid::Alignment::LeftCenter, grid::Alignment::LeftCenter,
                                          grid::Alignment::RightCenter,
                                          grid::Alignment::RightCenter, grid::Alignment::General};
    const QString headers[] = {QStringLiteral("Alternative"), QStringLiteral("Outcome"),
                               QStringLiteral("Acres"), kRatingHeader, kRatingHeader};
    for (int col = 0; col < 5; ++col) {
        m_grid->SetColWidth(col, widths[col]);
        m_grid->SetColAlignment(col, alignments[col]);
        m_grid->SetFixedAlignment(col, grid::Alignment::CenterCenter);
        m_grid->SetTextMatrix(0, col, headers[col]);
    }
    const int number = std::max(kNumberWidth, m_grid->TextWidth(kWidestRating));
    m_grid->SetColWidth(NumberCol, number);
    m_grid->SetColWidth(BarCol, widths[BarCol] - (number - kNumberWidth));
    m_grid->SetColDataType(NumberCol, grid::DataType::Single);
    m_grid->SetRowHeight(0, 500);
    m_grid->SetMergeCells(grid::MergeMode::Free);
    m_grid->SetMergeRow(0, true);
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
        m_list->SetNewestItemData(criterion->ItemKey());
    }
}

QString OutcomeRatingWorksheet::EntryText(const c41Objective& criterion) const
{
    return IsHeader(criterion) ? criterion.ItemName() : kIndent + criterion.ItemName();
}

void OutcomeRatingWorksheet::CreateRatings()
{
    m_ratings.assign(size_t(m_grid->Rows()), nullptr);
    for (int row = 1; row < m_grid->Rows(); ++row)
        m_ratings[size_t(row)] = std::make_shared<c62Rating>();
}

void OutcomeRatingWorksheet::SelectCriterion(int index)
{
    m_list->SetListIndex(index);
}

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
    SaveChanges();
    if (index < 0)
        return;
    m_criterion = LookUp(m_list->ItemData(index));
    if (IsHeader(*m_criterion)) {
        // A header stands for its group: the first member below it is shown instead.
        if (index + 1 < m_list->ListCount())
            SelectCriterion(index + 1);
        return;
    }
    {
        UIMode::ProgramModeGuard programMode;
        m_lblCriterion->setText(m_criterion->ItemName());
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
        rating.Initialize(m_grid->RowData(row).toInt(), criterionKey, m_safety, false);
        m_grid->SetTextMatrix(row, NumberCol, numtext::SingleText(rating.RawScore()));
        m_grid->SetCellFloodPercent(row, BarCol,
                                    numtext::RoundToLong(double(rating.RawScore() * 10.0f)));
    }
}

void OutcomeRatingWorksheet::Grid1_EnterCell()
{
    SaveChanges();
    m_current = Rating(m_grid->Row());
    if (m_current)
        RatingEntered();
    if (m_grid->Col() == NumberCol && m_current)
        m_grid->EditCell();
}

void OutcomeRatingWorksheet::Grid1_BeforeEdit(int row, int col, bool& cancel)
{
    if (col != NumberCol || !Rating(row)) {
        cancel = true;
        return;
    }
    m_grid->SetEditMaxLength(4);
}

void OutcomeRatingWorksheet::Grid1_ChangeEdit()
{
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
    const auto v = static_cast<float>(FloodBar::TypedValue(m_grid->TextMatrix(row, col)));
    m_grid->SetTextMatrix(row, col, numtext::SingleText(v));
    RatingTyped();
}

void OutcomeRatingWorksheet::SetRatingFromMouse(float x)
{
    const int row = m_grid->Row();
    if (!m_current || !Rating(row))
        return;
    const qint32 value = FloodBar::ValueFromPointer(*m_grid, x);
    // A value the row already shows changes nothing at all.
    if (m_grid->ValueMatrix(row, NumberCol) == double(value))
        return;
    m_grid->SetTextMatrix(row, NumberCol, QString::number(value));
    m_grid->SetCellFloodPercent(row, BarCol, value * 10);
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
