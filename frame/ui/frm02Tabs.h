#pragma once

#include "frame/ui/SectionTabs.h"

namespace tovala {

// The tab-strip window of Tovala and TovalaBasic (the section and worksheet strips of the
// edition's table).
class frm02Tabs : public SectionTabs
{
    Q_OBJECT
public:
    // Form_Load: in the basic edition also hides the Setup and Complexity menu items and
    // Worksheet menu item 6; docks the window at the bottom of the client area.
    explicit frm02Tabs(QWidget* parent);
};

} // namespace tovala
