/*
 * Runs quenby-cli as a child process and checks its exit status, standard error and output for bad
 * command lines, unusable inputs and output files. Going by the tables below, a wrong command line
 * gives status 1 and a file that cannot be read or written gives 2. A failing run writes nothing
 * to standard output and leaves an existing output file as it was. Help text is checked against
 * the program's own constants. The fixture is made once and becomes the current folder, so every
 * test names files relatively; it includes a folder named like a text, a named pipe and a binary
 * file.
 */
#include "cli_process.h"
#include "core/concordance/concordance.h"
#include "core/wordlist/phrase_count.h"
#include "core/wordlist/word_list_builder.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// What quenby-cli does with wrong command lines, unreadable inputs and unwritable outputs:
// the documented exit status, a message that names the file and the cause, no partial output.
class TestCliErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void helpAndVersion();
    void helpShowsTheDefaults_data();
    void helpShowsTheDefaults();
    void failuresExplainThemselves_data();
    void failuresExplainThemselves();
    void failedRunKeepsTheOutputFile();
    void outputFileGetsTheWholeResult();
    void standardInputReadsAsAFile();
    void kindFollowsTheName();
    void doubleDashEndsTheOptions();
    void silencesAreExplained_data();
    void silencesAreExplained();
    void sampleListsByName();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestCliErrors::initTestCase()
{
    // The three spellings of "the" are counted as one word, THE, three times, as later expected
    // outputs show.
    QVERIFY(WriteFileBytes(path(u"text.txt"_s), "The the THE cat\n"));
    QVERIFY(WriteFileBytes(path(u"empty.seek"_s), ""));
    QVERIFY(WriteFileBytes(path(u"empty.docx"_s), ""));
    QVERIFY(WriteFileBytes(path(u"short.txt"_s), "a b c\n"));
    // A stop list written on one line with commas and CRLF ends, used to trigger the note about
    // entries that hold separators.
    QVERIFY(WriteFileBytes(path(u"one-line.seek"_s), "the, and, of\r\ncat\r\n"));
    QVERIFY(WriteFileBytes(path(u"a.out"_s),
                           "\x7f"
                           "ELF\x02\x01\x01\0\0\0\0 the"_ba));
    // A folder with a text file's name, so only the check for folders can refuse it.
    QVERIFY(QDir(m_dir.path()).mkdir(u"folder.txt"_s));
    // mkfifo returns 0 on success. Opening the pipe for reading with no writer would block, so the
    // tool must refuse it without waiting.
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"pipe.txt"_s)).constData(), 0600), 0);
    // This is set for the whole class, and the child started by RunCli inherits this working
    // folder.
    QDir::setCurrent(m_dir.path());
}

void TestCliErrors::helpAndVersion()
{
    const CliRun help = RunCli({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: quenby-cli COMMAND"));
    // Help given after a command prints the same text as the global help.
    QCOMPARE(RunCli({u"words"_s, u"--help"_s}).out, help.out);

    const CliRun version = RunCli({u"--version"_s});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("quenby-cli 3.2.1\nLicense GPLv3+: GNU GPL version 3 or later"));
}

void TestCliErrors::helpShowsTheDefaults_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shown"); // what its help says, made from the program's constants

    // The expected defaults come from a default-constructed WordListOptions, so the test follows
    // any change to those constants.
    const WordListOptions defaults;
    QTest::newRow("min") << u"--min N"_s << u"(default %1)"_s.arg(defaults.minimumLength);
    QTest::newRow("max") << u"--max N"_s << u"(default %1)"_s.arg(defaults.maximumLength);
    QTest::newRow("phrase-words") << u"--phrase-words N"_s
                                  << u"(2 to %1) instead of words (default %2)"_s
                                         .arg(MaximumPhraseWords)
                                         .arg(defaults.phraseWords);
    QTest::newRow("min-frequency")
        << u"--min-frequency N"_s << u"(default %1)"_s.arg(defaults.minimumFrequency);
    QTest::newRow("width") << u"--width N"_s
                           << u"(%1 to %2, default %3)"_s.arg(MinimumContextWidth)
                                  .arg(MaximumContextWidth)
                                  .arg(DefaultContextWidth);
}

void TestCliErrors::helpShowsTheDefaults()
{
    QFETCH(QString, option);
    QFETCH(QString, shown);
    // The option's help: its line and the lines indented under it, joined by spaces.
    const QStringList lines = QString::fromUtf8(RunCli({u"--help"_s}).out).split(u'\n');
    // The line must start with the option and a space, so a longer option whose name begins the
    // same way cannot match.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString &line) {
        return line.trimmed().startsWith(option + u' ');
    });
    QVERIFY2(at != lines.end(), qPrintable(option));
    QString help = at->trimmed().mid(option.size()).trimmed();
    // Continuation lines are those indented by at least 28 spaces; joining them lets a phrase
    // broken across lines still match.
    for (auto next = at + 1; next != lines.end() && next->startsWith(QString(28, u' ')); ++next)
        help += u' ' + next->trimmed();
    QVERIFY2(help.contains(shown), qPrintable(help));
}

void TestCliErrors::failuresExplainThemselves_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // the first line of standard error

    QTest::newRow("no command") << QStringList() << 1 << u"quenby-cli: a command is missing"_s;
    QTest::newRow("unknown command")
        << QStringList{u"count"_s} << 1 << u"quenby-cli: \"count\" is not a command"_s;
    QTest::newRow("unknown option") << QStringList{u"words"_s, u"--fast"_s, u"text.txt"_s} << 1
                                    << u"quenby-cli: Unknown option 'fast'."_s;
    QTest::newRow("missing value") << QStringList{u"words"_s, u"text.txt"_s, u"--min"_s} << 1
                                   << u"quenby-cli: Missing value after '--min'."_s;
    QTest::newRow("bad number") << QStringList{u"words"_s, u"--max"_s, u"5x"_s, u"text.txt"_s} << 1
                                << u"quenby-cli: --max: \"5x\" is an invalid integer"_s;
    QTest::newRow("bad format") << QStringList{u"words"_s, u"--format"_s, u"xml"_s} << 1
                                << u"quenby-cli: --format: \"xml\" is not txt, csv or tsv"_s;
    QTest::newRow("unknown locale") << QStringList{u"words"_s, u"--locale"_s, u"xx_QQ"_s} << 1
                                    << u"quenby-cli: --locale: \"xx_QQ\" is not a known locale"_s;
    QTest::newRow("filter with seek list")
        << QStringList{u"words"_s, u"--seek"_s, u"empty.seek"_s, u"--vowels"_s} << 1
        << u"quenby-cli: --vowels does not apply to --seek"_s;
    QTest::newRow("unknown class") << QStringList{u"letters"_s, u"--classes"_s, u"letters,vowels"_s}
                                   << 1 << u"quenby-cli: --classes: \"vowels\" names no class"_s;
    QTest::newRow("kwic without a word")
        << QStringList{u"kwic"_s} << 1 << u"quenby-cli: kwic takes a WORD"_s;
    // A number alone is not a word to look for, and six words go past the five-word phrase limit.
    QTest::newRow("kwic of no word")
        << QStringList{u"kwic"_s, u"2011"_s, u"text.txt"_s} << 1
        << u"quenby-cli: kwic: \"2011\": Type a word or a phrase to look for"_s;
    QTest::newRow("kwic of six words")
        << QStringList{u"kwic"_s, u"a b c d e f"_s, u"text.txt"_s} << 1
        << u"quenby-cli: kwic: \"a b c d e f\": A phrase holds at most 5 words"_s;
    // Width 10 is below the allowed range, and the message gives that range.
    QTest::newRow("kwic width") << QStringList{u"kwic"_s, u"the"_s, u"--width"_s, u"10"_s} << 1
                                << u"quenby-cli: --width: give 20 to 200"_s;
    QTest::newRow("kwic sort")
        << QStringList{u"kwic"_s, u"the"_s, u"--sort"_s, u"L4"_s} << 1
        << u"quenby-cli: --sort: \"L4\" is not position, L1, L2, L3, R1, R2, "
           "R3 or file"_s;
    QTest::newRow("kwic format") << QStringList{u"kwic"_s, u"the"_s, u"--format"_s, u"tsv"_s} << 1
                                 << u"quenby-cli: --format: \"tsv\" is not txt or csv"_s;
    // A missing file gives status 2, while command line mistakes give 1.
    QTest::newRow("kwic missing file") << QStringList{u"kwic"_s, u"the"_s, u"missing.txt"_s} << 2
                                       << u"quenby-cli: missing.txt: No such file or directory"_s;
    // A binary file is refused as the window's "Open" refuses it, counted whole or in pieces.
    for (const QString &command : {u"words"_s, u"letters"_s})
        QTest::newRow(qPrintable(command + u" of a binary file"_s))
            << QStringList{command, u"a.out"_s} << 2
            << u"quenby-cli: a.out: looks like a binary file, not a text"_s;
    QTest::newRow("replace without replacement")
        << QStringList{u"replace"_s, u"the"_s} << 1
        << u"quenby-cli: replace takes WORD, REPLACEMENT and at most one FILE"_s;

    // The first file is readable, but the missing second file still fails the whole run.
    QTest::newRow("missing file") << QStringList{u"words"_s, u"text.txt"_s, u"missing.txt"_s} << 2
                                  << u"quenby-cli: missing.txt: No such file or directory"_s;
    // A zero-byte file named as a document is refused as a damaged one is, also when counted.
    QTest::newRow("empty document") << QStringList{u"words"_s, u"text.txt"_s, u"empty.docx"_s} << 2
                                    << u"quenby-cli: empty.docx: the document is empty"_s;
    QTest::newRow("empty document, letters") << QStringList{u"letters"_s, u"empty.docx"_s} << 2
                                             << u"quenby-cli: empty.docx: the document is empty"_s;
    QTest::newRow("folder as file") << QStringList{u"letters"_s, u"folder.txt"_s} << 2
                                    << u"quenby-cli: folder.txt: is a folder, not a file"_s;
    // A named pipe or a device may never end: refused without waiting for a writer.
    for (const QString &name : {u"pipe.txt"_s, u"/dev/zero"_s})
        QTest::newRow(qPrintable(name)) << QStringList{u"words"_s, name} << 2
                                        << u"quenby-cli: %1: is not a regular file"_s.arg(name);
    // Seek lists are read as files too: a missing one is status 2, and an empty one is refused
    // rather than matching nothing.
    QTest::newRow("missing seek list")
        << QStringList{u"words"_s, u"--seek"_s, u"missing.seek"_s, u"text.txt"_s} << 2
        << u"quenby-cli: missing.seek: No such file or directory"_s;
    QTest::newRow("empty seek list")
        << QStringList{u"words"_s, u"--seek"_s, u"empty.seek"_s, u"text.txt"_s} << 2
        << u"quenby-cli: empty.seek: \"Seek List\" is empty"_s;
    // An output path in a missing folder fails under the name as given; the test body then checks
    // that no folder named nowhere appears.
    QTest::newRow("output folder missing")
        << QStringList{u"words"_s, u"text.txt"_s, u"--output"_s, u"nowhere/out.txt"_s} << 2
        << u"quenby-cli: nowhere/out.txt: Invalid filename"_s;
    // The message puts the underlying reason after the file name.
    QTest::newRow("output is a folder")
        << QStringList{u"replace"_s, u"a"_s, u"b"_s, u"text.txt"_s, u"--output"_s, u"folder.txt"_s}
        << 2
        << u"quenby-cli: folder.txt: Unable to create file \"folder.txt\": is a folder, not a file"_s;
}

void TestCliErrors::failuresExplainThemselves()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Only the first line of standard error is compared, so more lines may follow.
    QCOMPARE(QString::fromUtf8(run.err).section(u'\n', 0, 0), message);
    // No row may write anything to standard output, whatever failed.
    QCOMPARE(run.out, QByteArray());
    // This guards the output-folder row: a failed run must not create the missing folder.
    QVERIFY(!QFile::exists(path(u"nowhere"_s)));
}

void TestCliErrors::failedRunKeepsTheOutputFile()
{
    // The good file is read and counted before the missing one fails: nothing is written.
    const QString out = path(u"kept.txt"_s);
    // An earlier result sits in the output file, and a failed run must leave its bytes untouched.
    QVERIFY(WriteFileBytes(out, "earlier result\r\n"));
    const CliRun run = RunCli(
        {u"words"_s, u"text.txt"_s, u"missing.txt"_s, u"--output"_s, out, u"--format"_s, u"csv"_s});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(FileBytes(out), "earlier result\r\n");
    // Hidden files are listed too, so any other file starting with kept, left beside the output,
    // would show.
    QCOMPARE(QDir(m_dir.path()).entryList({u"kept*"_s}, QDir::Files | QDir::Hidden),
             QStringList{u"kept.txt"_s});
}

void TestCliErrors::outputFileGetsTheWholeResult()
{
    const QString out = path(u"result.csv"_s);
    // The old content is longer than the new result, so any stale bytes left at its end would
    // show.
    QVERIFY(WriteFileBytes(out, "an older and longer result that must go\r\n"));
    const CliRun run
        = RunCli({u"words"_s, u"--format"_s, u"csv"_s, u"text.txt"_s, u"--output"_s, out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    // THE is 3 of 4 words, or 75 percent, and cat is 1, or 25 percent. The first line is an empty
    // heading row; CSV uses semicolons and CRLF line ends.
    QCOMPARE(FileBytes(out), ";;;\r\nTHE;3;75.0000;1\r\ncat;1;25.0000;2\r\n");
}

void TestCliErrors::standardInputReadsAsAFile()
{
    // The same text on standard input, with no file named, must give the same output as the file.
    const QByteArray fromFile = RunCli({u"words"_s, u"text.txt"_s}).out;
    QCOMPARE(RunCli({u"words"_s}, "The the THE cat\n").out, fromFile);
    // "-" in a list of files; the joined text counts every file once.
    QCOMPARE(RunCli({u"words"_s, u"--format"_s, u"tsv"_s, u"-"_s, u"text.txt"_s}, "cat dog").out,
             "\t\t\t\r\nTHE\t3\t50.0000\t1\r\ncat\t2\t33.3333\t2\r\ndog\t1\t16.6667\t3\r\n");
}

// A file named as a web page that holds markup is a page; one named as text is text.
void TestCliErrors::kindFollowsTheName()
{
    // A markup fragment named .html counts only the words of its text, just as typing Hello world
    // does.
    QVERIFY(WriteFileBytes(path(u"fragment.html"_s), "<p>Hello <b>world</b></p>"));
    // A doctype in a file named .txt stays text, so !DOCTYPE shows up as a word.
    QVERIFY(WriteFileBytes(path(u"page.txt"_s), "<!DOCTYPE html><p>Hello</p>"));
    const QByteArray words = RunCli({u"words"_s}, "Hello world\n").out;
    QCOMPARE(RunCli({u"words"_s, u"fragment.html"_s}).out, words);
    QCOMPARE(RunCli({u"letters"_s, u"fragment.html"_s}).out,
             RunCli({u"letters"_s}, "Hello world\n").out);
    const CliRun asText = RunCli({u"words"_s, u"--format"_s, u"tsv"_s, u"page.txt"_s});
    QCOMPARE(asText.exitCode, 0);
    QVERIFY2(asText.out.contains("\n!DOCTYPE\t1\t"), asText.out.constData());
    // Without a name only the content decides: the page is a page.
    QCOMPARE(RunCli({u"words"_s}, "<!DOCTYPE html><p>Hello</p>").out,
             RunCli({u"words"_s}, "Hello\n").out);
}

void TestCliErrors::doubleDashEndsTheOptions()
{
    // After --, "--help" is the WORD to replace rather than an option, so it is replaced in the
    // input; the output ends in CRLF.
    const CliRun run = RunCli({u"replace"_s, u"--"_s, u"--help"_s, u"word"_s}, "a --help b");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, "a word b\r\n");
}

// A result that is empty, or a list that cannot work, says why on standard error; the output
// stays the window's and the run succeeds.
void TestCliErrors::silencesAreExplained_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("note");
    // short.txt holds only one-letter words, below the minimum length of 2 that the note reports.
    QTest::newRow("no word passes")
        << QStringList{u"words"_s, u"short.txt"_s}
        << u"quenby-cli: No word passed the filters: the longest word has 1 character; the "
           "length filter keeps 2 to 50\n"_s;
    QTest::newRow("kwic of a word that does not occur")
        << QStringList{u"kwic"_s, u"dog"_s, u"text.txt"_s}
        << u"quenby-cli: no occurrence of \"dog\" in the text\n"_s;
    // The stop list's single comma-separated line can never match a single word.
    QTest::newRow("stop list on one line")
        << QStringList{u"words"_s, u"--stop"_s, u"one-line.seek"_s, u"text.txt"_s}
        << u"quenby-cli: the list's entry \"the, and, of\" holds separators and can never match "
           "a word; write one word a line\n"_s;
}

void TestCliErrors::silencesAreExplained()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, note);
    const CliRun run = RunCli(arguments);
    // These notes go with status 0, and standard error must match exactly, newline included.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.err), note);
    // Only the words rows promise an output table here.
    if (arguments.front() == u"words"_s)
        QVERIFY(!run.out.isEmpty()); // the table as the window leaves it
}

// A sample list is found by its name from any folder, with or without ".seek".
void TestCliErrors::sampleListsByName()
{
    // Without a stop list, THE is in the default-format table with its 3 occurrences.
    QVERIFY(RunCli({u"words"_s, u"text.txt"_s}).out.contains("\nTHE\t\t3\t\t"));
    // The sample list is found by name, with or without the extension; it removes THE, keeps cat,
    // and prints nothing on standard error.
    for (const QString &name : {u"english-function-words.seek"_s, u"english-function-words"_s}) {
        const CliRun stopped = RunCli({u"words"_s, u"--stop"_s, name, u"text.txt"_s});
        QCOMPARE(stopped.exitCode, 0);
        QCOMPARE(stopped.err, QByteArray());
        QVERIFY(!stopped.out.contains("THE"));
        QVERIFY(stopped.out.contains("\ncat\t\t1\t\t"));
    }
    // The same sample name also works for --seek.
    QCOMPARE(RunCli({u"words"_s, u"--seek"_s, u"english-function-words"_s, u"text.txt"_s}).exitCode,
             0);
}

QTEST_GUILESS_MAIN(TestCliErrors)
#include "tst_cli_errors.moc"
