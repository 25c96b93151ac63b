#pragma once

#include "platform/printsupport/PrintSupport.h"

namespace printsupport {

// The print support; the first call loads its library: the one in the program's own folder,
// else the copy a program linked with it has loaded already or the one of the program's
// library folders. Throws std::runtime_error, naming what failed, when the library cannot be
// loaded; the next call tries again.
const PrintSupport& Loaded();

} // namespace printsupport
