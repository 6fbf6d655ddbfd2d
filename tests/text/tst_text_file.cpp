#include "text/text_file.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Reading and writing text files: encodings, line ends, the NUL cut and the exact bytes saved.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void decodesLineEnds_data();
    void decodesLineEnds();
    void decodesEncodings_data();
    void decodesEncodings();
    void otherAnsiCodePage();
    void cutsAtTheFirstNul_data();
    void cutsAtTheFirstNul();
    void encodesWithCrLfAndNothingAdded_data();
    void encodesWithCrLfAndNothingAdded();
    void savedTextReopensUnchanged();
};

void TestTextFile::decodesLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty file") << ""_ba << u""_s;
    QTest::newRow("CR LF") << "a\r\nb\r\n"_ba << u"a\nb\n"_s;
    QTest::newRow("LF, no final end") << "a\nb"_ba << u"a\nb\n"_s;
    QTest::newRow("lone CR") << "a\rb\r"_ba << u"a\nb\n"_s;
    QTest::newRow("LF CR is two ends") << "a\n\rb"_ba << u"a\n\nb\n"_s;
    QTest::newRow("mixed") << "a\r\n\r\rb\n\nc"_ba << u"a\n\n\nb\n\nc\n"_s;
    QTest::newRow("single CR LF") << "\r\n"_ba << u"\n"_s;
    QTest::newRow("single CR") << "\r"_ba << u"\n"_s;
}

void TestTextFile::decodesLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const TextFileContent content = DecodeTextFile(bytes);
    QCOMPARE(content.text, text);
    QVERIFY(!content.cutAtNul);
}

void TestTextFile::decodesEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << "caf\xC3\xA9 \xE2\x82\xAC"_ba << u"café €\n"_s;
    QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF"
                                        "caf\xC3\xA9"_ba
                                     << u"café\n"_s;
    QTest::newRow("UTF-8 mark alone") << "\xEF\xBB\xBF"_ba << u""_s;
    QTest::newRow("UTF-8 outside the BMP") << "\xF0\x9F\x98\x80"_ba << u"\U0001F600\n"_s;
    QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFE"
                                                       "c\0a\0f\0\xE9\0\r\0\n\0",
                                                       14)
                                         << u"café\n"_s;
    QTest::newRow("UTF-16 BE with mark")
        << QByteArray("\xFE\xFF\0c\0a\0f\0\xE9\0\r", 12) << u"café\n"_s;
    QTest::newRow("UTF-16 cut off in a character") << QByteArray("\xFF\xFE"
                                                                 "a\0b",
                                                                 5)
                                                   << u"a\uFFFD\n"_s;
    QTest::newRow("Windows-1252 letter") << "\xE9"_ba << u"é\n"_s;
    QTest::newRow("Windows-1252 euro and quotes") << "\x80 \x93q\x94"_ba << u"€ “q”\n"_s;
    // One invalid byte sends the whole file through the code page.
    QTest::newRow("almost UTF-8") << "caf\xC3\xA9 \xE9"_ba << u"cafÃ© é\n"_s;
    QTest::newRow("UTF-8 cut off in a character") << "a\xC3"_ba << u"aÃ\n"_s;
}

void TestTextFile::decodesEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeTextFile(bytes).text, text);
}

void TestTextFile::otherAnsiCodePage()
{
    const TextFileSettings cyrillic{"windows-1251"_ba};
    QCOMPARE(DecodeTextFile("\xE9\r\n"_ba, cyrillic).text, u"й\n"_s);
    // UTF-8 stays UTF-8 whatever the code page.
    QCOMPARE(DecodeTextFile("\xC3\xA9"_ba, cyrillic).text, u"é\n"_s);
}

void TestTextFile::cutsAtTheFirstNul_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("in the middle") << QByteArray("ab\r\ncd\0ef\r\ngh\0i", 15) << u"ab\ncd"_s;
    QTest::newRow("first byte") << QByteArray("\0abc", 4) << u""_s;
    QTest::newRow("after a line end") << QByteArray("ab\r\0cd", 6) << u"ab\n"_s;
    QTest::newRow("last byte") << QByteArray("ab\0", 3) << u"ab"_s;
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                          "a\0\0\0b\0",
                                          8)
                            << u"a"_s;
}

void TestTextFile::cutsAtTheFirstNul()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const TextFileContent content = DecodeTextFile(bytes);
    QCOMPARE(content.text, text);
    QVERIFY(content.cutAtNul);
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
}

void TestTextFile::savedTextReopensUnchanged()
{
    const QString text = u"Fa\u00e7ade na\u00efve \u20ac\n\nline \U0001F600\n"_s;
    QCOMPARE(DecodeTextFile(EncodeTextFile(text)).text, text);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
