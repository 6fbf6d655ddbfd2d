#pragma once

#include <cstdint>

// Words match with the letters A to Z folded to one case; every other character must match
// exactly.
constexpr char16_t FoldAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c | 0x20) : c;
}

// The hash of a word under that matching, fed one code unit at a time so that a scanner can
// build it while it reads the word. Setting bit 5 of every unit folds A to Z at the cost of
// a few more (harmless) collisions, and rotate-and-xor keeps the work per unit short; the
// final mix spreads the bits.
class FoldedHasher
{
public:
    constexpr void add(char16_t c)
    {
        m_state = ((m_state << 5) | (m_state >> 59)) ^ std::uint64_t(c | 0x20);
    }

    constexpr std::uint64_t value() const
    {
        // Spread the bits, so that the low bits that pick a table slot depend on every unit.
        std::uint64_t h = m_state;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

private:
    std::uint64_t m_state = 0xcbf29ce484222325ull;
};
