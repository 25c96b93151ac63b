/*
 * Lets the user drag one bar per intensity level and writes the resulting split to the burn areas
 * in scope. Setup picks the outcome, the zone and the option, then ShowAmounts copies that burn
 * area's amounts into m_amounts, the working copy that the mouse changes and SaveChanges writes
 * back. Since m_amounts holds one split at a time, the handlers for option, outcome and zone save
 * first, under the old choice, and switch afterwards. They return at once in program mode, so
 * Setup can set the controls without saving amounts.
 */
#include "worksheets/analysis/frm54FIL.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "model/c33FMZ.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g33FMZs.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

const QString kOptionKey = QStringLiteral("FIL option");
constexpr int kLevels = c64BurnArea::LevelCount;

} // namespace

frm54FIL::frm54FIL(QWidget* parent) : WorksheetForm(QStringLiteral("w54"), parent)
{
    const QString captions[] = {QString(),
                                QStringLiteral("Use same FIL settings for all computations"),
                                QStringLiteral("Use separate FIL settings for each FMZ"),
                                QStringLiteral("Use separate FIL settings for each outcome")};
    // Entry 0 of captions and m_opt stays unused so that the index is the option number itself;
    // the buttons stand at 60, 390 and 720 twips.
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(captions[i], this);
        option->setObjectName(QStringLiteral("optFIL(%1)").arg(i));
        option->setGeometry(RectFromTwips(120, 60 + 330 * (i - 1), 6000, 285));
        // A change of option toggles two buttons, the old one off and the new one on; acting on
        // the new one alone runs the handler once.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Handle(QStringLiteral("optFIL_Click"), [this, i] { optFIL_Click(i); });
        });
        m_opt[size_t(i)] = option;
    }

    m_pnlOutcomes = MakeFrame(this, QStringLiteral("pnlOutcomes"), QStringLiteral("Outcomes"), 120,
                              1140, 5940, 3300);
    m_lstOutcomes = new ItemListBox(m_pnlOutcomes);
    m_lstOutcomes->setObjectName(QStringLiteral("lstOutcomes"));
    m_lstOutcomes->setGeometry(RectFromTwips(120, 300, 5700, 2880));
    m_pnlFMZs = MakeFrame(this, QStringLiteral("pnlFMZs"),
                          QStringLiteral("Fire Management Zones (FMZs)"), 120, 4560, 5940, 2460);
    m_lstFMZs = new ItemListBox(m_pnlFMZs);
    m_lstFMZs->setObjectName(QStringLiteral("lstFMZs"));
    m_lstFMZs->setGeometry(RectFromTwips(120, 300, 5700, 2040));

    m_pnlFILs = MakeFrame(this, QStringLiteral("pnlFILs"), QString(), 3120, 1140, 5100, 3600);
    auto* indicate = new QLabel(QStringLiteral("Indicate the relative amount of the fire area that "
                                               "will burn at each intensity level."),
                                m_pnlFILs);
    indicate->setObjectName(QStringLiteral("Label1(0)"));
    indicate->setWordWrap(true);
    indicate->setGeometry(RectFromTwips(120, 240, 4860, 480));
    m_grid = new FlexGrid(m_pnlFILs);
    m_grid->setObjectName(QStringLiteral("grdFILs"));
    m_grid->setGeometry(RectFromTwips(120, 780, 4860, 2700));

    m_note = MakeLabel(QStringLiteral("Label1(1)"),
                       QStringLiteral("The Fire Intensity Level (FIL) is used in combination "
                                      "with the NVC Table to determine the impact of the "
                                      "fire on natural resources."),
                       6180, 4860, 5100, 735);
    m_note->setWordWrap(true);
    FormColors::SetBackColor(m_note, FormColors::LightYellow);

    // In a taller window the lists show more of their entries, the zones' panel below the
    // outcomes' moving down; the panels keep the places across that the option gives them.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_pnlOutcomes, {0, 0, 0, 0.5});
    layout->Add(m_pnlFMZs, {0, 0, 0.5, 0.5});
    (new StretchLayout(m_pnlOutcomes))->Add(m_lstOutcomes, StretchLayout::GrowTall);
    (new StretchLayout(m_pnlFMZs))->Add(m_lstFMZs, StretchLayout::GrowTall);

    connect(m_lstOutcomes, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("lstOutcomes_Click"), [this] { lstOutcomes_Click(); });
    });
    connect(m_lstFMZs, &ItemListBox::Click, this,
            [this] { Handle(QStringLiteral("lstFMZs_Click"), [this] { lstFMZs_Click(); }); });
    connect(m_grid, &FlexGrid::MouseDown, this, [this](int, int, float x, float) {
        Handle(QStringLiteral("grdFILs_MouseDown"), [this, x] {
            m_floodBar.MouseDown(*m_grid, true, [this, x] { SetAmountFromMouse(x); });
        });
    });
    connect(m_grid, &FlexGrid::MouseMove, this, [this](int button, int, float x, float) {
        Handle(QStringLiteral("grdFILs_MouseMove"), [this, button, x] {
            m_floodBar.MouseMove(*m_grid, button, [this, x] { SetAmountFromMouse(x); });
        });
    });
    // The release only ends the drag.
    connect(m_grid, &FlexGrid::MouseUp, this,
            [this](int button, int, float, float) { m_floodBar.MouseUp(*m_grid, button, {}); });
}

void frm54FIL::Setup()
{
    BeginSetup();
    // The setChecked below can raise toggled; in user mode optFIL_Click would then save m_amounts
    // before ShowAmounts has loaded them.
    UIMode::ProgramModeGuard programMode;

    g53Outcomes::FillOutcomeList(*m_lstOutcomes);
    m_outcome.reset();
    if (m_lstOutcomes->ListCount() > 0) {
        m_lstOutcomes->SetListIndex(0);
        m_outcome = g53Outcomes::GetListedOutcome(*m_lstOutcomes);
    }

    // The zone key is 0 without zones, the single zone's key with one, and the first list entry's
    // with more. The list is filled in the last case alone, the one in which its panel can show.
    m_zoneCount = g33FMZs::FMZCount();
    m_zoneKey = 0;
    if (m_zoneCount >= 2) {
        g33FMZs::FillFMZList(*m_lstFMZs);
        m_lstFMZs->SetListIndex(0);
        m_zoneKey = m_lstFMZs->ItemData(0);
    } else if (m_zoneCount == 1) {
        m_zoneKey = g33FMZs::GetFMZs().At(1)->ItemKey();
    }

    m_opt[2]->setVisible(m_zoneCount >= 2);
    m_opt[3]->setText(m_zoneCount >= 2
                          ? QStringLiteral("Use separate FIL settings for each outcome and FMZ")
                          : QStringLiteral("Use separate FIL settings for each outcome"));

    const double stored =
        numtext::LeadingNumber(u14Properties::Property_GetDefault(kOptionKey, QStringLiteral("1")));
    // A stored value other than 2 or 3 counts as 1, so m_option is a valid index into m_opt from
    // here on.
    m_option = stored == 2 ? 2 : stored == 3 ? 3 : 1;
    // With fewer than two zones the button of option 2 is hidden, so a stored 2 becomes 1, in the
    // Properties as well.
    if (m_zoneCount < 2 && m_option == 2) {
        m_option = 1;
        u14Properties::Property_Set(kOptionKey, QStringLiteral("1"));
    }
    m_opt[size_t(m_option)]->setChecked(true);

    ArrangePanels();
    SetupGrid();
    ShowAmounts();
}

void frm54FIL::SetupGrid()
{
    u91Trace::TraceLine(QStringLiteral("frm54FIL.SetupGrid"));
    m_grid->SetCols(3);
    // Row 0 holds the headings, so a row number is the level number: six levels make seven rows.
    m_grid->SetRows(kLevels + 1);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    m_grid->SetColWidth(0, 480);
    m_grid->SetColWidth(BarCol, 1800);
    m_grid->SetColAlignment(0, grid::Alignment::CenterCenter);
    m_grid->SetColAlignment(PercentCol, grid::Alignment::RightCenter);
    FloodBar::SetUpGrid(*m_grid);
    const QString headers[] = {QStringLiteral("FIL"), QStringLiteral("Relative Amount"),
                               QStringLiteral("%")};
    for (int col = 0; col < 3; ++col) {
        m_grid->SetFixedAlignment(col, grid::Alignment::CenterCenter);
        m_grid->SetTextMatrix(0, col, headers[col]);
    }
    for (int level = 1; level <= kLevels; ++level)
        m_grid->SetTextMatrix(level, 0, QString::number(level));
}

// Options 2 and 3 put the grid's panel at 6180 twips, clear of the list panels, which end at 120 +
// 5940 = 6060. Option 1 hides both lists, and the panel moves left to 3120, over their place.
void frm54FIL::ArrangePanels()
{
    m_pnlFILs->move(widgets::TwipsToPixels(m_option == 1 ? 3120 : 6180), m_pnlFILs->y());
    // The note stays under the grid's panel.
    m_note->move(m_pnlFILs->x(), m_note->y());
    m_pnlOutcomes->setVisible(m_option == 3);
    m_pnlFMZs->setVisible(m_option == 2 || (m_option == 3 && m_zoneCount >= 2));
}

// Replaces m_amounts, so an edit not yet saved is lost here: the click handlers save first.
// Without an outcome or a burn area the amounts are 0. Each unit fills ten percent of the bar, so
// 4 gives 40.
void frm54FIL::ShowAmounts()
{
    const std::shared_ptr<c64BurnArea> area = m_outcome ? m_outcome->BurnArea(m_zoneKey) : nullptr;
    for (int level = 1; level <= kLevels; ++level) {
        m_amounts[size_t(level - 1)] = area ? area->FILPortion(level) : 0;
        m_grid->SetCellFloodPercent(level, BarCol, 10 * m_amounts[size_t(level - 1)]);
    }
    ShowFILPercents();
}

void frm54FIL::ShowFILPercents()
{
    // The model counts a split without amounts as 16 percent a level; the worksheet has always
    // shown 17 for it.
    for (int level = 1; level <= kLevels; ++level)
        m_grid->SetTextMatrix(
            level, PercentCol,
            QString::number(c64BurnArea::LevelShare(m_amounts, level).value_or(17)));
}

// Changes the working copy and the display, not the model. With the heading row current there is
// no level and nothing happens; a value of 7 on level 3 goes into m_amounts[2] and fills the bar
// to 70 percent.
void frm54FIL::SetAmountFromMouse(float x)
{
    const int level = m_grid->Row();
    if (level < 1 || level > kLevels)
        return;
    const qint32 value = FloodBar::ValueFromPointer(*m_grid, x);
    m_amounts[size_t(level - 1)] = value;
    m_grid->SetCellFloodPercent(level, BarCol, value * 10);
    ShowFILPercents();
}

void frm54FIL::ApplyAmounts(c64BurnArea& burnArea)
{
    for (int level = 1; level <= kLevels; ++level)
        burnArea.SetFILPortion(level, m_amounts[size_t(level - 1)]);
    burnArea.SaveChanges();
}

void frm54FIL::ApplyToAllOutcomes(qint32 zoneKey)
{
    auto apply = [this, zoneKey](c53Outcome& outcome) {
        // A negative key takes every burn area of the outcome; with a given key, an outcome that
        // has no burn area there is passed over.
        if (zoneKey < 0) {
            for (const auto& area : outcome.BurnAreaCollection())
                ApplyAmounts(*area);
        } else if (const auto area = outcome.BurnArea(zoneKey)) {
            ApplyAmounts(*area);
        }
    };
    // Outcomes beyond the analysis level too: raising the level later finds the same split.
    for (const auto& alternative : *g51Alternatives::GetAlternatives())
        for (qint32 i = 1; i <= 3; ++i)
            apply(*alternative->Outcome(i));
    // The worst case is shared by the alternatives, so it is written once, after the loop.
    apply(*g53Outcomes::GetWorstCaseOutcome());
}

// Goes by m_option, not by the checked button, which lets optFIL_Click save under the old option.
// Under options 1 and 2 the split on screen replaces that of every outcome in scope, even if no
// bar was moved: committing under option 1 spreads the shown outcome's split to all.
void frm54FIL::SaveChanges()
{
    switch (m_option) {
    case 1:
        ApplyToAllOutcomes(m_zoneCount >= 1 ? -1 : 0);
        break;
    case 2:
        ApplyToAllOutcomes(m_zoneKey);
        break;
    default:
        if (m_outcome)
            if (const auto area = m_outcome->BurnArea(m_zoneKey))
                ApplyAmounts(*area);
        break;
    }
}

void frm54FIL::optFIL_Click(int index)
{
    u91Trace::TraceLine(QStringLiteral("optFIL_Click ") + QString::number(index));
    if (!UIMode::InUserMode())
        return;
    // Going from 3 to 1, this call still sees m_option 3 and writes the one burn area shown; the
    // second call, with m_option 1, writes all of them. Setting m_option any earlier would lose
    // the first step.
    SaveChanges();
    u14Properties::Property_Set(kOptionKey, QString::number(index));
    m_option = index;
    // The amounts on screen go to every burn area of the new scope.
    SaveChanges();
    ArrangePanels();
}

void frm54FIL::lstOutcomes_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstOutcomes_Click ") + m_lstOutcomes->Text());
    if (!UIMode::InUserMode())
        return;
    // Must come before m_outcome changes, or the old outcome's amounts would be written to the new
    // one.
    SaveChanges();
    m_outcome = g53Outcomes::GetListedOutcome(*m_lstOutcomes);
    UIMode::ProgramModeGuard programMode;
    ShowAmounts();
}

void frm54FIL::lstFMZs_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstFMZs_Click ") + QString::number(m_lstFMZs->ListIndex()));
    if (!UIMode::InUserMode())
        return;
    // Saves under the old m_zoneKey; the new key is set after this, and ShowAmounts then loads its
    // split.
    SaveChanges();
    m_zoneKey = m_lstFMZs->ItemData(m_lstFMZs->ListIndex());
    UIMode::ProgramModeGuard programMode;
    ShowAmounts();
}

} // namespace tovala
