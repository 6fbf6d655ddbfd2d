/*
 * Builds one small folder tree for every test, then runs the command-line kwic command over it as
 * a corpus. It checks that the command's output matches, byte for byte, what the concordance
 * window saves for the same files and settings. It also checks that files it skips or cannot read
 * are named on standard error. Each matchesTheWindowsSave row runs the tool first, then loads the
 * same files into a CorpusConcordance, sets its sort and width, saves, and compares.
 */
#include "cli/cli_process.h"
#include "core/concordance/concordance.h"
#include "support/corpus_concordance.h"
#include "support/file_bytes.h"
#include "support/test_locale.h"

#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// quenby-cli kwic --corpus against the concordance window over the same corpus: the same bytes
// as the window's Save, and the files it leaves out named.
class TestCliKwicCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void matchesTheWindowsSave_data();
    void matchesTheWindowsSave();
    void namesWhatItLeavesOut();

private:
    // Holds the corpus that every test reads; it is filled once in initTestCase and lives as long
    // as the test object.
    QTemporaryDir m_folder;
};

void TestCliKwicCorpus::initTestCase()
{
    UseTestLocale();
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    QVERIFY(folder.mkpath(u"sub"_s));
    // Two files are named a.txt, one of them in sub, so no two lines can be told apart by file
    // name alone; the hidden file and the picture are the two the tool is expected to leave out.
    const std::pair<const char *, QByteArray> files[] = {
        {"b.txt", "zulu the\nLord; said the lord"},
        {"a.txt", "the end of the"},
        {"sub/a.txt", "Lord of the rings; \"the\" lord"},
        {".hidden.txt", "the lord"},
        {"picture.png", "\x89PNG\r\n"},
    };
    for (const auto &[name, text] : files)
        QVERIFY(WriteFileBytes(folder.filePath(QString::fromLatin1(name)), text));
}

void TestCliKwicCorpus::matchesTheWindowsSave_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sort"); // as --sort names it
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("csv");

    QTest::newRow("a word, text order, csv") << u"the"_s << u"position"_s << 20 << true;
    QTest::newRow("by file, tab-separated") << u"the"_s << u"file"_s << 50 << false;
    QTest::newRow("first word right, none at a file's end") << u"THE"_s << u"R1"_s << 30 << true;
    QTest::newRow("a phrase, never across files") << u"the lord"_s << u"L1"_s << 20 << false;
}

void TestCliKwicCorpus::matchesTheWindowsSave()
{
    QFETCH(QString, word);
    QFETCH(QString, sort);
    QFETCH(int, width);
    QFETCH(bool, csv);
    const CliRun cli
        = RunCli({u"kwic"_s, word, u"--corpus"_s, m_folder.path(), u"--sort"_s, sort, u"--width"_s,
                  QString::number(width), u"--format"_s, csv ? u"csv"_s : u"txt"_s});
    QCOMPARE(cli.exitCode, 0);

    ReadCorpus corpus;
    // The window's corpus is built from the paths CollectCorpusPaths keeps, read in that order, so
    // the window sees the files that collection picks from the same folder.
    for (const QString &path : CollectCorpusPaths({m_folder.path()}, true).files)
        corpus.push_back(ReadCorpusFile(path));
    CorpusConcordance window;
    auto *sortBox = window.control<QComboBox>("sortBy");
    const QStringList sortNames{u"position"_s, u"L1"_s, u"L2"_s, u"L3"_s,
                                u"R1"_s,       u"R2"_s, u"R3"_s, u"file"_s};
    // The combo box's item data is the index into sortNames, so the name given to --sort picks the
    // same order in the window; for example "R1" is index 4, "file" is 7.
    sortBox->setCurrentIndex(sortBox->findData(int(sortNames.indexOf(sort))));
    window.control<QSpinBox>("contextWidth")->setValue(width);
    window.window.showCorpus(corpus, WordListRun::AllWords({}), word);
    QTemporaryDir saved;
    const QString path = saved.filePath(csv ? u"lines.csv"_s : u"lines.txt"_s);
    // The window's file prompt is answered with this path, so saveLines writes where the test then
    // reads, and the extension chosen by the row decides the format.
    window.services.fileAnswers = {path};
    window.window.saveLines();
    // Without this, a tool that printed nothing would still pass if the save also wrote an empty
    // file.
    QVERIFY(!cli.out.isEmpty());
    QCOMPARE(cli.out, FileBytes(path));
}

void TestCliKwicCorpus::namesWhatItLeavesOut()
{
    // The missing file is given beside the folder, so the run reads what it can, names each file
    // it skips or fails to read, and still exits with 0.
    const CliRun run = RunCli({u"kwic"_s, u"lord"_s, u"--corpus"_s, m_folder.path(),
                               m_folder.filePath(u"missing.txt"_s)});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(".hidden.txt: left out: a hidden file"), run.err);
    QVERIFY2(run.err.contains("picture.png: left out: not a text or a document"), run.err);
    QVERIFY2(run.err.contains("missing.txt: not read: "), run.err);
    // Four lines: "Lord" and "lord" in b.txt and again in sub/a.txt; the hidden file's "lord"
    // would make a fifth.
    QCOMPARE(run.out.count('\n'), 4);

    const CliRun none
        = RunCli({u"kwic"_s, u"lord"_s, u"--corpus"_s, m_folder.filePath(u"missing.txt"_s)});
    // When no file at all can be read, the run exits with 2 and writes no lines.
    QCOMPARE(none.exitCode, 2);
    QVERIFY(none.out.isEmpty());
}

QTEST_MAIN(TestCliKwicCorpus)
#include "tst_cli_kwic_corpus.moc"
