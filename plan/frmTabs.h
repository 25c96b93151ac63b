#pragma once

#include "frame/ui/SectionTabs.h"

namespace marvik {

// The tab-strip window of Marvik: the five sections and the worksheets of the current one.
class frmTabs : public SectionTabs
{
    Q_OBJECT
public:
    // Form_Load: docks the window at the bottom of the client area.
    explicit frmTabs(QWidget* parent);
};

} // namespace marvik
