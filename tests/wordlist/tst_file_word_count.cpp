#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/file_word_count.h"
#include "core/wordlist/word_list_builder.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Counting files on their bytes, in parts on several threads or read in pieces, against counting
// the decoded text in one pass as the window does.
class TestFileWordCount : public QObject
{
    Q_OBJECT

private slots:
    void partsCountAsOnePass_data();
    void partsCountAsOnePass();
    void seekWordsAsOnePass();
    void filesJoinAsOneText();
};

namespace {

struct Counted
{
    QStringList entries; // "word|frequency" in tally order
    qint64 spaceSeparatedWords = 0;
    bool textEmpty = true;
};

QStringList entryTexts(const ByteWordTally &tally)
{
    QStringList texts;
    for (const ByteWordTally::Entry &entry : tally.entries())
        texts.append(RunTextWord(tally.spelling(entry)) + u'|' + QString::number(entry.frequency));
    return texts;
}

QStringList gridRows(const ResultsGrid &grid)
{
    QStringList rows;
    for (qsizetype row = 0; row < grid.RowCount(); ++row)
        rows.append(grid.cell(0, row) + u'|' + grid.cell(1, row) + u'|' + grid.cell(2, row));
    return rows;
}

// The window's way: the decoded text as the text area holds it, counted in small blocks.
Counted onePass(const QList<QByteArray> &files, const WordListRun &run)
{
    QString text;
    for (const QByteArray &file : files)
        AppendFileText(text, TextAreaText(DecodeTextFile(file).text));
    const WordListCount count = run.count(
        RunTextBytes(text), [](qsizetype) { return false; }, 7);
    return {entryTexts(count.tally), count.spaceSeparatedWords, text.isEmpty()};
}

Counted inParts(const QList<QByteArray> &files, const WordListRun &run, int parts)
{
    FileWordCount count(run, parts);
    for (const QByteArray &file : files)
        count.addFile(file);
    return {entryTexts(count.tally()), count.spaceSeparatedWords(), count.textEmpty()};
}

} // namespace

void TestFileWordCount::partsCountAsOnePass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("inPieces"); // the file can be counted as it is read

    // Spellings change from part to part: the latest one and the first-seen order must survive
    // the merge; short words and numbers are filtered the same in every part.
    const QByteArray mixed = "The cat, the CAT; tHe Cat!\r\nA dog (Dog) and 42 cats mp3 abc123\r"
                             "rhythm BCD\tthe\nTHE fin well-known don't ";
    QTest::newRow("mixed spellings, filtered") << mixed.repeated(7) << true << true;
    QTest::newRow("mixed spellings, every word") << mixed.repeated(7) << false << true;
    QTest::newRow("UTF-8") << "naïve Café café CAFÉ don’t “quoted” ŒUVRE œuvre 𝄞clef\n"_ba.repeated(
        5) << true << true;
    QTest::newRow("scripts without spaces")
        << "東京は日本の首都です。ภาษาไทยง่าย\nabc 東京！\r\n"_ba.repeated(9) << false << true;
    // Not UTF-8: read in the ANSI code page, where 0xE9 is é.
    QTest::newRow("ANSI")
        << "caf\xE9 CAF\xE9 Caf\xC9 na\xEFve \x93quoted\x94 caf\xE9\n"_ba.repeated(5) << true
        << true;
    // Invalid UTF-8 only after a NUL still makes the whole file ANSI; the text ends at the NUL.
    QTest::newRow("NUL, then invalid")
        << "caf\xC3\xA9 one two one\0caf\xE9 three"_ba << true << true;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBFThe the THE cat\n"_ba << true << false;
    QTest::newRow("UTF-16") << QByteArray::fromHex("fffe540068006500200074006800650020000a00")
                            << true << false;
    // The text area takes U+2028 as a line break, which separates words.
    QTest::newRow("line separator")
        << "word\xE2\x80\xA8word two\xE2\x80\xA9three"_ba << false << false;
    // A word of up to eight bytes is matched on its first eight bytes, a longer one on all.
    QTest::newRow("8 and 9 bytes")
        << "Abcdefgh ABCDEFGHI abcdefghi ABCDEFGH abcdefghI abcdefghj abcdefg abcdefghij\n"_ba
               .repeated(9)
        << false << true;
    // The bytes are taken 64 at a time: words and separator runs longer than that, words across
    // the edge, and a byte from 0x80 up or a NUL well inside the text.
    const QByteArray longWord = QByteArray("Abcdefghij").repeated(13);
    QTest::newRow("long words and runs") << longWord + QByteArray(" .").repeated(70)
            + longWord.toUpper() + "\nab" + longWord.toLower() + QByteArray(" ").repeated(61)
            + "end" << false << true;
    const QByteArray words = "Word "_ba.repeated(30);
    QTest::newRow("ANSI far in") << words + "caf\xE9 CAF\xC9 word\n" + words << false << true;
    QTest::newRow("NUL far in") << words + "wo\0rd more \xE9"_ba + words << false << true;
    QTest::newRow("line separator far in")
        << words + "word\xE2\x80\xA8word"_ba + words << false << false;
    // Many lines: stretches and pieces end after line feeds all through the text.
    QTest::newRow("short lines, NUL and ANSI far in") << "One two, three\n"_ba.repeated(20)
            + "caf\xC3\xA9\nwo\0rd one\n"_ba
            + "caf\xE9 one\n"_ba.repeated(20) << true << true;
    QTest::newRow("short lines, UTF-8")
        << "One two, Caf\xC3\xA9\r\n"_ba.repeated(30) << false << true;
    QTest::newRow("separators only") << "... ,,,"_ba << true << true;
    QTest::newRow("empty") << QByteArray() << true << true;
}

void TestFileWordCount::partsCountAsOnePass()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, filtered);
    QFETCH(bool, inPieces);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"text.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // Unicode words are found in the decoded text: a file that is not UTF-8 is counted whole.
    for (const auto &[unicodeWords, ignoreNumbers] :
         {std::pair{false, true}, std::pair{false, false}, std::pair{true, true},
          std::pair{true, false}}) {
        WordListOptions options;
        options.ignoreNumbers = ignoreNumbers;
        options.vowelFilter = true;
        options.maximumLength = 5;
        options.unicodeWords = unicodeWords;
        // Unfiltered is a seek-list run, which counts every word.
        const WordListRun run = filtered ? WordListRun::AllWords(options)
                                         : *WordListRun::SeekList({u"any"_s}, unicodeWords);
        const bool countedInPieces = inPieces && (!unicodeWords || bytes.isValidUtf8());
        const Counted expected = onePass({bytes}, run);
        for (const int parts : {1, 2, 3, 7, 64}) {
            const Counted counted = inParts({bytes}, run, parts);
            QCOMPARE(counted.entries, expected.entries);
            QCOMPARE(counted.spaceSeparatedWords, expected.spaceSeparatedWords);
            QCOMPARE(counted.textEmpty, expected.textEmpty);
            // Read from the file in stretches and small pieces, lines longer than a piece
            // among them; a file that must be counted whole is left to addFile.
            FileWordCount pieces(run, parts);
            QCOMPARE(pieces.addFileInPieces(path, {}, 16), countedInPieces);
            if (!countedInPieces)
                pieces.addFile(bytes);
            QCOMPARE(entryTexts(pieces.tally()), expected.entries);
            QCOMPARE(pieces.spaceSeparatedWords(), expected.spaceSeparatedWords);
            QCOMPARE(pieces.textEmpty(), expected.textEmpty);
        }
    }
}

void TestFileWordCount::seekWordsAsOnePass()
{
    const QByteArray bytes = "apple Pie, APPLE tart 2011 a apple pie\n"_ba.repeated(9);
    const QStringList seek{u"Apple"_s, u"a"_s, u"2011"_s, u"pie"_s, u"apple"_s};
    QString text = TextAreaText(DecodeTextFile(bytes).text);
    const WordListRun run = *WordListRun::SeekList(seek);
    const WordListCount expected = run.count(RunTextBytes(text), [](qsizetype) { return false; });
    FileWordCount count(run, 4);
    count.addFile(bytes);
    ResultsGrid listed;
    ResultsGrid expectedGrid;
    QVERIFY(run.write(listed, count.tally(), count.spaceSeparatedWords(), QLocale::c()));
    run.write(expectedGrid, expected.tally, expected.spaceSeparatedWords, QLocale::c());
    QCOMPARE(gridRows(listed), gridRows(expectedGrid));
    QCOMPARE(listed.RowCount(), 6);
}

void TestFileWordCount::filesJoinAsOneText()
{
    // A word seen in one file and again in a later one, in another encoding; a file cut at a NUL
    // still ends its words before the next file starts.
    const QList<QByteArray> files{"Caf\xC3\xA9 tea TEA\n"_ba, "caf\xE9 more\0lost"_ba, ""_ba,
                                  "\xEF\xBB\xBF"
                                  "CAF\xC3\x89 tea"_ba,
                                  "tail"_ba};
    const WordListRun run = WordListRun::AllWords(WordListOptions{});
    const Counted expected = onePass(files, run);
    const Counted counted = inParts(files, run, 2);
    QCOMPARE(counted.entries, expected.entries);
    QCOMPARE(counted.entries,
             QStringList({u"café|2"_s, u"tea|3"_s, u"more|1"_s, u"CAFÉ|1"_s, u"tail|1"_s}));
    QCOMPARE(counted.spaceSeparatedWords, expected.spaceSeparatedWords);
}

QTEST_GUILESS_MAIN(TestFileWordCount)
#include "tst_file_word_count.moc"
