#pragma once

class QPrinter;

namespace ui {

// The one printer of the program: the printer setup dialog changes it and the reports print on
// it, so that what the person chose there is what printing uses.
QPrinter& printer();

} // namespace ui
