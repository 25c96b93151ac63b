#pragma once

#include "model/c64BurnArea.h"
#include "worksheets/common/FloodBar.h"
#include "worksheets/common/WorksheetForm.h"

#include <array>
#include <memory>

class c53Outcome;
class ItemListBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace tovala {

// Worksheet w54 "FIL" of the Analysis section (full edition): how the burned area splits over
// the six fire intensity levels. One flood bar per level is dragged to a relative amount from
// 0 to 10, and each level's share shows in percent. The amounts stay in the form until
// SaveChanges writes them to the burn areas that the scope option ("FIL option" of the
// Properties) names: every burn area (1), those of one zone (2), or one outcome's in one zone
// (3). The frame commits it with SaveChanges.
class frm54FIL : public WorksheetForm
{
    Q_OBJECT
public:
    static constexpr int BarCol = 1;
    static constexpr int PercentCol = 2;

    explicit frm54FIL(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the six amounts on screen to the burn areas of the option in force.
    void SaveChanges() override;

    grid::FlexGrid* grdFILs() const { return m_grid; }
    ItemListBox* lstOutcomes() const { return m_lstOutcomes; }
    ItemListBox* lstFMZs() const { return m_lstFMZs; }
    QRadioButton* optFIL(int index) const { return m_opt[size_t(index)]; }
    QGroupBox* pnlOutcomes() const { return m_pnlOutcomes; }
    QGroupBox* pnlFMZs() const { return m_pnlFMZs; }
    QGroupBox* pnlFILs() const { return m_pnlFILs; }
    int Option() const { return m_option; }
    qint32 Amount(int level) const { return m_amounts[size_t(level - 1)]; }
    std::shared_ptr<c53Outcome> CurrentOutcome() const { return m_outcome; }
    qint32 CurrentZoneKey() const { return m_zoneKey; }

private:
    void SetupGrid();
    void ArrangePanels();
    void ShowAmounts();
    void ShowFILPercents();
    void SetAmountFromMouse(float x);
    void ApplyAmounts(c64BurnArea& burnArea);
    // ApplyAmounts on the burn area of every alternative's outcomes 1 to 3 and of the shared
    // worst case: in every zone (zoneKey < 0) or in the one zone given (0: a file without
    // zones).
    void ApplyToAllOutcomes(qint32 zoneKey);
    void optFIL_Click(int index);
    void lstOutcomes_Click();
    void lstFMZs_Click();

    std::array<QRadioButton*, 4> m_opt{}; // 1 to 3
    QGroupBox* m_pnlOutcomes = nullptr;
    QGroupBox* m_pnlFMZs = nullptr;
    QGroupBox* m_pnlFILs = nullptr;
    QLabel* m_note = nullptr;
    ItemListBox* m_lstOutcomes = nullptr;
    ItemListBox* m_lstFMZs = nullptr;
    grid::FlexGrid* m_grid = nullptr;
    FloodBar m_floodBar{BarCol};

    int m_option = 1;
    int m_zoneCount = 0;
    std::shared_ptr<c53Outcome> m_outcome;
    qint32 m_zoneKey = 0;
    c64BurnArea::Amounts m_amounts{};
};

} // namespace tovala
