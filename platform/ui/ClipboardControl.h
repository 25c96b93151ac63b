#pragma once

namespace ui {

// A control that does its own clipboard work for the main windows' Edit menus (text boxes,
// grids, rich-text editors): action 1 cut, 2 copy, 3 paste. The Edit menu reaches it through
// this interface, so a control that claims the commands must implement them.
class ClipboardControl
{
public:
    virtual ~ClipboardControl() = default;
    virtual void EditClipboard(int action) = 0;
};

} // namespace ui
