#include "core/wordlist/word_bytes_count.h"

#include "core/common/parallel_parts.h"
#include "core/wordlist/phrase_count.h"
#include "core/wordlist/texts_tally.h"
#include "core/wordlist/word_byte_kinds.h"
#include "core/wordlist/word_scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype MinimumPartBytes = 4 << 20;
// Unicode words take about ten times as long to find.
constexpr qsizetype MinimumUnicodePartBytes = 256 << 10;

// Counts the words that the scan finds (ScanPartWords): the words that end in a block are hashed
// first and their places in the tally's index fetched ahead, then counted when the block is
// done, so that the cache misses of the lookups overlap instead of coming one after another.
// The tally is a ByteWordTally or a TextsTally.
template<class Tally> class WordSink
{
public:
    WordSink(Tally &tally, const unsigned char *readableEnd)
        : m_tally(tally)
        , m_readableEnd(readableEnd)
    {
    }

    void word(const unsigned char *start, std::size_t length)
    {
        const std::uint64_t hash
            = std::size_t(m_readableEnd - start) >= ((length + 7) & ~std::size_t(7))
            ? ByteWordTally::HashReadingAhead(start, length)
            : ByteWordTally::Hash(QByteArrayView(start, qsizetype(length)));
        m_tally.prefetch(hash);
        m_words[m_found++] = {start, length, hash};
    }

    void blockDone()
    {
        for (const Word &word : std::span(m_words.data(), m_found)) {
            const std::uint64_t head = std::size_t(m_readableEnd - word.start) >= 8
                ? ByteWordTally::HeadReadingAhead(word.start, word.length)
                : ByteWordTally::Head(QByteArrayView(word.start, qsizetype(word.length)));
            m_tally.count(reinterpret_cast<const char *>(word.start), word.length, word.hash, head);
        }
        m_found = 0;
    }

private:
    struct Word
    {
        const unsigned char *start;
        std::size_t length;
        std::uint64_t hash;
    };

    Tally &m_tally;
    const unsigned char *m_readableEnd;
    // A word ends at a separator that follows a word byte: at most every second byte of a
    // block ends one.
    std::array<Word, ScanBlockBytes / 2> m_words;
    std::size_t m_found = 0;
};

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
    count.unicodeWords += part.unicodeWords;
    count.utf8LineBreaks = count.utf8LineBreaks || part.utf8LineBreaks;
    count.endedAtNul = part.nul >= 0;
    count.textBytes = base + (count.endedAtNul ? part.nul : end);
}

template<class Tally>
void countPart(QByteArrayView bytes, qsizetype from, qsizetype to, const WordScan &scan,
               Tally &tally, PartCount &result)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    WordSink<Tally> sink(tally, data + bytes.size());
    const PartScan part = ScanPartWords(bytes, from, to, scan, sink);
    result.spaceSeparatedWords += part.spaceSeparatedWords;
    result.unicodeWords += part.unicodeWords;
    if (part.stop < to)
        result.nul = part.stop;
    // ASCII needs no further look; what follows a NUL was not looked at.
    const qsizetype checkFrom = part.nonAscii ? from : part.stop;
    result.validUtf8 = bytes.sliced(checkFrom, to - checkFrom).isValidUtf8();
    result.utf8LineBreaks
        = part.nonAscii && result.validUtf8 && HasUtf8LineBreaks(data + from, data + part.stop);
}

} // namespace

WordPiecesCounter::WordPiecesCounter(const WordCounting &counting)
    : m_scan(std::make_unique<WordScan>(counting))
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
    countPart(piece, 0, piece.size(), *m_scan, m_result.tally, part);
    AddPartCount(m_result, part, m_result.textBytes, piece.size());
}

void AppendWordBytesCount(WordBytesCount &count, WordBytesCount &&later)
{
    if (!count.endedAtNul)
        count.tally.append(std::move(later.tally));
    const PartCount part{later.spaceSeparatedWords, later.unicodeWords,
                         later.endedAtNul ? later.textBytes : -1, later.validUtf8,
                         later.utf8LineBreaks};
    AddPartCount(count, part, count.textBytes, later.textBytes);
}

WordBytesCounter::WordBytesCounter(QByteArrayView bytes, const WordCounting &counting, int parts)
    : m_bytes(bytes)
    , m_scan(std::make_unique<WordScan>(counting))
    , m_phraseWords(counting.phraseWords)
    , m_parts(std::max(parts, 1))
{
    m_result.tally = ByteWordTally(counting.matching);
}

WordBytesCounter::~WordBytesCounter() = default;

qsizetype WordBytesCounter::cutAfter(qsizetype at) const
{
    return m_scan->cutAfter(m_bytes, std::clamp(at, m_counted, m_bytes.size()));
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
            CountPhrasePart(m_bytes, cuts[k], cuts[k + 1], *m_scan, m_phraseWords, tally,
                            counts[k]);
        else
            countPart(m_bytes, cuts[k], cuts[k + 1], *m_scan, tally, counts[k]);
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

qint64 CountTextInto(QByteArrayView text, const WordScan &scan, int phraseWords, TextsTally &tally)
{
    const qint64 before = tally.tally().occurrences();
    tally.startText();
    PartCount part;
    if (phraseWords > 1)
        CountPhrasePart(text, 0, text.size(), scan, phraseWords, tally, part);
    else
        countPart(text, 0, text.size(), scan, tally, part);
    return tally.tally().occurrences() - before;
}

int WordBytesCountParts(qsizetype bytes, const WordCounting &counting)
{
    return int(ParallelParts(std::size_t(bytes),
                             counting.unicodeWords ? MinimumUnicodePartBytes : MinimumPartBytes));
}

WordBytesCount CountWordBytes(QByteArrayView bytes, const WordCounting &counting, int parts)
{
    WordBytesCounter counter(bytes, counting, parts);
    counter.countTo(bytes.size());
    WordBytesCount whole = counter.take();
    whole.utf8LineBreaks = whole.utf8LineBreaks && whole.validUtf8;
    return whole;
}
