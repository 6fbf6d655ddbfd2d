/*
 * Opens the same input in a test Window and in the command-line tool and checks that both give out
 * the same bytes: word lists, concordance lines, letter counts, replaced text, and the warnings
 * and hints written beside them. Each test writes its input with writeInput, opens it through
 * openInWindow, and sets the window's controls to match the tool's options. It then runs the
 * window's action, saves through saveFromWindow, runs the tool with RunCli, and compares standard
 * output, standard error and exit code. init builds a fresh Window before each row and cleanup
 * destroys it, so no setting carries over between rows; m_dir is shared by all of them.
 */
#include "app/main_window.h"
#include "cli_process.h"
#include "core/seeklist/seek_file.h"
#include "documents/document_packages.h"
#include "gui/concordance/concordance_window.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/text/replace_dialog.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/file_bytes.h"
#include "support/test_locale.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// quenby-cli and the window, given the same file and settings, hand out the same bytes.
class TestCliMatchesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wordListMatches_data();
    void wordListMatches();
    void wordChoicesMatch_data();
    void wordChoicesMatch();
    void unicodeWordsMatch_data();
    void unicodeWordsMatch();
    void concordanceMatches_data();
    void concordanceMatches();
    void letterLinesMatch_data();
    void letterLinesMatch();
    void replacedTextMatches_data();
    void replacedTextMatches();
    void hintMatches_data();
    void hintMatches();

private:
    QString writeInput(const QByteArray &bytes);
    void openInWindow(const QString &path);
    QByteArray saveFromWindow(QPushButton *button, const QString &name);
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Shared by every row: input, list.seek, the stop files and the saved results are written over
    // under the same names each time.
    QTemporaryDir m_dir;
    // Rebuilt by init and reset by cleanup; m_services and m_form point into it and are only valid
    // while it lives.
    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestCliMatchesWindow::init()
{
    UseTestLocale();
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestCliMatchesWindow::cleanup()
{
    m_window.reset();
}

QString TestCliMatchesWindow::writeInput(const QByteArray &bytes)
{
    // No extension: the content alone tells a document from a text file, in both.
    const QString path = m_dir.filePath(u"input"_s);
    // qFatal rather than QVERIFY, because QVERIFY can only be used in a function returning void; a
    // failed write ends the whole run.
    if (!WriteFileBytes(path, bytes))
        qFatal("cannot write the input file");
    return path;
}

void TestCliMatchesWindow::openInWindow(const QString &path)
{
    // The next file prompt, the one Open raises, takes this path as its answer.
    m_services->fileAnswers = {path};
    click(m_window->openButton());
}

QByteArray TestCliMatchesWindow::saveFromWindow(QPushButton *button, const QString &name)
{
    const QString path = m_dir.filePath(name);
    m_services->fileAnswers = {path};
    click(button);
    // The bytes written to disk are what the tool must match, not the table shown in the window.
    return FileBytes(path);
}

namespace {

// A text with every rule of the word list: spellings, short words, numbers, vowels, accents.
const QByteArray Mixed = "The the THE cat, pear apple Pear! mp3 2011 abc123 rhythm BCD\r\n"
                         "na\xC3\xAFve caf\xC3\xA9 Caf\xC3\xA9 well-known don't don\xE2\x80\x99t "
                         "Zebra \xC3\xA9t\xC3\xA9 apple\n";

// The mixed text as a .docx: a paragraph a line, with a table row and a footnote.
QByteArray MixedDocx()
{
    // Docx takes the body markup and then the footnote markup; xml:space="preserve" keeps the
    // space between the two spellings in that run, which would otherwise be trimmed as XML
    // whitespace.
    return Docx(
        R"(<w:p><w:r><w:t>The the THE cat, pear apple Pear! mp3 2011</w:t></w:r></w:p>)"
        R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>na&#xEF;ve</w:t></w:r></w:p></w:tc>)"
        R"(<w:tc><w:p><w:r><w:t xml:space="preserve">caf&#xE9; Caf&#xE9;</w:t></w:r>)"
        R"(</w:p></w:tc></w:tr></w:tbl>)"
        R"(<w:p><w:r><w:t>well-known don't Zebra apple</w:t></w:r>)"
        R"(<w:r><w:footnoteReference w:id="1"/></w:r></w:p>)",
        R"(<w:footnote w:id="1"><w:p><w:r><w:t>apple rhythm</w:t></w:r></w:p></w:footnote>)");
}

// The mixed text as a web page, with what a reader does not see.
const QByteArray MixedHtml
    = "<!DOCTYPE html><html><head><title>pear</title><style>p{}</style></head><body>"
      "<p>The the THE cat, pear&nbsp;apple Pear! mp3 2011</p><script>var apple;</script>"
      "<table><tr><td>na&iuml;ve</td><td>caf&eacute; Caf&eacute;</td></tr></table>"
      "well-known<br>don&#39;t Zebra apple</body></html>";

} // namespace

void TestCliMatchesWindow::wordListMatches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options"); // of quenby-cli
    QTest::addColumn<QString>("minimum");     // the window's settings
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<bool>("lengthFilter");
    QTest::addColumn<bool>("vowels");
    QTest::addColumn<bool>("ignoreNumbers");
    QTest::addColumn<QStringList>("seek");
    QTest::addColumn<QString>("locale");

    // An empty list: no extra tool options and no seek list.
    const QStringList none;
    // The window's defaults, 2 to 50 with the length filter on and numbers ignored, pair with no
    // tool options at all.
    QTest::newRow("defaults") << Mixed << none << u"2"_s << u"50"_s << QString() << true << false
                              << true << none << u"en_US"_s;
    // de_DE uses a comma as the decimal separator, so any number both sides format by locale must
    // agree; the tool learns the locale only from --locale.
    QTest::newRow("bounds, vowels, numbers, comma locale")
        << Mixed
        << QStringList{u"--min"_s, u"3"_s, u"--max"_s, u"5"_s, u"--vowels"_s, u"--keep-numbers"_s}
        << u"3"_s << u"5"_s << QString() << true << true << false << none << u"de_DE"_s;
    QTest::newRow("exact length") << Mixed << QStringList{u"--exact"_s, u"4"_s} << u"2"_s << u"50"_s
                                  << u"4"_s << true << false << true << none << u"en_US"_s;
    QTest::newRow("no length filter")
        << Mixed << QStringList{u"--no-length-filter"_s} << u"2"_s << u"50"_s << QString() << false
        << false << true << none << u"en_US"_s;
    // The list holds Apple and apple, a number and a two-word entry, so both sides must treat
    // case, numbers and spaces inside a seek entry alike.
    QTest::newRow("seek list") << Mixed << none << u"2"_s << u"50"_s << QString() << true << false
                               << true << QStringList{u"Apple"_s, u"2011"_s, u"x y"_s, u"apple"_s}
                               << u"en_US"_s;
    // A seek word not in the text: the window reports it in a message and the tool must say the
    // same on standard error.
    QTest::newRow("seek word missing") << Mixed << none << u"2"_s << u"50"_s << QString() << true
                                       << false << true << QStringList{u"absent"_s} << u"en_US"_s;
    // Not UTF-8, so read as Windows-1252; a NUL past the first 8 KiB ends the text (one in them
    // refuses the file as binary).
    QTest::newRow("ANSI with NUL")
        << QByteArray("caf\xE9 CAF\xE9 \x93quoted\x94 na\xEFve\r\n").repeated(400) + "end\0gone"_ba
        << none << u"2"_s << u"50"_s << QString() << true << false << true << none << u"en_US"_s;
    QTest::newRow("line separators")
        << "one\xE2\x80\xA8two\xE2\x80\xA9three one\xEF\xB7\x90"
           "four"_ba
        << none << u"2"_s << u"50"_s << QString() << true << false << true << none << u"en_US"_s;
    // The mark before the first word must not end up as part of "The".
    QTest::newRow("byte-order mark")
        << "\xEF\xBB\xBFThe the THE cat"_ba << none << u"2"_s << u"50"_s << QString() << true
        << false << true << none << u"en_US"_s;
    // The window keeps its table as it started: so does the tool.
    QTest::newRow("empty file") << QByteArray() << none << u"2"_s << u"50"_s << QString() << true
                                << false << true << none << u"en_US"_s;
    // A document is read by its content, as the window's Open reads it.
    QTest::newRow("docx document") << MixedDocx() << none << u"2"_s << u"50"_s << QString() << true
                                   << false << true << none << u"en_US"_s;
    QTest::newRow("html page") << MixedHtml << none << u"2"_s << u"50"_s << QString() << true
                               << false << true << none << u"en_US"_s;
    // Large enough to be counted in parts.
    QTest::newRow("large text") << Mixed.repeated(60000) << none << u"2"_s << u"50"_s << QString()
                                << true << false << true << none << u"en_US"_s;
}

// Each row sets the window's controls from the row, lists, saves as txt and csv, copies to the
// clipboard, and then runs the tool once for each format, expecting the same bytes and the same
// notes.
void TestCliMatchesWindow::wordListMatches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, exact);
    QFETCH(bool, lengthFilter);
    QFETCH(bool, vowels);
    QFETCH(bool, ignoreNumbers);
    QFETCH(QStringList, seek);
    QFETCH(QString, locale);

    // The default locale stays set after the row ends; every row sets its own, so the window
    // always formats in that row's locale.
    QLocale::setDefault(QLocale(locale));
    const QString input = writeInput(bytes);
    openInWindow(input);
    // setCurrentText because the length boxes hold their values as text, as the user would type
    // them.
    m_window->minimumLength()->setCurrentText(minimum);
    m_window->maximumLength()->setCurrentText(maximum);
    m_window->lengthFilter()->setChecked(lengthFilter);
    // An empty exact length leaves exact-length mode off; otherwise the length is chosen first and
    // the mode then ticked, which the tool's single --exact option stands for.
    if (!exact.isEmpty()) {
        m_window->exactLength()->setCurrentText(exact);
        m_window->exactLengthOnly()->setChecked(true);
    }
    m_window->vowelFilter()->setChecked(vowels);
    m_window->ignoreNumbers()->setChecked(ignoreNumbers);
    QStringList common{u"words"_s, input, u"--locale"_s, locale};
    // The window gets the words in its list widget; the tool gets the same words from a seek file
    // written by WriteSeekFile.
    if (!seek.isEmpty()) {
        m_window->seekList()->addItems(seek);
        m_window->seekListOption()->setChecked(true);
        const QString seekFile = m_dir.filePath(u"list.seek"_s);
        WriteSeekFile(seekFile, seek);
        common << u"--seek"_s << seekFile;
    }
    click(m_window->listButton());
    // An error box would mean the window listed nothing it could save, so the comparison would be
    // meaningless.
    QVERIFY(m_services->errorBoxes.isEmpty());

    const QByteArray txt = saveFromWindow(m_window->saveTxtButton(), u"results.txt"_s);
    const QByteArray csv = saveFromWindow(m_window->saveCsvButton(), u"results.csv"_s);
    click(m_window->copyResultsButton());
    // The clipboard copy is what the tsv format must match; value_or turns no copy into empty
    // text, which the tool's tsv output is then compared with.
    const QByteArray copied = m_services->clipboard.value_or(QString()).toUtf8();
    // What the window warned of and why it listed nothing, quenby-cli says on standard error.
    QString notes;
    // Each Warning message becomes one line of the expected standard error: the program's prefix,
    // then the text with its first letter lowered; a warning "Some word..." is expected as
    // "quenby-cli: some word...".
    for (const FakeServices::Message &message : m_services->messages) {
        if (message.title == u"Warning"_s)
            notes += u"quenby-cli: "_s + message.text.front().toLower() + message.text.sliced(1)
                + u'\n';
    }
    // A status that starts with "No " gives the reason nothing was listed; the tool writes that
    // line with the prefix but without lowering its first letter.
    if (const QString status = m_window->status()->accessibleDescription();
        status.startsWith(u"No "_s))
        notes += u"quenby-cli: "_s + status + u'\n';

    // Each format is its own run of the tool with the same options: txt and csv against the saved
    // files, tsv against the clipboard.
    for (const auto &[format, expected] :
         {std::pair{u"txt"_s, txt}, std::pair{u"csv"_s, csv}, std::pair{u"tsv"_s, copied}}) {
        const CliRun run = RunCli(common + options + QStringList{u"--format"_s, format});
        // Standard error is compared first, so a failing row shows the notes the tool actually
        // wrote.
        QCOMPARE(QString::fromUtf8(run.err), notes);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
}

// A novel's paragraph, with phrases across hard-wrapped lines, accents in other alphabets and the
// breaks of phrases.
const QByteArray Novel
    = "It was the best of times, it was the worst of times; it was the age of\n"
      "wisdom, it was the age of foolishness. \xC3\x9C"
      "ber \xC3\xBC"
      "ber \xC3\x9C"
      "BER!\n"
      "\n"
      "The \xC3\x89tat and l'\xC3\xA9tat: \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91 "
      "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1 of THE WORLD, of the world.\n"_ba;

void TestCliMatchesWindow::wordChoicesMatch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options"); // of quenby-cli besides the stop lists
    // The combo index, by the rows below: 0 with no --case, 1 with --case unicode, 2 with --case
    // exact.
    QTest::addColumn<int>("letterCase");      // the window's settings
    QTest::addColumn<int>("phraseWords");
    QTest::addColumn<int>("minimumFrequency");
    QTest::addColumn<QString>("stopList");      // a sample list beside the program, or none
    // Used only when stopList is empty; each word goes to its own file for the tool and all of
    // them to one list for the window.
    QTest::addColumn<QStringList>("stopWords"); // written to files: one each for quenby-cli

    // A sample list beside the test program, which both sides read from that same path.
    const QString english = u"english-function-words.seek"_s;
    QTest::newRow("English stop list, every alphabet, 2-word phrases")
        << Novel.repeated(3) << QStringList{u"--case"_s, u"unicode"_s, u"--phrase-words"_s, u"2"_s}
        << 1 << 2 << 1 << english << QStringList();
    QTest::newRow("German stop list, kept apart, minimum frequency")
        << Novel.repeated(3) << QStringList{u"--case"_s, u"exact"_s, u"--min-frequency"_s, u"2"_s}
        << 2 << 1 << 2 << u"german-common-words.seek"_s << QStringList();
    // No sample list: WAS and age, in different case, go through the stop-word files instead.
    QTest::newRow("two stop lists, 3-word phrases")
        << Novel << QStringList{u"--phrase-words"_s, u"3"_s} << 0 << 3 << 1 << QString()
        << QStringList{u"WAS"_s, u"age"_s};
    // Windows-1252 bytes with CR LF line ends and a blank line, which both sides must decode and
    // split into lines alike.
    QTest::newRow("ANSI with CR LF, 2-word phrases")
        << "caf\xE9 CAF\xE9 au lait\r\n\r\ncaf\xE9 au lait\r\nau lait"_ba
        << QStringList{u"--phrase-words"_s, u"2"_s, u"--case"_s, u"unicode"_s} << 1 << 2 << 1
        << QString() << QStringList();
    QTest::newRow("docx document, phrases")
        << MixedDocx() << QStringList{u"--phrase-words"_s, u"2"_s} << 0 << 2 << 1 << QString()
        << QStringList();
    // Large enough to be counted in parts.
    QTest::newRow("large text, 4-word phrases, every alphabet")
        << Novel.repeated(20000)
        << QStringList{u"--phrase-words"_s, u"4"_s, u"--case"_s, u"unicode"_s} << 1 << 4 << 1
        << QString() << QStringList();
}

// Each row sets the window's case, phrase length and minimum frequency, chooses the stop list,
// lists, saves as csv, and compares with the tool's csv output.
void TestCliMatchesWindow::wordChoicesMatch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(int, letterCase);
    QFETCH(int, phraseWords);
    QFETCH(int, minimumFrequency);
    QFETCH(QString, stopList);
    QFETCH(QStringList, stopWords);

    const QString input = writeInput(bytes);
    openInWindow(input);
    AllWordsConfigurePage *page = m_window->allWordsPage();
    // Set by index rather than text, so the row's number picks the entry matching its --case name.
    Child<QComboBox>(page, "letterCase")->setCurrentIndex(letterCase);
    Child<QSpinBox>(page, "phraseWords")->setValue(phraseWords);
    Child<QSpinBox>(page, "minimumFrequency")->setValue(minimumFrequency);
    QStringList cli{u"words"_s, input};
    QString windowList;
    if (!stopList.isEmpty()) {
        // applicationDirPath is the test program's own folder, so the sample list must sit beside
        // the test binary.
        windowList = QDir(QCoreApplication::applicationDirPath()).filePath(stopList);
        cli << u"--stop"_s << windowList;
    } else if (!stopWords.isEmpty()) {
        // The window reads one list, quenby-cli the same words from one file each.
        windowList = m_dir.filePath(u"stop.seek"_s);
        WriteSeekFile(windowList, stopWords);
        for (const QString &word : stopWords) {
            const QString file = m_dir.filePath(word + u".seek"_s);
            WriteSeekFile(file, {word});
            cli << u"--stop"_s << file;
        }
    }
    if (!windowList.isEmpty()) {
        // Choosing the stop list goes through the file prompt, answered here with the window's
        // list.
        m_services->fileAnswers = {windowList};
        click(Child<QPushButton>(page, "chooseStopList"));
    }
    click(m_window->listButton());
    QVERIFY(m_services->errorBoxes.isEmpty());
    // At least one row, so an empty list on both sides cannot pass as a match.
    QVERIFY(m_window->rows().size() > 0);

    const QByteArray saved = saveFromWindow(m_window->saveCsvButton(), u"results.csv"_s);
    const CliRun run = RunCli(cli + options + QStringList{u"--format"_s, u"csv"_s});
    // No hint or warning is expected in these rows, so the tool's standard error must be empty.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, saved);
}

namespace {

// Paragraphs of three scripts written without spaces between words, and English with what
// Unicode's word boundaries treat differently.
const QByteArray Scripts
    = u"今天早上天气很好，我们一起去公园散步。\n"
      u"東京は日本の首都です。\n"
      u"ภาษาไทยง่ายนิดเดียว\n"
      u"It's a well-known fact: don't say \"world!\" twice, 3.14 or abc123.\n"_s.toUtf8();

// A Chinese .docx: two paragraphs and a table row.
QByteArray ChineseDocx()
{
    // Docx is given body markup alone here, with two paragraphs around a table of two cells.
    return Docx(
        u"<w:p><w:r><w:t>今天早上天气很好，我们一起去公园散步。</w:t></w:r></w:p>"
        u"<w:tbl><w:tr><w:tc><w:p><w:r><w:t>公园里有很多人</w:t></w:r></w:p></w:tc>"
        u"<w:tc><w:p><w:r><w:t>在跑步、打太极拳！</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
        u"<w:p><w:r><w:t>孩子们在草地上玩耍，我们在公园里散步。</w:t></w:r></w:p>"_s.toUtf8());
}

} // namespace

void TestCliMatchesWindow::unicodeWordsMatch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options"); // of quenby-cli besides --unicode-words
    QTest::addColumn<bool>("lengthFilter");   // the window's settings
    QTest::addColumn<bool>("ignoreNumbers");
    QTest::addColumn<int>("letterCase");
    QTest::addColumn<int>("phraseWords");
    QTest::addColumn<QStringList>("seek");

    const QStringList none;
    // Lengths unchecked: a word of a single character would fall under the default minimum of 2.
    const QStringList anyLength{u"--no-length-filter"_s};
    QTest::newRow("Chinese, Japanese, Thai and English")
        << Scripts << anyLength << false << true << 0 << 1 << none;
    QTest::newRow("Chinese docx") << ChineseDocx() << anyLength << false << true << 0 << 1 << none;
    // Length filter on and numbers kept, with the numbers from Mixed among the other scripts.
    QTest::newRow("numbers kept, length filter")
        << Mixed + Scripts << QStringList{u"--keep-numbers"_s} << true << false << 0 << 1 << none;
    QTest::newRow("phrases, every alphabet")
        << Novel + Scripts << QStringList{u"--phrase-words"_s, u"2"_s, u"--case"_s, u"unicode"_s}
        << true << true << 1 << 2 << none;
    // Entries with an apostrophe, a hyphen and a number, which both sides must match the same way
    // under Unicode word boundaries.
    QTest::newRow("seek list") << Mixed + Scripts << none << true << true << 0 << 1
                               << QStringList{u"don't"_s, u"\u9996\u90FD"_s, u"world"_s, u"2011"_s,
                                              u"well-known"_s};
    // Not UTF-8: decoded as Windows-1252 before its words are found.
    QTest::newRow("ANSI") << "caf\xE9 CAF\xC9 don't \x93quoted\x94 na\xEFve\r\n"_ba << anyLength
                          << false << true << 0 << 1 << none;
    // Large enough to be counted in parts.
    QTest::newRow("large text") << (Mixed + Scripts).repeated(3000) << anyLength << false << true
                                << 0 << 1 << none;
}

// Like wordChoicesMatch, but with Unicode word boundaries ticked in the window and --unicode-words
// always passed to the tool.
void TestCliMatchesWindow::unicodeWordsMatch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(bool, lengthFilter);
    QFETCH(bool, ignoreNumbers);
    QFETCH(int, letterCase);
    QFETCH(int, phraseWords);
    QFETCH(QStringList, seek);

    const QString input = writeInput(bytes);
    openInWindow(input);
    AllWordsConfigurePage *page = m_window->allWordsPage();
    // Matches the --unicode-words that cli always carries.
    Child<QCheckBox>(page, "unicodeWords")->setChecked(true);
    m_window->lengthFilter()->setChecked(lengthFilter);
    m_window->ignoreNumbers()->setChecked(ignoreNumbers);
    Child<QComboBox>(page, "letterCase")->setCurrentIndex(letterCase);
    Child<QSpinBox>(page, "phraseWords")->setValue(phraseWords);
    QStringList cli{u"words"_s, input, u"--unicode-words"_s};
    // As in wordListMatches: the window gets the words in its list, the tool gets the same words
    // from list.seek.
    if (!seek.isEmpty()) {
        m_window->seekList()->addItems(seek);
        m_window->seekListOption()->setChecked(true);
        const QString seekFile = m_dir.filePath(u"list.seek"_s);
        WriteSeekFile(seekFile, seek);
        cli << u"--seek"_s << seekFile;
    }
    click(m_window->listButton());
    QVERIFY(m_services->errorBoxes.isEmpty());
    QVERIFY(m_window->rows().size() > 0);

    const QByteArray saved = saveFromWindow(m_window->saveCsvButton(), u"results.csv"_s);
    const CliRun run = RunCli(cli + options + QStringList{u"--format"_s, u"csv"_s});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, saved);
}

void TestCliMatchesWindow::concordanceMatches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options"); // of quenby-cli besides the word and the sort
    QTest::addColumn<int>("letterCase");      // the window's settings
    QTest::addColumn<int>("phraseWords");
    QTest::addColumn<bool>("ignoreNumbers");
    QTest::addColumn<QString>("word");     // as typed
    // The sort index and sortName go together, by the rows: 0 position, 1 L1, 2 L2, 3 L3, 4 R1, 5
    // R2.
    QTest::addColumn<int>("sort");         // the index of "Sort by"
    QTest::addColumn<QString>("sortName"); // quenby-cli's name of it
    QTest::addColumn<int>("width");
    // The list row to read the frequency from; it differs from word when the typed form has other
    // case or spacing, as with "OF  the" typed and "of the" listed.
    QTest::addColumn<QString>("row"); // the word of its row in the list

    QTest::newRow("defaults, by the first word right")
        << Mixed << QStringList() << 0 << 1 << true << u"the"_s << 4 << u"R1"_s << 50 << u"THE"_s;
    // Typed with upper case and two spaces, so the search must fold both the way the list does.
    QTest::newRow("every alphabet, 2-word phrases, by the first word left")
        << Novel.repeated(3) << QStringList{u"--case"_s, u"unicode"_s, u"--phrase-words"_s, u"2"_s}
        << 1 << 2 << true << u"OF  the"_s << 1 << u"L1"_s << 30 << u"of the"_s;
    QTest::newRow("kept apart, text order, narrow")
        << Novel << QStringList{u"--case"_s, u"exact"_s} << 2 << 1 << true << u"The"_s << 0
        << u"position"_s << 20 << u"The"_s;
    QTest::newRow("numbers kept, by the second word right")
        << Mixed << QStringList{u"--keep-numbers"_s} << 0 << 1 << false << u"mp3"_s << 5 << u"R2"_s
        << 40 << u"mp3"_s;
    QTest::newRow("docx document, by the third word left")
        << MixedDocx() << QStringList() << 0 << 1 << true << u"apple"_s << 3 << u"L3"_s << 50
        << u"apple"_s;
    // Large enough to be searched in stretches.
    QTest::newRow("large text")
        << Mixed.repeated(60000) << QStringList() << 0 << 1 << true << u"apple"_s << 0
        << u"position"_s << 50
        << u"apple"_s; // The window's boxes follow --unicode-words and --no-length-filter.
    QTest::newRow("Unicode words, a Chinese word, by the first word right")
        << Scripts.repeated(3) << QStringList{u"--unicode-words"_s, u"--no-length-filter"_s} << 0
        << 1 << true << u"公园"_s << 4 << u"R1"_s << 30 << u"公园"_s;
    QTest::newRow("Unicode words, typed as a phrase, by the second word left")
        << Novel + Scripts << QStringList{u"--unicode-words"_s, u"--phrase-words"_s, u"2"_s} << 0
        << 2 << true << u"It's a"_s << 2 << u"L2"_s << 40 << u"It's a"_s;
}

// Lists first to learn the word's frequency, then opens the concordance, searches, sorts, saves as
// csv and as txt, and runs the tool for each format.
void TestCliMatchesWindow::concordanceMatches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(int, letterCase);
    QFETCH(int, phraseWords);
    QFETCH(bool, ignoreNumbers);
    QFETCH(QString, word);
    QFETCH(int, sort);
    QFETCH(QString, sortName);
    QFETCH(int, width);
    QFETCH(QString, row);

    const QString input = writeInput(bytes);
    openInWindow(input);
    AllWordsConfigurePage *page = m_window->allWordsPage();
    Child<QComboBox>(page, "letterCase")->setCurrentIndex(letterCase);
    Child<QSpinBox>(page, "phraseWords")->setValue(phraseWords);
    m_window->ignoreNumbers()->setChecked(ignoreNumbers);
    // The window's boxes follow the tool's options, so each row gives those two settings only
    // once.
    Child<QCheckBox>(page, "unicodeWords")->setChecked(options.contains(u"--unicode-words"_s));
    m_window->lengthFilter()->setChecked(!options.contains(u"--no-length-filter"_s));
    click(m_window->listButton());
    // Frequency comes from the row whose first |-separated field equals row; a line "apple|3|..."
    // gives 3. It stays -1 if no row matches, which fails the check below.
    qint64 frequency = -1;
    for (const QString &line : m_window->rows()) {
        if (line.section(u'|', 0, 0) == row)
            frequency = line.section(u'|', 1, 1).toLongLong();
    }
    QVERIFY(frequency > 0);

    // The concordance is opened through its action, as a user would, and found by object name
    // under the word list page.
    m_window->action("concordanceEntry")->trigger();
    auto *concordance = Child<ConcordanceWindow>(m_window->wordListPage(), "concordanceWindow");
    Child<QLineEdit>(concordance, "searchBox")->setText(word);
    click(Child<QPushButton>(concordance, "showButton"));
    // Sort and width are set after Show, so the save must reflect settings changed on lines
    // already shown.
    Child<QComboBox>(concordance, "sortBy")->setCurrentIndex(sort);
    Child<QSpinBox>(concordance, "contextWidth")->setValue(width);
    QVERIFY(m_services->errorBoxes.isEmpty());
    // No message at all: the tool is expected to write nothing to standard error, so a window
    // warning would leave the two out of step.
    QVERIFY(m_services->messages.isEmpty());

    auto *save = Child<QPushButton>(concordance, "saveButton");
    // One Save button gives both files; the extension of the answered path picks csv or txt.
    const QByteArray csv = saveFromWindow(save, u"lines.csv"_s);
    const QByteArray txt = saveFromWindow(save, u"lines.txt"_s);
    // Each csv line ends in CR LF, so the count of line ends must equal the frequency from the
    // list: every occurrence found, none twice.
    QCOMPARE(csv.count("\r\n"), frequency);
    const QStringList cli{
        u"kwic"_s, word, input, u"--sort"_s, sortName, u"--width"_s, QString::number(width)};
    for (const auto &[format, expected] : {std::pair{u"csv"_s, csv}, std::pair{u"txt"_s, txt}}) {
        const CliRun run = RunCli(cli + options + QStringList{u"--format"_s, format});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
}

void TestCliMatchesWindow::letterLinesMatch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("options");

    // One line with many kinds of marks, so each class box has something to count.
    const QByteArray text = "\xC3\x87"
                            "a va, Ana? 100% (x) a/b\\c [1] {2} <3> _~\"; | = @ ! # $ * + - . :\n";
    const QString letters = u"Characters (A...Z)"_s;
    QTest::newRow("default") << text << QStringList{letters} << QStringList();
    // Box labels on one side and --classes names on the other name the same seven classes in a
    // different order, so the order of naming must not matter.
    QTest::newRow("some classes")
        << text << QStringList{letters,     u"D\u00edgits (0...9)"_s, u"Percent sign"_s,
                               u"Spaces"_s, u"Question mark"_s,       u"Comma"_s,
                               u"At sign"_s}
        << QStringList{u"--classes"_s, u"digits,%,spaces,?,letters,comma,at"_s};
    // Every class box: an empty list stands for all of them.
    QTest::newRow("all, ANSI") << "\xC0\xE0\xE7\xF5\xFD\xDD\xF1 text"_ba << QStringList()
                               << QStringList{u"--all"_s};
}

void TestCliMatchesWindow::letterLinesMatch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, options);

    const QString input = writeInput(bytes);
    openInWindow(input);
    // Each box on the letter page is ticked if its label is in boxes, or every box when boxes is
    // empty; ClassBoxName gives the label compared.
    for (QCheckBox *box : m_window->letterPage()->findChildren<QCheckBox *>())
        box->setChecked(boxes.isEmpty() || boxes.contains(ClassBoxName(box)));
    click(m_window->countButton());
    const QByteArray saved = saveFromWindow(m_window->saveLettersButton(), u"letters.txt"_s);

    // The letters command takes no --format: its output is compared with the single text save.
    const CliRun run = RunCli(QStringList{u"letters"_s, input} + options);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, saved);
}

void TestCliMatchesWindow::replacedTextMatches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("unicodeWords");

    // Each "the" sits beside a different mark, so both sides must agree on which ones are whole
    // words.
    const QByteArray text = "the cat and the hat\r\n(the) the,the;the:the.the's\n"
                            "the-the the!the\n\ncaf\xC3\xA9 the end";
    QTest::newRow("whole words") << text << u"the"_s << u"a"_s << false;
    QTest::newRow("deleted") << text << u"the"_s << QString() << false;
    QTest::newRow("non-ASCII") << text << u"café"_s << u"tea"_s << false;
    QTest::newRow("same word") << text << u"the"_s << u"the"_s << false;
    QTest::newRow("ANSI") << "caf\xE9 au lait, caf\xE9"_ba << u"café"_s << u"thé"_s << false;
    // The text ends at the NUL (past the first 8 KiB) without a line end; only a rebuild ends
    // its last line.
    const QByteArray cut = QByteArray("the hat\n").repeated(1100) + "the cat\0the rest"_ba;
    QTest::newRow("cut at a NUL") << cut << u"the"_s << u"a"_s << false;
    QTest::newRow("docx document") << MixedDocx() << u"apple"_s << u"pear"_s << false;
    QTest::newRow("cut at a NUL, same word") << cut << u"the"_s << u"the"_s << false;
    // With Unicode word boundaries, what the concordance finds, and nothing else changes.
    QTest::newRow("Unicode words") << text << u"the"_s << u"a"_s << true;
    QTest::newRow("Unicode words without spaces")
        << u"我住在東京。東京很大，東京湾也很大。"_s.toUtf8() << u"東京"_s << u"大阪"_s << true;
}

// Replaces in the window through the replace dialog, saves the whole text, and compares it with
// the replace command's standard output.
void TestCliMatchesWindow::replacedTextMatches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(bool, unicodeWords);

    const QString input = writeInput(bytes);
    openInWindow(input);
    m_window->unicodeWords()->setChecked(unicodeWords);
    m_window->replaceDialog()->showWord(word);
    m_window->replacement()->setText(replacement);
    click(m_window->replaceOkButton());
    // The saved text is the whole file after replacement, compared byte for byte with what the
    // tool prints.
    const QByteArray saved = saveFromWindow(m_window->saveTextButton(), u"replaced.txt"_s);

    // Order: command, word, replacement, input; an empty replacement is still passed as an
    // argument, so the word is deleted.
    QStringList cli{u"replace"_s, word, replacement, input};
    if (unicodeWords)
        cli << u"--unicode-words"_s;
    const CliRun run = RunCli(cli);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, saved);
}

// A classic run of a text written without spaces: the window's status and quenby-cli's
// standard error both point to Unicode words, once, and a run that lists nothing says why.
void TestCliMatchesWindow::hintMatches_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unicodeWords");
    QTest::addColumn<QByteArray>("err"); // of quenby-cli; naming the option, so does the status

    // Up to and including the first line end: the first line alone, with no English after it.
    const QByteArray chinese = Scripts.first(Scripts.indexOf('\n') + 1);
    const QByteArray hint = "quenby-cli: the text seems to be written without spaces between its "
                            "words: --unicode-words finds them\n";
    QTest::newRow("Chinese") << chinese << false << hint;
    QTest::newRow("Chinese, Unicode words") << chinese << true << QByteArray();
    QTest::newRow("Chinese .docx") << ChineseDocx() << false << hint;
    QTest::newRow("mostly English") << Mixed + Scripts << false << QByteArray();
    // 59 copies of one character with no spaces: without Unicode words this is one word of 59
    // characters, over the maximum of 50, so nothing is listed and the reason is the whole of
    // standard error.
    QTest::newRow("nothing listed: the reason alone")
        << QString(59, QChar(0x3042)).toUtf8() << false
        << "quenby-cli: No word passed the filters: the longest word has 59 characters; the "
           "length filter keeps 2 to 50; for a text written without spaces, tick \"Unicode word "
           "boundaries\"\n"_ba;
}

void TestCliMatchesWindow::hintMatches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unicodeWords);
    QFETCH(QByteArray, err);

    const QString input = writeInput(bytes);
    openInWindow(input);
    m_window->unicodeWords()->setChecked(unicodeWords);
    click(m_window->listButton());
    // The status names Unicode word boundaries exactly once when a hint or reason is expected and
    // not at all otherwise, so a hint given twice fails.
    QCOMPARE(m_window->status()->accessibleDescription().count(u"Unicode word boundaries"_s),
             err.isEmpty() ? 0 : 1);

    QStringList cli{u"words"_s, input};
    if (unicodeWords)
        cli << u"--unicode-words"_s;
    const CliRun run = RunCli(cli);
    // Exit code 0 even when nothing is listed: the reason is a note, not an error.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, err);
}

QTEST_MAIN(TestCliMatchesWindow)
#include "tst_cli_matches_window.moc"
