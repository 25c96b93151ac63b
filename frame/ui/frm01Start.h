#pragma once

#include "frame/ui/StartScreen.h"

namespace tovala {

// The start form of Tovala and TovalaBasic: the overview of the program with New, Open and
// Exit, then the backdrop behind the worksheets.
class frm01Start : public StartScreen
{
    Q_OBJECT
public:
    explicit frm01Start(QWidget* parent);

protected:
    void NewFile() override;
    void OpenFile() override;
};

} // namespace tovala
