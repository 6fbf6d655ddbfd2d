#include "core/concordance/occurrence_search.h"

#include "core/common/parallel_parts.h"
#include "core/concordance/counted_words.h"
#include "core/text/run_text.h"
#include "core/wordlist/case_folding.h"
#include "core/wordlist/phrase_count.h"
#include "core/wordlist/word_choices.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The text is searched a stretch of this many bytes at a time, between two looks at the progress.
constexpr qsizetype StretchBytes = 4 << 20;

// The rows that listing a tally merges in every alphabet, by the tally's entries.
struct MergedRows
{
    std::vector<std::vector<std::size_t>> members; // the entries of each row
    std::vector<std::size_t> rowOfEntry;           // NoRow for an entry that is not listed
    std::vector<QString> words;                    // the spelling of each listed entry

    static constexpr std::size_t NoRow = std::size_t(-1);
};

// The rows of the tally's entries merged in every alphabet, the entries the filter leaves out
// left out first (no filter: every entry); phrases pass without the filter.
MergedRows MergeRows(const ByteWordTally &tally, const std::vector<ByteWordTally::Entry> &entries,
                     const WordListOptions *filter)
{
    MergedRows rows;
    rows.rowOfEntry.assign(entries.size(), MergedRows::NoRow);
    rows.words.resize(entries.size());
    std::vector<ListedWord> listed;
    std::vector<std::size_t> entryOf;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QString word = RunTextWord(tally.spelling(entries[i]));
        rows.words[i] = word;
        if (!filter || filter->phraseWords > 1 || PassesWordFilter(word, *filter)) {
            listed.push_back({std::move(word), entries[i].frequency, entries[i].latest});
            entryOf.push_back(i);
        }
    }
    std::vector<std::size_t> rowOf;
    MergeInEveryAlphabet(listed, &rowOf);
    rows.members.resize(listed.size());
    for (std::size_t k = 0; k < rowOf.size(); ++k) {
        rows.members[rowOf[k]].push_back(entryOf[k]);
        rows.rowOfEntry[entryOf[k]] = rowOf[k];
    }
    return rows;
}

// The row of the merged rows that holds the word: the row of the entry the tally matches it
// with, or else the row of an entry equal to it under case folding. NoRow when there is none.
std::size_t RowOf(const MergedRows &rows, std::optional<std::size_t> entry, const QString &folded)
{
    if (entry && rows.rowOfEntry[*entry] != MergedRows::NoRow)
        return rows.rowOfEntry[*entry];
    for (std::size_t i = 0; i < rows.words.size(); ++i) {
        if (rows.rowOfEntry[i] != MergedRows::NoRow && FoldCase(rows.words[i]) == folded)
            return rows.rowOfEntry[i];
    }
    return MergedRows::NoRow;
}

// Which targets a word or phrase is one of, matched as the run's tally matches words: with A to Z
// folded to one case, or exactly. The spellings are few (one for each target, or the few that
// merge into a row): each is compared in turn, and most words are told apart by their length.
class SpellingMatcher
{
public:
    SpellingMatcher(const std::vector<QByteArrayList> &spellings, ByteWordTally::Matching matching)
        : m_foldLetters(matching == ByteWordTally::Matching::FoldAsciiLetters)
    {
        for (std::size_t target = 0; target < spellings.size(); ++target) {
            for (const QByteArray &spelling : spellings[target]) {
                std::string key = spelling.toStdString();
                if (m_foldLetters)
                    std::transform(key.begin(), key.end(), key.begin(), FoldLetter);
                if (key.size() >= m_lengths.size())
                    m_lengths.resize(key.size() + 1, false);
                m_lengths[key.size()] = true;
                const auto known = std::find_if(m_keys.begin(), m_keys.end(),
                                                [&](const Key &k) { return k.spelling == key; });
                if (known == m_keys.end())
                    m_keys.push_back({std::move(key), {int(target)}});
                else if (std::find(known->targets.begin(), known->targets.end(), int(target))
                         == known->targets.end())
                    known->targets.push_back(int(target));
            }
        }
    }

    // Whether a spelling of this many bytes may match a target.
    bool mayMatch(std::size_t length) const
    {
        return length < m_lengths.size() && m_lengths[length];
    }

    // The targets the spelling is one of, or nullptr.
    const std::vector<int> *targetsOf(const unsigned char *spelling, std::size_t length) const
    {
        for (const Key &key : m_keys) {
            if (key.spelling.size() == length && equal(key.spelling, spelling))
                return &key.targets;
        }
        return nullptr;
    }

private:
    struct Key
    {
        std::string spelling; // A to Z folded when they are
        std::vector<int> targets;
    };

    static char FoldLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

    bool equal(const std::string &key, const unsigned char *spelling) const
    {
        if (!m_foldLetters)
            return std::memcmp(key.data(), spelling, key.size()) == 0;
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (key[i] != FoldLetter(char(spelling[i])))
                return false;
        }
        return true;
    }

    bool m_foldLetters;
    std::vector<bool> m_lengths;
    std::vector<Key> m_keys;
};

// The line feeds in [p, end), eight bytes at a time.
quint32 CountLineFeeds(const unsigned char *p, const unsigned char *end)
{
    constexpr std::uint64_t LineFeeds = 0x0A0A0A0A0A0A0A0Aull;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t High = 0x8080808080808080ull;
    std::size_t count = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        const std::uint64_t x = bytes ^ LineFeeds; // a zero byte where a line feed is
        // The high bit of each byte is set where the byte of x is not zero, no carry crossing.
        const std::uint64_t nonZero = (((x & Low7) + Low7) | x) & High;
        count += 8 - std::size_t(std::popcount(nonZero));
    }
    for (; p < end; ++p)
        count += *p == '\n';
    return quint32(count);
}

// Takes the words of the scan, puts them together into phrases where phrases are looked for,
// and keeps the occurrences of the targets with the line each starts on.
class OccurrenceSink
{
public:
    OccurrenceSink(const SpellingMatcher &matcher, const WordCounting &counting,
                   const unsigned char *text, qsizetype offset,
                   std::vector<std::vector<Occurrence>> &found)
        : m_matcher(matcher)
        , m_window(std::max(counting.phraseWords, 2), counting.unicodeWords)
        , m_phraseWords(counting.phraseWords)
        , m_text(text)
        , m_offset(offset)
        , m_linesCountedTo(text)
        , m_found(found)
    {
    }

    void word(const unsigned char *start, std::size_t length)
    {
        if (m_phraseWords == 1) {
            if (m_matcher.mayMatch(length))
                match(start, length, start, length);
            return;
        }
        if (!m_window.add(start, length))
            return;
        std::size_t keyLength = std::size_t(m_phraseWords - 1);
        for (int i = 0; i < m_phraseWords; ++i)
            keyLength += m_window.word(i).length;
        if (!m_matcher.mayMatch(keyLength))
            return;
        const unsigned char *first = m_window.first().start;
        const PhraseWindow::Word &last = m_window.word(m_phraseWords - 1);
        const std::size_t span = std::size_t(last.start + last.length - first);
        if (m_window.joinedBySpaces()) {
            match(first, keyLength, first, span);
            return;
        }
        m_joined.clear();
        m_window.appendPhrase(m_joined);
        match(reinterpret_cast<const unsigned char *>(m_joined.data()), m_joined.size(), first,
              span);
    }

    void blockDone() { }

private:
    void match(const unsigned char *key, std::size_t keyLength, const unsigned char *start,
               std::size_t span)
    {
        const std::vector<int> *targets = m_matcher.targetsOf(key, keyLength);
        if (!targets)
            return;
        m_line += CountLineFeeds(m_linesCountedTo, start);
        m_linesCountedTo = start;
        const Occurrence occurrence{m_offset + (start - m_text), quint32(span), m_line};
        for (const int target : *targets)
            m_found[std::size_t(target)].push_back(occurrence);
    }

    const SpellingMatcher &m_matcher;
    PhraseWindow m_window;
    int m_phraseWords;
    const unsigned char *m_text;
    qsizetype m_offset; // where the text starts among the texts searched
    const unsigned char *m_linesCountedTo;
    quint32 m_line = 1;
    std::string m_joined;
    std::vector<std::vector<Occurrence>> &m_found;
};

} // namespace

SearchedWords SearchedWordsOf(QStringView text, const WordCounting &counting)
{
    // The typed text's words, as the count finds the words of a text.
    struct Sink
    {
        SearchedWords &searched;
        void word(const unsigned char *start, std::size_t length)
        {
            if (searched.count++ > 0)
                searched.phrase += u' ';
            searched.phrase += RunTextWord(
                QByteArrayView(reinterpret_cast<const char *>(start), qsizetype(length)));
        }
        void blockDone() { }
    };
    SearchedWords searched;
    Sink sink{searched};
    ScanCountedWords(RunTextBytes(text), WordScan(counting), sink);
    return searched;
}

std::optional<QString> SearchedWordsProblem(const SearchedWords &words)
{
    if (words.count == 0)
        return u"Type a word or a phrase to look for"_s;
    if (words.count > MaximumPhraseWords)
        return u"A phrase holds at most %1 words"_s.arg(MaximumPhraseWords);
    return std::nullopt;
}

OccurrenceSearch::OccurrenceSearch(const WordListRun &run, QStringList targets, int phraseWords)
    : m_counting(run.counting())
    , m_filter(run.filter())
    , m_targets(std::move(targets))
{
    m_counting.phraseWords = std::clamp(phraseWords, 1, MaximumPhraseWords);
    if (m_filter)
        m_filter->phraseWords = m_counting.phraseWords;
}

qint64 OccurrenceSearch::steps(qsizetype textBytes) const
{
    // Merged in every alphabet, the text is counted first to learn the rows.
    const bool counts = m_filter && m_filter->letterCase == LetterCase::MergeEveryAlphabet;
    return counts ? 2 * qint64(textBytes) : qint64(textBytes);
}

std::optional<std::vector<QByteArrayList>>
OccurrenceSearch::targetSpellings(const std::vector<QByteArrayView> &texts,
                                  const std::function<bool(qint64)> &step) const
{
    std::vector<QByteArrayList> spellings;
    for (const QString &target : m_targets)
        spellings.push_back({RunTextBytes(target)});
    if (!m_filter || m_filter->letterCase != LetterCase::MergeEveryAlphabet)
        return spellings;

    // The texts' tallies one after another: the tally of the texts as one list.
    ByteWordTally tally(m_counting.matching);
    qint64 done = 0;
    for (const QByteArrayView text : texts) {
        WordBytesCounter counter(text, m_counting, int(CoreCount()));
        while (!counter.ended()) {
            counter.countTo(counter.counted()
                            + WordListRun::BlockBytesPerCore * qsizetype(CoreCount()));
            if (step(done + counter.counted()))
                return std::nullopt;
        }
        done += text.size();
        tally.append(counter.take().tally);
    }
    const std::vector<ByteWordTally::Entry> entries = tally.entries();
    const MergedRows listed = MergeRows(tally, entries, &*m_filter);
    std::optional<MergedRows> unfiltered; // made when a target is not listed
    for (std::size_t t = 0; t < spellings.size(); ++t) {
        std::optional<std::size_t> entry;
        if (const std::optional<ByteWordTally::Entry> found = tally.find(spellings[t].front())) {
            const auto at = std::find_if(entries.begin(), entries.end(),
                                         [&](const auto &e) { return e.start == found->start; });
            entry = std::size_t(at - entries.begin());
        }
        const QString folded = FoldCase(m_targets[t]);
        const MergedRows *rows = &listed;
        std::size_t row = RowOf(listed, entry, folded);
        if (row == MergedRows::NoRow) {
            if (!unfiltered)
                unfiltered = MergeRows(tally, entries, nullptr);
            rows = &*unfiltered;
            row = RowOf(*unfiltered, entry, folded);
        }
        if (row == MergedRows::NoRow)
            continue;
        spellings[t].clear();
        for (const std::size_t member : rows->members[row])
            spellings[t].append(tally.spelling(entries[member]).toByteArray());
    }
    return spellings;
}

std::optional<std::vector<std::vector<Occurrence>>>
OccurrenceSearch::find(QByteArrayView text, const std::function<bool(qint64 done)> &step) const
{
    return find(std::vector<QByteArrayView>{text}, step);
}

std::optional<std::vector<std::vector<Occurrence>>>
OccurrenceSearch::find(const std::vector<QByteArrayView> &texts,
                       const std::function<bool(qint64 done)> &step) const
{
    const std::optional<std::vector<QByteArrayList>> spellings = targetSpellings(texts, step);
    if (!spellings)
        return std::nullopt;
    const std::vector<qsizetype> offsets = CorpusOffsets(texts);
    const qint64 counted = steps(offsets.back()) - offsets.back();

    SpellingMatcher matcher(*spellings, m_counting.matching);
    std::vector<std::vector<Occurrence>> found(m_targets.size());
    const WordScan scan(m_counting);
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const QByteArrayView text = texts[t];
        // A sink of its own: phrases and line numbers start again with each text.
        OccurrenceSink sink(matcher, m_counting,
                            reinterpret_cast<const unsigned char *>(text.data()), offsets[t],
                            found);
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype end = StretchEnd(text, at + StretchBytes, scan);
            const bool whole = ScanCountedWords(text.sliced(at, end - at), scan, sink);
            at = end;
            if (step(counted + offsets[t] + at))
                return std::nullopt;
            if (!whole)
                break; // the text ends at a NUL
        }
    }
    return found;
}

std::vector<qsizetype> CorpusOffsets(const std::vector<QByteArrayView> &texts)
{
    std::vector<qsizetype> offsets{0};
    for (const QByteArrayView text : texts)
        offsets.push_back(offsets.back() + text.size());
    return offsets;
}
