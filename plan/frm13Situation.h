#pragma once

#include "model/FileBound.h"
#include "plan/PlanForm.h"

#include <QMap>
#include <QString>
#include <array>

class MultiLineTextBox;

namespace marvik {

// Worksheet w13 "Describe Conditions" of Stage I: four free texts of the fire situation (fuel
// conditions, weather, fire behaviour, suppression resources), each the plan's own Properties
// key. A changed text is written when its box loses the focus, and by the commit.
class frm13Situation : public PlanForm
{
    Q_OBJECT
public:
    explicit frm13Situation(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the pending text, if any.
    void Update() override;
    // Fills the four boxes in program mode.
    void DisplayData();

    MultiLineTextBox* Box(const QString& key) const;

    // The most a text may hold: the Properties store keeps at most this many characters.
    static constexpr int MaxTextLength = 255;

private:
    struct Topic
    {
        const char* key;
        const char* caption;
    };
    static const std::array<Topic, 4>& Topics();

    std::array<MultiLineTextBox*, 4> m_boxes{};
    // The texts changed since the last Update, by key (in use the one being typed: a box's
    // change is written when it loses the focus). Follows the file, as a commit may roll back.
    model::FileBound<QMap<QString, QString>> m_pending;
};

} // namespace marvik
