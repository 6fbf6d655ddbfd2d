#include "wordlist/word_extraction.h"

#include <bit>
#include <cstring>

QString NthWord(QStringView text, qint64 n, const SeparatorSet &separators)
{
    if (n < 1)
        return {};
    WordScanner scanner(text, separators);
    QStringView word;
    for (qint64 i = 0; i < n; ++i) {
        word = scanner.next();
        if (word.isEmpty())
            return {};
    }
    return word.toString();
}

QStringView WordScanner::next()
{
    const char16_t *const data = m_text.utf16();
    const qsizetype size = m_text.size();
    qsizetype i = m_position;
    while (i < size && m_separators.contains(data[i]))
        ++i;
    const qsizetype start = i;
    FoldedHasher hasher;
    while (i < size && !m_separators.contains(data[i])) {
        hasher.add(data[i]);
        ++i;
    }
    m_position = i;
    m_hash = hasher.value();
    return m_text.sliced(start, i - start);
}

namespace {

bool dividesSpaceSeparatedWords(char16_t c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

// Four UTF-16 code units at a time in one 64-bit word, the first unit in the lowest lane:
// bit 15 of a lane is set where the lane holds a space, carriage return or line feed.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t LaneOnes = 0x0001000100010001ull;
constexpr std::uint64_t LaneHighBits = 0x8000800080008000ull;
constexpr std::uint64_t LaneLowBits = 0x7FFF7FFF7FFF7FFFull;
constexpr std::uint64_t LastLaneHighBit = 0x8000000000000000ull;

std::uint64_t zeroLanes(std::uint64_t lanes)
{
    return ~(((lanes & LaneLowBits) + LaneLowBits) | lanes) & LaneHighBits;
}

std::uint64_t dividerLanes(std::uint64_t lanes)
{
    return zeroLanes(lanes ^ (LaneOnes * u' ')) | zeroLanes(lanes ^ (LaneOnes * u'\r'))
            | zeroLanes(lanes ^ (LaneOnes * u'\n'));
}

} // namespace

qsizetype SpaceSeparatedWordCount(QStringView text)
{
    // A run starts at a non-divider that begins the text or follows a divider. Judging four
    // units at once keeps this first pass over a large text short.
    const char16_t *const data = text.utf16();
    const qsizetype size = text.size();
    qsizetype count = 0;
    std::uint64_t previousTop = LastLaneHighBit; // the start of the text acts as a divider
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        std::uint64_t lanes;
        std::memcpy(&lanes, data + i, sizeof lanes);
        const std::uint64_t dividers = dividerLanes(lanes);
        const std::uint64_t previous = (dividers << 16) | (previousTop >> 48);
        count += std::popcount(previous & ~dividers & LaneHighBits);
        previousTop = dividers & LastLaneHighBit;
    }
    bool afterDivider = previousTop != 0;
    for (; i < size; ++i) {
        const bool divider = dividesSpaceSeparatedWords(data[i]);
        count += afterDivider && !divider;
        afterDivider = divider;
    }
    return count;
}

qsizetype VowelCount(QStringView word)
{
    qsizetype count = 0;
    for (const QChar c : word) {
        switch (c.unicode()) {
        case u'a':
        case u'e':
        case u'i':
        case u'o':
        case u'u':
        case u'y':
        case u'A':
        case u'E':
        case u'I':
        case u'O':
        case u'U':
        case u'Y':
            ++count;
            break;
        default:
            break;
        }
    }
    return count;
}

qsizetype CharacterCount(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}
