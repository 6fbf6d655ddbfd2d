#include "core/wordlist/word_byte_kinds.h"

#include <cstring>

ByteTable ByteKinds(const SeparatorSet &separators)
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c) {
        if (c >= 128)
            table[std::size_t(c)] = WordByte | HighByte;
        else if (!separators.contains(char16_t(c)))
            table[std::size_t(c)] = WordByte;
    }
    table[0] = NulByte; // the text ends before it
    for (const unsigned char divider : {' ', '\r', '\n'})
        table[divider] |= DividerByte;
    return table;
}

bool HasUtf8LineBreaks(const unsigned char *p, const unsigned char *end)
{
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9; U+FDD0 and U+FDD1 are EF B7 90 and EF B7 91.
    for (const unsigned char lead : {0xE2, 0xEF}) {
        const unsigned char second = lead == 0xE2 ? 0x80 : 0xB7;
        const unsigned char third = lead == 0xE2 ? 0xA8 : 0x90;
        for (const unsigned char *at = p; end - at >= 3; ++at) {
            at = static_cast<const unsigned char *>(std::memchr(at, lead, std::size_t(end - at)));
            if (!at || end - at < 3)
                break;
            if (at[1] == second && (at[2] == third || at[2] == third + 1))
                return true;
        }
    }
    return false;
}
