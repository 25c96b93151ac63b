#pragma once

#include "worksheets/common/WorksheetForm.h"

#include <array>

class QPushButton;

namespace widgets {
class FLabel;
}

namespace tovala {

// Worksheet w73 "Guidelines" of the Complexity section (form caption "Complexity
// Guidelines"): six buttons each show a fixed text on how incidents are typed by their
// complexity, from Type 4 (initial attack) up to Type 1 and Area Command. It reads and writes
// no data.
class frm73Guide : public WorksheetForm
{
    Q_OBJECT
public:
    explicit frm73Guide(QWidget* parent = nullptr);

    void Setup() override;
    // Shows topic index (0 "Incident Complexity", 1 "Type 1" ... 4 "Type 4", 5 "Area
    // Command"); another index shows an empty text.
    void cmdShow_Click(int index);

    // The text of a topic in the formatted label's markup, as cmdShow_Click shows it.
    static QString TopicText(int index);

private:
    std::array<QPushButton*, 6> m_cmdShow{};
    widgets::FLabel* m_flabel1 = nullptr;
};

} // namespace tovala
