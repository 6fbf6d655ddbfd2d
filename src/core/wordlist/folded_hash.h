#pragma once

#include <cstdint>

// Words match with the letters A to Z folded to one case; every other character must match
// exactly.
constexpr char16_t FoldAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c | 0x20) : c;
}
