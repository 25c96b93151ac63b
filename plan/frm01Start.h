#pragma once

#include "frame/ui/StartScreen.h"

namespace marvik {

// The start screen of Marvik: the overview of the plan program with New, Open and Exit, then
// the backdrop behind the worksheets.
class frm01Start : public StartScreen
{
    Q_OBJECT
public:
    explicit frm01Start(QWidget* parent);

protected:
    void NewFile() override;
    void OpenFile() override;
};

} // namespace marvik
