#include "core/wordlist/word_scan.h"

namespace {

bool ContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The text up to its first NUL.
QByteArrayView UpToNul(QByteArrayView text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.first(nul);
}

// The k-th classic word from `at` backwards (Before) or forwards: the classic words are the
// longest runs of word bytes, which a walk either way finds as the forward scan does.
template<bool Before>
std::string_view ClassicNeighbour(QByteArrayView text, const WordScan &scan, qsizetype at, int k)
{
    const ByteTable &kind = scan.classes().kind;
    constexpr qsizetype Step = Before ? -1 : 1;
    const auto inText = [&] { return Before ? at > 0 : at < text.size(); };
    // Whether the byte the next step crosses is a word byte.
    const auto wordNext = [&] {
        return (kind[static_cast<unsigned char>(text[Before ? at - 1 : at])] & WordByte) != 0;
    };
    qsizetype edge = at; // where the word found last begins on the side of `at`
    for (int found = 0; found < k; ++found) {
        while (inText() && !wordNext())
            at += Step;
        if (!inText())
            return {};
        edge = at;
        while (inText() && wordNext())
            at += Step;
    }
    const qsizetype start = std::min(at, edge);
    return {text.data() + start, std::size_t(std::max(at, edge) - start)};
}

} // namespace

NeighbourWords::NeighbourWords(QByteArrayView text, const WordScan &scan)
    : m_text(UpToNul(text))
    , m_scan(scan)
{
    if (scan.unicode())
        m_finder = std::make_unique<UnicodeWordFinder>(scan.numbersLeftOut());
}

NeighbourWords::~NeighbourWords() = default;

std::string_view NeighbourWords::wordBefore(qsizetype at, int k)
{
    at = std::clamp<qsizetype>(at, 0, m_text.size());
    return m_finder ? unicodeWord(at, k, true) : ClassicNeighbour<true>(m_text, m_scan, at, k);
}

std::string_view NeighbourWords::wordAfter(qsizetype at, int k)
{
    at = std::clamp<qsizetype>(at, 0, m_text.size());
    return m_finder ? unicodeWord(at, k, false) : ClassicNeighbour<false>(m_text, m_scan, at, k);
}

// The stretch starts at 64 bytes and grows fourfold; past a few dozen kilobytes without a place
// to cut, it is cut between two characters.
std::string_view NeighbourWords::unicodeWord(qsizetype from, int k, bool before)
{
    const auto *data = reinterpret_cast<const unsigned char *>(m_text.data());
    const unsigned char *const textEnd = data + m_text.size();
    const unsigned char *const at = data + from;
    constexpr qsizetype LongestStretch = 64 * 1024;
    for (qsizetype margin = 64;; margin *= 4) {
        const bool longest = margin >= LongestStretch;
        const unsigned char *lo = at;
        const unsigned char *hi = at;
        bool whole = false; // the stretch reaches the text's start or end
        if (before) {
            whole = from <= margin;
            lo = whole ? data : UnicodeWordCut(at - margin, at);
            if (lo == at && !whole) {
                if (!longest)
                    continue;
                for (lo = at - margin; ContinuationByte(*lo); ++lo) { }
            }
        } else {
            whole = textEnd - at <= margin;
            const unsigned char *const bound = std::min(textEnd, at + 2 * margin);
            hi = whole ? textEnd : UnicodeWordCut(at + margin, bound);
            whole = hi == textEnd;
            while (hi == bound && !whole && ContinuationByte(*hi))
                --hi; // no place to cut: between two characters
        }
        m_finder->start(lo, hi);
        m_words.clear();
        for (std::span<const FoundWord> found = m_finder->next(); !found.empty();
             found = m_finder->next())
            m_words.insert(m_words.end(), found.begin(), found.end());
        if (before) {
            while (!m_words.empty() && m_words.back().start + m_words.back().length > at)
                m_words.pop_back();
        }
        if (qsizetype(m_words.size()) >= k) {
            const FoundWord &word
                = before ? m_words[m_words.size() - std::size_t(k)] : m_words[std::size_t(k - 1)];
            return {reinterpret_cast<const char *>(word.start), word.length};
        }
        if (whole || longest)
            return {};
    }
}
