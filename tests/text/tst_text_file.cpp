/*
 * Checks text-file decoding, encoding and binary detection against tables of bytes and expected
 * text. Each `_data` slot fills named columns row by row, and the slot of the same name fetches
 * one row at a time and compares the functions' results with it. Decoded text uses LF only and
 * gains a final line end unless it is empty or cut at a NUL. Encoding writes CR LF and adds
 * neither a mark nor a final break, so only text already ending in a line end survives a round
 * trip unchanged.
 */
#include "core/text/text_file.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Reading and writing text files: encodings, line ends, the NUL cut and the exact bytes saved.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void otherAnsiCodePage();
    void encodesWithCrLfAndNothingAdded_data();
    void encodesWithCrLfAndNothingAdded();
    void savedTextReopensUnchanged();
    void decodesTheUtf8OfATextInPlace_data();
    void decodesTheUtf8OfATextInPlace();
    void looksBinary_data();
    void looksBinary();
};

void TestTextFile::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cutAtNul");

    QTest::newRow("empty file") << ""_ba << u""_s << false;
    QTest::newRow("CR LF") << "a\r\nb\r\n"_ba << u"a\nb\n"_s << false;
    // A last line without an end gains one, while an empty file stays empty.
    QTest::newRow("LF, no final end") << "a\nb"_ba << u"a\nb\n"_s << false;
    QTest::newRow("lone CR") << "a\rb\r"_ba << u"a\nb\n"_s << false;
    // CR LF counts as one line end, but LF followed by CR counts as two.
    QTest::newRow("LF CR is two ends") << "a\n\rb"_ba << u"a\n\nb\n"_s << false;
    // Traced: after a, CR LF gives one end, then CR and CR give two more, then b, LF, LF, c, and a
    // final end is added, so a\n\n\nb\n\nc\n.
    QTest::newRow("mixed ends") << "a\r\n\r\rb\n\nc"_ba << u"a\n\n\nb\n\nc\n"_s << false;
    QTest::newRow("single CR LF") << "\r\n"_ba << u"\n"_s << false;
    QTest::newRow("single CR") << "\r"_ba << u"\n"_s << false;

    QTest::newRow("UTF-8") << "caf\xC3\xA9 \xE2\x82\xAC"_ba << u"café €\n"_s << false;
    QTest::newRow("UTF-8 with mark")
        << QByteArray::fromHex("efbbbf636166c3a9") << u"café\n"_s << false;
    // A file that is only the mark decodes as empty, so no final line end is added.
    QTest::newRow("UTF-8 mark alone") << QByteArray::fromHex("efbbbf") << u""_s << false;
    QTest::newRow("UTF-8 outside the BMP") << "\xF0\x9F\x98\x80"_ba << u"\U0001F600\n"_s << false;
    // The mark FF FE selects little-endian UTF-16, and the units 000D 000A are one CR LF.
    QTest::newRow("UTF-16 LE with mark")
        << QByteArray::fromHex("fffe630061006600e9000d000a00") << u"café\n"_s << false;
    QTest::newRow("UTF-16 BE with mark")
        << QByteArray::fromHex("feff00630061006600e9000d") << u"café\n"_s << false;
    // After 'a', the lone byte 62 cannot complete a 16-bit unit and becomes U+FFFD.
    QTest::newRow("UTF-16 cut off in a character")
        << QByteArray::fromHex("fffe610062") << u"a\uFFFD\n"_s << false;
    QTest::newRow("Windows-1252 letter") << "\xE9"_ba << u"é\n"_s << false;
    // Bytes that are not valid UTF-8 are read through Windows-1252 by default, where 80, 93 and 94
    // are the euro sign and curly quotes.
    QTest::newRow("Windows-1252 euro and quotes") << "\x80 \x93q\x94"_ba << u"€ “q”\n"_s << false;
    // One invalid byte sends the whole file through the code page.
    QTest::newRow("almost UTF-8") << "caf\xC3\xA9 \xE9"_ba << u"cafÃ© é\n"_s << false;
    // A truncated sequence at the end counts as invalid UTF-8, so C3 alone goes through the code
    // page as Ã.
    QTest::newRow("UTF-8 cut off in a character") << "a\xC3"_ba << u"aÃ\n"_s << false;

    // Decoding stops at the first NUL and sets cutAtNul. Line ends before it are still converted,
    // but no final end is added.
    QTest::newRow("NUL in the middle") << "ab\r\ncd\0ef\r\ngh\0i"_ba << u"ab\ncd"_s << true;
    QTest::newRow("NUL first") << "\0abc"_ba << u""_s << true;
    // The CR before the NUL is still read as a line end.
    QTest::newRow("NUL after a line end") << "ab\r\0cd"_ba << u"ab\n"_s << true;
    QTest::newRow("NUL last") << "ab\0"_ba << u"ab"_s << true;
    // In UTF-16 the NUL is the zero unit 0000, not a single zero byte.
    QTest::newRow("NUL in UTF-16") << QByteArray::fromHex("fffe610000006200") << u"a"_s << true;
    // FF FE followed by 00 00 is read as a UTF-32 mark, so the next zero unit is a NUL right away
    // and the text is empty.
    QTest::newRow("UTF-32 LE mark, then a NUL")
        << QByteArray::fromHex("fffe000000000000") << u""_s << true;
    QTest::newRow("UTF-32 BE mark, then a NUL")
        << QByteArray::fromHex("0000feff0000000000000041") << u""_s << true;
}

void TestTextFile::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, cutAtNul);
    const TextFileContent content = DecodeTextFile(bytes);
    QCOMPARE(content.text, text);
    QCOMPARE(content.cutAtNul, cutAtNul);
}

void TestTextFile::otherAnsiCodePage()
{
    // The named code page replaces Windows-1252 as the fallback for bytes that are not UTF-8.
    const TextFileSettings cyrillic{"windows-1251"_ba};
    QCOMPARE(DecodeTextFile("\xE9\r\n"_ba, cyrillic).text, u"й\n"_s);
    // UTF-8 stays UTF-8 whatever the code page.
    QCOMPARE(DecodeTextFile("\xC3\xA9"_ba, cyrillic).text, u"é\n"_s);
}

void TestTextFile::encodesWithCrLfAndNothingAdded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << u""_s << ""_ba;
    QTest::newRow("no final break") << u"a\nb"_s << "a\r\nb"_ba;
    QTest::newRow("final break") << u"a\nb\n"_s << "a\r\nb\r\n"_ba;
    QTest::newRow("empty lines") << u"\n\n"_s << "\r\n\r\n"_ba;
    QTest::newRow("no mark, UTF-8")
        << u"é€\U0001F600"_s << "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"_ba;
    QTest::newRow("spaces kept") << u" a \t\n "_s << " a \t\r\n "_ba;
}

void TestTextFile::encodesWithCrLfAndNothingAdded()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeTextFile(text), bytes);
    // EncodeUtf8TextFile, given UTF-8 input, must write the same bytes as EncodeTextFile given the
    // QString.
    QCOMPARE(EncodeUtf8TextFile(text.toUtf8()), bytes);
}

void TestTextFile::savedTextReopensUnchanged()
{
    // The text ends in a line end because decoding would add one otherwise and the comparison
    // would fail.
    const QString text = u"Fa\u00e7ade na\u00efve \u20ac\n\nline \U0001F600\n"_s;
    QCOMPARE(DecodeTextFile(EncodeTextFile(text)).text, text);
}

// DecodeUtf8OfText gives what decoding the text's UTF-8 gives, without making the UTF-8.
void TestTextFile::decodesTheUtf8OfATextInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << u"one line\ntwo lines"_s;
    QTest::newRow("line ends") << u"a\r\nb\rc\n\r"_s;
    QTest::newRow("cut at a NUL") << QString(u"before\0after\r"_s);
    // Only the leading U+FEFF becomes a byte-order mark in the UTF-8 and is dropped; the second
    // one is kept as text.
    QTest::newRow("leading U+FEFF, one of two")
        << QString(QChar(0xFEFF)) + QChar(0xFEFF) + u"mark"_s;
    QTest::newRow("U+FEFF inside") << u"a"_s + QChar(0xFEFF) + u"b"_s;
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + u"x"_s + QChar(0xDC00)
            + QChar(0xD83D) + QChar(0xDE00) + QChar(0xDBFF);
    QTest::newRow("noncharacters") << u"\uFFFE\uFFFF\uFDD0"_s;
    QTest::newRow("empty") << QString();
}

void TestTextFile::decodesTheUtf8OfATextInPlace()
{
    QFETCH(QString, text);
    const TextFileContent viaUtf8 = DecodeTextFile(text.toUtf8());
    const TextFileContent inPlace = DecodeUtf8OfText(text);
    QCOMPARE(inPlace.text, viaUtf8.text);
    QCOMPARE(inPlace.cutAtNul, viaUtf8.cutAtNul);
}

// A NUL among the first 8 KiB marks a binary file, unless a byte-order mark says the NULs are
// half of UTF-16 or UTF-32 characters.
void TestTextFile::looksBinary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("binary");
    // With BinarySniffBytes − 1 filler bytes, the next byte is the last one inspected, and one
    // more filler pushes a NUL past the limit.
    const QByteArray lead(BinarySniffBytes - 1, 'a');
    QTest::newRow("text") << "plain text\r\n"_ba << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The executable header contains NUL bytes within the inspected range.
    QTest::newRow("program") << "\x7f"
                                "ELF\x02\x01\x01\0\0\0"_ba
                             << true;
    QTest::newRow("NUL as the last byte looked at") << lead + '\0' << true;
    QTest::newRow("NUL just past the bytes looked at") << lead + "a\0"_ba << false;
    QTest::newRow("UTF-16 LE with mark") << QByteArray::fromHex("fffe61006200") << false;
    QTest::newRow("UTF-32 BE with mark") << QByteArray::fromHex("0000feff00000061") << false;
    // After a UTF-8 mark, a NUL does not mark the file as binary either.
    QTest::newRow("UTF-8 mark, then a NUL") << QByteArray::fromHex("efbbbf6100") << false;
    // Without a mark, the zero high bytes of UTF-16 count as NULs.
    QTest::newRow("UTF-16 without mark") << QByteArray::fromHex("61006200") << true;
}

void TestTextFile::looksBinary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, binary);
    QCOMPARE(LooksBinary(bytes), binary);
}

// The test runs without a GUI application object because these functions need no widgets.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
