/*
 * Tests how a concordance is built, shown, sorted and written out. A WordListRun over "All words"
 * with given options defines how words are counted. The helpers then search a typed word or phrase
 * under that run and format each occurrence as "line|left|word|right". Other tests call
 * OccurrenceSearch, NeighbourWords and ConcordanceBytes directly. asManyAsTheListCounts uses them
 * to check that the number of occurrences found for each listed row equals its frequency in the
 * word list. Each stop callback used here answers false, except in the stops test, which checks
 * that a search asked to stop gives no result.
 */
#include "core/concordance/concordance.h"
#include "core/text/run_text.h"
#include "core/wordlist/word_choices.h"
#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_list_run.h"
#include "core/wordlist/word_scan.h"
#include "support/test_locale.h"

#include <QCollator>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(WordListOptions)
Q_DECLARE_METATYPE(ConcordanceSort)

namespace {

// Defaults: A to Z letters merged across case, one-word rows, and numbers ignored. Every other
// option keeps its default value.
WordListOptions Options(LetterCase letterCase = LetterCase::MergeAsciiLetters, int phraseWords = 1,
                        bool ignoreNumbers = true)
{
    WordListOptions options;
    options.letterCase = letterCase;
    options.phraseWords = phraseWords;
    options.ignoreNumbers = ignoreNumbers;
    return options;
}

WordListOptions UnicodeWords(WordListOptions options = Options())
{
    options.unicodeWords = true;
    return options;
}

// The concordance of the text searched for as typed, under an "All words" run with the options.
Concordance ConcordanceOf(const QString &text, const WordListOptions &options,
                          const QString &searched)
{
    // The typed text is read with the run's own counting rules. The stop callback always answers
    // false, so the search runs to the end before the concordance is taken from the result.
    const WordListRun run = WordListRun::AllWords(options);
    return MakeConcordance(run, RunTextBytes(text), SearchedWordsOf(searched, run.counting()),
                           ConcordanceSort::TextOrder, QCollator(), [](qint64) { return false; })
        ->concordance;
}

// Each line as "line|left|word|right", in the order given.
QStringList Lines(const Concordance &concordance, const std::vector<quint32> &order, int width)
{
    QStringList lines;
    for (const quint32 index : order) {
        const Occurrence &occurrence = concordance.occurrences()[index];
        // Line numbers start at 1. The left and right contexts are cut to width characters, and
        // line breaks inside them show as spaces.
        lines.append(QString::number(occurrence.line) + u'|' + concordance.left(occurrence, width)
                     + u'|' + concordance.word(occurrence) + u'|'
                     + concordance.right(occurrence, width));
    }
    return lines;
}

QStringList TextOrderLines(const Concordance &concordance, int width)
{
    // order returns indices into occurrences(), and Lines follows them one by one.
    return Lines(concordance, concordance.order(ConcordanceSort::TextOrder, QCollator()), width);
}

} // namespace

// The concordance: the occurrences of a word or phrase as a word list run counts them, the
// lines made from them, their sorts and their files.
class TestConcordance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocale(); }

    void occurrences_data();
    void occurrences();
    void asManyAsTheListCounts_data();
    void asManyAsTheListCounts();
    void phraseAcrossStretches();
    void contexts_data();
    void contexts();
    void sorts_data();
    void sorts();
    void unicodeSorts_data();
    void unicodeSorts();
    void neighbourWords_data();
    void neighbourWords();
    void files();
    void textPositions();
    void stops();
};

void TestConcordance::occurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordListOptions>("options");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QStringList>("lines");

    const QString animals = u"The cat. the dog\nTHE end"_s;
    QTest::newRow("A to Z merged, lines counted")
        << animals << Options() << u"the"_s
        << QStringList{u"1||The| cat. the dog THE end"_s, u"1|The cat. |the| dog THE end"_s,
                       u"2|The cat. the dog |THE| end"_s};
    // With KeepApart, only the exact spelling "The" matches.
    QTest::newRow("kept apart") << animals << Options(LetterCase::KeepApart) << u"The"_s
                                << QStringList{u"1||The| cat. the dog THE end"_s};
    // A to Z merging leaves Ü and ü apart, so only the lowercase "über" matches.
    QTest::newRow("A to Z only: other letters must match")
        << u"Über über"_s << Options() << u"über"_s << QStringList{u"1|Über |über|"_s};
    QTest::newRow("merged in every alphabet")
        << u"Über über; ΣΟΦΙΑ σοφία"_s << Options(LetterCase::MergeEveryAlphabet) << u"ÜBER"_s
        << QStringList{u"1||Über| über; ΣΟΦΙΑ σοφία"_s, u"1|Über |über|; ΣΟΦΙΑ σοφία"_s};
    // The accented "σοφία" also finds the unaccented capitals "ΣΟΦΙΑ", as the row's name says.
    QTest::newRow("Greek capitals join their accented row")
        << u"Über über; ΣΟΦΙΑ σοφία"_s << Options(LetterCase::MergeEveryAlphabet) << u"σοφία"_s
        << QStringList{u"1|Über über; |ΣΟΦΙΑ| σοφία"_s, u"1|Über über; ΣΟΦΙΑ |σοφία|"_s};
    // Ignored numbers split words at the digits, so "the" is a word of its own. When numbers are
    // kept, "abc123the" is one word and nothing matches.
    QTest::newRow("numbers ignored: digits separate")
        << u"abc123the"_s << Options() << u"the"_s << QStringList{u"1|abc123|the|"_s};
    QTest::newRow("numbers kept: part of the word")
        << u"abc123the"_s << Options(LetterCase::MergeAsciiLetters, 1, false) << u"the"_s
        << QStringList{};
    QTest::newRow("a phrase over a line break, not over a full stop")
        << u"the Lord God. The\nlord said: the lord"_s << Options() << u"The  LORD,"_s
        << QStringList{u"1||the Lord| God. The lord said: the lord"_s,
                       u"1|the Lord God. |The lord| said: the lord"_s,
                       u"2|the Lord God. The lord said: |the lord|"_s};
    // Both the blank line and the "!" after "the" end the phrase, so no occurrence is found.
    QTest::newRow("no phrase over a blank line or after a word ending in !")
        << u"the\n\nlord the! lord"_s << Options() << u"the lord"_s << QStringList{};
    // The run counts 3-word rows, yet the typed 2-word phrase is still searched for.
    QTest::newRow("a phrase of the run's size or another")
        << u"a b c a b"_s << Options(LetterCase::MergeAsciiLetters, 3) << u"a b"_s
        << QStringList{u"1||a b| c a b"_s, u"1|a b c |a b|"_s};
    QTest::newRow("Unicode words: an apostrophe inside a word")
        << u"It's it s. It's"_s << UnicodeWords() << u"it's"_s
        << QStringList{u"1||It's| it s. It's"_s, u"1|It's it s. |It's|"_s};
    QTest::newRow("Unicode words: a word of a script without spaces, typed as a phrase")
        << u"東京は日本の首都です。\n東京は大きい。"_s
        << UnicodeWords(Options(LetterCase::MergeAsciiLetters, 2)) << u"東京は"_s
        << QStringList{u"1||東京は|日本の首都です。 東京は大きい。"_s,
                       u"2|東京は日本の首都です。 |東京は|大きい。"_s};
    // 。 ends a phrase as a full stop does, so "です 首都" across it is not found.
    QTest::newRow("Unicode words: no phrase over 。")
        << u"日本の首都です。です。首都"_s
        << UnicodeWords(Options(LetterCase::MergeAsciiLetters, 2)) << u"です 首都"_s
        << QStringList{};
}

void TestConcordance::occurrences()
{
    QFETCH(QString, text);
    QFETCH(WordListOptions, options);
    QFETCH(QString, searched);
    QFETCH(QStringList, lines);
    QCOMPARE(TextOrderLines(ConcordanceOf(text, options, searched), 50), lines);
}

void TestConcordance::asManyAsTheListCounts_data()
{
    QTest::addColumn<WordListOptions>("options");
    // There are three letter cases, each with 1-, 2- and 3-word rows plus one length-filtered row,
    // which makes 12 rows.
    for (const auto &[name, letterCase] :
         {std::pair{"A to Z", LetterCase::MergeAsciiLetters},
          std::pair{"every alphabet", LetterCase::MergeEveryAlphabet},
          std::pair{"kept apart", LetterCase::KeepApart}}) {
        for (const int phraseWords : {1, 2, 3}) {
            QTest::addRow("%s, %d-word rows", name, phraseWords)
                << Options(letterCase, phraseWords);
        }
        // A spelling the length filter leaves out stays out of its row.
        WordListOptions shortWords = Options(letterCase);
        shortWords.maximumLength = 6;
        QTest::addRow("%s, at most 6 characters", name) << shortWords;
    }
}

void TestConcordance::asManyAsTheListCounts()
{
    QFETCH(WordListOptions, options);
    // The text mixes spellings that fold differently under each letter case, as well as line
    // breaks, a blank line, and phrase ends such as "." and "!".
    const QString text = u"Straße STRASSE straße. Über über ÜBER the The THE.\n"
                         "ΣΟΦΙΑ σοφία Σοφία πότε ΠΟΤΕ ποτέ\n\nthe Lord God the lord god!\n"
                         "The LORD GOD; the lord God, and Über über again"_s;
    const WordListRun run = WordListRun::AllWords(options);
    const QByteArray bytes = RunTextBytes(text);
    const WordListCount count = run.count(bytes, [](qsizetype) { return false; });
    const std::vector<WordCount> rows = ListedWords(count.tally, options);
    QVERIFY(!rows.empty());
    QStringList targets;
    for (const WordCount &row : rows)
        targets.append(row.word);
    // Every listed row's word is a target, and found[i] holds the occurrences for rows[i].
    const OccurrenceSearch search(run, targets, options.phraseWords);
    const std::vector<std::vector<Occurrence>> found
        = *search.find(bytes, [](qint64) { return false; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        QVERIFY2(qint64(found[i].size()) == rows[i].frequency, qPrintable(rows[i].word));
}

void TestConcordance::phraseAcrossStretches()
{
    // The text is searched a stretch of 4 MiB at a time, each cut after a line feed.
    QString text(4 << 20, u'x');
    for (qsizetype i = 1; i < text.size(); i += 2)
        text[i] = u' ';
    text += u"alpha\nbeta gamma"_s;
    const Concordance concordance = ConcordanceOf(text, Options(), u"alpha beta"_s);
    QCOMPARE(concordance.size(), std::size_t(1));
    QCOMPARE(concordance.occurrences().front().line, quint32(1));
    QCOMPARE(concordance.word(concordance.occurrences().front()), u"alpha beta"_s);
}

void TestConcordance::contexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("cut at the width, in characters")
        << u"ééééé1234567890 word 1234567890ééééé"_s << 12
        << QStringList{u"1|é1234567890 |word| 1234567890é"_s};
    QTest::newRow("line breaks and tabs as spaces")
        << u"one\ntwo\tword\nthree\n"_s << 20 << QStringList{u"2|one two |word| three "_s};
    QTest::newRow("characters beyond U+FFFF count once")
        << u"\U0001F600\U0001F600 word \U0001F600\U0001F600"_s << 2
        << QStringList{u"1|\U0001F600 |word| \U0001F600"_s};
}

void TestConcordance::contexts()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(TextOrderLines(ConcordanceOf(text, Options(), u"word"_s), width), lines);
}

void TestConcordance::sorts_data()
{
    QTest::addColumn<ConcordanceSort>("sort");
    QTest::addColumn<QStringList>("words");

    // The occurrences of "x", each shown as its line number.
    QTest::newRow("text order") << ConcordanceSort::TextOrder
                                << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    QTest::newRow("first word left: none first, letter case ignored, ties in text order")
        << ConcordanceSort::Left1 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"4"_s};
    QTest::newRow("second word left")
        << ConcordanceSort::Left2 << QStringList{u"1"_s, u"4"_s, u"3"_s, u"5"_s, u"2"_s};
    // The words right of x are delta, Zulu, alpha, echo and alpha. Sorted: alpha (3), alpha (5),
    // delta, echo, Zulu.
    QTest::newRow("first word right")
        << ConcordanceSort::Right1 << QStringList{u"3"_s, u"5"_s, u"1"_s, u"4"_s, u"2"_s};
    QTest::newRow("third word right: over the lines, none first")
        << ConcordanceSort::Right3 << QStringList{u"5"_s, u"2"_s, u"4"_s, u"1"_s, u"3"_s};
}

void TestConcordance::sorts()
{
    QFETCH(ConcordanceSort, sort);
    QFETCH(QStringList, words);
    const QString text = u"x delta\nAlpha x Zulu\nbeta Alpha x alpha\nalpha zulu x echo\n"
                         "Beta beta x alpha"_s;
    const Concordance concordance = ConcordanceOf(text, Options(), u"x"_s);
    QStringList lines;
    for (const quint32 index : concordance.order(sort, WordCollation(QLocale())))
        lines.append(QString::number(concordance.occurrences()[index].line));
    QCOMPARE(lines, words);
}

void TestConcordance::unicodeSorts_data()
{
    QTest::addColumn<bool>("unicodeWords");
    QTest::addColumn<ConcordanceSort>("sort");
    QTest::addColumn<QStringList>("words");

    // The neighbours of "x" are Unicode words or classic ones; each line is shown by its number.
    QTest::newRow("classic: It's is It and s")
        << false << ConcordanceSort::Left1 << QStringList{u"1"_s, u"3"_s, u"2"_s};
    QTest::newRow("Unicode: It's is one word")
        << true << ConcordanceSort::Left1 << QStringList{u"3"_s, u"1"_s, u"2"_s};
    // Classically the right words are 東京は, 東京 and 東京。, and the shortest sorts first. As Unicode
    // words all three are 東京, so the ties keep text order.
    QTest::newRow("classic: 東京は and 東京。 are words")
        << false << ConcordanceSort::Right1 << QStringList{u"2"_s, u"3"_s, u"1"_s};
    QTest::newRow("Unicode: 東京 both, in text order")
        << true << ConcordanceSort::Right1 << QStringList{u"1"_s, u"2"_s, u"3"_s};
}

void TestConcordance::unicodeSorts()
{
    QFETCH(bool, unicodeWords);
    QFETCH(ConcordanceSort, sort);
    QFETCH(QStringList, words);
    const QString text = u"It's x 東京は\nzebra x 東京\nbrown's x 東京。"_s;
    WordListOptions options = Options();
    options.unicodeWords = unicodeWords;
    const Concordance concordance = ConcordanceOf(text, options, u"x"_s);
    QStringList lines;
    for (const quint32 index : concordance.order(sort, WordCollation(QLocale())))
        lines.append(QString::number(concordance.occurrences()[index].line));
    QCOMPARE(lines, words);
}

void TestConcordance::neighbourWords_data()
{
    QTest::addColumn<bool>("unicodeWords");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("k"); // from 1; below 0 the -k-th word before
    QTest::addColumn<QByteArray>("word");

    for (const bool unicode : {false, true}) {
        const char *const mode = unicode ? "Unicode" : "classic";
        const auto row = [&](const char *name) {
            return &QTest::newRow(
                qPrintable(u"%1: %2"_s.arg(QLatin1StringView(mode), QLatin1StringView(name))));
        };
        *row("first after") << unicode << QByteArray("x alpha, beta") << 1 << 1
                            << QByteArray("alpha");
        *row("second after, over the comma")
            << unicode << QByteArray("x alpha, beta") << 1 << 2 << QByteArray("beta");
        *row("none after the last") << unicode << QByteArray("x alpha") << 7 << 1 << QByteArray();
        *row("third before, over a line")
            << unicode << QByteArray("one two\nthree x") << 14 << -3 << QByteArray("one");
        *row("none before the first")
            << unicode << QByteArray("x alpha") << 0 << -1 << QByteArray();
        // The text ends at its first NUL, as every count ends it.
        *row("NUL ends the text") << unicode << QByteArray("x \0alpha", 8) << 1 << 1
                                  << QByteArray();
    }
    // Position 5 is the x. Classically, the word before it is the "s" of "It's".
    QTest::newRow("classic: It's is It and s")
        << false << QByteArray("It's x") << 5 << -1 << QByteArray("s");
    QTest::newRow("Unicode: It's is one word")
        << true << QByteArray("It's x") << 5 << -1 << QByteArray("It's");
}

void TestConcordance::neighbourWords()
{
    QFETCH(bool, unicodeWords);
    QFETCH(QByteArray, text);
    QFETCH(int, at);
    QFETCH(int, k);
    QFETCH(QByteArray, word);
    // Only unicodeWords is set, and every other counting rule keeps its default.
    WordCounting counting;
    counting.unicodeWords = unicodeWords;
    const WordScan scan(counting);
    NeighbourWords neighbours(text, scan);
    const std::string_view found
        = k < 0 ? neighbours.wordBefore(at, -k) : neighbours.wordAfter(at, k);
    QCOMPARE(QByteArray(found.data(), qsizetype(found.size())), word);
}

void TestConcordance::files()
{
    const Concordance concordance = ConcordanceOf(u"say \"x\"; then\nx; é\n"_s, Options(), u"x"_s);
    const std::vector<quint32> order = concordance.order(ConcordanceSort::TextOrder, QCollator());
    // Tabs separate line, left, word and right. Each line ends in CR LF, and the line break in the
    // text shows as a space.
    QCOMPARE(*ConcordanceBytes(concordance, order, 20, ConcordanceFormat::Tabs),
             u"1\tsay \"\tx\t\"; then x; é \r\n2\tsay \"x\"; then \tx\t; é \r\n"_s.toUtf8());
    // A field holding a quote or a semicolon is put in quotes, and each quote inside is doubled:
    // left text say " becomes "say """. A field such as x, with neither, stays bare.
    QCOMPARE(*ConcordanceBytes(concordance, order, 20, ConcordanceFormat::Semicolon),
             u"1;\"say \"\"\";x;\"\"\"; then x; é \"\r\n2;\"say \"\"x\"\"; then \";x;\"; é \"\r\n"_s
                 .toUtf8());
    // An empty concordance gives no bytes at all.
    QCOMPARE(*ConcordanceBytes(Concordance(), {}, 20, ConcordanceFormat::Semicolon), QByteArray());
}

void TestConcordance::textPositions()
{
    // In UTF-16 code units: é is one, 😀 two; and far into a long text.
    QString text = u"é😀 x "_s + QString(200'000, u'y') + u" é x"_s;
    const Concordance concordance = ConcordanceOf(text, Options(), u"x"_s);
    QCOMPARE(concordance.size(), std::size_t(2));
    using Span = std::pair<qsizetype, qsizetype>;
    QCOMPARE(concordance.textSpan(concordance.occurrences()[0]), Span(4, 5));
    // The last x is the final character, so its span ends at text.size().
    QCOMPARE(concordance.textSpan(concordance.occurrences()[1]),
             Span(text.size() - 1, text.size()));
}

void TestConcordance::stops()
{
    for (const LetterCase letterCase :
         {LetterCase::MergeAsciiLetters, LetterCase::MergeEveryAlphabet}) {
        const OccurrenceSearch search(WordListRun::AllWords(Options(letterCase)), {u"x"_s}, 1);
        // A stop callback that always answers true makes find give an empty result, under both
        // merging letter cases.
        QVERIFY(!search.find(RunTextBytes(u"x y x"_s), [](qint64) { return true; }));
    }
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, for the slots.
QTEST_GUILESS_MAIN(TestConcordance)
#include "tst_concordance.moc"
