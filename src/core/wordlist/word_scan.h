#pragma once

// The scan of a text's bytes for its words, shared by the counters of words and of phrases:
// ScanPartWords is the one place that finds them, between the separators (ScanWords) or by
// Unicode's word boundaries (UnicodeWordFinder), as the counting says.

#include "core/wordlist/space_separated_runs.h"
#include "core/wordlist/unicode_words.h"
#include "core/wordlist/word_byte_kinds.h"
#include "core/wordlist/word_bytes_count.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

inline constexpr std::size_t ScanBlockBytes = 64;

// The bytes of a block of at most 64: bit i of words tells whether byte i is a word byte, bit i
// of dividers whether it divides space separated words, and kinds holds the kind bits of all the
// bytes.
struct Block
{
    std::uint64_t words = 0;
    std::uint64_t dividers = 0;
    unsigned char kinds = 0;
};

inline Block BlockOf(const unsigned char *p, std::size_t length, const ByteTable &kind)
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

inline NibbleTables NibbleTablesOf(const ByteTable &kind)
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
__attribute__((target("ssse3"))) inline Block ShuffledBlockOf(const unsigned char *p,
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
    for (std::size_t i = 0; i < ScanBlockBytes; i += 16) {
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
        , nibbles(NibbleTablesOf(kind))
        , shuffle(__builtin_cpu_supports("ssse3"))
#endif
    {
    }

    Block fullBlockOf(const unsigned char *p) const
    {
#ifdef QUENBY_SHUFFLE_BLOCKS
        if (shuffle)
            return ShuffledBlockOf(p, nibbles);
#endif
        return BlockOf(p, ScanBlockBytes, kind);
    }

    ByteTable kind;
#ifdef QUENBY_SHUFFLE_BLOCKS
    NibbleTables nibbles;
    bool shuffle = false;
#endif
};

// Finds the words up to the end or the first NUL and returns where it stopped; nonAscii tells
// whether a byte from 0x80 up came before. Each word goes to sink.word(start, length) in text
// order, and sink.blockDone() follows the words that end in a block of ScanBlockBytes. The space
// separated words that start on the way are added to spaceRuns; afterDivider tells whether the
// byte before p divides them (or p starts the text). The bytes are classified 64 at a time into a
// bit mask, whose changes from separator to word byte and back give the words: far fewer
// branches than one test per byte.
template<class Sink>
const unsigned char *ScanWords(const unsigned char *p, const unsigned char *end,
                               const ByteClasses &classes, Sink &sink, bool &nonAscii,
                               bool afterDivider, qint64 &spaceRuns)
{
    // Counted here and added once at the end: spaceRuns may share a cache line with what
    // another thread counts, and writing it for every block would make the two cores take
    // that line from each other all the time.
    qint64 starting = 0;
    unsigned char kinds = 0;
    const unsigned char *wordStart = nullptr; // of the word that runs on, or nullptr
    while (p < end) {
        std::size_t length = std::size_t(end - p);
        Block block;
        if (length >= ScanBlockBytes) {
            length = ScanBlockBytes;
            block = classes.fullBlockOf(p);
        } else {
            block = BlockOf(p, length, classes.kind);
        }
        if (block.kinds & NulByte) {
            // The text ends at the NUL: the block is taken again up to it.
            length = std::size_t(static_cast<const unsigned char *>(std::memchr(p, 0, length)) - p);
            block = BlockOf(p, length, classes.kind);
            end = p + length;
        }
        kinds |= block.kinds;
        if (length > 0) {
            // A space separated word starts at a byte that is no divider after one that is.
            const std::uint64_t inBlock
                = length == ScanBlockBytes ? ~std::uint64_t(0) : (std::uint64_t(1) << length) - 1;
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
            sink.word(wordStart, std::size_t(wordEnd - wordStart));
            wordStart = nullptr;
        }
        sink.blockDone();
        p += length;
    }
    if (wordStart) {
        sink.word(wordStart, std::size_t(end - wordStart));
        sink.blockDone();
    }
    nonAscii = kinds & HighByte;
    spaceRuns += starting;
    return end;
}

// How a count finds the words of a text's bytes, as its counting says.
class WordScan
{
public:
    explicit WordScan(const WordCounting &counting)
        : m_classes(*counting.separators)
        , m_unicode(counting.unicodeWords)
        , m_numbersLeftOut(counting.numbersLeftOut)
    {
    }

    // Words by Unicode's word boundaries rather than between the separators.
    bool unicode() const { return m_unicode; }
    bool numbersLeftOut() const { return m_numbersLeftOut; }
    // The separators' classes of the bytes; of the classic scan only.
    const ByteClasses &classes() const { return m_classes; }

    // The first place past `at` where the bytes may be cut into two parts whose words, each
    // found on its own, are the words of the whole: right after the first separator at or past
    // `at`, or for Unicode words the first place UnicodeWordCut gives. The end of the bytes when
    // there is none.
    qsizetype cutAfter(QByteArrayView bytes, qsizetype at) const
    {
        at = std::clamp<qsizetype>(at, 0, bytes.size());
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
        if (m_unicode)
            return UnicodeWordCut(data + at, data + bytes.size()) - data;
        while (at < bytes.size() && (m_classes.kind[data[at]] & ~DividerByte) != SeparatorByte)
            ++at;
        return std::min(at + 1, bytes.size());
    }

private:
    ByteClasses m_classes;
    bool m_unicode;
    bool m_numbersLeftOut;
};

// The words next to a place in a text, found as a scan finds them: the k-th word before the
// place or after it. The text ends at its first NUL, for the classic words as for the Unicode
// words, as it does for every scan. One serves one thread: it keeps a Unicode word finder and its
// words between two calls.
class NeighbourWords
{
public:
    // The text must outlive this.
    NeighbourWords(QByteArrayView text, const WordScan &scan);
    ~NeighbourWords();
    NeighbourWords(const NeighbourWords &) = delete;
    NeighbourWords &operator=(const NeighbourWords &) = delete;

    // The k-th word (from 1) that ends at `at` or before it, and the k-th that starts at `at` or
    // after it; `at` is the start or end of a word, or a place between words. An empty view when
    // there is none.
    std::string_view wordBefore(qsizetype at, int k);
    std::string_view wordAfter(qsizetype at, int k);

private:
    // Of the Unicode words: the k-th word of a stretch on that side of `at`, cut where Unicode
    // words may be cut, that grows until it holds k words or the text ends.
    std::string_view unicodeWord(qsizetype at, int k, bool before);

    QByteArrayView m_text;
    const WordScan &m_scan;
    std::unique_ptr<UnicodeWordFinder> m_finder;
    std::vector<FoundWord> m_words;
};

// What scanning a part of the bytes finds besides its words.
struct PartScan
{
    qsizetype stop = 0;    // where the scan stopped: the part's end, or the text's end at a NUL
    bool nonAscii = false; // a byte from 0x80 up came before stop
    qint64 spaceSeparatedWords = 0; // that start in the part before stop
    qint64 unicodeWords = 0; // the Unicode words found; the classic scan does not count its words
};

namespace WordScanDetail {

// Hands the words of a finder to the sink, blockDone() after every ScanBlockBytes / 2 of them:
// as many as the sinks take between two.
template<class Sink, class KeepOn> void HandOn(UnicodeWordFinder &finder, Sink &sink, KeepOn keepOn)
{
    constexpr std::size_t Batch = ScanBlockBytes / 2;
    for (std::span<const FoundWord> words = finder.next(); !words.empty(); words = finder.next()) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (!keepOn())
                return;
            sink.word(words[i].start, words[i].length);
            if ((i + 1) % Batch == 0 || i + 1 == words.size())
                sink.blockDone();
        }
    }
}

} // namespace WordScanDetail

// The words of the part [from, to) of the bytes, as the scan finds them, each handed to
// sink.word(start, length) in text order, with sink.blockDone() after at most ScanBlockBytes / 2
// of them and after the last. The text ends at its first NUL. The part starts where the text
// does or at a place cutAfter() gives, and ends at such a place or where the bytes end.
template<class Sink>
PartScan ScanPartWords(QByteArrayView bytes, qsizetype from, qsizetype to, const WordScan &scan,
                       Sink &sink)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const bool afterDivider = from == 0 || DividesSpaceSeparatedWords(data[from - 1]);
    PartScan part;
    if (!scan.unicode()) {
        part.stop = ScanWords(data + from, data + to, scan.classes(), sink, part.nonAscii,
                              afterDivider, part.spaceSeparatedWords)
            - data;
        return part;
    }
    const void *nul = to > from ? std::memchr(data + from, 0, std::size_t(to - from)) : nullptr;
    const unsigned char *const stop = nul ? static_cast<const unsigned char *>(nul) : data + to;
    // The words are counted on their way to the sink.
    struct CountingSink
    {
        Sink &sink;
        qint64 words = 0;
        void word(const unsigned char *start, std::size_t length)
        {
            ++words;
            sink.word(start, length);
        }
        void blockDone() { sink.blockDone(); }
    };
    CountingSink counting{sink};
    UnicodeWordFinder finder(scan.numbersLeftOut());
    finder.start(data + from, stop);
    WordScanDetail::HandOn(finder, counting, [] { return true; });
    part.unicodeWords = counting.words;
    part.stop = stop - data;
    part.nonAscii = finder.nonAscii();
    part.spaceSeparatedWords = SpaceSeparatedRuns(data + from, stop, afterDivider);
    return part;
}

// Hands the words from `from` on (the end of a part that ScanPartWords scanned) to the sink, as
// the scan finds them, while keepOn() holds before each word, up to the end of the bytes or their
// first NUL. For a count that reads on past the end of its part.
template<class Sink, class KeepOn>
void ScanWordsOn(QByteArrayView bytes, qsizetype from, const WordScan &scan, Sink &sink,
                 KeepOn keepOn)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *p = data + from;
    const unsigned char *const end = data + bytes.size();
    if (!scan.unicode()) {
        const ByteTable &kind = scan.classes().kind;
        while (p < end && keepOn() && !(kind[*p] & NulByte)) {
            if (!(kind[*p] & WordByte)) {
                ++p;
                continue;
            }
            const unsigned char *word = p;
            while (p < end && (kind[*p] & WordByte))
                ++p;
            sink.word(word, std::size_t(p - word));
        }
        return;
    }
    // A few kilobytes at a time: a count reads on only as far as a few words go.
    constexpr std::ptrdiff_t StepBytes = 4096;
    UnicodeWordFinder finder(scan.numbersLeftOut());
    while (p < end && keepOn()) {
        const unsigned char *to = UnicodeWordCut(p + std::min(StepBytes, end - p), end);
        const void *nul = std::memchr(p, 0, std::size_t(to - p));
        if (nul)
            to = static_cast<const unsigned char *>(nul);
        finder.start(p, to);
        WordScanDetail::HandOn(finder, sink, keepOn);
        if (nul)
            return;
        p = to;
    }
}
