/*
 * Checks whether WrittenWithoutSpaces judges the bytes RunTextBytes makes of a text to be mostly
 * letters of scripts written without spaces. It also checks that a word list run suggests Unicode
 * words only when it does not already count them. The data rows set Chinese, Japanese, Thai, Lao,
 * Khmer and Myanmar against English and spaced Korean. They also try an even split of letters, a
 * text with no letters at all, and a text whose spaced start fills the sampled bytes.
 */
#include "core/text/run_text.h"
#include "core/wordlist/spaceless_scripts.h"
#include "core/wordlist/word_list_run.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString Chinese = u"今天早上天气很好，我们一起去公园散步。"_s;
} // namespace

// Which texts seem written without spaces, for the hint of a classic run.
class TestSpacelessScripts : public QObject
{
    Q_OBJECT

private slots:
    void writtenWithoutSpaces_data();
    void writtenWithoutSpaces();
    void onlyClassicRunsSuggestUnicodeWords();
};

void TestSpacelessScripts::writtenWithoutSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("spaceless");

    QTest::newRow("Chinese") << Chinese << true;
    QTest::newRow("Japanese with a Latin name") << u"東京は日本の首都です。Tokyo"_s << true;
    QTest::newRow("Thai") << u"ภาษาไทยง่ายนิดเดียว"_s << true;
    QTest::newRow("Lao, Khmer, Myanmar") << u"ພາສາລາວ ភាសាខ្មែរ မြန်မာစာ"_s << true;
    QTest::newRow("digits and punctuation are no letters") << u"東京 2011, 1,000,000!"_s << true;
    QTest::newRow("English") << u"It's a well-known fact."_s << false;
    QTest::newRow("Korean is written with spaces") << u"한국어는 띄어쓰기를 합니다"_s << false;
    QTest::newRow("half is not most") << u"東京 ab"_s << false;
    QTest::newRow("no letters") << u"2011 ... !"_s << false;
    // Each "ab " is three bytes, so SpacelessSampleBytes / 3 + 1 copies fill more than the sample
    // with Latin words before the first Chinese character.
    QTest::newRow("only the start is read")
        << u"ab "_s.repeated(SpacelessSampleBytes / 3 + 1) + Chinese.repeated(100000) << false;
}

void TestSpacelessScripts::writtenWithoutSpaces()
{
    QFETCH(QString, text);
    QFETCH(bool, spaceless);
    QCOMPARE(WrittenWithoutSpaces(RunTextBytes(text)), spaceless);
}

void TestSpacelessScripts::onlyClassicRunsSuggestUnicodeWords()
{
    const QByteArray text = RunTextBytes(Chinese);
    WordListOptions unicode;
    unicode.unicodeWords = true;
    // Only the AllWords run without unicodeWords and the SeekList made without true as its second
    // argument get the hint; the same runs already set for Unicode words get none, and neither
    // does an English text.
    QVERIFY(WordListRun::AllWords({}).suggestsUnicodeWords(text));
    QVERIFY(WordListRun::SeekList({u"公园"_s})->suggestsUnicodeWords(text));
    QVERIFY(!WordListRun::AllWords(unicode).suggestsUnicodeWords(text));
    QVERIFY(!WordListRun::SeekList({u"公园"_s}, true)->suggestsUnicodeWords(text));
    QVERIFY(!WordListRun::AllWords({}).suggestsUnicodeWords("It's a well-known fact."));
}

QTEST_APPLESS_MAIN(TestSpacelessScripts)
#include "tst_spaceless_scripts.moc"
