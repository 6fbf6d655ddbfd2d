// A run's count of phrases, in blocks of a few bytes counted in parallel parts, against a slow
// reference written straight from the rules of a phrase on the text itself: the same phrases in
// the same first-seen order, the same counts and the latest spellings.
#include "fuzz_support.h"

#include "core/text/run_text.h"
#include "core/wordlist/word_list_run.h"

#include <vector>

namespace {

// Only ASCII characters listed in WordSeparators split words, plus the digits 0 to 9 when
// digitsToo is set; every other character, the no-break space included, stays inside a word.
bool Separates(QChar c, bool digitsToo)
{
    return (c.unicode() < 128 && WordSeparators.contains(c.unicode()))
        || (digitsToo && c >= u'0' && c <= u'9');
}

// Only A to Z are lowered, so "É" and "é" stay different; two phrases merge when these folded
// copies are equal.
QString FoldAToZ(const QString &word)
{
    QString folded = word;
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return folded;
}

// One phrase as last spelled, with how often it was seen.
struct Entry
{
    QString phrase;
    qint64 frequency;
};

// The words of the text, each with whether a break stands between it and the word before.
struct Word
{
    QString text;
    bool brokenBefore;
};

// A word is marked broken when, since the word before, a sentence mark . ! ? ; : stood between
// them, the word before ended in '!', or a blank line came.
std::vector<Word> ReferenceWords(const QString &text, bool digitsToo)
{
    std::vector<Word> words;
    bool broken = false;
    // Set by a line end and kept through spaces and tabs only, so a second line end means a blank
    // line: "a\n \nb" marks b as broken.
    bool lineEndBlank = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (!Separates(c, digitsToo)) {
            qsizetype j = i;
            while (j < text.size() && !Separates(text[j], digitsToo))
                ++j;
            words.push_back({text.sliced(i, j - i), broken});
            // Each word starts a fresh break state, cleared unless the word just taken ends in
            // '!'.
            broken = text[j - 1] == u'!';
            lineEndBlank = false;
            i = j;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            if (lineEndBlank)
                broken = true;
            lineEndBlank = true;
            // CR LF is taken as one line end, so "a\r\nb" does not break b.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c != u' ' && c != u'\t') {
            lineEndBlank = false;
            if (QStringView(u".!?;:").contains(c))
                broken = true;
        }
        ++i;
    }
    return words;
}

// Every run of size words is tried in turn, and runs crossing a break are skipped. With size 2,
// "The cat. the cat" gives "The cat" and then "the cat"; "cat the" crosses the full stop. When
// case is merged, the two become one entry counted twice and spelled "the cat".
std::vector<Entry> ReferencePhrases(const std::vector<Word> &words, int size, bool exact)
{
    std::vector<Entry> tally;
    for (std::size_t first = 0; first + std::size_t(size) <= words.size(); ++first) {
        QStringList parts{words[first].text};
        bool whole = true;
        for (std::size_t k = first + 1; k < first + std::size_t(size); ++k) {
            whole = whole && !words[k].brokenBefore;
            parts.append(words[k].text);
        }
        if (!whole)
            continue;
        const QString phrase = parts.join(u' ');
        bool known = false;
        for (Entry &entry : tally) {
            if (exact ? entry.phrase == phrase : FoldAToZ(entry.phrase) == FoldAToZ(phrase)) {
                ++entry.frequency;
                // The spelling follows the latest occurrence while the entry keeps its first-seen
                // place.
                entry.phrase = phrase;
                known = true;
                break;
            }
        }
        if (!known)
            tally.push_back({phrase, 1});
    }
    return tally;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    WordListOptions options;
    // Phrases of 2 to 5 words.
    options.phraseWords = 2 + flags % 4;
    options.ignoreNumbers = flags & 4;
    options.letterCase = flags & 8 ? LetterCase::KeepApart : LetterCase::MergeAsciiLetters;
    // Blocks of 1 to 9 bytes, small enough for phrases to cross block and part edges.
    const qsizetype blockBytes = 1 + input.byte() % 9;
    const QString text = input.text(flags & 16);

    const std::vector<Entry> expected
        = ReferencePhrases(ReferenceWords(text, options.ignoreNumbers), options.phraseWords,
                           options.letterCase == LetterCase::KeepApart);
    const WordListRun run = WordListRun::AllWords(options);
    // The cancel callback always returns false, so the whole text is counted.
    const WordListCount counted = run.count(
        RunTextBytes(text), [](qsizetype) { return false; }, blockBytes);
    const std::vector<ByteWordTally::Entry> entries = counted.tally.entries();
    FUZZ_CHECK(entries.size() == expected.size(), "as many phrases");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FUZZ_CHECK(RunTextWord(counted.tally.spelling(entries[i])) == expected[i].phrase,
                   "phrases in first-seen order, latest spellings");
        FUZZ_CHECK(entries[i].frequency == expected[i].frequency, "counts");
    }
    return 0;
}
