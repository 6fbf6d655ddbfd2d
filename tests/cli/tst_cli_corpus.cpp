/*
 * Runs quenby-cli corpus as a child process and compares its output with what the library
 * functions give for the same files, so the command and the corpus window's save must agree. The
 * fixture, made once for the class, holds a plain file, a name with a semicolon, an empty file, a
 * subfolder file with a non-ASCII word, and a hidden file. A binary file lies outside the texts
 * folder. The tests check the table bytes, the per-word frequencies against the words command, and
 * the exit status and standard error when files cannot be used.
 */
#include "cli_process.h"
#include "core/corpus/corpus_table.h"
#include "core/wordlist/word_list_run.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

// quenby-cli corpus: the table the corpus window saves, the word list of the files joined, and
// what it says of the files it leaves out or cannot read.
class TestCliCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheCorpusTable_data();
    void writesTheCorpusTable();
    void frequenciesAreThoseOfTheJoinedFiles();
    void filesItCannotUse_data();
    void filesItCannotUse();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestCliCorpus::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"texts/sub"_s));
    QVERIFY(WriteFileBytes(path(u"texts/b.txt"_s), "The cat and the dog.\n"));
    // The name holds a semicolon, the CSV separator in these tests, and the text has a CRLF line
    // end.
    QVERIFY(WriteFileBytes(path(u"texts/A;1.txt"_s), "the Cat sat\r\non the mat"));
    QVERIFY(WriteFileBytes(path(u"texts/empty.txt"_s), ""));
    QVERIFY(WriteFileBytes(path(u"texts/sub/c.txt"_s), "Straße dog\n"));
    // The leading dot makes this a hidden file, which the run leaves out with a note on standard
    // error.
    QVERIFY(WriteFileBytes(path(u"texts/.notes.txt"_s), "hidden words\n"));
    // It lies outside texts, so only tests that name it meet it.
    QVERIFY(WriteFileBytes(path(u"binary.txt"_s),
                           "\x7f"
                           "ELF\x02\x01\x01\0\0\0\0 the"_ba));
}

void TestCliCorpus::writesTheCorpusTable_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<CorpusTableFormat>("format");
    QTest::addColumn<bool>("fileColumns");

    QTest::newRow("csv") << QStringList{} << true << CorpusTableFormat::Csv << true;
    // This row turns off both the file columns and the subfolder search, so sub/c.txt must be left
    // out on both sides.
    QTest::newRow("tsv without the files' columns or subfolders")
        << QStringList{u"--format"_s, u"tsv"_s, u"--no-file-columns"_s, u"--no-subfolders"_s}
        << false << CorpusTableFormat::Tsv << false;
}

void TestCliCorpus::writesTheCorpusTable()
{
    QFETCH(QStringList, options);
    QFETCH(bool, subfolders);
    QFETCH(CorpusTableFormat, format);
    QFETCH(bool, fileColumns);

    // The de_DE locale is given so the expected table below is built with the same locale as the
    // run.
    const CliRun run = RunCli(QStringList{u"corpus"_s} + options
                              + QStringList{path(u"texts"_s), u"--locale"_s, u"de_DE"_s});
    QCOMPARE(run.exitCode, 0);

    // What the corpus window saves of the same files.
    ReadCorpus files;
    QStringList names;
    // The expected table uses the same paths, in the same order and with the same subfolder
    // choice, listed by a run that is never cancelled.
    for (const QString &file : CollectCorpusPaths({path(u"texts"_s)}, subfolders).files) {
        files.push_back(ReadCorpusFile(file));
        names.append(files.back().name());
    }
    const QLocale locale(u"de_DE"_s);
    const CorpusWordList list = *ListCorpus(
        WordListRun::AllWords({}), files, [](qsizetype) { return false; }, locale);
    // The identity order keeps the rows as ListCorpus gives them, which is the order the command
    // must write.
    std::vector<std::size_t> order(list.rows().size());
    std::iota(order.begin(), order.end(), 0);
    QCOMPARE(run.out, *CorpusTableBytes(list, names, order, format, fileColumns, locale));
    QVERIFY(run.err.contains(".notes.txt: left out: a hidden file"));
}

void TestCliCorpus::frequenciesAreThoseOfTheJoinedFiles()
{
    const QStringList files{path(u"texts/A;1.txt"_s), path(u"texts/b.txt"_s),
                            path(u"texts/empty.txt"_s), path(u"texts/sub/c.txt"_s)};
    // Both commands get the same options, so case folding and the TSV layout agree.
    const QStringList options{u"--format"_s, u"tsv"_s, u"--case"_s, u"unicode"_s};
    const CliRun corpus = RunCli(QStringList{u"corpus"_s} + options + files);
    const CliRun words = RunCli(QStringList{u"words"_s} + options + files);
    QCOMPARE(corpus.exitCode, 0);
    QCOMPARE(words.exitCode, 0);

    // Word and frequency of each row, the heading lines aside.
    const auto rows = [](const QByteArray &out, int wordColumn) {
        QList<QByteArray> lines = out.split('\n');
        QStringList rows;
        for (qsizetype line = 1; line < lines.size() && !lines[line].isEmpty(); ++line) {
            const QList<QByteArray> cells = lines[line].split('\t');
            rows.append(QString::fromUtf8(cells[wordColumn] + ' ' + cells[wordColumn + 1]));
        }
        return rows;
    };
    // In the corpus table the word sits at CorpusWordColumn, after leading columns, while the
    // words table starts with it.
    QCOMPARE(rows(corpus.out, CorpusWordColumn), rows(words.out, 0));
    // More than five rows are required, so the comparison cannot pass on two near-empty outputs.
    QVERIFY(rows(corpus.out, CorpusWordColumn).size() > 5);
}

void TestCliCorpus::filesItCannotUse_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("error");

    // The relative paths work because the test sets the current folder to the fixture root before
    // running.
    QTest::newRow("one file not read among others")
        << QStringList{u"binary.txt"_s, u"texts"_s} << 0
        << "binary.txt: not read: looks like a binary file"_ba;
    QTest::newRow("no file read") << QStringList{u"binary.txt"_s} << 2
                                  << "quenby-cli: corpus: no file could be read\n"_ba;
    QTest::newRow("nothing given") << QStringList{} << 1 << "a file or folder is missing"_ba;
}

void TestCliCorpus::filesItCannotUse()
{
    QFETCH(QStringList, paths);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, error);

    // This is set before the run, so the child resolves the relative paths against the fixture
    // root.
    QDir::setCurrent(m_dir.path());
    const CliRun run = RunCli(QStringList{u"corpus"_s} + paths);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(error), run.err.constData());
    // Standard output holds the table only when the run succeeds; a failing run leaves it empty.
    QCOMPARE(run.out.isEmpty(), exitCode != 0);
}

QTEST_GUILESS_MAIN(TestCliCorpus)
#include "tst_cli_corpus.moc"
