#include "core/wordlist/word_bytes_count.h"

#include "core/common/parallel_parts.h"
#include "core/wordlist/phrase_count.h"
#include "core/wordlist/word_byte_kinds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr qsizetype MinimumPartBytes = 4 << 20;

constexpr std::size_t BlockBytes = 64;

// The bytes of a block of at most 64: bit i of words tells whether byte i is a word byte, bit i
// of dividers whether it divides space separated words, and kinds holds the kind bits of all the
// bytes.
struct Block
{
    std::uint64_t words = 0;
    std::uint64_t dividers = 0;
    unsigned char kinds = 0;
};

Block blockOf(const unsigned char *p, std::size_t length, const ByteTable &kind)
{
    Block block;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char k = kind[p[i]];
        block.words |= std::uint64_t(k & WordByte) << i;
        block.dividers |= std::uint64_t((k & DividerByte) != 0) << i;
        block.kinds |= k;
    }
    return block;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUENBY_SHUFFLE_BLOCKS 1

// The separators in two tables of sixteen bytes, one for each half of a byte: a byte below 0x80
// is a separator when bit h of lowNibbles[l] is set, h and l its high and low four bits;
// highNibbles[h] is 1 << h for h < 8 and 0 above, where every byte is a word byte.
struct NibbleTables
{
    alignas(16) std::array<unsigned char, 16> lowNibbles{};
    alignas(16) std::array<unsigned char, 16> highNibbles{};
};

NibbleTables nibbleTables(const ByteTable &kind)
{
    NibbleTables tables;
    for (unsigned c = 1; c < 128; ++c) {
        if (!(kind[c] & WordByte))
            tables.lowNibbles[c & 0xF] |= static_cast<unsigned char>(1u << (c >> 4));
    }
    for (unsigned h = 0; h < 8; ++h)
        tables.highNibbles[h] = static_cast<unsigned char>(1u << h);
    return tables;
}

// A whole block with the byte shuffle of SSSE3: sixteen table lookups in one instruction.
__attribute__((target("ssse3"))) Block shuffledBlockOf(const unsigned char *p,
                                                       const NibbleTables &tables)
{
    const __m128i lowTable = _mm_load_si128(reinterpret_cast<const __m128i *>(&tables.lowNibbles));
    const __m128i highTable
        = _mm_load_si128(reinterpret_cast<const __m128i *>(&tables.highNibbles));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    std::uint64_t dividers = 0;
    std::uint64_t separators = 0;
    std::uint64_t nuls = 0;
    unsigned highs = 0;
    for (std::size_t i = 0; i < BlockBytes; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i low = _mm_and_si128(bytes, nibble);
        const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
        const __m128i hits
            = _mm_and_si128(_mm_shuffle_epi8(lowTable, low), _mm_shuffle_epi8(highTable, high));
        const auto mask
            = [](__m128i lanes) { return std::uint64_t(unsigned(_mm_movemask_epi8(lanes))); };
        separators |= (~mask(_mm_cmpeq_epi8(hits, zero)) & 0xFFFF) << i;
        nuls |= mask(_mm_cmpeq_epi8(bytes, zero)) << i;
        dividers |= mask(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space),
                                                   _mm_cmpeq_epi8(bytes, carriageReturn)),
                                      _mm_cmpeq_epi8(bytes, lineFeed)))
            << i;
        highs |= unsigned(_mm_movemask_epi8(bytes));
    }
    Block block;
    block.words = ~(separators | nuls);
    block.dividers = dividers;
    block.kinds = static_cast<unsigned char>((highs ? HighByte : 0) | (nuls ? NulByte : 0));
    return block;
}
#endif

// How the word loop classifies bytes: by the table, a whole block at a time with the byte
// shuffle where the processor has it.
struct ByteClasses
{
    explicit ByteClasses(const SeparatorSet &separators)
        : kind(ByteKinds(separators))
#ifdef QUENBY_SHUFFLE_BLOCKS
        , nibbles(nibbleTables(kind))
        , shuffle(__builtin_cpu_supports("ssse3"))
#endif
    {
    }

    Block fullBlockOf(const unsigned char *p) const
    {
#ifdef QUENBY_SHUFFLE_BLOCKS
        if (shuffle)
            return shuffledBlockOf(p, nibbles);
#endif
        return blockOf(p, BlockBytes, kind);
    }

    ByteTable kind;
#ifdef QUENBY_SHUFFLE_BLOCKS
    NibbleTables nibbles;
    bool shuffle = false;
#endif
};

// Counts the words up to the end or the first NUL and returns where it stopped; nonAscii tells
// whether a byte from 0x80 up came before. The space separated words that start on the way are
// added to spaceRuns; afterDivider tells whether the byte before p divides them (or p starts
// the text). Memory is readable up to readableEnd, which may lie
// past end. The bytes are classified 64 at a time into a bit mask, whose changes from separator
// to word byte and back give the words: far fewer branches than one test per byte. The words
// that end in a block are hashed first and their places in the tally's index fetched ahead,
// then counted: the cache misses of the lookups overlap instead of coming one after another.
const unsigned char *countWords(const unsigned char *p, const unsigned char *end,
                                const unsigned char *readableEnd, const ByteClasses &classes,
                                ByteWordTally &tally, bool &nonAscii, bool afterDivider,
                                qint64 &spaceRuns)
{
    struct Word
    {
        const unsigned char *start;
        std::size_t length;
        std::uint64_t hash;
    };
    // A word ends at a separator that follows a word byte: at most every second byte of a
    // block ends one.
    std::array<Word, BlockBytes / 2> words;
    std::size_t found = 0;
    const auto foundWord = [&](const unsigned char *start, std::size_t length) {
        const std::uint64_t hash
            = std::size_t(readableEnd - start) >= ((length + 7) & ~std::size_t(7))
            ? ByteWordTally::HashReadingAhead(start, length)
            : ByteWordTally::Hash(QByteArrayView(start, qsizetype(length)));
        tally.prefetch(hash);
        words[found++] = {start, length, hash};
    };
    const auto countFound = [&] {
        for (const Word &word : std::span(words.data(), found)) {
            const std::uint64_t head = std::size_t(readableEnd - word.start) >= 8
                ? ByteWordTally::HeadReadingAhead(word.start, word.length)
                : ByteWordTally::Head(QByteArrayView(word.start, qsizetype(word.length)));
            tally.count(reinterpret_cast<const char *>(word.start), word.length, word.hash, head);
        }
        found = 0;
    };

    // Counted here and added once at the end: spaceRuns may share a cache line with what
    // another thread counts, and writing it for every block would make the two cores take
    // that line from each other all the time.
    qint64 starting = 0;
    unsigned char kinds = 0;
    const unsigned char *wordStart = nullptr; // of the word that runs on, or nullptr
    while (p < end) {
        std::size_t length = std::size_t(end - p);
        Block block;
        if (length >= BlockBytes) {
            length = BlockBytes;
            block = classes.fullBlockOf(p);
        } else {
            block = blockOf(p, length, classes.kind);
        }
        if (block.kinds & NulByte) {
            // The text ends at the NUL: the block is taken again up to it.
            length = std::size_t(static_cast<const unsigned char *>(std::memchr(p, 0, length)) - p);
            block = blockOf(p, length, classes.kind);
            end = p + length;
        }
        kinds |= block.kinds;
        if (length > 0) {
            // A space separated word starts at a byte that is no divider after one that is.
            const std::uint64_t inBlock
                = length == BlockBytes ? ~std::uint64_t(0) : (std::uint64_t(1) << length) - 1;
            const std::uint64_t starts
                = ~block.dividers & ((block.dividers << 1) | (afterDivider ? 1 : 0)) & inBlock;
            starting += std::popcount(starts);
            afterDivider = (block.dividers >> (length - 1)) & 1;
        }
        // Bit i of changes is set where byte i is a word byte and byte i - 1 is not, or the
        // other way round: the starts and ends of the words, which alternate.
        std::uint64_t changes = block.words ^ ((block.words << 1) | (wordStart ? 1 : 0));
        while (changes) {
            if (!wordStart) {
                wordStart = p + std::countr_zero(changes);
                changes &= changes - 1;
                if (!changes)
                    break;
            }
            const unsigned char *const wordEnd = p + std::countr_zero(changes);
            changes &= changes - 1;
            foundWord(wordStart, std::size_t(wordEnd - wordStart));
            wordStart = nullptr;
        }
        countFound();
        p += length;
    }
    if (wordStart) {
        foundWord(wordStart, std::size_t(end - wordStart));
        countFound();
    }
    nonAscii = kinds & HighByte;
    spaceRuns += starting;
    return end;
}

// Adds what counting a part found to the count of the text before it, the part's words being in
// the count's tally already. The part's positions start at base in the count's: it ends at end,
// its NUL (if any) is at nul. After a NUL has ended the text, a part only tells whether the bytes
// are UTF-8.
void AddPartCount(WordBytesCount &count, const PartCount &part, qsizetype base, qsizetype end)
{
    count.validUtf8 = count.validUtf8 && part.validUtf8;
    if (count.endedAtNul)
        return;
    count.spaceSeparatedWords += part.spaceSeparatedWords;
    count.utf8LineBreaks = count.utf8LineBreaks || part.utf8LineBreaks;
    count.endedAtNul = part.nul >= 0;
    count.textBytes = base + (count.endedAtNul ? part.nul : end);
}

void countPart(QByteArrayView bytes, qsizetype from, qsizetype to, const ByteClasses &classes,
               ByteWordTally &tally, PartCount &result)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    bool nonAscii = false;
    const unsigned char *const stop = countWords(
        data + from, data + to, data + bytes.size(), classes, tally, nonAscii,
        from == 0 || DividesSpaceSeparatedWords(data[from - 1]), result.spaceSeparatedWords);
    const qsizetype counted = stop - data;
    if (counted < to)
        result.nul = counted;
    // ASCII needs no further look; what follows a NUL was not looked at.
    const qsizetype checkFrom = nonAscii ? from : counted;
    result.validUtf8 = bytes.sliced(checkFrom, to - checkFrom).isValidUtf8();
    result.utf8LineBreaks = nonAscii && result.validUtf8 && HasUtf8LineBreaks(data + from, stop);
}

} // namespace

struct WordByteClasses : ByteClasses
{
    using ByteClasses::ByteClasses;
};

WordPiecesCounter::WordPiecesCounter(const WordCounting &counting)
    : m_classes(std::make_unique<WordByteClasses>(*counting.separators))
{
    Q_ASSERT(counting.phraseWords == 1);
    m_result.tally = ByteWordTally(counting.matching);
}

WordPiecesCounter::~WordPiecesCounter() = default;

void WordPiecesCounter::add(QByteArrayView piece)
{
    if (m_result.endedAtNul) {
        m_result.validUtf8 = m_result.validUtf8 && piece.isValidUtf8();
        return;
    }
    PartCount part;
    countPart(piece, 0, piece.size(), *m_classes, m_result.tally, part);
    AddPartCount(m_result, part, m_result.textBytes, piece.size());
}

void AppendWordBytesCount(WordBytesCount &count, WordBytesCount &&later)
{
    if (!count.endedAtNul)
        count.tally.append(std::move(later.tally));
    const PartCount part{later.spaceSeparatedWords, later.endedAtNul ? later.textBytes : -1,
                         later.validUtf8, later.utf8LineBreaks};
    AddPartCount(count, part, count.textBytes, later.textBytes);
}

WordBytesCounter::WordBytesCounter(QByteArrayView bytes, const WordCounting &counting, int parts)
    : m_bytes(bytes)
    , m_classes(std::make_unique<WordByteClasses>(*counting.separators))
    , m_phraseWords(counting.phraseWords)
    , m_parts(std::max(parts, 1))
{
    m_result.tally = ByteWordTally(counting.matching);
}

WordBytesCounter::~WordBytesCounter() = default;

qsizetype WordBytesCounter::cutAfter(qsizetype at) const
{
    const ByteTable &kind = m_classes->kind;
    at = std::clamp(at, m_counted, m_bytes.size());
    while (at < m_bytes.size()
           && (kind[static_cast<unsigned char>(m_bytes[at])] & ~DividerByte) != SeparatorByte)
        ++at;
    return std::min(at + 1, m_bytes.size());
}

void WordBytesCounter::countTo(qsizetype until)
{
    if (ended())
        return;
    const qsizetype from = m_counted;
    const qsizetype to = until >= m_bytes.size() ? m_bytes.size() : cutAfter(until);

    // Part k ends right after the first separator at or past k/parts of the stretch.
    std::vector<qsizetype> cuts{from};
    for (int k = 1; k < m_parts; ++k)
        cuts.push_back(std::min(cutAfter(from + (to - from) * k / m_parts), to));
    cuts.push_back(to);

    // The first part goes straight into the tally; the others into tallies of their own, which
    // are appended in text order.
    const std::size_t partCount = cuts.size() - 1;
    std::vector<PartCount> counts(partCount);
    std::vector<ByteWordTally> laterTallies(partCount - 1,
                                            ByteWordTally(m_result.tally.matching()));
    // A part that fails (out of memory) fails the count, once every part has ended.
    RunInParts(partCount, [&](std::size_t k) {
        ByteWordTally &tally = k == 0 ? m_result.tally : laterTallies[k - 1];
        if (m_phraseWords > 1)
            CountPhrasePart(m_bytes, cuts[k], cuts[k + 1], m_classes->kind, m_phraseWords, tally,
                            counts[k]);
        else
            countPart(m_bytes, cuts[k], cuts[k + 1], *m_classes, tally, counts[k]);
    });

    // The text ends at the first NUL: the parts after it only tell whether the bytes are UTF-8.
    m_counted = to;
    for (std::size_t k = 0; k < partCount; ++k) {
        if (k > 0 && !m_result.endedAtNul)
            m_result.tally.append(std::move(laterTallies[k - 1]));
        AddPartCount(m_result, counts[k], 0, cuts[k + 1]);
    }
    m_ended = m_result.endedAtNul || to == m_bytes.size();
}

int WordBytesCountParts(qsizetype bytes)
{
    return int(ParallelParts(std::size_t(bytes), MinimumPartBytes));
}

WordBytesCount CountWordBytes(QByteArrayView bytes, const WordCounting &counting, int parts)
{
    WordBytesCounter counter(bytes, counting, parts);
    counter.countTo(bytes.size());
    WordBytesCount whole = counter.take();
    whole.utf8LineBreaks = whole.utf8LineBreaks && whole.validUtf8;
    return whole;
}
