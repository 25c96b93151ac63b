#pragma once

#include "plan/ScaleWorksheet.h"

class QRadioButton;

namespace marvik {

// Worksheet w24 "Stage III Need Assessment", shown by Stage II and by the periodic assessment
// with the same data. The fire is placed on four scales around a chart whose green corner marks
// where Stage III actions are needed; the user reads the chart and records the result with one
// of two options. Positions go to MarvikNeed and the result to the Properties key MarvikNeed,
// each at once; nothing is pending.
class frm24Need : public ScaleWorksheet
{
    Q_OBJECT
public:
    explicit frm24Need(QWidget* parent = nullptr);

    void Setup() override;
    // Selects the stored positions and the stored result ("Yes" or "No"; anything else selects
    // neither).
    void ShowValues();

    QRadioButton* optMarvik() const { return m_optMarvik; }
    QRadioButton* optNoMarvik() const { return m_optNoMarvik; }

protected:
    void StorePosition(int key, int position) override;
    QString UnexpectedOptionText() const override;

private:
    QRadioButton* m_optMarvik = nullptr;
    QRadioButton* m_optNoMarvik = nullptr;
};

} // namespace marvik
