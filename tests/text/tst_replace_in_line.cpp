/*
 * Tests the whole-word search and replace at the byte level. ReplaceInLine rebuilds one UTF-8
 * line, IsWholeWordAt is the boundary test it relies on, and ReplaceWholeWords applies the rebuild
 * to every line of a text. The rows pin down the boundary bytes: the line's start and end, space,
 * apostrophe, parentheses, comma, full stop, colon and semicolon. Tab, double quote, hyphen,
 * exclamation mark and every byte from 128 up are not boundaries.
 */
#include "core/text/replace_in_line.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The line rebuild of search and replace, on its own.
class TestReplaceInLine : public QObject
{
    Q_OBJECT

private slots:
    void rebuildsLine_data();
    void rebuildsLine();
    void wholeWordTest_data();
    void wholeWordTest();
    void rebuildsEveryLineOfText_data();
    void rebuildsEveryLineOfText();
    void wordTakingTheAddedSpace_data();
    void wordTakingTheAddedSpace();
};

void TestReplaceInLine::rebuildsLine_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two whole words")
        << u"the"_s << u"a"_s << u"the cat and the hat"_s << u"a cat and a hat"_s;
    QTest::newRow("case and longer word stay")
        << u"the"_s << u"THE"_s << u"The theme of the day."_s << u"The theme of THE day."_s;
    // Each of the eight boundary bytes stands next to a "the", and the apostrophe in "the's"
    // counts after the word.
    QTest::newRow("all eight boundaries")
        << u"the"_s << u"X"_s << u"(the) the,the;the:the.the's"_s << u"(X) X,X;X:X.X's"_s;
    // A match that fails on the byte after it does not stop the line: the text after that byte is
    // searched as if it began a line. So the second and last "the" are replaced, although a hyphen
    // or exclamation mark stands before them.
    QTest::newRow("byte after a failed one starts the rest")
        << u"the"_s << u"X"_s << u"the-the the!the"_s << u"the-X the!X"_s;
    // "ab" at the start fails on "x"; the "ab" after the "x" then counts as standing at a line
    // start and is replaced.
    QTest::newRow("no byte after a failed one") << u"ab"_s << u"Z"_s << u"abxab"_s << u"abxZ"_s;
    QTest::newRow("tab is no boundary") << u"cat"_s << u"dog"_s << u"a\tcat"_s << u"a\tcat"_s;
    QTest::newRow("double quote is no boundary")
        << u"cat"_s << u"dog"_s << u"\"cat\""_s << u"\"cat\""_s;
    QTest::newRow("exclamation mark is no boundary")
        << u"cat"_s << u"dog"_s << u"cat!"_s << u"cat!"_s;
    QTest::newRow("word inside a word")
        << u"cat"_s << u"dog"_s << u"catcat cat"_s << u"catcat dog"_s;
    // Only the word's bytes go, so both spaces around it stay and become a double space.
    QTest::newRow("empty replacement keeps the boundaries")
        << u"cat"_s << QString() << u"the cat sat"_s << u"the  sat"_s;
    // The search goes on after the inserted replacement, so the "cat" inside "cat s" is never
    // replaced again.
    QTest::newRow("replacement holding the word is not searched again")
        << u"cat"_s << u"cat s"_s << u"x cat cat"_s << u"x cat s cat s"_s;

    // A null line gives a null result.
    QTest::newRow("empty line") << u"cat"_s << u"dog"_s << QString() << QString();
    QTest::newRow("whole line") << u"cat"_s << u"dog"_s << u"cat"_s << u"dog"_s;
    // "caf" inside "café" is followed by a UTF-8 byte from 128 up, so only the separate "caf" is
    // replaced.
    QTest::newRow("bytes from 128 up are no boundary")
        << u"caf"_s << u"X"_s << u"café caf"_s << u"café X"_s;
    // The multi-byte word is matched byte by byte, and "überall" stays because a letter follows.
    QTest::newRow("word beyond ASCII")
        << u"über"_s << u"ü"_s << u"(über) überall über"_s << u"(ü) überall ü"_s;
}

void TestReplaceInLine::rebuildsLine()
{
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QString, line);
    QFETCH(QString, expected);

    // Everything goes in as UTF-8 bytes, and the result is read back as UTF-8.
    const QByteArray rebuilt = ReplaceInLine(line.toUtf8(), word.toUtf8(), replacement.toUtf8());
    QCOMPARE(QString::fromUtf8(rebuilt), expected);
}

void TestReplaceInLine::wholeWordTest_data()
{
    QTest::addColumn<QByteArray>("work");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("whole");

    // before and after count bytes from 1 and name the bytes just before and just after the word;
    // 0 and one past the last byte fall outside the line, which counts as a boundary.
    QTest::newRow("both outside") << "cat"_ba << 0 << 4 << true;
    QTest::newRow("boundaries around") << "(cat)"_ba << 1 << 5 << true;
    // Byte 1 is 'x', a letter, so the word is not whole.
    QTest::newRow("letter before") << "xcat "_ba << 1 << 5 << false;
    // Byte 5 is the hyphen.
    QTest::newRow("hyphen after") << " cat-"_ba << 1 << 5 << false;
    // The space at byte 1 and the semicolon at byte 8 are both boundaries.
    QTest::newRow("every boundary byte") << " '(),.:;"_ba << 1 << 8 << true;
    // Byte 1 is a tab.
    QTest::newRow("tab before") << "\tcat"_ba << 1 << 5 << false;
}

void TestReplaceInLine::wholeWordTest()
{
    QFETCH(QByteArray, work);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, whole);

    QCOMPARE(IsWholeWordAt(work, before, after), whole);
}

void TestReplaceInLine::rebuildsEveryLineOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Every row replaces "cat" with "dog", as ReplaceWholeWords is called in
    // rebuildsEveryLineOfText.
    QTest::newRow("empty text stays empty") << QString() << QString();
    // Every line of the result ends in "\n", including a last line that had none.
    QTest::newRow("last line gets a line break") << u"a cat"_s << u"a dog\n"_s;
    // A text that already ends in "\n" gains no empty line after it.
    QTest::newRow("final line break starts no line") << u"cat\n"_s << u"dog\n"_s;
    QTest::newRow("empty lines stay") << u"cat\n\nno\n\n"_s << u"dog\n\nno\n\n"_s;
    // A lone line break is one empty line and stays as it is.
    QTest::newRow("only a line break") << u"\n"_s << u"\n"_s;
    // The first "cat" fails on the hyphen; the next line starts afresh, so its "cat" stands at a
    // line start and is replaced.
    QTest::newRow("each line starts afresh") << u"cat-\ncat"_s << u"cat-\ndog\n"_s;
    // The byte-order mark is kept at the front of the text.
    QTest::newRow("leading byte-order mark stays") << u"\uFEFFno word\n"_s << u"\uFEFFno word\n"_s;
    // The mark's UTF-8 bytes are all 128 or above, so the "cat" right after it is not a whole word
    // and stays.
    QTest::newRow("byte-order mark before the word") << u"\uFEFFcat\n"_s << u"\uFEFFcat\n"_s;
}

void TestReplaceInLine::rebuildsEveryLineOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(ReplaceWholeWords(text, u"cat"_s, u"dog"_s), expected);
}

// A word that begins with a space takes the space the rebuild puts before the line, and the
// replacement's first character is dropped in its place: the whole character.
void TestReplaceInLine::wordTakingTheAddedSpace_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The fuzz input AwEgICDbICAgCgwY: a lone byte DB as the replacement reads as U+FFFD.
    QTest::newRow("fuzz seed, three bytes")
        << u"   "_s << u"\uFFFD"_s << u"   \n\f\x18"_s << u" \n\f\x18\n"_s;
    // Traced: "  x" is searched as "   x". The word takes the added space and the line's first
    // space, and the two-byte "é" is dropped as one character, which leaves " x" and the final
    // line break.
    QTest::newRow("two bytes") << u"  "_s << u"é"_s << u"  x"_s << u" x\n"_s;
    // The four-byte emoji is dropped as a whole, so only "y" stands in for the two spaces.
    QTest::newRow("four bytes") << u"  "_s << u"\U0001F600y"_s << u"  x"_s << u"y x\n"_s;
    // The one-byte "a" is dropped and "b" stays.
    QTest::newRow("ASCII") << u"  "_s << u"ab"_s << u"  x"_s << u"b x\n"_s;
}

void TestReplaceInLine::wordTakingTheAddedSpace()
{
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(ReplaceWholeWords(text, word, replacement), expected);
}

QTEST_APPLESS_MAIN(TestReplaceInLine)
#include "tst_replace_in_line.moc"
