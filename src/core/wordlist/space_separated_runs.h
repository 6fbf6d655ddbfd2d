#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <cstring>

// Counts the maximal runs of characters other than space, carriage return and line feed that
// start in [p, end), in code units of one size: UTF-16 units or the bytes of an ASCII-compatible
// encoding. afterDivider tells whether the unit before p is one of the three (or p starts the
// text). A run starts at a non-divider that follows a divider; judging the units of a 64-bit
// word at once keeps this pass over a large text short.
template<class Unit> qint64 SpaceSeparatedRuns(const Unit *p, const Unit *end, bool afterDivider)
{
    static_assert(std::endian::native == std::endian::little); // the first unit in the low lane
    constexpr int LaneBits = 8 * sizeof(Unit);
    constexpr std::uint64_t LaneOnes = ~std::uint64_t(0) / ((std::uint64_t(1) << LaneBits) - 1);
    constexpr std::uint64_t LaneHighBits = LaneOnes << (LaneBits - 1);
    constexpr std::uint64_t LaneLowBits = ~LaneHighBits;
    constexpr std::uint64_t LastLaneHighBit = std::uint64_t(1) << 63;
    constexpr std::ptrdiff_t LaneCount = 64 / LaneBits;

    // The top bit of every lane that is zero, and of every lane that holds a divider.
    const auto zeroLanes = [](std::uint64_t lanes) {
        return ~(((lanes & LaneLowBits) + LaneLowBits) | lanes) & LaneHighBits;
    };
    const auto dividerLanes = [&](std::uint64_t lanes) {
        return zeroLanes(lanes ^ (LaneOnes * ' ')) | zeroLanes(lanes ^ (LaneOnes * '\r'))
            | zeroLanes(lanes ^ (LaneOnes * '\n'));
    };

    qint64 count = 0;
    std::uint64_t previousTop = afterDivider ? LastLaneHighBit : 0;
    for (; end - p >= LaneCount; p += LaneCount) {
        std::uint64_t lanes;
        std::memcpy(&lanes, p, sizeof lanes);
        const std::uint64_t dividers = dividerLanes(lanes);
        const std::uint64_t previous = (dividers << LaneBits) | (previousTop >> (64 - LaneBits));
        // Adding up the lanes' top bits in the top lane counts them without a popcount
        // instruction, which the target need not have.
        count += (((previous & ~dividers & LaneHighBits) >> (LaneBits - 1)) * LaneOnes)
            >> (64 - LaneBits);
        previousTop = dividers & LastLaneHighBit;
    }
    afterDivider = previousTop != 0;
    for (; p < end; ++p) {
        const bool divider = *p == Unit(' ') || *p == Unit('\r') || *p == Unit('\n');
        count += afterDivider && !divider;
        afterDivider = divider;
    }
    return count;
}
