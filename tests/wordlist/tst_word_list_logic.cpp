/*
 * Tests, without a window, how word-list runs count words, filter and select them, sort them,
 * format their shares and fill and numerically sort the results grid. The helpers in the anonymous
 * namespace build options, run a count through `WordListRun` and rebuild or predict whole grids as
 * "word|frequency|share|rank" strings, so each slot can compare a grid's rows with `GridAfterRun`.
 * Most checks are data-driven: each `_data` slot fills a QTest table and its partner fetches one
 * row at a time. `initTestCase` and `cleanup` both call `UseTestLocale`, so a test that switches
 * locale, such as the German run, cannot change the results of the next one.
 */
#include "core/common/command_error.h"
#include "core/text/run_text.h"
#include "core/wordlist/results_grid.h"
#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_list_run.h"
#include "support/grid_rows.h"
#include "support/test_locale.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

// Registers `WordListOptions` with the meta-type system, which `QTest::addColumn` and `QFETCH`
// need before they can carry it as a column type.
Q_DECLARE_METATYPE(WordListOptions)

namespace {

// Sets the length bounds and the two flags and leaves `lengthFilter` at its default; the "length
// bounds" row shows it on, keeping only 2 and 3 characters out of "a ab abc abcd".
WordListOptions Options(qint64 minimumLength, qint64 maximumLength, bool vowelFilter = false,
                        bool ignoreNumbers = true)
{
    WordListOptions options;
    options.minimumLength = minimumLength;
    options.maximumLength = maximumLength;
    options.vowelFilter = vowelFilter;
    options.ignoreNumbers = ignoreNumbers;
    return options;
}

// Turns only the length filter off. The bounds keep their defaults and are not consulted, so "a"
// passes.
WordListOptions NoLengthFilter(bool vowelFilter = false)
{
    WordListOptions options;
    options.lengthFilter = false;
    options.vowelFilter = vowelFilter;
    return options;
}

// Keeps the default length bounds and counts words with digits whole instead of letting digits
// split them: "mp3" stays "mp3" rather than becoming "mp".
WordListOptions NumbersCounted(bool vowelFilter = false)
{
    WordListOptions options;
    options.vowelFilter = vowelFilter;
    options.ignoreNumbers = false;
    return options;
}

// The whole table after a run on a table at start that listed these data rows: the title
// row's cells emptied and one row per word, or every cell emptied and 500 rows kept.
QStringList GridAfterRun(const QStringList &dataRows)
{
    // An empty expectation means nothing was listed. The run then empties every cell and keeps the
    // row count, which is 500 for a fresh grid.
    if (dataRows.isEmpty())
        return QStringList(500, u"|||"_s);
    // When words are listed, the grid holds exactly one emptied title row followed by one row per
    // word, so its row count is the number of words plus one.
    return QStringList{u"|||"_s} + dataRows;
}

// Lists the tally in its own entry order, converting each stored byte spelling back to text. As
// the stop and many-word tests show, that order is the order in which words first appear.
QStringList TallyRows(const ByteWordTally &tally)
{
    QStringList rows;
    for (const ByteWordTally::Entry &entry : tally.entries())
        rows.append(RunTextWord(tally.spelling(entry)) + u'|' + QString::number(entry.frequency));
    return rows;
}

// The step callback is asked after each block; returning false lets the run go on, while returning
// true stops it after that block.
bool NeverStop(qsizetype)
{
    return false;
}

// Every word of the text, as a seek-list run counts them.
WordListCount CountAll(const QString &text, bool digitsSeparate = false,
                       const RunStep &step = NeverStop, qsizetype blockBytes = 0)
{
    // A seek-list run with a dummy item counts every word of the text, since selection happens
    // only when it writes. With `digitsSeparate` set, an All Words run with default options is
    // used instead, so digits split words.
    const WordListRun run = digitsSeparate ? WordListRun::AllWords(WordListOptions{})
                                           : *WordListRun::SeekList({u"any"_s});
    // A `blockBytes` of 1 makes each block run from its first byte to just after the next
    // separator. `blocksEndAfterASeparator` checks this.
    return run.count(RunTextBytes(text), step, blockBytes);
}

// A run as the window makes it: count, select the seek words (seek mode), sort by word, fill.
// In seek mode the options are not used and every word of the text counts.
void ListWords(ResultsGrid &grid, const QString &text, const WordListOptions &options,
               const std::optional<QStringList> &seekItems = std::nullopt)
{
    // `SeekList` is dereferenced without a check here; every call passes a non-empty item list.
    const WordListRun run
        = seekItems ? *WordListRun::SeekList(*seekItems) : WordListRun::AllWords(options);
    const WordListCount count = run.count(RunTextBytes(text), NeverStop);
    // The tally gives each row's frequency. `spaceSeparatedWords` is the divisor for the share
    // column: 3 of 4 gives 75.0000.
    run.write(grid, count.tally, count.spaceSeparatedWords, QLocale());
}

// Rebuilds a grid from "a|b|c|d" rows. Cells missing from a short row, such as the two in "x|",
// become empty strings through `value(c)`. The first row becomes the title row.
ResultsGrid GridOf(const QStringList &rows)
{
    ResultsGrid grid;
    grid.setRowCount(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Splits on every '|', so a row must not hold '|' inside a cell.
        const QStringList cells = rows.at(r).split(u'|');
        for (int c = 0; c < ResultsGrid::ColumnCount; ++c)
            grid.setCell(c, r, cells.value(c));
    }
    return grid;
}

} // namespace

// Counting, filtering and selecting words, and the results table they fill and sort.
class TestWordListLogic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void listAllWords_data();
    void listAllWords();
    void listSeekWords_data();
    void listSeekWords();
    void fillKeepsOrSetsRowCount();
    void blocksEndAfterASeparator_data();
    void blocksEndAfterASeparator();
    void stopLeavesEarlierWords_data();
    void stopLeavesEarlierWords();
    void textsTheBytesCarry_data();
    void textsTheBytesCarry();
    void largeTextsEncodeInParts();
    void manyDistinctWords();
    void wordFilter_data();
    void wordFilter();
    void sortByWord_data();
    void sortByWord();
    void sortByWordIgnoresCaseInTheCLocale();
    void longListsSortAndFillInParts();
    void formatShare_data();
    void formatShare();
    void sharesOfAGermanRun();
    void sortGridNumeric_data();
    void sortGridNumeric();
    void sortGridNumericRejects_data();
    void sortGridNumericRejects();
};

void TestWordListLogic::initTestCase()
{
    // Puts the shared test locale in place before any test formats shares or collates words.
    UseTestLocale();
}

void TestWordListLogic::cleanup()
{
    // Restores the test locale after each test, undoing the German locale that
    // `sharesOfAGermanRun` sets.
    UseTestLocale();
}

void TestWordListLogic::listAllWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordListOptions>("options");
    QTest::addColumn<QStringList>("rows");

    // The rows below rely on these defaults keeping words of 2 to 50 characters, as
    // `wordFilter_data` checks.
    const WordListOptions defaults;

    // Case-folded words count together and show the spelling seen last: "The the THE" gives THE, 3
    // of 4 words, 75%.
    QTest::newRow("latest spelling") << u"The the THE cat"_s << defaults
                                     << QStringList{u"THE|3|75.0000|1"_s, u"cat|1|25.0000|2"_s};
    // Equal frequencies rank in descending word order: pear comes before apple, both 2 of 5 = 40%.
    QTest::newRow("equal frequencies in descending word order")
        << u"pear apple pear apple fig"_s << defaults
        << QStringList{u"pear|2|40.0000|1"_s, u"apple|2|40.0000|2"_s, u"fig|1|20.0000|3"_s};
    // The tie order ignores case: C, b, A, not the code-unit order that would put the capitals
    // together.
    QTest::newRow("case-insensitive word order")
        << u"b A C"_s << NoLengthFilter()
        << QStringList{u"C|1|33.3333|1"_s, u"b|1|33.3333|2"_s, u"A|1|33.3333|3"_s};
    QTest::newRow("all too short") << u"a b c"_s << defaults << QStringList{};
    QTest::newRow("separators only") << u"... ,,,"_s << defaults << QStringList{};
    QTest::newRow("empty") << QString() << defaults << QStringList{};
    QTest::newRow("length filter off")
        << u"a b a"_s << NoLengthFilter() << QStringList{u"a|2|66.6667|1"_s, u"b|1|33.3333|2"_s};
    QTest::newRow("length bounds") << u"a ab abc abcd"_s << Options(2, 3)
                                   << QStringList{u"abc|1|25.0000|1"_s, u"ab|1|25.0000|2"_s};
    QTest::newRow("exactly four") << u"café cafe tea teas bread"_s << Options(4, 4)
                                  << QStringList{u"teas|1|20.0000|1"_s, u"café|1|20.0000|2"_s,
                                                 u"cafe|1|20.0000|3"_s};
    // Each x😀 is three UTF-16 code units but two characters, so it passes 2..3. The lone 😀 is one
    // character and is dropped.
    QTest::newRow("length in characters, not code units")
        << u"x\U0001F600 x\U0001F600 \U0001F600 \U0001F600\U0001F600\U0001F600"_s << Options(2, 3)
        << QStringList{u"x\U0001F600|2|50.0000|1"_s,
                       u"\U0001F600\U0001F600\U0001F600|1|25.0000|2"_s};
    // "y" counts as a vowel, so "rhythm" passes. "été" has only accented vowels and fails.
    QTest::newRow("vowel filter") << u"rhythm BCD été"_s << Options(2, 50, true)
                                  << QStringList{u"rhythm|1|33.3333|1"_s};
    QTest::newRow("vowel filter, numbers counted")
        << u"rhythm BCD BCD2 by 2011"_s << NumbersCounted(true)
        << QStringList{u"rhythm|1|20.0000|1"_s, u"by|1|20.0000|2"_s};
    QTest::newRow("vowel filter without length filter")
        << u"y b"_s << NoLengthFilter(true) << QStringList{u"y|1|50.0000|1"_s};
    // With numbers ignored, digits separate words, so "mp3" yields "mp" and "abc123" yields "abc",
    // while "2011" leaves nothing behind.
    QTest::newRow("numbers ignored") << u"mp3 2011 abc123"_s << defaults
                                     << QStringList{u"mp|1|33.3333|1"_s, u"abc|1|33.3333|2"_s};
    QTest::newRow("numbers counted")
        << u"mp3 2011 abc123"_s << NumbersCounted()
        << QStringList{u"mp3|1|33.3333|1"_s, u"abc123|1|33.3333|2"_s, u"2011|1|33.3333|3"_s};
    // "ab,cd" is one space separated word but two words, so each share is 1 of 1 = 100%. Shares
    // can sum above 100.
    QTest::newRow("one space separated word")
        << u"ab,cd"_s << defaults << QStringList{u"cd|1|100.0000|1"_s, u"ab|1|100.0000|2"_s};
    // Only A to Z fold, so "Über" and "über" are counted apart.
    QTest::newRow("case of non-ASCII letters kept apart")
        << u"Über über über"_s << defaults
        << QStringList{u"über|2|66.6667|1"_s, u"Über|1|33.3333|2"_s};
}

void TestWordListLogic::listAllWords()
{
    QFETCH(QString, text);
    QFETCH(WordListOptions, options);
    QFETCH(QStringList, rows);

    ResultsGrid grid;
    ListWords(grid, text, options);
    // Compares the whole grid, title row included, so stray leftover rows would also fail.
    QCOMPARE(AllRows(grid), GridAfterRun(rows));
}

void TestWordListLogic::listSeekWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("seekItems");
    QTest::addColumn<QStringList>("rows");

    // Seek items match A-Z case-insensitively: "Apple" finds both "apple"s, 2 of the text's 4
    // words = 50%.
    QTest::newRow("case of A-Z ignored") << u"apple pie, apple tart"_s << QStringList{u"Apple"_s}
                                         << QStringList{u"apple|2|50.0000|1"_s};
    // Each item gives its own row with the text's spelling, so the two items matching "Apple" give
    // two rows of 1 of 2 = 50%.
    QTest::newRow("spelling from the text")
        << u"tart Apple"_s << QStringList{u"APPLE"_s, u"apple"_s}
        << QStringList{u"Apple|1|50.0000|1"_s, u"Apple|1|50.0000|2"_s};
    QTest::newRow("same item twice") << u"apple pie"_s << QStringList{u"pie"_s, u"pie"_s}
                                     << QStringList{u"pie|1|50.0000|1"_s, u"pie|1|50.0000|2"_s};
    QTest::newRow("short words and numbers count")
        << u"a 2011"_s << QStringList{u"a"_s, u"2011"_s}
        << QStringList{u"a|1|50.0000|1"_s, u"2011|1|50.0000|2"_s};
    QTest::newRow("item order does not matter")
        << u"a b b"_s << QStringList{u"a"_s, u"b"_s}
        << QStringList{u"b|2|66.6667|1"_s, u"a|1|33.3333|2"_s};
    // "ÜBER" finds only "Über", since non-ASCII letters do not fold. "ubers" finds nothing and
    // gives no row.
    QTest::newRow("non-ASCII letters match exactly")
        << u"über Über Über"_s << QStringList{u"ÜBER"_s, u"ubers"_s}
        << QStringList{u"Über|2|66.6667|1"_s};
    // An item is compared whole against single words. Items holding a space or comma, an empty
    // item and prefixes or extensions of a word never match.
    QTest::newRow("whole item compared")
        << u"apple pie, pie"_s
        << QStringList{u"apple pie"_s, u"pie,"_s, QString(), u"pi"_s, u"pies"_s} << QStringList{};
    QTest::newRow("no match") << u"apple"_s << QStringList{u"pear"_s} << QStringList{};
}

void TestWordListLogic::listSeekWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, seekItems);
    QFETCH(QStringList, rows);

    ResultsGrid grid;
    // The options are empty because a seek-list run does not read them.
    ListWords(grid, text, {}, seekItems);
    QCOMPARE(AllRows(grid), GridAfterRun(rows));
}

void TestWordListLogic::fillKeepsOrSetsRowCount()
{
    ResultsGrid grid;
    // Three words leave a title row plus three rows, replacing the fresh grid's 500.
    ListWords(grid, u"one two three"_s, {});
    QCOMPARE(grid.RowCount(), 4);

    // Nothing listed: every cell emptied, the row count as before.
    ListWords(grid, u"a b"_s, {});
    QCOMPARE(AllRows(grid), QStringList(4, u"|||"_s));

    // Five words need six rows, so the grid grows. The last row holds rank 5, a share of 1 of 5 =
    // 20%.
    ListWords(grid, u"one two three four five"_s, {});
    QCOMPARE(grid.RowCount(), 6);
    QCOMPARE(RowText(grid.rows()[0]), u"|||"_s);
    QCOMPARE(RowText(grid.rows()[5]), u"five|1|20.0000|5"_s);
}

void TestWordListLogic::blocksEndAfterASeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digitsSeparate");
    QTest::addColumn<QList<qsizetype>>("steps");

    // Blocks of one byte: each block runs on to right after the next separator.
    QTest::newRow("three words") << u"one two three"_s << false << QList<qsizetype>{4, 8, 13};
    // With digits as separators, "a1b 22" ends at 2 after "1", at 4 after the space, and at 6,
    // because the search starts after the first "2".
    QTest::newRow("digits separate") << u"a1b 22"_s << true << QList<qsizetype>{2, 4, 6};
    QTest::newRow("separators only") << u" ,. "_s << false << QList<qsizetype>{2, 4};
    // A block cannot end inside a character. "été " is 6 bytes and "😀x " ends at 12.
    QTest::newRow("characters of several bytes")
        << u"\u00E9t\u00E9 \U0001F600x y"_s << false << QList<qsizetype>{6, 12, 13};
    // An empty text still reports one step, at 0 bytes.
    QTest::newRow("empty") << QString() << false << QList<qsizetype>{0};
}

void TestWordListLogic::blocksEndAfterASeparator()
{
    QFETCH(QString, text);
    QFETCH(bool, digitsSeparate);
    QFETCH(QList<qsizetype>, steps);

    QList<qsizetype> counted;
    CountAll(
        text, digitsSeparate,
        [&](qsizetype bytes) {
            counted.append(bytes);
            return false;
        },
        1);
    QCOMPARE(counted, steps);
}

void TestWordListLogic::stopLeavesEarlierWords_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<QStringList>("tally");

    // The text is "aa BB Aa cc bb": one word to a block of one byte.
    QTest::newRow("first block") << 1 << QStringList{u"aa|1"_s};
    QTest::newRow("second block") << 2 << QStringList{u"aa|1"_s, u"BB|1"_s};
    // The third word "Aa" folds into "aa", giving Aa|2, and takes over its spelling and place.
    QTest::newRow("third block") << 3 << QStringList{u"Aa|2"_s, u"BB|1"_s};
    QTest::newRow("fourth block") << 4 << QStringList{u"Aa|2"_s, u"BB|1"_s, u"cc|1"_s};
    QTest::newRow("last block") << 5 << QStringList{u"Aa|2"_s, u"bb|2"_s, u"cc|1"_s};
}

void TestWordListLogic::stopLeavesEarlierWords()
{
    QFETCH(int, stopAt);
    QFETCH(QStringList, tally);

    int steps = 0;
    const WordListCount counted = CountAll(
        u"aa BB Aa cc bb"_s, false, [&](qsizetype) { return ++steps == stopAt; }, 1);
    // The block that asked to stop is the last one: no further step follows.
    QCOMPARE(steps, stopAt);
    QCOMPARE(TallyRows(counted.tally), tally);
    // The shares are of the whole text's words all the same.
    QCOMPARE(counted.spaceSeparatedWords, 5);
}

void TestWordListLogic::textsTheBytesCarry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tally");
    QTest::addColumn<qint64>("spaceWords");

    // Pairs that differ only in bit 5 of a code unit, like the letters A to Z do.
    QTest::newRow("only A to Z fold")
        << u"x! X! x\u0001 x\u0001 a0 a\u0010 \u00DF \u00FF éa Éa"_s
        << QStringList{u"X!|2"_s,     u"x\u0001|2"_s, u"a0|1"_s, u"a\u0010|1"_s,
                       u"\u00DF|1"_s, u"\u00FF|1"_s,  u"éa|1"_s, u"Éa|1"_s}
        << qint64(10);
    QTest::newRow("leading byte-order mark is a character")
        << u"\uFEFFab ab \uFEFF"_s << QStringList{u"\uFEFFab|1"_s, u"ab|1"_s, u"\uFEFF|1"_s}
        << qint64(3);
    QTest::newRow("NUL is a word character")
        << QString(u"a\0b a\0b ab\0"_s) << QStringList{QString(u"a\0b|2"_s), QString(u"ab\0|1"_s)}
        << qint64(3);
    // Lone surrogates travel through the byte form unchanged and keep distinct words apart.
    QTest::newRow("lone surrogates stay apart")
        << u"a\xD800 a\xDC00 a\xD800 \xDC00\xD800"_s
        << QStringList{u"a\xD800|2"_s, u"a\xDC00|1"_s, u"\xDC00\xD800|1"_s} << qint64(4);
    // The no-break space is not a separator, so each half is one word. The two fold together, with
    // the latest spelling shown.
    QTest::newRow("surrogate pair and no-break space")
        << u"\U0001F600x\u00A0y \U0001F600X\u00A0Y"_s << QStringList{u"\U0001F600X\u00A0Y|2"_s}
        << qint64(2);
}

void TestWordListLogic::textsTheBytesCarry()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tally);
    QFETCH(qint64, spaceWords);

    // Checks that `RunTextWord` restores exactly the text that `RunTextBytes` encoded, including
    // the odd code units above.
    QCOMPARE(RunTextWord(RunTextBytes(text)), text);
    const WordListCount counted = CountAll(text);
    QCOMPARE(TallyRows(counted.tally), tally);
    QCOMPARE(counted.spaceSeparatedWords, spaceWords);
}

void TestWordListLogic::largeTextsEncodeInParts()
{
    // Large enough to be encoded in parts on every core: characters of one to four bytes, so that
    // parts start anywhere in the bytes, and surrogate pairs wherever a cut may fall.
    QString text;
    // Pieces of one to four UTF-8 bytes, plus a space and a newline, each repeated 1 to 7 times in
    // turn, give at least 3,000,000 UTF-16 code units.
    const QStringList pieces{u"a "_s, u"\u00E9"_s, u"\u4E2D"_s, u"\U0001F600"_s, u"\n"_s};
    for (int i = 0; text.size() < 3'000'000; ++i)
        text += pieces.at(i % pieces.size()).repeated(1 + i % 7);
    // For well-formed text the run's bytes are exactly its UTF-8 form.
    QCOMPARE(RunTextBytes(text), text.toUtf8());

    // A lone surrogate or a NUL far in still keeps its own bytes.
    for (const QChar odd : {QChar(0xDC00), QChar(0)}) {
        QString withOdd = text;
        // 2,500,000 lies inside the text, since the loop only stops at 3,000,000 code units or
        // more.
        withOdd.insert(2'500'000, odd);
        QCOMPARE(RunTextWord(RunTextBytes(withOdd)), withOdd);
    }
}

void TestWordListLogic::manyDistinctWords()
{
    // Enough words that the tallies have to grow, counted in many blocks of parallel parts.
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words.append(u"w%1"_s.arg(i));
    // The second line repeats every word in capitals, so each of the 3000 words is counted twice
    // and ends with its capital spelling.
    const QString text = words.join(u' ') + u'\n' + words.join(u' ').toUpper();
    // Blocks of at least 1000 bytes split the text into many blocks.
    const WordListCount counted = CountAll(text, false, NeverStop, 1000);

    QStringList expected;
    for (const QString &word : std::as_const(words))
        expected.append(word.toUpper() + u"|2"_s);
    QCOMPARE(TallyRows(counted.tally), expected);
    ResultsGrid grid;
    // "w3000" does not occur, so only two items give rows: the grid has those two rows plus the
    // title row.
    ListWords(grid, text, WordListOptions{}, QStringList{u"w0"_s, u"W2999"_s, u"w3000"_s});
    QCOMPARE(grid.RowCount(), 3);
    // Both rows have frequency 2, so their order depends on the tie order; sorting first makes the
    // check independent of it.
    QStringList listed{grid.cell(0, 1), grid.cell(0, 2)};
    listed.sort();
    QCOMPARE(listed, (QStringList{u"W0"_s, u"W2999"_s}));
}

void TestWordListLogic::wordFilter_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordListOptions>("options");
    QTest::addColumn<bool>("passes");

    const WordListOptions defaults;
    // 50 is the default maximum, so `fifty` sits right at the bound and one more character goes
    // beyond it.
    const QString fifty(50, u'x');

    QTest::newRow("below minimum") << u"a"_s << defaults << false;
    QTest::newRow("at minimum") << u"ab"_s << defaults << true;
    QTest::newRow("at maximum") << fifty << defaults << true;
    QTest::newRow("above maximum") << fifty + u'x' << defaults << false;
    QTest::newRow("no length filter") << u"a"_s << NoLengthFilter() << true;
    QTest::newRow("no length filter, long") << fifty + fifty << NoLengthFilter() << true;
    QTest::newRow("precomposed accent") << u"café"_s << Options(4, 4) << true;
    // Length counts code points, not graphemes. "cafe" plus a combining accent is 5, so it fails
    // 4..4.
    QTest::newRow("combining accent") << u"cafe\u0301"_s << Options(4, 4) << false;
    // A surrogate pair is one character, below a minimum of 2.
    QTest::newRow("one pair is one character") << u"\U0001F600"_s << Options(2, 50) << false;
    QTest::newRow("two pairs are two characters")
        << u"\U0001F600\U0001F600"_s << Options(1, 2) << true;
    // Only unaccented vowels, with "y" among them, satisfy the vowel filter.
    QTest::newRow("vowel") << u"rhythm"_s << Options(2, 50, true) << true;
    QTest::newRow("no vowel") << u"BCD"_s << Options(2, 50, true) << false;
    QTest::newRow("accented vowels only") << u"été"_s << Options(2, 50, true) << false;
    QTest::newRow("vowel filter off") << u"BCD"_s << defaults << true;
    // Both filters must pass: "a" has a vowel but is shorter than 2.
    QTest::newRow("vowel but too short") << u"a"_s << Options(2, 50, true) << false;
    QTest::newRow("vowel, no length filter") << u"y"_s << NoLengthFilter(true) << true;
}

void TestWordListLogic::wordFilter()
{
    QFETCH(QString, word);
    QFETCH(WordListOptions, options);
    QFETCH(bool, passes);

    QCOMPARE(PassesWordFilter(word, options), passes);
}

void TestWordListLogic::sortByWord_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sorted");

    // Collation ignores case: "A" and "apple" come before "b", and "C" comes last.
    QTest::newRow("case ignored") << QStringList{u"b"_s, u"A"_s, u"C"_s, u"apple"_s}
                                  << QStringList{u"A"_s, u"apple"_s, u"b"_s, u"C"_s};
    // Keys equal apart from case keep their input order, so the sort is stable in both directions.
    QTest::newRow("equal keys keep their order, lower first")
        << QStringList{u"b"_s, u"B"_s, u"a"_s, u"A"_s}
        << QStringList{u"a"_s, u"A"_s, u"b"_s, u"B"_s};
    QTest::newRow("equal keys keep their order, upper first")
        << QStringList{u"B"_s, u"b"_s, u"A"_s, u"a"_s}
        << QStringList{u"A"_s, u"a"_s, u"B"_s, u"b"_s};
    // The accent weighs less than the base letters, so "été" sorts between "etc" and "ezz".
    QTest::newRow("accent after the base letters")
        << QStringList{u"ezz"_s, u"été"_s, u"etc"_s} << QStringList{u"etc"_s, u"été"_s, u"ezz"_s};
    QTest::newRow("digits first") << QStringList{u"mp3"_s, u"2011"_s, u"abc123"_s}
                                  << QStringList{u"2011"_s, u"abc123"_s, u"mp3"_s};
}

void TestWordListLogic::sortByWord()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, sorted);

    std::vector<WordCount> entries;
    for (const QString &word : std::as_const(words))
        entries.push_back({word, 1});
    // The collator comes from the test locale that `initTestCase` and `cleanup` set.
    SortByWord(entries, WordCollation(QLocale()));

    QStringList result;
    for (const WordCount &entry : entries)
        result.append(entry.word);
    QCOMPARE(result, sorted);
}

void TestWordListLogic::sortByWordIgnoresCaseInTheCLocale()
{
    std::vector<WordCount> entries;
    const QStringList words{u"Paste"_s, u"file"_s, u"open"_s, u"Zebra"_s};
    for (const QString &word : words)
        entries.push_back({word, 1});
    // Even with the C locale the order ignores case: in code-unit order "Paste" and "Zebra" would
    // come before "file".
    SortByWord(entries, WordCollation(QLocale::c()));

    QStringList result;
    for (const WordCount &entry : entries)
        result.append(entry.word);
    QCOMPARE(result, QStringList({u"file"_s, u"open"_s, u"Paste"_s, u"Zebra"_s}));
}

// Lists long enough to be keyed and written in parts on every core sort and fill as one pass
// would: the order of a single collator's comparisons, every row written once, in order.
void TestWordListLogic::longListsSortAndFillInParts()
{
    // The stems include "Apple" and "apple", which collate as equal keys, so the stable-order rule
    // is exercised.
    const QStringList stems{u"été"_s, u"Ete"_s, u"zèbre"_s, u"Apple"_s, u"apple"_s, u"b2"_s};
    std::vector<WordCount> entries;
    // 20,000 entries whose frequencies cycle from 1 to 7. The number suffix makes most words
    // distinct.
    for (int i = 0; i < 20'000; ++i)
        entries.push_back({stems.at(i % stems.size()) + QString::number(i % 4'999), 1 + i % 7});
    const QCollator collation = WordCollation(QLocale());
    std::vector<WordCount> expected = entries;
    // The reference is a single stable sort with the same collator, so ties keep the input order.
    std::stable_sort(expected.begin(), expected.end(), [&](const auto &a, const auto &b) {
        return collation.compare(a.word, b.word) < 0;
    });
    SortByWord(entries, collation);
    for (std::size_t i = 0; i < entries.size(); ++i)
        QCOMPARE(entries[i].word, expected[i].word);

    ResultsGrid grid;
    // With 100,000 as the divisor, a frequency f gives a share of f/1000 percent: 7 gives 0.0070.
    FillResultsTable(grid, RankedRows(entries), 100'000, QLocale::c());
    // One grid row per entry plus the title row.
    QCOMPARE(grid.RowCount(), qsizetype(entries.size()) + 1);
    qint64 previous = std::numeric_limits<qint64>::max();
    for (qsizetype row = 1; row < grid.RowCount(); ++row) {
        // The rank shown is the row number, starting at 1 below the title.
        QCOMPARE(grid.cell(ResultsGrid::RankColumn, row), QString::number(row));
        const qint64 frequency = grid.cell(ResultsGrid::FrequencyColumn, row).toLongLong();
        // `RankedRows` must give frequencies that never rise from row to row; each one is positive
        // by construction.
        QVERIFY(frequency <= previous && frequency > 0);
        QCOMPARE(grid.cell(ResultsGrid::ShareColumn, row), FormatShare(frequency / 1e3, u"."_s));
        QVERIFY(!grid.cell(ResultsGrid::WordColumn, row).isEmpty());
        previous = frequency;
    }
}

void TestWordListLogic::formatShare_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);

    // Shares always show four decimals, rounded: 200/3 gives 66.6667 and 0.001 gives 0.0010.
    QTest::newRow("whole") << 75.0 << english << u"75.0000"_s;
    QTest::newRow("third") << 100.0 / 3 << english << u"33.3333"_s;
    QTest::newRow("two thirds rounded up") << 200.0 / 3 << english << u"66.6667"_s;
    QTest::newRow("below one") << 0.001 << english << u"0.0010"_s;
    QTest::newRow("hundred") << 100.0 << english << u"100.0000"_s;
    // No group separators appear, even in locales that use them.
    QTest::newRow("no grouping") << 12345.678 << english << u"12345.6780"_s;
    // Only the locale's decimal point changes the text: German and French use a comma.
    QTest::newRow("German comma") << 100.0 / 3 << german << u"33,3333"_s;
    QTest::newRow("German, no grouping") << 1100.0 << german << u"1100,0000"_s;
    QTest::newRow("German, large") << 123456.5 << german << u"123456,5000"_s;
    QTest::newRow("French, no grouping") << 1234.5 << french << u"1234,5000"_s;
}

void TestWordListLogic::formatShare()
{
    QFETCH(double, percent);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);

    QCOMPARE(FormatShare(percent, locale.decimalPoint()), text);
}

void TestWordListLogic::sharesOfAGermanRun()
{
    // `cleanup` restores the test locale afterwards.
    UseTestLocale(QLocale::German, QLocale::Germany);

    // Twelve words in one space separated word: a share of 1200 percent, with the German
    // decimal comma and without the German group separator.
    ResultsGrid grid;
    // Twelve "ab" joined by commas form one space separated word, so the share is 12 of 1 = 1200%.
    ListWords(grid, QStringList(12, u"ab"_s).join(u','), {});
    QCOMPARE(DataRows(grid), QStringList{u"ab|12|1200,0000|1"_s});
}

void TestWordListLogic::sortGridNumeric_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("sorted");

    // Row 0 is the title row: never moved and never read as a key.
    const QString title = u"Word|Frequency|%|Rank"_s;

    // The sort is ascending by the number in the given column and moves whole rows.
    QTest::newRow("whole rows move")
        << QStringList{title, u"a|3|30.0000|1"_s, u"b|1|10.0000|2"_s, u"c|2|20.0000|3"_s} << 1
        << QStringList{title, u"b|1|10.0000|2"_s, u"c|2|20.0000|3"_s, u"a|3|30.0000|1"_s};
    // Rows with equal keys keep their order: b before d at 1, a before c at 2.
    QTest::newRow("stable") << QStringList{title, u"a|2||"_s, u"b|1||"_s, u"c|2||"_s, u"d|1||"_s}
                            << 1
                            << QStringList{title, u"b|1||"_s, u"d|1||"_s, u"a|2||"_s, u"c|2||"_s};
    // Keys compare as integers: a leading "+" and leading zeros are accepted, so "+3" is 3 and
    // "007" is 7.
    QTest::newRow("numeric, not text order")
        << QStringList{title, u"a|||10"_s, u"b|||9"_s, u"c|||+3"_s, u"d|||-5"_s, u"e|||007"_s} << 3
        << QStringList{title, u"d|||-5"_s, u"c|||+3"_s, u"e|||007"_s, u"b|||9"_s, u"a|||10"_s};
    // The full qint64 range parses without overflow.
    QTest::newRow("limits") << QStringList{title, u"a|9223372036854775807||"_s,
                                           u"b|-9223372036854775808||"_s, u"c|0||"_s}
                            << 1
                            << QStringList{title, u"b|-9223372036854775808||"_s, u"c|0||"_s,
                                           u"a|9223372036854775807||"_s};
    // Any column can be the key, even the word column, if it holds integers.
    QTest::newRow("word column of numbers") << QStringList{title, u"20|||"_s, u"3|||"_s} << 0
                                            << QStringList{title, u"3|||"_s, u"20|||"_s};
    QTest::newRow("one data row") << QStringList{title, u"x|1|1|1"_s} << 1
                                  << QStringList{title, u"x|1|1|1"_s};
    QTest::newRow("title row only") << QStringList{title} << 1 << QStringList{title};
}

void TestWordListLogic::sortGridNumeric()
{
    QFETCH(QStringList, rows);
    QFETCH(int, column);
    QFETCH(QStringList, sorted);

    ResultsGrid grid = GridOf(rows);
    SortGridNumeric(grid, column);
    QCOMPARE(AllRows(grid), sorted);
}

void TestWordListLogic::sortGridNumericRejects_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");

    const QString title = u"|||"_s;
    // The bad key comes last, after rows that a sort would have moved already.
    const auto withLast = [&](const QString &key) {
        return QStringList{title, u"b|3||"_s, u"a|2||"_s, u"c|1||"_s, u"x|"_s + key + u"||"_s};
    };
    QTest::newRow("letters") << withLast(u"x"_s) << u"\"x\" is an invalid integer"_s;
    QTest::newRow("empty") << withLast(QString()) << u"\"\" is an invalid integer"_s;
    QTest::newRow("fraction") << withLast(u"1.5"_s) << u"\"1.5\" is an invalid integer"_s;
    // Surrounding blanks are rejected, unlike a "+" sign.
    QTest::newRow("blank around") << withLast(u" 3"_s) << u"\" 3\" is an invalid integer"_s;

    ResultsGrid initial;
    // A fresh grid's first data row has an empty frequency cell, so sorting it reports an empty
    // key.
    QTest::newRow("table at start") << AllRows(initial) << u"\"\" is an invalid integer"_s;
}

void TestWordListLogic::sortGridNumericRejects()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, message);

    ResultsGrid grid = GridOf(rows);
    QString error;
    // If nothing is thrown, `error` stays empty and the message comparison fails.
    try {
        SortGridNumeric(grid, ResultsGrid::FrequencyColumn);
    } catch (const CommandError &e) {
        error = e.text();
    }
    QCOMPARE(error, message);
    // A rejected sort leaves every row in place.
    QCOMPARE(AllRows(grid), rows);
}

// Runs without a GUI application; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestWordListLogic)
#include "tst_word_list_logic.moc"
