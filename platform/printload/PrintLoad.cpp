#include "platform/printload/PrintLoad.h"

#include "platform/libload/LibraryLoad.h"

namespace printsupport {

const PrintSupport& Loaded()
{
    // Found once; a failed load throws out of the initialisation, so the next call tries anew.
    static const PrintSupport& support =
        *reinterpret_cast<decltype(&TovalaPrintSupport)>(libload::Entry(
            TOVALA_PRINT_LIBRARY, "TovalaPrintSupport", "The print library could not be loaded",
            "The print library has no print support"))();
    return support;
}

} // namespace printsupport
