#pragma once

#include "plan/ScaleWorksheet.h"

#include <QString>

class QLabel;

namespace marvik {

// Worksheet w14 "Risk Chart" of Stage I: the relative risk rating. The fire is placed on the
// fire danger indicator, time of season, fire size and potential complexity scales; where the
// two chart lines cross gives the rating under the chart. Every choice is written to its row of
// MarvikRisk at once, through Marvikdata's recordset of the table; nothing is pending.
class frm14Risk : public ScaleWorksheet
{
    Q_OBJECT
public:
    explicit frm14Risk(QWidget* parent = nullptr);

    void Setup() override;

    // The rating of four scale positions: "Low", "Moderate" or "High" (the report's risk page
    // uses it too).
    static QString ComputeRisk(qint16 D, qint16 T, qint16 S, qint16 P);

    // Selects the stored positions (a missing row, a Null or a value outside 0 to 2 shows 0).
    void LoadRiskValues();
    // The rating of the selected positions in the rating box.
    void ShowRisk();

    QLabel* lblRisk() const { return m_lblRisk; }

protected:
    void StorePosition(int key, int position) override;
    void AfterChoice() override { ShowRisk(); }
    QString UnexpectedOptionText() const override;

private:
    QLabel* m_lblRisk = nullptr;
};

} // namespace marvik
