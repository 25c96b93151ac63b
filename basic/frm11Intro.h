#pragma once

#include "frame/ui/frm11Intro.h"

namespace basic {

// The section introduction of TovalaBasic ("w11"): the main program's form, with the basic
// edition's titles, descriptions and help topics.
class frm11Intro : public tovala::frm11Intro
{
    Q_OBJECT
public:
    explicit frm11Intro(QWidget* parent = nullptr);

protected:
    Text Introduction(int section) const override;
};

} // namespace basic
