#pragma once

#include "frame/ui/IntroductionPage.h"

namespace vure {

// Step 1 of Vure ("INT"): the instructions for creating a prep file.
class frm1Intro : public IntroductionPage
{
    Q_OBJECT
public:
    explicit frm1Intro(QWidget* parent = nullptr);

    void Setup() override;
};

} // namespace vure
