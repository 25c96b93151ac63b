#pragma once

#include <QString>

// The three file dialogs of the data file, through ui::services(). Each returns the chosen
// path, or "" when the user cancelled or refused to overwrite.
namespace u12tvlFiles {

// "Open Tovala Devi file" in DataPath.
QString ShowOpenDialog();
// "Create new Tovala Devi file" in DataPath, proposing "Fire1.tvl"; asks before replacing a file.
QString ShowNewDialog();
// "Save As New Tovala Devi file", proposing "Fire1.tvl". While a file is loaded, choosing that
// file itself gives "" without a message; otherwise asks before replacing a file. Also used by
// the conversion of legacy files, while no file is loaded.
QString ShowSaveAsDialog();

} // namespace u12tvlFiles
