#include "prep/PrepDatafile.h"

namespace PrepDatafile {

QString PrepFileName;

} // namespace PrepDatafile
