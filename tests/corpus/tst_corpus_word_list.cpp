// The corpus word list: its rows against the word list of the files joined, the measures of
// spread, and the table it writes.

#include "core/corpus/corpus_table.h"
#include "core/corpus/corpus_word_list.h"
#include "core/text/run_text.h"
#include "core/wordlist/word_list_run.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Builds one read entry per text, named 1.txt, 2.txt and so on under /corpus, with kind "text" and
// the text's bytes from RunTextBytes; the third member is left empty.
ReadCorpus Corpus(const QStringList &texts)
{
    ReadCorpus files;
    for (qsizetype i = 0; i < texts.size(); ++i)
        files.push_back({u"/corpus/%1.txt"_s.arg(i + 1), u"text"_s, {}, RunTextBytes(texts[i])});
    return files;
}

// Never asks to stop, so the optional result is taken as filled; stopAsked covers the empty case.
CorpusWordList List(const WordListRun &run, const QStringList &texts)
{
    return *ListCorpus(
        run, Corpus(texts), [](qsizetype) { return false; }, QLocale::c());
}

// First row showing the word, or -1; a seek list can show one word on several rows.
qsizetype RowOf(const CorpusWordList &list, const QString &word)
{
    for (std::size_t row = 0; row < list.rows().size(); ++row) {
        if (list.rows()[row].word == word)
            return qsizetype(row);
    }
    return -1;
}

// "word frequency" of each row, as the one-text word list of the texts joined (each ended by a
// line break) lists them.
QStringList JoinedRows(const WordListRun &run, const QStringList &texts)
{
    // Ending every text with a line break keeps the last word of one apart from the first of the
    // next.
    const QByteArray joined = RunTextBytes(texts.join(u'\n') + u'\n');
    const WordListCount count = run.count(joined, [](qsizetype) { return false; });
    ResultsGrid grid;
    QStringList rows;
    if (const auto written = run.write(grid, count.tally, count.spaceSeparatedWords, QLocale::c()))
        for (const WordCount &row : *written)
            rows.append(row.word + u' ' + QString::number(row.frequency));
    return rows;
}

QStringList CorpusRows(const CorpusWordList &list)
{
    QStringList rows;
    for (const CorpusWordList::Row &row : list.rows())
        rows.append(row.word + u' ' + QString::number(row.frequency));
    return rows;
}

// The three small files of the help's worked example: 4, 2 and 2 words.
const QStringList WorkedExample{u"the cat, the dog"_s, u"the end"_s, u"see the"_s};

// Starts from default options and applies only the given change, so each data row names just what
// it alters.
WordListOptions Options(auto change)
{
    WordListOptions options;
    change(options);
    return options;
}

} // namespace

class CorpusWordListTest : public QObject
{
    Q_OBJECT

private slots:
    void measures_data();
    void measures();
    void rowsAreThoseOfTheJoinedFiles_data();
    void rowsAreThoseOfTheJoinedFiles();
    void phrasesNeverJoinTwoFiles();
    void seekItemsOfOneWordShareItsCounts();
    void stopAsked();
    void tableBytes_data();
    void tableBytes();
    void order_data();
    void order();
};

// Per million is frequency / N × 1,000,000 over all N words; Range % is the share of files holding
// the word; DP is half the sum, over files, of |the word's share in the file − the file's share of
// N|. For "the": 4/8 × 10^6 = 500000.00, 3 of 3 files, and shares equal to sizes give DP 0.
void CorpusWordListTest::measures_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("cells"); // Frequency to DP, as the table shows them

    // s = (4/8, 2/8, 2/8).
    QTest::newRow("spread as the files' sizes")
        << WorkedExample << u"the"_s
        << QStringList{u"4"_s, u"500000.00"_s, u"3"_s, u"100.00"_s, u"0.0000"_s};
    // cat, in the first file only: 1/8 gives 125000.00, 1 of 3 files 33.33, and DP (|1 − 0.5| + |0
    // − 0.25| + |0 − 0.25|) / 2 = 0.5.
    QTest::newRow("in the large file only")
        << WorkedExample << u"cat"_s
        << QStringList{u"1"_s, u"125000.00"_s, u"1"_s, u"33.33"_s, u"0.5000"_s};
    // end, in the second file: (|0 − 0.5| + |1 − 0.25| + |0 − 0.25|) / 2 = 0.75, higher than cat's
    // because the file holding it is smaller.
    QTest::newRow("in a small file only")
        << WorkedExample << u"end"_s
        << QStringList{u"1"_s, u"125000.00"_s, u"1"_s, u"33.33"_s, u"0.7500"_s};
    // s = (19/20, 1/20): DP = 1 - 1/20.
    QTest::newRow("in one small file beside a large one")
        << QStringList{u"a b c d e f g h i j k l m n o p q r s"_s, u"rare"_s} << u"rare"_s
        << QStringList{u"1"_s, u"50000.00"_s, u"1"_s, u"50.00"_s, u"0.9500"_s};
    // N counts the one-letter words the length filter leaves out: s = (1/2, 1/2).
    QTest::newRow("words before the filters")
        << QStringList{u"a cat"_s, u"b c"_s} << u"cat"_s
        << QStringList{u"1"_s, u"250000.00"_s, u"1"_s, u"50.00"_s, u"0.5000"_s};
    // A file without words is one of the n files, with s = 0.
    QTest::newRow("an empty file")
        << QStringList{u"cat dog"_s, u""_s} << u"cat"_s
        << QStringList{u"1"_s, u"500000.00"_s, u"1"_s, u"50.00"_s, u"0.0000"_s};
}

void CorpusWordListTest::measures()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, word);
    QFETCH(QStringList, cells);

    const CorpusWordList list = List(WordListRun::AllWords({}), texts);
    const qsizetype row = RowOf(list, word);
    QVERIFY(row >= 0);
    QStringList shown;
    for (int column = CorpusFrequencyColumn; column <= CorpusDispersionColumn; ++column)
        shown.append(CorpusCellText(list, row, column, QLocale::c()));
    QCOMPARE(shown, cells);
    // Rank must be row + 1, so rows come in rank order; the German locale writes the same
    // per-million value with a decimal comma.
    QCOMPARE(CorpusCellText(list, row, CorpusRankColumn, QLocale::c()), QString::number(row + 1));
    QCOMPARE(CorpusCellText(list, row, CorpusPerMillionColumn, QLocale(QLocale::German)),
             cells[1].replace(u'.', u','));
}

// The large-file row repeats a 29-byte string BlockBytesPerCore / 20 times, about 1.45 blocks'
// worth, so one file is split across blocks.
void CorpusWordListTest::rowsAreThoseOfTheJoinedFiles_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<WordListOptions>("options");

    // Texts that try case (The, THE, Cat), ß against SS, a number, punctuation and an empty file;
    // whatever an option does, the corpus must list what the joined text lists.
    const QStringList texts{u"The cat and THE dog."_s, u""_s, u"the Cat, a cat; 42 cats\n"_s,
                            u"Straße STRASSE straße the"_s};
    QTest::newRow("defaults") << texts << WordListOptions{};
    QTest::newRow("merged in every alphabet")
        << texts
        << Options([](WordListOptions &o) { o.letterCase = LetterCase::MergeEveryAlphabet; });
    QTest::newRow("kept apart") << texts << Options([](WordListOptions &o) {
        o.letterCase = LetterCase::KeepApart;
    });
    QTest::newRow("stop words and a minimum frequency") << texts << Options([](WordListOptions &o) {
        // Stop words given in upper case, numbers kept, and a minimum frequency of 2.
        o.stopWords = {u"AND"_s};
        o.minimumFrequency = 2;
        o.ignoreNumbers = false;
    });
    QTest::newRow("Unicode words") << QStringList{u"今天天气很好"_s, u"don't stop, 3.14"_s}
                                   << Options([](WordListOptions &o) { o.unicodeWords = true; });
    // A file of several blocks is counted on every core, among small ones.
    QTest::newRow("a large file") << QStringList{
        u"one"_s, u"alpha beta gamma delta Alpha "_s.repeated(WordListRun::BlockBytesPerCore / 20),
        u"beta"_s} << WordListOptions{};
}

void CorpusWordListTest::rowsAreThoseOfTheJoinedFiles()
{
    QFETCH(QStringList, texts);
    QFETCH(WordListOptions, options);

    const WordListRun run = WordListRun::AllWords(options);
    const CorpusWordList list = List(run, texts);
    // Rows must match the joined run in order, word and frequency.
    QCOMPARE(CorpusRows(list), JoinedRows(run, texts));
    // A row's frequency in the files adds up to its frequency, in as many files as its range.
    for (qsizetype row = 0; row < qsizetype(list.rows().size()); ++row) {
        qint64 sum = 0;
        qint64 range = 0;
        for (qsizetype file = 0; file < list.fileCount(); ++file) {
            sum += list.frequencyIn(row, file);
            // A bool adds 1 for each file where the row occurs.
            range += list.frequencyIn(row, file) > 0;
        }
        QCOMPARE(sum, list.rows()[std::size_t(row)].frequency);
        QCOMPARE(range, list.rows()[std::size_t(row)].range);
    }
}

void CorpusWordListTest::phrasesNeverJoinTwoFiles()
{
    // Two-word phrases: the joined text would give "fox jumps" across the break, which the corpus
    // must not list.
    const WordListRun run
        = WordListRun::AllWords(Options([](WordListOptions &o) { o.phraseWords = 2; }));
    const CorpusWordList list = List(run, {u"red fox"_s, u"jumps high, red fox"_s});
    QCOMPARE(CorpusRows(list), (QStringList{u"red fox 2"_s, u"jumps high 1"_s, u"high red 1"_s}));
    // N_i: the phrase places of each file.
    QCOMPARE(list.fileWords(0), 1);
    // The second file's three places are "jumps high", "high red" and "red fox"; the comma does
    // not split a phrase.
    QCOMPARE(list.fileWords(1), 3);
}

void CorpusWordListTest::seekItemsOfOneWordShareItsCounts()
{
    // Seek items "cat" and "CAT" each get a row with the same count, shown as "Cat", while
    // "missing" gets none; both rows count cat and Cat of the first file only.
    const auto run = WordListRun::SeekList({u"cat"_s, u"missing"_s, u"CAT"_s, u"dog"_s});
    const CorpusWordList list = List(*run, {u"cat dog Cat"_s, u"a dog"_s});
    QCOMPARE(CorpusRows(list), (QStringList{u"dog 2"_s, u"Cat 2"_s, u"Cat 2"_s}));
    QCOMPARE(list.rows()[0].range, 2);
    for (qsizetype row = 1; row < 3; ++row) {
        QCOMPARE(list.frequencyIn(row, 0), 2);
        QCOMPARE(list.frequencyIn(row, 1), 0);
    }

    // When no item occurs, there are no rows and nothingListed holds a value.
    const auto none = WordListRun::SeekList({u"missing"_s});
    const CorpusWordList empty = List(*none, {u"cat"_s});
    QVERIFY(empty.rows().empty());
    QVERIFY(empty.nothingListed().has_value());
}

void CorpusWordListTest::stopAsked()
{
    int steps = 0;
    // The stop callback answers yes at its first call; ListCorpus then returns an empty optional
    // having called it exactly once.
    const auto list = ListCorpus(
        WordListRun::AllWords({}), Corpus({u"one"_s, u"two"_s}),
        [&](qsizetype) { return ++steps > 0; }, QLocale::c());
    QVERIFY(!list);
    QCOMPARE(steps, 1);
}

void CorpusWordListTest::tableBytes_data()
{
    QTest::addColumn<CorpusTableFormat>("format");
    QTest::addColumn<bool>("fileColumns");
    QTest::addColumn<QByteArray>("bytes");

    // German locale: decimal commas, so CSV fields are split by semicolons; file names holding ;
    // or a quote are quoted, with inner quotes doubled. cat is 2 of 3 words (666666,67), DP (|1/2
    // − 2/3| + |1/2 − 1/3|) / 2 = 0.1667; dog's is 0.3333.
    QTest::newRow("csv") << CorpusTableFormat::Csv << true
                         << "Rank;Word;Frequency;Per million;Range;Range %;DP;\"a;b.txt\";"
                            "\"say \"\"hi\"\".txt\"\r\n"
                            "1;cat;2;666666,67;2;100,00;0,1667;1;1\r\n"
                            "2;dog;1;333333,33;1;50,00;0,3333;1;0\r\n"_ba;
    // Without file columns the TSV stops after DP; every line, the heading included, ends in CRLF.
    QTest::newRow("tsv without the files") << CorpusTableFormat::Tsv << false
                                           << "Rank\tWord\tFrequency\tPer million\tRange\tRange "
                                              "%\tDP\r\n"
                                              "1\tcat\t2\t666666,67\t2\t100,00\t0,1667\r\n"
                                              "2\tdog\t1\t333333,33\t1\t50,00\t0,3333\r\n"_ba;
}

void CorpusWordListTest::tableBytes()
{
    QFETCH(CorpusTableFormat, format);
    QFETCH(bool, fileColumns);
    QFETCH(QByteArray, bytes);

    const CorpusWordList list = List(WordListRun::AllWords({}), {u"cat dog"_s, u"cat"_s});
    // Identity order: rows written as the list holds them.
    const std::vector<std::size_t> order{0, 1};
    const QStringList names{u"a;b.txt"_s, u"say \"hi\".txt"_s};
    QCOMPARE(*CorpusTableBytes(list, names, order, format, fileColumns, QLocale(QLocale::German)),
             bytes);
}

void CorpusWordListTest::order_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("words");

    // The list: the 3, cat 2, zebra 1, dog 1, bird 1 (equal frequencies in reverse word order).
    QTest::newRow("rank, descending")
        << int(CorpusRankColumn) << false
        << QStringList{u"bird"_s, u"dog"_s, u"zebra"_s, u"cat"_s, u"the"_s};
    QTest::newRow("word") << int(CorpusWordColumn) << true
                          << QStringList{u"bird"_s, u"cat"_s, u"dog"_s, u"the"_s, u"zebra"_s};
    // Ties keep list order in both directions: zebra, dog, bird stay in that order whether
    // ascending or descending.
    QTest::newRow("frequency, ties in list order")
        << int(CorpusFrequencyColumn) << true
        << QStringList{u"zebra"_s, u"dog"_s, u"bird"_s, u"cat"_s, u"the"_s};
    QTest::newRow("range, descending, ties in list order")
        << int(CorpusRangeColumn) << false
        << QStringList{u"the"_s, u"cat"_s, u"zebra"_s, u"dog"_s, u"bird"_s};
    // DP: the 0.0417, cat 0.125, dog and bird 0.375, zebra 0.625.
    QTest::newRow("DP") << int(CorpusDispersionColumn) << true
                        << QStringList{u"the"_s, u"cat"_s, u"dog"_s, u"bird"_s, u"zebra"_s};
    // The second file holds the, cat and zebra once each and dog and bird not at all; ties again
    // in list order.
    QTest::newRow("second file, descending") << int(CorpusFirstFileColumn)
            + 1 << false << QStringList{u"the"_s, u"cat"_s, u"zebra"_s, u"dog"_s, u"bird"_s};
}

void CorpusWordListTest::order()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, words);

    const CorpusWordList list
        = List(WordListRun::AllWords({}), {u"the cat the bird dog"_s, u"the cat zebra"_s});
    QStringList sorted;
    // CorpusOrder returns row indices, not rows, in the order asked.
    for (const std::size_t row : CorpusOrder(list, column, ascending, WordCollation(QLocale::c())))
        sorted.append(list.rows()[row].word);
    QCOMPARE(sorted, words);
}

QTEST_GUILESS_MAIN(CorpusWordListTest)
#include "tst_corpus_word_list.moc"
