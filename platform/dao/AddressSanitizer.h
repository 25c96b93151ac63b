#pragma once

// Whether this build runs under the address sanitizer (of either compiler): its programs take
// seconds to start and reserve more address space than any memory limit leaves.
#if defined(__SANITIZE_ADDRESS__)
#define TOVALA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVALA_ADDRESS_SANITIZER 1
#endif
#endif

namespace dao {

#ifdef TOVALA_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

} // namespace dao
