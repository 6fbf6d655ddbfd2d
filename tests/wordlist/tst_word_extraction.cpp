/*
 * Tests the word functions: NthWord under the two separator sets, SpaceSeparatedWordCount next to
 * the count a word list run makes from bytes, VowelCount and CharacterCount. Reference helpers
 * rebuild each result from a plain definition. Separators are a list written out by code point,
 * and words are maximal runs outside that list. Space separated words are the pieces between
 * spaces, line feeds and carriage returns. Fixed data rows cover edge cases, and
 * nthWordFollowsDefinition compares the functions with the references on random texts built from
 * awkward pieces.
 */
#include "core/text/run_text.h"
#include "core/wordlist/word_extraction.h"
#include "core/wordlist/word_list_run.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The separators written out by code point, independently of the sets under test.
QString PlainSeparatorList()
{
    // Four blanks plus the ASCII ranges below make 32 separators; ! - @ ~, digits and letters fall
    // outside them and are word characters.
    QString list;
    for (const char16_t c : {u'\t', u'\n', u'\r', u' '})
        list.append(QChar(c));
    const auto addRange = [&list](char16_t first, char16_t last) {
        for (char16_t c = first; c <= last; ++c)
            list.append(QChar(c));
    };
    addRange(0x22, 0x2C); // " # $ % & ' ( ) * + ,
    addRange(0x2E, 0x2F); // . /
    addRange(0x3A, 0x3F); // : ; < = > ?
    addRange(0x5B, 0x60); // [ \ ] ^ _ `
    addRange(0x7B, 0x7D); // { | }
    return list;
}

QString SeparatorList(bool digitsSeparate)
{
    // The ten digits bring the list to 42 separators.
    return digitsSeparate ? PlainSeparatorList() + u"0123456789"_s : PlainSeparatorList();
}

const SeparatorSet &Separators(bool digitsSeparate)
{
    // Picks the set under test from the same flag that picks the written-out list, so both sides
    // of each comparison agree on digits.
    return digitsSeparate ? WordSeparatorsWithDigits : WordSeparators;
}

// NthWord for n = 1, 2, ... up to and including the first empty word.
QStringList ScannedWords(const QString &text, const SeparatorSet &separators)
{
    QStringList words;
    // A word takes at least one code unit, so more words than that mean NthWord never runs dry.
    for (qsizetype n = 1; n <= text.size() + 2; ++n) {
        // The first empty word is kept in the list, so comparing lists also checks that NthWord
        // returns an empty string right after the last word.
        words.append(NthWord(text, n, separators));
        if (words.back().isEmpty())
            break;
    }
    return words;
}

// The space separated words as a word list run counts them, on the text's bytes.
qint64 RunSpaceSeparatedCount(const QString &text)
{
    // Only spaceSeparatedWords is read from the count, and the callback never stops it.
    return WordListRun::SeekList({u"any"_s})
        ->count(RunTextBytes(text), [](qsizetype) { return false; })
        .spaceSeparatedWords;
}

// The words by their definition: maximal runs of characters outside the separator list.
QStringList ReferenceWords(const QString &text, const QString &separatorList)
{
    QStringList words;
    QString current;
    // For example, with "," in the list, a,,b gives a and b: the empty run between the commas is
    // never added.
    for (const QChar c : text) {
        if (separatorList.contains(c)) {
            if (!current.isEmpty())
                words.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

qsizetype ReferenceSpaceSeparatedCount(const QString &text)
{
    qsizetype count = 0;
    // Splits at spaces, then line feeds, then carriage returns; empty pieces from the first two
    // splits turn into no pieces at the last, so a\r\nb counts 2 while tabs, form feeds and
    // no-break spaces stay inside a word.
    for (const QString &run : text.split(u' '))
        for (const QString &line : run.split(u'\n'))
            count += line.split(u'\r', Qt::SkipEmptyParts).size();
    return count;
}

// Builds text from single UTF-16 units, so lone and misordered surrogates can be made for the
// character counts.
QString SurrogateText(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

} // namespace

// What a word is: the two separator sets, the n-th word, the scanner, and the counts of
// space separated words, vowels and characters.
class TestWordExtraction : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void everySeparatorSeparates_data();
    void everySeparatorSeparates();
    void nthWordFollowsDefinition();
    void spaceSeparatedWordCount_data();
    void spaceSeparatedWordCount();
    void vowelCount_data();
    void vowelCount();
    void characterCount_data();
    void characterCount();
};

void TestWordExtraction::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digitsSeparate");
    QTest::addColumn<QStringList>("words");

    const QString sentence = u"Hello, world! It's 2011."_s;
    // Only the ASCII apostrophe and the comma and full stop split here; ! is a word character, so
    // world! keeps it.
    QTest::newRow("sentence") << sentence << false
                              << QStringList{u"Hello"_s, u"world!"_s, u"It"_s, u"s"_s, u"2011"_s};
    QTest::newRow("sentence, digits separate")
        << sentence << true << QStringList{u"Hello"_s, u"world!"_s, u"It"_s, u"s"_s};
    QTest::newRow("hyphen") << u"well-known"_s << false << QStringList{u"well-known"_s};
    QTest::newRow("hyphen, digits separate")
        << u"well-known"_s << true << QStringList{u"well-known"_s};
    // ! - @ and ~ are outside the separators, so !-@~ is a word of its own.
    QTest::newRow("word characters of ASCII")
        << u"!-@~ x!y"_s << false << QStringList{u"!-@~"_s, u"x!y"_s};
    QTest::newRow("mixed token") << u"abc123def"_s << false << QStringList{u"abc123def"_s};
    QTest::newRow("mixed token, digits separate")
        << u"abc123def"_s << true << QStringList{u"abc"_s, u"def"_s};
    // With digits as separators, mp3 leaves mp, 2011 leaves nothing, and abc123 leaves abc.
    QTest::newRow("numbers, digits separate")
        << u"mp3 2011 abc123"_s << true << QStringList{u"mp"_s, u"abc"_s};
    QTest::newRow("accented letters")
        << u"naïve café"_s << false << QStringList{u"naïve"_s, u"café"_s};
    QTest::newRow("typographic apostrophe") << u"don’t"_s << false << QStringList{u"don’t"_s};
    QTest::newRow("ASCII apostrophe") << u"don't"_s << false << QStringList{u"don"_s, u"t"_s};
    // The no-break space and the em dash are word characters, so each joins its neighbours.
    QTest::newRow("no-break space and dash")
        << u"a\u00A0b c\u2014d"_s << false << QStringList{u"a\u00A0b"_s, u"c\u2014d"_s};
    QTest::newRow("separators only") << u",,, ... ;;"_s << false << QStringList{};
    QTest::newRow("blanks only") << u" \t\r\n  "_s << false << QStringList{};
    QTest::newRow("empty") << QString() << false << QStringList{};
    QTest::newRow("separators around") << u"  ,word;  \n"_s << false << QStringList{u"word"_s};
    QTest::newRow("lines") << u"one\r\ntwo\nthree\rfour"_s << false
                           << QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s};
    // Form feed and vertical tab are no separators; only tab, line feed, carriage return and space
    // are.
    QTest::newRow("control characters")
        << u"a\fb\vc d"_s << false << QStringList{u"a\fb\vc"_s, u"d"_s};
    // U+1F600 is the pair D83D DE00; D83D ends in the byte of '=', a separator.
    QTest::newRow("outside the BMP")
        << u"a\U0001F600b \U0001F600,\U0001F600"_s << false
        << QStringList{u"a\U0001F600b"_s, u"\U0001F600"_s, u"\U0001F600"_s};
    // The digit 1 splits the two emoji, and neither half of a surrogate pair is a separator.
    QTest::newRow("outside the BMP, digits separate")
        << u"\U0001F6001\U0001F600"_s << true << QStringList{u"\U0001F600"_s, u"\U0001F600"_s};
}

void TestWordExtraction::words()
{
    QFETCH(QString, text);
    QFETCH(bool, digitsSeparate);
    QFETCH(QStringList, words);

    const SeparatorSet &separators = Separators(digitsSeparate);
    for (qsizetype n = 1; n <= words.size(); ++n)
        QCOMPARE(NthWord(text, n, separators), words.at(n - 1));
    // Past the last word, at zero and at negative n, NthWord returns an empty string rather than
    // failing.
    QCOMPARE(NthWord(text, words.size() + 1, separators), QString());
    QCOMPARE(NthWord(text, words.size() + 2, separators), QString());
    QCOMPARE(NthWord(text, 0, separators), QString());
    QCOMPARE(NthWord(text, -1, separators), QString());

    QCOMPARE(ScannedWords(text, separators), words + QStringList{QString()});
}

void TestWordExtraction::everySeparatorSeparates_data()
{
    QTest::addColumn<bool>("digitsSeparate");
    QTest::addColumn<int>("separatorCount");

    // These counts pin the size of the written-out list, so a range written wrong fails here
    // before any word is compared.
    QTest::newRow("WordSeparators") << false << 32;
    QTest::newRow("WordSeparatorsWithDigits") << true << 42;
}

void TestWordExtraction::everySeparatorSeparates()
{
    QFETCH(bool, digitsSeparate);
    QFETCH(int, separatorCount);

    const QString separatorList = SeparatorList(digitsSeparate);
    QCOMPARE(separatorList.size(), separatorCount);

    // All of ASCII, and characters beyond it whose low byte is a separator or that are
    // blanks or punctuation elsewhere in Unicode: those are word characters.
    QList<char16_t> characters;
    for (char16_t c = 0; c < 0x80; ++c)
        characters.append(c);
    // 0x0109, 0x010A, 0x0120 and 0x012C share their low byte with tab, line feed, space and comma,
    // and the rest are Unicode blanks or punctuation; all of them must stay inside a word.
    characters << 0x0085 << 0x00A0 << 0x0109 << 0x010A << 0x0120 << 0x012C << 0x2014 << 0x2019
               << 0x2028 << 0x3000 << 0xFEFF << 0xFF0C;

    const SeparatorSet &separators = Separators(digitsSeparate);
    QStringList failures;
    for (const char16_t c : characters) {
        // A separator between a and b must give the words a and b; any other character must join
        // a, it and b into one word, with no second word after it.
        const QString text = u"a"_s + QChar(c) + u"b"_s;
        const bool separates = separatorList.contains(QChar(c));
        const QStringList wanted
            = separates ? QStringList{u"a"_s, u"b"_s} : QStringList{text, QString()};
        const QStringList found{NthWord(text, 1, separators), NthWord(text, 2, separators)};
        // On its own, a separator gives no first word, while any other character is a word by
        // itself.
        if (found != wanted || NthWord(QString(QChar(c)), 1, separators).isEmpty() != separates)
            failures.append(u"U+%1"_s.arg(int(c), 4, 16, QChar(u'0')));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u", "_s)));
}

void TestWordExtraction::nthWordFollowsDefinition()
{
    const QStringList pieces{u" "_s,  u"  "_s, u","_s, u"."_s,  u"\n"_s,        u"\r\n"_s,
                             u"\t"_s, u"'"_s,  u"1"_s, u"7"_s,  u"a"_s,         u"Z"_s,
                             u"-"_s,  u"!"_s,  u"é"_s, u"\f"_s, u"\U0001F600"_s};
    // The fixed seed makes the 400 random texts the same on each run, so a failure can be
    // repeated.
    QRandomGenerator random(20110417);
    for (int round = 0; round < 400; ++round) {
        QString text;
        // bounded(26) gives 0 to 25 pieces, so empty texts are among those tried.
        const int length = int(random.bounded(26));
        for (int i = 0; i < length; ++i)
            text += pieces.at(random.bounded(pieces.size()));

        for (const bool digitsSeparate : {false, true}) {
            const SeparatorSet &separators = Separators(digitsSeparate);
            const QStringList expected = ReferenceWords(text, SeparatorList(digitsSeparate));
            const QStringList scanned = ScannedWords(text, separators);
            QCOMPARE(scanned, expected + QStringList{QString()});
            for (qsizetype n = 1; n <= scanned.size(); ++n)
                QCOMPARE(NthWord(text, n, separators), scanned.at(n - 1));
        }
        // The same random texts check both space separated counts and that CharacterCount counts
        // code points, as toUcs4 does.
        QCOMPARE(SpaceSeparatedWordCount(text), ReferenceSpaceSeparatedCount(text));
        QCOMPARE(RunSpaceSeparatedCount(text), ReferenceSpaceSeparatedCount(text));
        QCOMPARE(CharacterCount(text), qsizetype(text.toUcs4().size()));
    }
}

void TestWordExtraction::spaceSeparatedWordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");

    QTest::newRow("empty") << QString() << qsizetype(0);
    // Eight pieces lie between the spaces; the colon stays on here:.
    QTest::newRow("initial text") << u"Paste, open a file or write text here:"_s << qsizetype(8);
    QTest::newRow("tab joins") << u"one\ttwo"_s << qsizetype(1);
    QTest::newRow("three spaces") << u"   "_s << qsizetype(0);
    QTest::newRow("line breaks only") << u"\r\n \n\r"_s << qsizetype(0);
    QTest::newRow("plain") << u"word other"_s << qsizetype(2);
    QTest::newRow("leading space") << u" word other"_s << qsizetype(2);
    QTest::newRow("leading line break") << u"\nword other"_s << qsizetype(2);
    QTest::newRow("trailing blanks") << u"word other  \r\n"_s << qsizetype(2);
    // \r\n is a single break, so the four letters make four words.
    QTest::newRow("every line end") << u"a\r\nb\rc\nd"_s << qsizetype(4);
    // A piece of punctuation alone counts as a space separated word.
    QTest::newRow("punctuation counts") << u"... ,,,"_s << qsizetype(2);
    QTest::newRow("no-break space joins") << u"a\u00A0b"_s << qsizetype(1);
    QTest::newRow("form feed joins") << u"a\fb"_s << qsizetype(1);
    QTest::newRow("outside the BMP") << u"\U0001F600 \U0001F600"_s << qsizetype(2);
}

void TestWordExtraction::spaceSeparatedWordCount()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);

    QCOMPARE(SpaceSeparatedWordCount(text), count);
    QCOMPARE(RunSpaceSeparatedCount(text), count);
    // Also across the 64-byte blocks of the byte count.
    const QString farIn = u"a "_s.repeated(40) + text;
    QCOMPARE(RunSpaceSeparatedCount(farIn), count + 40);
}

void TestWordExtraction::vowelCount_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<qsizetype>("count");

    // Only the ASCII letters A E I O U Y count, in either case: the y of rhythm is its one vowel,
    // and é never counts.
    QTest::newRow("rhythm") << u"rhythm"_s << qsizetype(1);
    QTest::newRow("BCD") << u"BCD"_s << qsizetype(0);
    QTest::newRow("été") << u"été"_s << qsizetype(0);
    QTest::newRow("Sky") << u"Sky"_s << qsizetype(1);
    QTest::newRow("all twelve") << u"AEIOUYaeiouy"_s << qsizetype(12);
    // queue has u, e, u, e: four vowels.
    QTest::newRow("queue") << u"queue"_s << qsizetype(4);
    QTest::newRow("accented only") << u"àÄöÜýÿ"_s << qsizetype(0);
    QTest::newRow("empty") << QString() << qsizetype(0);
}

void TestWordExtraction::vowelCount()
{
    QFETCH(QString, word);
    QFETCH(qsizetype, count);

    QCOMPARE(VowelCount(word), count);
}

void TestWordExtraction::characterCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");

    QTest::newRow("empty") << QString() << qsizetype(0);
    QTest::newRow("ASCII") << u"abc"_s << qsizetype(3);
    QTest::newRow("precomposed") << u"café"_s << qsizetype(4);
    // The combining accent is a code point of its own, so cafe plus U+0301 counts five characters.
    QTest::newRow("combining accent") << u"cafe\u0301"_s << qsizetype(5);
    QTest::newRow("pair") << u"\U0001F600"_s << qsizetype(1);
    QTest::newRow("pair inside word") << u"a\U0001F600b"_s << qsizetype(3);
    QTest::newRow("two pairs") << u"\U0001F600\U0001F600"_s << qsizetype(2);
    // A surrogate without a partner counts as one character; only a high unit directly followed by
    // a low unit counts once for both.
    QTest::newRow("lone high surrogate") << SurrogateText({0xD83D, u'a'}) << qsizetype(2);
    QTest::newRow("lone low surrogate") << SurrogateText({u'a', 0xDE00}) << qsizetype(2);
    QTest::newRow("low before high") << SurrogateText({0xDE00, 0xD83D}) << qsizetype(2);
    // The first high unit has no low unit after it and counts alone, and the pair that follows
    // counts once: 2.
    QTest::newRow("high, then pair") << SurrogateText({0xD83D, 0xD83D, 0xDE00}) << qsizetype(2);
}

void TestWordExtraction::characterCount()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);

    QCOMPARE(CharacterCount(text), count);
}

QTEST_APPLESS_MAIN(TestWordExtraction)
#include "tst_word_extraction.moc"
