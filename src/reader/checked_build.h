#pragma once

// QUENBY_SANITIZED is defined in the checked build (AddressSanitizer, scripts/sanitize.sh), whose
// runtime needs more of the reader than the program does.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENBY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUENBY_SANITIZED 1
#endif
