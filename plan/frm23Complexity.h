#pragma once

#include "plan/PlanForm.h"
#include "plan/PlanRules.h"

#include <QString>
#include <array>

class QLabel;
class TextBox;

namespace marvik {

// Worksheet w23 "Complexity Analysis" of Stage II: twelve complexity elements, each rated 1
// (low) to 5 (high) in a one-digit box. Each value times the element's weight gives its product;
// the products add up to the total and the total gives the final rating. A value is written to
// MarvikComplexity as it is typed; nothing is pending.
class frm23Complexity : public PlanForm
{
    Q_OBJECT
public:
    explicit frm23Complexity(QWidget* parent = nullptr);

    void Setup() override;

    // The final rating of a total: "High" above 140, "Moderate" above 90, else "Low" (the
    // report's complexity page uses it too).
    static QString GetComplexityString(qint32 total);

    // Shows the stored values (a value outside 1 to 5 shows as not rated).
    void ShowAnswers();
    // The products, the total and the rating of the values on the screen.
    void ShowTotals();

    TextBox* txtValue(int key) const;
    QLabel* lblProduct(int key) const;
    QLabel* lblTotal() const { return m_lblTotal; }
    QLabel* lblRating() const { return m_lblRating; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtValue_Change(int key);
    void txtValue_KeyDown(int key, int& keyCode);
    // The value of a box as the total counts it: its digit, 0 for an empty box.
    static qint32 ValueOf(const TextBox* box);

    std::array<TextBox*, PlanRules::ComplexityElementCount> m_values{};
    std::array<QLabel*, PlanRules::ComplexityElementCount> m_products{};
    // The values as stored, which a box goes back to when it would hold anything else.
    std::array<QString, PlanRules::ComplexityElementCount> m_stored{};
    QLabel* m_lblTotal = nullptr;
    QLabel* m_lblRating = nullptr;
};

} // namespace marvik
