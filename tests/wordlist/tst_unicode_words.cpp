#include "core/text/run_text.h"
#include "core/wordlist/word_bytes_count.h"
#include "core/wordlist/word_list_run.h"
#include "core/wordlist/word_scan.h"
#include "support/icu_words.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Short texts of five languages, with what Unicode's word boundaries make of their words.
const QString English = u"It's a well-known fact that don't and isn’t are one word each; "
                        u"\"world!\" keeps no '!'. Pi is 3.14, the year 2011, the code abc123, "
                        u"e.g. this_one, a mother-in-law, x-2 and 1,000.5 or so; mail "
                        u"info@example.org, not @home or tha@."_s;
const QString German = u"Die Straßenbahn fährt um 8.30 Uhr ab. Über-Ich, Kindergärten und "
                       u"das Fußballspiel: „Na, so was!“ sagte Jürgen‐Peter."_s;
const QString Chinese = u"今天早上天气很好，我们一起去公园散步。公园里有很多人在跑步、打太极拳，"
                        u"还有孩子们在草地上玩耍！你明天也来吗？"_s;
const QString Japanese = u"東京は日本の首都です。私は毎朝コーヒーを飲みながら新聞を読みます。"_s;
const QString Thai = u"ภาษาไทยง่ายนิดเดียว ฉันชอบกินข้าวผัดกับไข่ดาว"_s;

struct Collected
{
    QStringList words;
    void word(const unsigned char *start, std::size_t length)
    {
        words.append(QString::fromUtf8(reinterpret_cast<const char *>(start), qsizetype(length)));
    }
    void blockDone() { }
};

// The words the scan of a word list run finds in the text, in order.
QStringList ScannedWords(const QString &text, bool numbersLeftOut)
{
    WordCounting counting;
    counting.unicodeWords = true;
    counting.numbersLeftOut = numbersLeftOut;
    const QByteArray bytes = RunTextBytes(text);
    Collected sink;
    const PartScan part = ScanPartWords(bytes, 0, bytes.size(), WordScan(counting), sink);
    if (part.stop != bytes.size())
        qFatal("the scan stopped early");
    return sink.words;
}

QStringList TallyRows(const ByteWordTally &tally)
{
    QStringList rows;
    for (const ByteWordTally::Entry &entry : tally.entries())
        rows.append(RunTextWord(tally.spelling(entry)) + u'|' + QString::number(entry.frequency));
    return rows;
}

} // namespace

// Words by Unicode's word boundaries: ICU's words, and the same words in every part and block.
class TestUnicodeWords : public QObject
{
    Q_OBJECT

private slots:
    void theWordsIcuGives_data();
    void theWordsIcuGives();
    void wordRules_data();
    void wordRules();
    void partsCountAsOnePass_data();
    void partsCountAsOnePass();
};

void TestUnicodeWords::theWordsIcuGives_data()
{
    QTest::addColumn<QString>("text");
    // First of all: ICU cuts the first text with ideographs that it meets otherwise than the
    // texts after it, unless its dictionary was loaded first.
    QTest::newRow("the first ideographs") << u"‐ーー文אא ー東"_s;
    QTest::newRow("English") << English;
    QTest::newRow("German") << German;
    QTest::newRow("Chinese") << Chinese;
    QTest::newRow("Japanese") << Japanese;
    QTest::newRow("Thai") << Thai;
    // Combining marks, a word joiner and emoji after blanks and sentence ends; digits of other
    // scripts; a text of spaces and punctuation only.
    QTest::newRow("marks and symbols") << u"Cafe\u0301 e\u0301te\u0301 \u0301abc 。\u0301東京 "
                                          u"a\u2060b 👍🏽 x👩‍💻y ٣.١٤ ١٢٣abc "
                                          u"Ⅻ ½ 🇩🇪🇫🇷 (word) [x] Cafe\u0301-bar 𝐀-𝐁 b-\u0301c"_s;
    QTest::newRow("no words") << u" ,.;:!? \t\r\n -- ''"_s;
}

void TestUnicodeWords::theWordsIcuGives()
{
    QFETCH(QString, text);
    for (const bool numbersLeftOut : {false, true}) {
        // The scan first: the reference is ICU as the scan leaves it.
        const QStringList scanned = ScannedWords(text, numbersLeftOut);
        QCOMPARE(scanned, IcuWords(text, numbersLeftOut));
    }
}

void TestUnicodeWords::wordRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numbersLeftOut");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("apostrophes and punctuation")
        << u"It's don't isn’t world! 3.14 (quoted)"_s << false
        << QStringList{u"It's"_s, u"don't"_s, u"isn’t"_s, u"world"_s, u"3.14"_s, u"quoted"_s};
    QTest::newRow("Japanese") << u"「東京は日本の首都です」"_s << false
                              << QStringList{u"東京"_s, u"は"_s,   u"日本"_s,
                                             u"の"_s,   u"首都"_s, u"です"_s};
    QTest::newRow("one hyphen, letters on both sides")
        << u"well-known mother-in-law e‐mail a--b x-2 3-4 -dash- Jürgen‐Peter"_s << false
        << QStringList{u"well-known"_s,  u"mother-in-law"_s,
                       u"e‐mail"_s,      u"a"_s,
                       u"b"_s,           u"x"_s,
                       u"2"_s,           u"3"_s,
                       u"4"_s,           u"dash"_s,
                       u"Jürgen‐Peter"_s};
    QTest::newRow("numbers kept") << u"2011 3.14 abc123 1,000 ___"_s << false
                                  << QStringList{u"2011"_s, u"3.14"_s, u"abc123"_s, u"1,000"_s,
                                                 u"___"_s};
    QTest::newRow("numbers left out: words without a letter")
        << u"2011 3.14 abc123 1,000 ___ ١٢٣ Ⅻ"_s << true << QStringList{u"abc123"_s, u"Ⅻ"_s};
}

void TestUnicodeWords::wordRules()
{
    QFETCH(QString, text);
    QFETCH(bool, numbersLeftOut);
    QFETCH(QStringList, words);
    QCOMPARE(ScannedWords(text, numbersLeftOut), words);
}

// Counted in blocks of any size, each in parts on every core, or in one pass, a text has the
// same words: the places where blocks and parts are cut never change a word.
void TestUnicodeWords::partsCountAsOnePass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("phrases");

    const QString mixed = English + u"\r\n"_s + German + u" \u0301x "_s + Chinese + Japanese
        + u"\n"_s + Thai + u"\t。\u0301一"_s;
    QTest::newRow("five languages") << mixed.repeated(30) << false;
    QTest::newRow("five languages, phrases") << mixed.repeated(30) << true;
    // Without blanks: cut only after 。！？, and more than a piece that ICU takes at once.
    QTest::newRow("Chinese without blanks") << Chinese.repeated(800) << false;
    QTest::newRow("Chinese without blanks, phrases") << Chinese.repeated(800) << true;
    // Nowhere to cut: one piece longer than ICU gets as a copy.
    QString ideographs;
    for (char16_t i = 0, c = 0; i < 36000; ++i, c = (c + 7919) % 0x5000)
        ideographs += QChar(0x4E00 + c);
    ideographs = ideographs.repeated(10);
    QTest::newRow("ideographs only") << ideographs << false;
}

void TestUnicodeWords::partsCountAsOnePass()
{
    QFETCH(QString, text);
    QFETCH(bool, phrases);
    WordListOptions options;
    options.unicodeWords = true;
    options.phraseWords = phrases ? 3 : 1;
    const WordListRun run = WordListRun::AllWords(options);
    const QByteArray bytes = RunTextBytes(text);
    // The rows and the words found (the base of the shares and the status), phrases too.
    const auto count = [&](qsizetype blockBytes) {
        const WordListCount counted = run.count(
            bytes, [](qsizetype) { return false; }, blockBytes);
        return std::pair{TallyRows(counted.tally), counted.unicodeWords};
    };
    const auto countInParts = [&](int parts) {
        const WordBytesCount counted = CountWordBytes(bytes, run.counting(), parts);
        return std::pair{TallyRows(counted.tally), counted.unicodeWords};
    };
    const QStringList scanned = ScannedWords(text, true);
    if (!phrases) // the scan cuts a long text into pieces for ICU, and ICU takes it whole
        QCOMPARE(scanned, IcuWords(text, true));
    const auto whole = countInParts(1);
    QVERIFY(whole.first.size() > 10);
    QCOMPARE(whole.second, scanned.size());
    for (const int parts : {2, 7})
        QCOMPARE(countInParts(parts), whole);
    for (const qsizetype blockBytes : {1, 5000, 0})
        QCOMPARE(count(blockBytes), whole);

    // Stopped after a few blocks (Cancel), the words are those of the text up to there.
    if (phrases)
        return;
    int steps = 0;
    const WordListCount stopped = run.count(
        bytes, [&](qsizetype) { return ++steps == 3; }, 100);
    QVERIFY(stopped.countedBytes > 0); // all of it where nothing may be cut
    const QByteArrayView counted = QByteArrayView(bytes).first(stopped.countedBytes);
    const WordBytesCount upToThere = CountWordBytes(counted, run.counting(), 1);
    QCOMPARE(TallyRows(stopped.tally), TallyRows(upToThere.tally));
    QCOMPARE(stopped.unicodeWords, upToThere.unicodeWords);
    QCOMPARE(stopped.spaceSeparatedWords,
             CountWordBytes(bytes, run.counting(), 1).spaceSeparatedWords);
}

QTEST_GUILESS_MAIN(TestUnicodeWords)
#include "tst_unicode_words.moc"
