/*
 * Tests which rows an "All words" word list run writes for a text under its WordListOptions: stop
 * words, the three letter case modes, phrases of several words, a minimum frequency and Unicode
 * words. ListedRows counts the text's bytes with WordListRun::count, writes the tally into a
 * ResultsGrid with the space separated word total, and reads the data rows back as
 * "word|frequency|share|rank". The list test checks fixed rows, sameInEveryBlockSize checks that
 * tiny blocks change nothing, and the last test checks that Unicode shares add up to 100.
 * UseTestLocale runs once before them, since the shares are written through the default QLocale().
 */
#include "core/text/run_text.h"
#include "core/wordlist/results_grid.h"
#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_list_run.h"
#include "support/grid_rows.h"
#include "support/test_locale.h"

#include <QTest>

using namespace Qt::StringLiterals;

// QTest data columns hold their values as QVariant, so the options type must be declared as a
// metatype to be a column.
Q_DECLARE_METATYPE(WordListOptions)

namespace {

// Sets just the four choices the data rows vary, leaving every other field of WordListOptions at
// its default.
WordListOptions Options(const QStringList &stopWords,
                        LetterCase letterCase = LetterCase::MergeAsciiLetters, int phraseWords = 1,
                        qint64 minimumFrequency = 1)
{
    WordListOptions options;
    options.stopWords = stopWords;
    options.letterCase = letterCase;
    options.phraseWords = phraseWords;
    options.minimumFrequency = minimumFrequency;
    return options;
}

// The options come by value, so the caller's copy stays as it was and only the returned one counts
// Unicode words.
WordListOptions UnicodeWords(WordListOptions options)
{
    options.unicodeWords = true;
    return options;
}

// The data rows of an "All words" run on the text, counted in blocks of blockBytes (0: the
// run's own), as "word|frequency|share|rank".
QStringList ListedRows(const QString &text, const WordListOptions &options, qsizetype blockBytes)
{
    const WordListRun run = WordListRun::AllWords(options);
    // The callback always returns false, so the count never stops early and takes in the whole
    // text.
    const WordListCount count = run.count(
        RunTextBytes(text), [](qsizetype) { return false; }, blockBytes);
    ResultsGrid grid;
    // The space separated word count is the base of the shares, so rows left out by stop words or
    // the minimum frequency leave the other shares unchanged.
    run.write(grid, count.tally, count.spaceSeparatedWords, QLocale());
    QStringList rows = DataRows(grid);
    // A grid row with all four cells empty joins to "|||"; dropping those leaves only word rows to
    // compare.
    rows.removeAll(u"|||"_s);
    return rows;
}

} // namespace

// Which words an "All words" run lists besides its filters: stop words, letter case, phrases
// and a minimum frequency.
class TestWordChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocale(); }

    void list_data();
    void list();
    void sameInEveryBlockSize_data();
    void sameInEveryBlockSize();
    void unicodeSharesAddUpToTheWhole();
};

void TestWordChoices::list_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordListOptions>("options");
    QTest::addColumn<QStringList>("rows");

    // Eight space separated words, so one occurrence is 1/8 = 12.5 %, even after the stop words
    // the and AND drop the five forms of the and and.
    const QString animals = u"The cat and the dog and THE bird"_s;
    QTest::newRow("stop words leave rows out, shares keep their base")
        << animals << Options({u"the"_s, u"AND"_s})
        << QStringList{u"dog|1|12.5000|1"_s, u"cat|1|12.5000|2"_s, u"bird|1|12.5000|3"_s};
    // Stop words fold case fully, so ÜBER drops Über and über and ökonom drops Ökonom; Straße and
    // straße differ only in S and merge, 2 of 5 words = 40 %.
    QTest::newRow("stop words fold case in every alphabet")
        << u"Über über straße Straße Ökonom"_s << Options({u"ÜBER"_s, u"ökonom"_s})
        << QStringList{u"Straße|2|40.0000|1"_s};
    // Only A to Z fold: Über and ÜBER differ in ASCII letters alone and merge as the later ÜBER,
    // while über, État and état differ in Ü or É and stay apart.
    QTest::newRow("merge A to Z only, by default")
        << u"Über über ÜBER État état"_s << WordListOptions{}
        << QStringList{u"ÜBER|2|40.0000|1"_s, u"über|1|20.0000|2"_s, u"état|1|20.0000|3"_s,
                       u"État|1|20.0000|4"_s};
    // A merged word is written as the spelling seen last: Σοφία, ÜBER and état are the last of
    // their forms, and 3 of 8 words give 37.5 %.
    QTest::newRow("merge in every alphabet: the latest spelling")
        << u"Über über ÜBER État état ΣΟΦΙΑ σοφία Σοφία"_s
        << Options({}, LetterCase::MergeEveryAlphabet)
        << QStringList{u"Σοφία|3|37.5000|1"_s, u"ÜBER|3|37.5000|2"_s, u"état|2|25.0000|3"_s};
    // Full folding matches ß with SS and the ligature ﬁ with FI, so straße, STRASSE and straße
    // make 3 of 5 words (60 %), and ﬁle joins FILE.
    QTest::newRow("merge in every alphabet: full case folding")
        << u"Straße STRASSE straße ﬁle FILE"_s << Options({}, LetterCase::MergeEveryAlphabet)
        << QStringList{u"straße|3|60.0000|1"_s, u"FILE|2|40.0000|2"_s};
    // As these rows require, ΝΟΜΟΣ joins νόμος, the only word with its letters, while ΠΟΤΕ matches
    // both πότε and ποτέ and stays a row of its own.
    QTest::newRow("Greek capitals join the one word of their letters")
        << u"ΠΟΤΕ πότε ποτέ ΝΟΜΟΣ νόμος"_s << Options({}, LetterCase::MergeEveryAlphabet)
        << QStringList{u"νόμος|2|40.0000|1"_s, u"πότε|1|20.0000|2"_s, u"ποτέ|1|20.0000|3"_s,
                       u"ΠΟΤΕ|1|20.0000|4"_s};
    // Nothing merges, so The, the and THE make three rows, and and, written twice alike, comes
    // first with 2 of 8 = 25 %.
    QTest::newRow("keep apart") << animals << Options({}, LetterCase::KeepApart)
                                << QStringList{u"and|2|25.0000|1"_s, u"THE|1|12.5000|2"_s,
                                               u"the|1|12.5000|3"_s, u"The|1|12.5000|4"_s,
                                               u"dog|1|12.5000|5"_s, u"cat|1|12.5000|6"_s,
                                               u"bird|1|12.5000|7"_s};
    // A minimum frequency of 2 keeps THE (3 of 8, 37.5 %) and and (2 of 8, 25 %), and the shares
    // still count all eight words.
    QTest::newRow("minimum frequency")
        << animals << Options({}, LetterCase::MergeAsciiLetters, 1, 2)
        << QStringList{u"THE|3|37.5000|1"_s, u"and|2|25.0000|2"_s};
    // No word occurs four times, so the grid keeps no data rows at all.
    QTest::newRow("minimum frequency leaves nothing")
        << animals << Options({}, LetterCase::MergeAsciiLetters, 1, 4) << QStringList();

    // Phrases: every run of two words the breaks allow, its share of all of them.
    QTest::newRow("phrases end at breaks")
        << u"a b. c d! e f? g h; i j: k l\n\nm n\n \t\nno\r\n\r\np q\nr s"_s
        << Options({}, LetterCase::MergeAsciiLetters, 2)
        << QStringList{u"r s|1|10.0000|1"_s, u"q r|1|10.0000|2"_s, u"p q|1|10.0000|3"_s,
                       u"m n|1|10.0000|4"_s, u"k l|1|10.0000|5"_s, u"i j|1|10.0000|6"_s,
                       u"g h|1|10.0000|7"_s, u"e f|1|10.0000|8"_s, u"c d!|1|10.0000|9"_s,
                       u"a b|1|10.0000|10"_s};
    // The ! after wow ends the phrase there, so wow! never pairs with now, and now then is the
    // only pair, at 100 %.
    QTest::newRow("a word ending in ! only ends a phrase")
        << u"wow! now then"_s << Options({}, LetterCase::MergeAsciiLetters, 2)
        << QStringList{u"now then|1|100.0000|1"_s};
    QTest::newRow("a phrase may end in a word ending in !")
        << u"say wow! now"_s << Options({}, LetterCase::MergeAsciiLetters, 2)
        << QStringList{u"say wow!|1|100.0000|1"_s};
    // Commas, quotes and brackets do not break and the number 2 is passed over, giving the cats,
    // cats the and the cats: 2 of 3 pairs = 66.6667 %.
    QTest::newRow("other separators and numbers do not break")
        << u"the 2 cats, \"the\" (cats)"_s << Options({}, LetterCase::MergeAsciiLetters, 2)
        << QStringList{u"the cats|2|66.6667|1"_s, u"cats the|1|33.3333|2"_s};
    // Semicolons break, so The Lord, the lord and THE LORD merge as THE LORD, the last spelling;
    // with LORD GOD that is 4 pairs, 3/4 = 75 %.
    QTest::newRow("phrases merge A to Z, latest spelling")
        << u"The Lord; the lord; THE LORD GOD"_s << Options({}, LetterCase::MergeAsciiLetters, 2)
        << QStringList{u"THE LORD|3|75.0000|1"_s, u"LORD GOD|1|25.0000|2"_s};
    QTest::newRow("phrases kept apart")
        << u"The Lord; the lord"_s << Options({}, LetterCase::KeepApart, 2)
        << QStringList{u"the lord|1|50.0000|1"_s, u"The Lord|1|50.0000|2"_s};
    QTest::newRow("phrases merge in every alphabet")
        << u"Über alles; über Alles"_s << Options({}, LetterCase::MergeEveryAlphabet, 2)
        << QStringList{u"über Alles|2|100.0000|1"_s};
    // Of the three-word phrases, of the people begins with a stop word and is dropped, while of in
    // the middle of lack of interest stays; the end is too short to be one, and 1 of 2 phrases
    // gives 50 %.
    QTest::newRow("stop words leave out phrases that begin or end with one")
        << u"lack of interest; of the people; the end"_s
        << Options({u"of"_s, u"THE"_s}, LetterCase::MergeAsciiLetters, 3)
        << QStringList{u"lack of interest|1|50.0000|1"_s};
    // a b a b c gives four pairs: a b twice, b a and b c once; a b alone reaches 2, yet its share
    // is 2/4 = 50 %.
    QTest::newRow("phrase shares count places before the minimum frequency")
        << u"a b a b c"_s << Options({}, LetterCase::MergeAsciiLetters, 2, 2)
        << QStringList{u"a b|2|50.0000|1"_s};
    // The six words before the full stop give two five-word phrases; the two words after it give
    // none.
    QTest::newRow("five words, and fewer in a text give none")
        << u"one two three four five six. one two"_s
        << Options({}, LetterCase::MergeAsciiLetters, 5)
        << QStringList{u"two three four five six|1|50.0000|1"_s,
                       u"one two three four five|1|50.0000|2"_s};
    // The single letters a and b still form the listed phrase a b.
    QTest::newRow("the length filter does not apply to phrases")
        << u"a b"_s << Options({}, LetterCase::MergeAsciiLetters, 2)
        << QStringList{u"a b|1|100.0000|1"_s};

    // Unicode words go through the same choices.
    QTest::newRow("Unicode words: stop words, every alphabet, numbers ignored")
        << u"Über-Ich und über-ich, don't DON'T Straße 2011 abc123"_s
        << UnicodeWords(Options({u"UND"_s}, LetterCase::MergeEveryAlphabet))
        << QStringList{u"über-ich|2|28.5714|1"_s, u"DON'T|2|28.5714|2"_s, u"Straße|1|14.2857|3"_s,
                       u"abc123|1|14.2857|4"_s};
    // The shares of Unicode words are of the words found (the short ones too), not of the
    // space separated words: one here.
    QTest::newRow("Unicode words: shares of the words found")
        << u"ab,cd,ab,x"_s << UnicodeWords(WordListOptions{})
        << QStringList{u"ab|2|50.0000|1"_s, u"cd|1|25.0000|2"_s};
    // . ! and the line end break, giving It's a, a well-known and well-known fact twice each plus
    // say wow: 7 pairs, so 2/7 = 28.5714 %.
    QTest::newRow("Unicode words: phrases end at . and !, never at a word")
        << u"It's a well-known fact. It's a well-known fact!\nsay wow! now"_s
        << UnicodeWords(Options({}, LetterCase::MergeAsciiLetters, 2))
        << QStringList{u"well-known fact|2|28.5714|1"_s, u"It's a|2|28.5714|2"_s,
                       u"a well-known|2|28.5714|3"_s, u"say wow|1|14.2857|4"_s};
    // 。 and ！ break but 、 does not, so the three sentences give 5, 2 and 4 pairs: 東京 は at 3 of 11
    // is 27.2727 %.
    QTest::newRow("Unicode words: phrases end at 。 and ！, not at 、")
        << u"東京は日本の首都です。東京は大きい！東京は、日本の首都"_s
        << UnicodeWords(Options({}, LetterCase::MergeAsciiLetters, 2))
        << QStringList{u"東京 は|3|27.2727|1"_s,  u"日本 の|2|18.1818|2"_s,
                       u"は 日本|2|18.1818|3"_s,  u"の 首都|2|18.1818|4"_s,
                       u"首都 です|1|9.0909|5"_s, u"は 大きい|1|9.0909|6"_s};
}

void TestWordChoices::list()
{
    QFETCH(QString, text);
    QFETCH(WordListOptions, options);
    QFETCH(QStringList, rows);
    // Block size 0 counts the text in the run's own block size.
    QCOMPARE(ListedRows(text, options, 0), rows);
}

// Counting in blocks of a few bytes, each in parts on every core, lists what one block does:
// the phrases across the places where a block or a part ends, and the latest spellings.
void TestWordChoices::sameInEveryBlockSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordListOptions>("options");

    // Forty copies give tiny blocks many places to cut inside words, inside phrases and next to
    // breaks.
    const QString text = u"Über alles; über Alles. The Lord God said\nto the LORD god: "
                         u"über ALLES\n\nthe lord God wow! wow!"_s.repeated(40);
    QTest::newRow("words merged in every alphabet")
        << text << Options({}, LetterCase::MergeEveryAlphabet);
    QTest::newRow("words kept apart") << text << Options({}, LetterCase::KeepApart);
    for (int words = 2; words <= 5; ++words) {
        QTest::addRow("%d-word phrases", words)
            << text << Options({}, LetterCase::MergeEveryAlphabet, words);
    }
}

void TestWordChoices::sameInEveryBlockSize()
{
    QFETCH(QString, text);
    QFETCH(WordListOptions, options);
    // A block of 1 << 30 bytes is far longer than the text, so this count reads it in one block
    // and serves as the rows the small blocks must match.
    const QStringList whole = ListedRows(text, options, qsizetype(1) << 30);
    QVERIFY(!whole.isEmpty());
    for (const qsizetype blockBytes : {1, 7, 64})
        QCOMPARE(ListedRows(text, options, blockBytes), whole);
}

// A paragraph without spaces, its Unicode words all listed: no share over 100 %, and all of
// them add up to the whole, give or take the rounding of each.
void TestWordChoices::unicodeSharesAddUpToTheWhole()
{
    WordListOptions options = UnicodeWords(WordListOptions{});
    // With the length filter off, short words are listed too, so the rows cover every word found
    // and their shares can add up to 100.
    options.lengthFilter = false;
    const QStringList rows
        = ListedRows(u"今天早上天气很好，我们一起去公园散步。公园里有很多人在跑步、打太极拳，"
                     u"还有孩子们在草地上玩耍！你明天也来吗？"_s,
                     options, 0);
    QVERIFY(rows.size() > 10);
    double sum = 0;
    for (const QString &row : rows) {
        const double share = row.section(u'|', 2, 2).toDouble();
        QVERIFY2(share < 100, qPrintable(row));
        sum += share;
    }
    // Each share is printed with four decimals and so is off by at most 0.00005; the sum may miss
    // 100 by that much per row.
    QVERIFY2(qAbs(sum - 100) <= 0.00005 * double(rows.size()), qPrintable(QString::number(sum)));
}

QTEST_GUILESS_MAIN(TestWordChoices)
#include "tst_word_choices.moc"
