#pragma once

#include "frame/ui/StartScreen.h"

namespace vure {

// The start screen of Vure: what a prep file collects, with New, Open and Exit; once a file is
// loaded, the empty background behind the worksheets, and back again after a failed New or
// Open.
class frm0Start : public StartScreen
{
    Q_OBJECT
public:
    explicit frm0Start(QWidget* parent);
    ~frm0Start() override;

protected:
    void NewFile() override;
    void OpenFile() override;
};

} // namespace vure
