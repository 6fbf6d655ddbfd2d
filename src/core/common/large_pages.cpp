/*
 * Advises the Linux kernel to back a buffer with 2 MB pages, but only for the whole large pages
 * that lie inside it; on other systems it does nothing.
 */
#include "core/common/large_pages.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <cstdint>

void PreferLargePages(char *data, qsizetype size)
{
#ifdef __linux__
    // Only the whole large pages inside the buffer.
    constexpr std::uintptr_t LargePage = std::uintptr_t(2) << 20;
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end rounds down: a buffer at 0x1F0000 of 5 MB gives 0x200000 to
    // 0x600000, which is two whole pages.
    const std::uintptr_t start = (first + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (first + std::uintptr_t(size)) & ~(LargePage - 1);
    if (size > 0 && end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}
