#pragma once

#include "frame/ui/IntroductionPage.h"

namespace marvik {

// Worksheet 1 of every section of Marvik ("w11"): the section's title, a description of its
// worksheets and its help topic.
class frm11Intro : public SectionIntroduction
{
    Q_OBJECT
public:
    explicit frm11Intro(QWidget* parent = nullptr);

protected:
    Text Introduction(int section) const override;
};

} // namespace marvik
