/*
 * Tests the notes a word-list run gives besides its rows: which stop-list or seek-list entries can
 * never match a word under the run's word rules, the warning built from them, and the reason given
 * when nothing is listed. Runs come from WordListRun::AllWords with options or
 * WordListRun::SeekList with entries. For the reason tests the run counts text from RunTextBytes,
 * and its tally goes to NothingListedReason. An empty expected string means no note, compared
 * through value_or(QString()).
 */
#include "core/text/run_text.h"
#include "core/wordlist/run_notes.h"
#include "core/wordlist/word_list_run.h"

#include <QTest>

// Lets WordListOptions be a QTest data column in nothingListedReason_data.
Q_DECLARE_METATYPE(WordListOptions)

using namespace Qt::StringLiterals;

// What a run says of itself besides its rows: the list entries that can never match, and why
// nothing was listed.
class TestRunNotes : public QObject
{
    Q_OBJECT

private slots:
    void unmatchableEntries_data();
    void unmatchableEntries();
    void warningNamesTheEntries_data();
    void warningNamesTheEntries();
    void nothingListedReason_data();
    void nothingListedReason();
    void seekListRunSaysNoEntryOccurs();
};

namespace {

// Builds an all-words run whose stop list is the given entries, for the rows not marked as seek
// lists.
WordListRun StopListRun(const QStringList &stopWords, bool ignoreNumbers, bool unicodeWords)
{
    WordListOptions options;
    options.stopWords = stopWords;
    options.ignoreNumbers = ignoreNumbers;
    options.unicodeWords = unicodeWords;
    return WordListRun::AllWords(options);
}

} // namespace

void TestRunNotes::unmatchableEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("seekList");
    QTest::addColumn<bool>("ignoreNumbers");
    QTest::addColumn<bool>("unicodeWords");
    QTest::addColumn<QStringList>("unmatchable");
    // A line holding commas and spaces can never be a single word, while "a" can.
    QTest::newRow("one line of words") << QStringList{u"the, and, of"_s, u"a"_s} << true << false
                                       << false << QStringList{u"the, and, of"_s};
    // The empty entry is not reported, the repeated "a\tb" is named once, and "café" passes even
    // under the classic word rules.
    QTest::newRow("tab, empty entry left alone, named once")
        << QStringList{u"a\tb"_s, QString(), u"a\tb"_s, u"café"_s} << false << false << false
        << QStringList{u"a\tb"_s};
    // Between the separators an apostrophe divides words; Unicode's rules keep "don't" whole.
    QTest::newRow("apostrophe, classic words")
        << QStringList{u"don't"_s} << true << false << false << QStringList{u"don't"_s};
    QTest::newRow("apostrophe, Unicode words")
        << QStringList{u"don't"_s, u"the and"_s, u"world!"_s} << true << false << true
        << QStringList{u"the and"_s, u"world!"_s};
    // "mp3" holds a digit, so it can never match only when numbers are ignored.
    QTest::newRow("digits where numbers are ignored")
        << QStringList{u"mp3"_s} << false << true << false << QStringList{u"mp3"_s};
    QTest::newRow("digits where numbers count")
        << QStringList{u"mp3"_s} << false << false << false << QStringList();
}

void TestRunNotes::unmatchableEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, seekList);
    QFETCH(bool, ignoreNumbers);
    QFETCH(bool, unicodeWords);
    QFETCH(QStringList, unmatchable);
    // Seek-list runs take only the word rules; ignoreNumbers matters only for the stop-list rows.
    const WordListRun run = seekList ? *WordListRun::SeekList(entries, unicodeWords)
                                     : StopListRun(entries, ignoreNumbers, unicodeWords);
    QCOMPARE(UnmatchableEntries(run), unmatchable);
}

void TestRunNotes::warningNamesTheEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("warning");
    // A list of one word gives no warning, so value_or yields the empty string.
    QTest::newRow("none") << QStringList{u"the"_s} << QString();
    QTest::newRow("one") << QStringList{u"the, and, of"_s}
                         << u"the list's entry \"the, and, of\" holds separators and can never "
                            "match a word; write one word a line"_s;
    // With five entries the warning names the first three and counts the other two.
    QTest::newRow("five") << QStringList{u"a b"_s, u"c d"_s, u"e f"_s, u"g h"_s, u"i j"_s}
                          << u"the list's entries \"a b\", \"c d\", \"e f\" and 2 more hold "
                             "separators and can never match a word; write one word a line"_s;
}

void TestRunNotes::warningNamesTheEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, warning);
    QCOMPARE(UnmatchableEntriesWarning(*WordListRun::SeekList(entries)).value_or(QString()),
             warning);
}

void TestRunNotes::nothingListedReason_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordListOptions>("options");
    QTest::addColumn<QString>("reason"); // empty: something is listed

    // Each options object changes one setting from the defaults, so each reason row tests a single
    // filter.
    const WordListOptions defaults;
    WordListOptions exact;
    exact.minimumLength = exact.maximumLength = 5;
    WordListOptions vowels;
    vowels.vowelFilter = true;
    WordListOptions stop;
    stop.stopWords = {u"THE"_s};
    WordListOptions frequent;
    frequent.minimumFrequency = 2;
    WordListOptions phrases;
    phrases.phraseWords = 3;

    const QString start = u"No word passed the filters: "_s;
    QTest::newRow("listed") << u"one two"_s << defaults << QString();
    // The default length filter keeps words of 2 to 50 characters, and every word here has one.
    QTest::newRow("too short") << u"a b c"_s << defaults
                               << start
            + u"the longest word has 1 character; the length filter keeps 2 to 50"_s;
    // With words both too short and too long, the reason gives the shortest and longest lengths
    // found.
    QTest::newRow("too short and too long")
        << u"a "_s + QString(60, u'x') << defaults
        << start + u"the words have 1 to 60 characters; the length filter keeps 2 to 50"_s;
    QTest::newRow("exact length") << u"ab cd"_s << exact
                                  << start
            + u"the longest word has 2 characters; the length filter keeps only words of 5 "
              "characters"_s;
    // Fifty-nine copies of one character with no space between form one word of 59 characters, too
    // long for the filter. The reason then suggests Unicode word boundaries.
    QTest::newRow("written without spaces") << QString(59, QChar(0x3042)) << defaults
                                            << start
            + u"the longest word has 59 characters; the length filter keeps 2 to 50; for a text "
              "written without spaces, tick \"Unicode word boundaries\""_s;
    QTest::newRow("no vowel") << u"bcd fgh"_s << vowels
                              << start
            + u"no word the length filter keeps holds one of the characters a, e, i, o, u, y"_s;
    // Under the defaults numbers are ignored, so a text of numbers alone lists nothing.
    QTest::newRow("numbers only") << u"2011 1999"_s << defaults
                                  << start
            + u"the text holds no words besides numbers, which are ignored"_s;
    // "THE" on the stop list removes both "the" and "The", so stop words match regardless of case.
    QTest::newRow("stop words") << u"the The"_s << stop
                                << start + u"every one is on the list of words left out"_s;
    QTest::newRow("minimum frequency")
        << u"one two"_s << frequent << start + u"none occurs 2 times, the minimum frequency"_s;
    // A two-word text cannot hold a phrase of three words, and the reason speaks of phrases
    // instead of words.
    QTest::newRow("phrases") << u"one two"_s << phrases
                             << u"No phrase passed the filters: the text holds no phrase of 3 "
                                "words"_s;
}

void TestRunNotes::nothingListedReason()
{
    QFETCH(QString, text);
    QFETCH(WordListOptions, options);
    QFETCH(QString, reason);
    const WordListRun run = WordListRun::AllWords(options);
    // The callback given to count returns false for every argument.
    const WordListCount count = run.count(RunTextBytes(text), [](qsizetype) { return false; });
    QCOMPARE(NothingListedReason(run, count.tally).value_or(QString()), reason);
}

// A seek-list run says that none of its entries occurs.
void TestRunNotes::seekListRunSaysNoEntryOccurs()
{
    // Neither entry occurs in "one", and "two" occurs in "one two".
    const WordListRun seek = *WordListRun::SeekList({u"absent"_s, u"two"_s});
    const auto reason = [&](const QString &text) {
        const WordListCount count = seek.count(RunTextBytes(text), [](qsizetype) { return false; });
        return NothingListedReason(seek, count.tally).value_or(QString());
    };
    QCOMPARE(reason(u"one"_s), u"No word listed: no entry of the seek list occurs in the text"_s);
    // Once any entry occurs there is no reason to give.
    QCOMPARE(reason(u"one two"_s), QString());
}

QTEST_GUILESS_MAIN(TestRunNotes)
#include "tst_run_notes.moc"
