/*
 * Builds concordances straight from in-memory corpora, with no window, and checks the lines each
 * file gives, the sort orders across files, the written bytes and the text spans. `Corpus` turns
 * path and byte pairs into a corpus. `ConcordanceOf` makes an all-words run with a chosen letter
 * case and turns the searched text into searched words with that run's counting. It then returns
 * the concordance with its order. `initTestCase` sets the test locale first, so the collation used
 * for sorting is the same on every machine.
 */
#include "core/concordance/concordance.h"
#include "core/text/run_text.h"
#include "core/wordlist/word_list_run.h"
#include "support/test_locale.h"

#include <QCollator>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ConcordanceSort)
Q_DECLARE_METATYPE(ReadCorpus)

namespace {

// A corpus of text files, each given as its path and its text.
ReadCorpus Corpus(const std::vector<std::pair<QString, QByteArray>> &files)
{
    ReadCorpus corpus;
    for (const auto &[path, text] : files)
        corpus.push_back(CorpusFile{path, u"text"_s, {}, text});
    return corpus;
}

OrderedConcordance ConcordanceOf(const ReadCorpus &corpus, const QString &searched,
                                 LetterCase letterCase = LetterCase::MergeAsciiLetters,
                                 ConcordanceSort sort = ConcordanceSort::TextOrder)
{
    WordListOptions options;
    options.letterCase = letterCase;
    const WordListRun run = WordListRun::AllWords(options);
    // The cancel check always answers false, so the build runs to its end; the result is
    // dereferenced, so every case here expects a concordance.
    return *MakeConcordance(run, corpus, SearchedWordsOf(searched, run.counting()), sort,
                            WordCollation(QLocale()), [](qint64) { return false; });
}

} // namespace

// The concordance through the files of a corpus: each file searched on its own, its lines naming
// their file.
class TestCorpusConcordance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocale(); }

    void lines_data();
    void lines();
    void sorts_data();
    void sorts();
    void bytes();
    void textSpans();
};

void TestCorpusConcordance::lines_data()
{
    QTest::addColumn<ReadCorpus>("corpus");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<QStringList>("lines"); // "file|line|left|word|right"

    // The letter case goes through the test data as an int and is cast back in lines().
    const auto ascii = int(LetterCase::MergeAsciiLetters);
    // "the" ends a.txt and "lord" starts b.txt, yet only b.txt's own "the lord" is found, with
    // nothing to its right at the file's end.
    QTest::newRow("a phrase at a file's end is not joined to the next file's start")
        << Corpus({{u"/c/a.txt"_s, "one the"}, {u"/c/b.txt"_s, "lord and the lord"}})
        << u"the lord"_s << ascii << QStringList{u"b.txt|1|lord and |the lord|"_s};
    QTest::newRow("contexts stop at the file's edges")
        << Corpus({{u"/c/a.txt"_s, "alpha x"}, {u"/c/b.txt"_s, "x beta"}}) << u"x"_s << ascii
        << QStringList{u"a.txt|1|alpha |x|"_s, u"b.txt|1||x| beta"_s};
    QTest::newRow("lines counted in each file; a NUL ends only its own file")
        << Corpus({{u"/c/a.txt"_s, "p\nq\nx"},
                   {u"/c/b.txt"_s, QByteArray("x\0x", 3)},
                   {u"/c/c.txt"_s, "\nx"}})
        << u"x"_s << ascii
        << QStringList{u"a.txt|3|p q |x|"_s, u"b.txt|1||x|\0x"_s, u"c.txt|2| |x|"_s};
    QTest::newRow("an empty file between others holds nothing")
        << Corpus({{u"/c/a.txt"_s, "x"}, {u"/c/e.txt"_s, ""}, {u"/c/b.txt"_s, "x"}}) << u"x"_s
        << ascii << QStringList{u"a.txt|1||x|"_s, u"b.txt|1||x|"_s};
    // MergeEveryAlphabet matches "Über" with "ÜBER" and "über"; b.txt between them adds nothing.
    QTest::newRow("merged in every alphabet: the rows of the files together")
        << Corpus({{u"/c/a.txt"_s, RunTextBytes(u"ÜBER"_s)},
                   {u"/c/b.txt"_s, "x"},
                   {u"/c/c.txt"_s, RunTextBytes(u"über"_s)}})
        << u"Über"_s << int(LetterCase::MergeEveryAlphabet)
        << QStringList{u"a.txt|1||ÜBER|"_s, u"c.txt|1||über|"_s};
}

void TestCorpusConcordance::lines()
{
    QFETCH(ReadCorpus, corpus);
    QFETCH(QString, searched);
    QFETCH(int, letterCase);
    QFETCH(QStringList, lines);
    const OrderedConcordance made = ConcordanceOf(corpus, searched, LetterCase(letterCase));
    const Concordance &concordance = made.concordance;
    QVERIFY(concordance.overCorpus());
    QStringList shown;
    // The order holds indices into the occurrences in the sorted sequence; each is shown with
    // contexts 50 wide.
    for (const quint32 index : made.order) {
        const Occurrence &occurrence = concordance.occurrences()[index];
        shown.append(concordance.fileName(occurrence) + u'|' + QString::number(occurrence.line)
                     + u'|' + concordance.left(occurrence, 50) + u'|' + concordance.word(occurrence)
                     + u'|' + concordance.right(occurrence, 50));
    }
    QCOMPARE(shown, lines);
}

void TestCorpusConcordance::sorts_data()
{
    QTest::addColumn<ConcordanceSort>("sort");
    QTest::addColumn<QStringList>("lines");

    // The occurrences of "x", each shown as its file (b, a, or s for sub/a.txt) and line.
    QTest::newRow("text order: the files in list order")
        << ConcordanceSort::TextOrder << QStringList{u"b1"_s, u"b2"_s, u"a1"_s, u"s1"_s};
    QTest::newRow("file: by name, equal names in list order, then position")
        << ConcordanceSort::File << QStringList{u"a1"_s, u"s1"_s, u"b1"_s, u"b2"_s};
    // Left words: a1 has none at its file's start, then s1 "beta", b2 "x" (the first x), b1
    // "yankee".
    QTest::newRow("first word left: none at a file's start")
        << ConcordanceSort::Left1 << QStringList{u"a1"_s, u"s1"_s, u"b2"_s, u"b1"_s};
    // Right words: b2 and s1 have none at their files' ends and come in text order, then a1
    // "alpha", b1 "x".
    QTest::newRow("first word right: none at a file's end")
        << ConcordanceSort::Right1 << QStringList{u"b2"_s, u"s1"_s, u"a1"_s, u"b1"_s};
}

void TestCorpusConcordance::sorts()
{
    QFETCH(ConcordanceSort, sort);
    QFETCH(QStringList, lines);
    const ReadCorpus corpus = Corpus({{u"/c/b.txt"_s, "yankee x\nx"},
                                      {u"/c/a.txt"_s, "x alpha"},
                                      {u"/c/sub/a.txt"_s, "beta x"}});
    const OrderedConcordance made
        = ConcordanceOf(corpus, u"x"_s, LetterCase::MergeAsciiLetters, sort);
    // The file index is the position in the corpus list: 0 is b.txt, 1 a.txt, 2 sub/a.txt.
    const QString labels = u"bas"_s;
    QStringList shown;
    for (const quint32 index : made.order) {
        const Occurrence &occurrence = made.concordance.occurrences()[index];
        shown.append(labels[qsizetype(made.concordance.fileOf(occurrence))]
                     + QString::number(occurrence.line));
    }
    QCOMPARE(shown, lines);
}

void TestCorpusConcordance::bytes()
{
    const ReadCorpus corpus = Corpus({{u"/c/x;y.txt"_s, "say x"}, {u"/c/z.txt"_s, "x; then"}});
    const OrderedConcordance made = ConcordanceOf(corpus, u"x"_s);
    // In tab form the file name leads each line; only the name is shown, not the folder.
    QCOMPARE(*ConcordanceBytes(made.concordance, made.order, 20, ConcordanceFormat::Tabs),
             "x;y.txt\t1\tsay \tx\t\r\nz.txt\t1\t\tx\t; then\r\n");
    // In semicolon form the name and the right context are quoted because they hold a semicolon,
    // while "say " is not.
    QCOMPARE(*ConcordanceBytes(made.concordance, made.order, 20, ConcordanceFormat::Semicolon),
             "\"x;y.txt\";1;say ;x;\r\nz.txt;1;;x;\"; then\"\r\n");
}

void TestCorpusConcordance::textSpans()
{
    // In UTF-16 code units within the file: é is one, 😀 two.
    const ReadCorpus corpus = Corpus(
        {{u"/c/a.txt"_s, RunTextBytes(u"éé x"_s)}, {u"/c/b.txt"_s, RunTextBytes(u"😀 x"_s)}});
    const OrderedConcordance made = ConcordanceOf(corpus, u"x"_s);
    QCOMPARE(made.concordance.size(), std::size_t(2));
    // "éé " is 3 units, so x spans 3 to 4; "😀 " is also 3, so b.txt gives the same span within its
    // own file.
    QCOMPARE(made.concordance.textSpan(made.concordance.occurrences()[0]),
             (std::pair<qsizetype, qsizetype>(3, 4)));
    QCOMPARE(made.concordance.textSpan(made.concordance.occurrences()[1]),
             (std::pair<qsizetype, qsizetype>(3, 4)));
}

QTEST_GUILESS_MAIN(TestCorpusConcordance)
#include "tst_corpus_concordance.moc"
