#pragma once

#include "frame/ui/IntroductionPage.h"

namespace tovala {

// Worksheet 1 of every section of Tovala ("w11"): the section's title and a fixed description
// of the section and its worksheets. The basic edition's introduction is this form with texts
// of its own.
class frm11Intro : public SectionIntroduction
{
    Q_OBJECT
public:
    explicit frm11Intro(QWidget* parent = nullptr);

protected:
    Text Introduction(int section) const override;
};

} // namespace tovala
