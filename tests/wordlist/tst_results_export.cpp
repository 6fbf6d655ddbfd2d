/*
 * Tests the results table's "Save TXT" and "Save CSV" commands end to end. Each save is looked up
 * by its caption among the main menu's entries and the page's buttons. The fake services answer
 * each file dialog with the next path in fileAnswers and record the dialogs, messages and error
 * boxes, and the test reads the written file back from the window's folder. Every test gets a new
 * WindowWithFiles with its own folder. cleanup restores the test locale, because
 * csvKeepsTheDecimalComma switches it to German. The expected bytes spell out both formats: text
 * with cells separated by two tabs, CSV with semicolons, and CRLF after every row in both.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/wordlist/word_list_page.h"
#include "support/test_locale.h"
#include "support/window_with_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Three distinct words in six: the 3, cat 2, dog 1.
const QString RunText = u"the cat the dog the cat"_s;

// Pairs a command's caption with whether it writes CSV, which picks the expected bytes in
// writesEveryRow_data.
struct Command
{
    QString name;
    bool csv;
};

QByteArray ContentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so it fails a comparison instead of
    // matching empty expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Checks both that the file opened and that every byte was written.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// "Save TXT" and "Save CSV" with their menu entries, through the real window: the files they
// write, their dialogs and messages, and their failures.
class TestResultsExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesEveryRow_data();
    void writesEveryRow();
    void csvKeepsTheDecimalComma();
    void dialogAndMessage_data();
    void dialogAndMessage();
    void defaultExtension_data();
    void defaultExtension();
    void replacesAnExistingFile();
    void cancelWritesNothing();
    void failuresShowTheirError_data();
    void failuresShowTheirError();

private:
    WordListPage *page() const { return m_window->wordListPage(); }
    void run(const QString &text);
    void save(const QString &command);
    QString path(const QString &name) const { return m_window->path(name); }

    std::unique_ptr<WindowWithFiles> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestResultsExport::initTestCase()
{
    UseTestLocale();
}

void TestResultsExport::init()
{
    m_window = std::make_unique<WindowWithFiles>();
    // The window's temporary folder must exist, since every path() below points into it.
    QVERIFY(m_window->folder.isValid());
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestResultsExport::cleanup()
{
    m_window.reset();
    // Restores the locale as well as dropping the window, undoing the German locale of
    // csvKeepsTheDecimalComma before the next test.
    UseTestLocale();
}

void TestResultsExport::run(const QString &text)
{
    m_window->textArea()->setPlainText(text);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
}

// Runs a save command by its caption: "Save TXT" and "Save CSV" of the page, "Save Results",
// "Save as text" and "Save as csv (Excel)" of the main menu.
void TestResultsExport::save(const QString &command)
{
    // Menu entries are tried first, with their captions stripped of "&". The page buttons come
    // next, and QFAIL ends the test if no caption matches.
    for (QAction *entry : {m_window->saveResultsEntry(), m_window->saveListAsTextEntry(),
                           m_window->saveListAsCsvEntry()}) {
        // The caption without its mnemonic's "&".
        if (QString(entry->text()).remove(u'&') == command) {
            entry->trigger();
            return;
        }
    }
    for (QPushButton *button : {m_window->saveTxtButton(), m_window->saveCsvButton()}) {
        if (button->text() == command) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(u"no save command "_s + command));
}

void TestResultsExport::writesEveryRow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("bytes");

    // An empty row: four empty cells with two tabs between each pair (six tabs in all) in text
    // form, three semicolons in CSV form.
    const QByteArray emptyTxt = "\t\t\t\t\t\t\r\n";
    const QByteArray emptyCsv = ";;;\r\n";
    const QByteArray runTxt = "\t\t\t\t\t\t\r\n"
                              "the\t\t3\t\t50.0000\t\t1\r\n"
                              "cat\t\t2\t\t33.3333\t\t2\r\n"
                              "dog\t\t1\t\t16.6667\t\t3\r\n";
    const QByteArray runCsv = ";;;\r\n"
                              "the;3;50.0000;1\r\n"
                              "cat;2;33.3333;2\r\n"
                              "dog;1;16.6667;3\r\n";
    // Pins the lengths: 8 bytes for the empty title row plus 20 for each word row gives 68, and 5
    // + 3 × 17 gives 56. replacesAnExistingFile relies on the 56.
    QCOMPARE(runTxt.size(), 68);
    QCOMPARE(runCsv.size(), 56);

    // "Save Results" (File) and "Save as text" (Word List) run "Save TXT", "Save as csv
    // (Excel)" runs "Save CSV".
    for (const Command &command : {Command{u"Save TXT"_s, false}, Command{u"Save Results"_s, false},
                                   Command{u"Save as text"_s, false}, Command{u"Save CSV"_s, true},
                                   Command{u"Save as csv (Excel)"_s, true}}) {
        const char *name = qPrintable(command.name);
        // Saving the start-up table writes the caption row and then 499 empty rows.
        QTest::addRow("%s at start", name)
            << command.name << u"start"_s
            << (command.csv ? "Word;Frequency;%;Rank\r\n" + emptyCsv.repeated(499)
                            : "Word\t\tFrequency\t\t%\t\tRank\r\n" + emptyTxt.repeated(499));
        QTest::addRow("%s after a run", name)
            << command.name << u"run"_s << (command.csv ? runCsv : runTxt);
        // After Clear, four empty rows: the title row and the three word rows the run left.
        QTest::addRow("%s after a run and Clear", name)
            << command.name << u"cleared"_s << (command.csv ? emptyCsv : emptyTxt).repeated(4);
    }
}

void TestResultsExport::writesEveryRow()
{
    QFETCH(QString, command);
    QFETCH(QString, state);
    QFETCH(QByteArray, bytes);

    if (state != u"start") {
        run(RunText);
        if (state == u"cleared")
            QTest::mouseClick(m_window->clearResultsButton(), Qt::LeftButton);
    }
    const ResultsGrid before = page()->results()->grid();
    // One answer for the one save dialog the command opens.
    m_services->fileAnswers = {path(u"results.out"_s)};
    save(command);

    QCOMPARE(ContentOf(path(u"results.out"_s)), bytes);
    // Saving must leave the grid unchanged and must not show an error box.
    QVERIFY(page()->results()->grid().rows() == before.rows());
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestResultsExport::csvKeepsTheDecimalComma()
{
    // Under the German locale the run formats shares with a decimal comma. The expected CSV keeps
    // these commas unchanged alongside its semicolon separators.
    UseTestLocale(QLocale::German, QLocale::Germany);
    run(RunText);
    m_services->fileAnswers = {path(u"results.csv"_s)};
    save(u"Save CSV"_s);
    QCOMPARE(ContentOf(path(u"results.csv"_s)),
             QByteArray(";;;\r\n"
                        "the;3;50,0000;1\r\n"
                        "cat;2;33,3333;2\r\n"
                        "dog;1;16,6667;3\r\n"));
}

void TestResultsExport::dialogAndMessage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("filter");
    QTest::newRow("Save TXT") << u"Save TXT"_s << u"Text file (*.txt)"_s;
    QTest::newRow("Save CSV") << u"Save CSV"_s << u"Excel csv (*.csv)"_s;
}

void TestResultsExport::dialogAndMessage()
{
    QFETCH(QString, command);
    QFETCH(QString, filter);

    // Two answers for two saves, taken in order.
    m_services->fileAnswers = {path(u"first.out"_s), path(u"second.out"_s)};
    save(command);
    save(command);

    // Each save opens its own save dialog, titled the same for both formats, filtered by format,
    // and starting in the current directory.
    QCOMPARE(m_services->fileDialogs.size(), 2);
    for (const FileDialogRequest &request : std::as_const(m_services->fileDialogs)) {
        QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
        QCOMPARE(request.title, u"Save your Results file"_s);
        QCOMPARE(request.filter, filter);
        QCOMPARE(request.folder, QDir::currentPath());
    }
    // Each save reports the full path it wrote, in the same order as the saves.
    QCOMPARE(m_services->messageTexts(),
             (QStringList{u"File save : "_s + path(u"first.out"_s),
                          u"File save : "_s + path(u"second.out"_s)}));
    QCOMPARE(m_services->messages[0].title, u"Quenby"_s);
}

void TestResultsExport::defaultExtension_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("written");

    // Each row gives the name typed in the dialog, a file to create beforehand (empty for none),
    // and the name that must end up written.
    QTest::newRow("txt added") << u"Save TXT"_s << u"results"_s << QString() << u"results.txt"_s;
    QTest::newRow("csv added") << u"Save CSV"_s << u"results"_s << QString() << u"results.csv"_s;
    QTest::newRow("other extension kept")
        << u"Save TXT"_s << u"results.dat"_s << QString() << u"results.dat"_s;
    // A typed name that already exists without an extension is used as typed; no ".csv" is added.
    QTest::newRow("existing name without extension kept")
        << u"Save CSV"_s << u"results"_s << u"results"_s << u"results"_s;
}

void TestResultsExport::defaultExtension()
{
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, written);

    // Creates the existing file with other content, which the save then replaces.
    if (!existing.isEmpty())
        WriteFile(path(existing), "old");
    m_services->fileAnswers = {path(typed)};
    save(command);

    // Checks only the start of the file, enough to show that the command's format was used.
    QVERIFY(ContentOf(path(written)).startsWith(command == u"Save TXT" ? "Word\t\t" : "Word;"));
    // The folder holds nothing but the expected file, so no second file, with or without the
    // extension, was made.
    QCOMPARE(QDir(m_window->folder.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(m_services->messageTexts(), QStringList{u"File save : "_s + path(written)});
}

void TestResultsExport::replacesAnExistingFile()
{
    // 100,000 bytes first, then a save of 56 bytes. The final size shows the old file was cut
    // down, not partly overwritten.
    WriteFile(path(u"results.csv"_s), QByteArray(100'000, 'x'));
    run(RunText);
    m_services->fileAnswers = {path(u"results.csv"_s)};
    save(u"Save CSV"_s);
    QCOMPARE(ContentOf(path(u"results.csv"_s)).size(), 56);
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestResultsExport::cancelWritesNothing()
{
    // fileAnswers is empty here, and each command is expected to open its dialog once and report a
    // cancel.
    save(u"Save TXT"_s);
    save(u"Save as csv (Excel)"_s);
    QCOMPARE(m_services->messageTexts(), QStringList(2, u"Save file was cancelled"_s));
    QCOMPARE(m_services->fileDialogs.size(), 2);
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestResultsExport::failuresShowTheirError_data()
{
    QTest::addColumn<QString>("name");
    // The expected error is the start of the error box's text, with the file's path put in place
    // of %1.
    QTest::addColumn<QString>("error"); // %1 stands for the full path

    QTest::newRow("write-protected file") << u"locked.txt"_s << u"Access denied"_s;
    QTest::newRow("missing folder") << u"missing/results.txt"_s << u"Invalid filename"_s;
    // Longer than a file name may be: refused whole, never written under a shortened name.
    QTest::newRow("name too long")
        << QString(300, u'n') + u".txt"_s << u"Unable to create file \"%1\": File name too long"_s;
    QTest::newRow("a folder of that name")
        << u"folder"_s << u"Unable to create file \"%1\": is a folder, not a file"_s;
}

void TestResultsExport::failuresShowTheirError()
{
    QFETCH(QString, name);
    QFETCH(QString, error);

    // Every case sets up the same folder: a read-only locked.txt and a subfolder named "folder".
    // The two failure cases that use these names then find them in place.
    const QByteArray old = "old content";
    WriteFile(path(u"locked.txt"_s), old);
    QVERIFY(QFile::setPermissions(path(u"locked.txt"_s), QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(QDir(m_window->folder.path()).mkdir(u"folder"_s));
    // The folder's entries before the save, compared afterwards to show that a failed save creates
    // and removes nothing.
    const QStringList before
        = QDir(m_window->folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    run(RunText);
    m_services->fileAnswers = {path(name)};
    save(u"Save TXT"_s);

    QCOMPARE(m_services->errorBoxes.size(), 1);
    // The error text must be followed by ".\n\n" and further text. On failure QVERIFY2 prints the
    // whole box.
    QVERIFY2(m_services->errorBoxes[0].startsWith(error.arg(path(name)) + u".\n\n"_s),
             qPrintable(m_services->errorBoxes[0]));
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(QDir(m_window->folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             before);
    // The read-only file keeps its content in every case.
    QCOMPARE(ContentOf(path(u"locked.txt"_s)), old);
}

QTEST_MAIN(TestResultsExport)
#include "tst_results_export.moc"
