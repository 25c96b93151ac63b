#pragma once

#include <QString>

// The loaded prep data file, as the prep program's frame reads it.
namespace PrepDatafile {

// The loaded file's name without its folder, for the title bar; "" while none is loaded.
extern QString PrepFileName;

} // namespace PrepDatafile
