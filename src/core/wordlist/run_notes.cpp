/*
 * Builds the notes a word list run reports beside its rows. UnmatchableEntries tests each entry of
 * the run's seek or stop list with OneWord, either against the run's separator set or, with
 * Unicode words, through one UnicodeWordFinder reused for every entry; UnmatchableEntriesWarning
 * puts the result into words. NothingListedReason reruns the listing with the filters loosened one
 * at a time, first the minimum frequency and then the stop words, and when neither yields a row it
 * asks FilterReason, which tests the length filter alone and then reports the word lengths
 * WordLengths measures.
 */
#include "core/wordlist/run_notes.h"

#include "core/text/run_text.h"
#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/unicode_words.h"
#include "core/wordlist/word_choices.h"
#include "core/wordlist/word_list_run.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Whether the entry is exactly one word as the run finds words.
bool OneWord(const QString &entry, const WordCounting &counting, UnicodeWordFinder *finder)
{
    // Without Unicode words an entry is one word exactly when it holds none of the run's separator
    // characters.
    if (!counting.unicodeWords) {
        return std::none_of(entry.cbegin(), entry.cend(),
                            [&](QChar c) { return counting.separators->contains(c.unicode()); });
    }
    // The entry is converted as the run converts its text, so the finder sees the bytes it would
    // see in a text.
    const QByteArray bytes = RunTextBytes(entry);
    const auto *start = reinterpret_cast<const unsigned char *>(bytes.constData());
    finder->start(start, start + bytes.size());
    qsizetype words = 0;
    bool whole = false;
    for (std::span<const FoundWord> found = finder->next(); !found.empty();
         found = finder->next()) {
        words += qsizetype(found.size());
        // whole is set anew for each batch, so only the last batch counts; together with words ==
        // 1 it holds only when the one word found spans every byte of the entry, and a word found
        // with other bytes around it fails.
        whole = found.size() == 1 && found.front().start == start
            && qsizetype(found.front().length) == bytes.size();
    }
    return words == 1 && whole;
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString Characters(qint64 count)
{
    // Only exactly 1 is singular, so 0 gives "0 characters".
    return QString::number(count) + (count == 1 ? u" character"_s : u" characters"_s);
}

// The lengths in characters of the words a run counted, shortest and longest.
struct Lengths
{
    qint64 shortest = 0;
    qint64 longest = 0;
    bool longestBeyondAscii = false; // the longest word holds a character outside ASCII
};

Lengths WordLengths(const ByteWordTally &tally)
{
    // shortest starts at the largest qint64 so that the first entry sets it; with no entries it
    // stays there.
    Lengths lengths{std::numeric_limits<qint64>::max(), 0, false};
    for (const ByteWordTally::Entry &entry : tally.entries()) {
        const QString word = RunTextWord(tally.spelling(entry));
        const qint64 length = CharacterCount(word);
        lengths.shortest = std::min(lengths.shortest, length);
        // The strict comparison keeps the first of several equally long words, so
        // longestBeyondAscii describes that one.
        if (length > lengths.longest) {
            lengths.longest = length;
            lengths.longestBeyondAscii = std::any_of(word.cbegin(), word.cend(),
                                                     [](QChar c) { return c.unicode() > 127; });
        }
    }
    return lengths;
}

// Why no word passed the length and vowel filters.
QString FilterReason(const ByteWordTally &tally, const WordListOptions &options)
{
    WordListOptions lengthOnly = options;
    // With the vowel filter off, a word that still passes shows the length filter let words
    // through, so the vowel filter removed them.
    lengthOnly.vowelFilter = false;
    const std::vector<ByteWordTally::Entry> entries = tally.entries();
    const bool someLengthPasses = std::any_of(entries.cbegin(), entries.cend(), [&](const auto &e) {
        return PassesWordFilter(RunTextWord(tally.spelling(e)), lengthOnly);
    });
    if (someLengthPasses)
        return u"no word the length filter keeps holds one of the characters a, e, i, o, u, y"_s;

    const Lengths lengths = WordLengths(tally);
    // Both ends are named only when words fall on both sides of the range, e.g. shortest 1 and
    // longest 59 against 2 to 50 gives "the words have 1 to 59 characters"; otherwise only the
    // longest word is named.
    QString reason
        = lengths.shortest < options.minimumLength && lengths.longest > options.maximumLength
        ? u"the words have "_s + QString::number(lengths.shortest) + u" to "_s
            + Characters(lengths.longest)
        : u"the longest word has "_s + Characters(lengths.longest);
    // An equal minimum and maximum reads as "only words of N characters".
    reason += options.minimumLength == options.maximumLength
        ? u"; the length filter keeps only words of "_s + Characters(options.minimumLength)
        : u"; the length filter keeps "_s + QString::number(options.minimumLength) + u" to "_s
            + QString::number(options.maximumLength);
    // A text written without spaces is one long word between the separators.
    if (!options.unicodeWords && lengths.longest > options.maximumLength
        && lengths.longestBeyondAscii)
        reason += u"; for a text written without spaces, tick \"Unicode word boundaries\""_s;
    return reason;
}

} // namespace

QStringList UnmatchableEntries(const WordListRun &run)
{
    // A seek-list run checks its seek items; any other run checks its filter's stop words.
    const QStringList *items = run.seekItems();
    const QStringList &entries = items ? *items : run.filter()->stopWords;
    const WordCounting counting = run.counting();
    // One finder serves every entry; OneWord restarts it on each entry's bytes.
    std::optional<UnicodeWordFinder> finder;
    if (counting.unicodeWords)
        finder.emplace(counting.numbersLeftOut);
    QStringList unmatchable;
    QSet<QString> named;
    for (const QString &entry : entries) {
        // An entry is named once, at its first occurrence; entries that are one word never enter
        // the set.
        if (entry.isEmpty() || named.contains(entry)
            || OneWord(entry, counting, finder ? &*finder : nullptr))
            continue;
        named.insert(entry);
        unmatchable.append(entry);
    }
    return unmatchable;
}

std::optional<QString> UnmatchableEntriesWarning(const WordListRun &run)
{
    constexpr qsizetype MostNamed = 3;
    const QStringList entries = UnmatchableEntries(run);
    if (entries.isEmpty())
        return std::nullopt;
    if (entries.size() == 1) {
        return u"the list's entry "_s + Quoted(entries.front())
            + u" holds separators and can never match a word; write one word a line"_s;
    }
    QStringList named;
    // E.g. five unmatchable entries name the first three and add "and 2 more".
    for (qsizetype i = 0; i < std::min(entries.size(), MostNamed); ++i)
        named.append(Quoted(entries[i]));
    QString list = named.join(u", "_s);
    if (entries.size() > MostNamed)
        list += u" and "_s + QString::number(entries.size() - MostNamed) + u" more"_s;
    return u"the list's entries "_s + list
        + u" hold separators and can never match a word; write one word a line"_s;
}

std::optional<QString> NothingListedReason(const WordListRun &run, const ByteWordTally &tally)
{
    if (run.seekItems()) {
        ResultsGrid grid;
        // The seek run writes into a throwaway grid with share base 1 and the C locale only to
        // learn whether it lists a row; a true result is taken to mean it did.
        if (run.write(grid, tally, 1, QLocale::c()))
            return std::nullopt;
        // An empty tally means the text held no words; otherwise words were found but none matched
        // an entry.
        return tally.size() == 0
            ? u"No word listed: the text holds no words"_s
            : u"No word listed: no entry of the seek list occurs in the text"_s;
    }
    const WordListOptions &options = *run.filter();
    if (!ListedWords(tally, options).empty())
        return std::nullopt;
    // phraseWords above 1 means the tally holds phrases, so the messages speak of phrases.
    const bool phrases = options.phraseWords > 1;
    const QString start
        = phrases ? u"No phrase passed the filters: "_s : u"No word passed the filters: "_s;
    if (tally.size() == 0) {
        if (phrases)
            return start + u"the text holds no phrase of "_s + QString::number(options.phraseWords)
                + u" words"_s;
        return start
            + (options.ignoreNumbers
                   ? u"the text holds no words besides numbers, which are ignored"_s
                   : u"the text holds no words"_s);
    }
    // Each loosening keeps the one before, so the first that yields a row names the filter at
    // fault: the minimum frequency, then, with frequency 1, the stop words.
    WordListOptions unlimited = options;
    unlimited.minimumFrequency = 1;
    if (!ListedWords(tally, unlimited).empty())
        return start + u"none occurs "_s + QString::number(options.minimumFrequency)
            + u" times, the minimum frequency"_s;
    unlimited.stopWords.clear();
    // Rows appear only once the stop words are gone, so every word that passed the other filters
    // was a stop word.
    if (!ListedWords(tally, unlimited).empty())
        return start + u"every one is on the list of words left out"_s;
    // Neither loosening yields a row, so the length or vowel filter left every word out;
    // FilterReason gets the options as the user set them.
    return start + FilterReason(tally, options);
}
