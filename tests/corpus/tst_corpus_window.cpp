// The corpus window as a user meets it: files and folders added in the background, a file that
// cannot be read, List!, sorting by a heading, Copy and Save CSV, and Show in Context.

#include "core/corpus/corpus_word_list.h"
#include "gui/corpus/corpus_window.h"
#include "gui/kit/run_progress.h"
#include "support/fake_services.h"
#include "support/file_bytes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(WriteFileBytes(path, bytes));
}

// Reads the display text of one cell from the view's current model, so after a header click it
// sees rows in their sorted order.
QString Cell(QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

QStringList Column(QTableView *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells.append(Cell(table, row, column));
    return cells;
}

} // namespace

class TestCorpusWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsAFolderAndListsItsWords();
    void headerClicksSortBothWays();
    void copyAndSaveWriteTheTable();
    void filesAddedTwiceAndRemoved();
    void cancelKeepsTheFilesReadSoFar();
    void showInContextAndChartLookIntoTheFiles();
    void screenReadersMeetAWindowAndNamedTables();

private:
    void addAndWait(const QStringList &paths);
    void listAndWait();
    // Looks a control up by object name; a name not found calls qFatal, which ends the whole test
    // run rather than failing one test, so a renamed control shows at once.
    template<class Control> Control *control(const char *name) const
    {
        auto *found = m_window->findChild<Control *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QTableView *files() const { return control<QTableView>("corpusFiles"); }
    QTableView *words() const { return control<QTableView>("corpusWordList"); }

    // Recreated in init, so each test starts from the same five files and nothing one test adds,
    // such as list.csv or the 2000 files, reaches the next.
    std::unique_ptr<QTemporaryDir> m_dirHolder; // a new folder for each test
    QDir m_dir;
    FakeServices m_services;
    // The window reads this through the lambda given in init, which returns the member's value at
    // each call, so a change made later in a test is seen.
    RunSettings m_settings;
    // The main window's bar and Cancel, which the corpus's concordance and chart use.
    QProgressBar m_bar;
    QPushButton m_cancel;
    std::unique_ptr<RunProgress> m_progress;
    CorpusWindow *m_window = nullptr;
};

// Fixture: three readable texts, one of them in "sub", one with a NUL byte that reading refuses,
// and a PNG that collection leaves out; services and settings are reset so no clipboard or message
// of an earlier test remains.
void TestCorpusWindow::init()
{
    m_dirHolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dirHolder->isValid());
    m_dir.setPath(m_dirHolder->path());
    WriteFile(m_dir.filePath(u"a.txt"_s), "the cat saw the dog\n");
    WriteFile(m_dir.filePath(u"b.txt"_s), "the dog ran\n");
    WriteFile(m_dir.filePath(u"sub/c.txt"_s), "a cat a cat a cat\n");
    WriteFile(m_dir.filePath(u"sub/broken.txt"_s), "ab\0cd"_ba);
    WriteFile(m_dir.filePath(u"picture.png"_s), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"_ba);
    m_services = FakeServices();
    m_settings = RunSettings();
    m_progress = std::make_unique<RunProgress>(&m_bar, &m_cancel, [] { return false; });
    m_window
        = new CorpusWindow(m_services, *m_progress, {.runSettings = [this] { return m_settings; }});
    m_window->show();
}

void TestCorpusWindow::cleanup()
{
    // std::exchange nulls the pointer as it hands it to delete, so a cleanup run twice deletes
    // nothing the second time.
    delete std::exchange(m_window, nullptr);
}

// addPaths returns while work goes on, as busy() shows; QTRY keeps processing events for up to 20
// seconds until it ends.
void TestCorpusWindow::addAndWait(const QStringList &paths)
{
    m_window->addPaths(paths);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->busy(), 20000);
}

void TestCorpusWindow::listAndWait()
{
    control<QPushButton>("listCorpus")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->busy(), 20000);
}

void TestCorpusWindow::addsAFolderAndListsItsWords()
{
    addAndWait({m_dir.path()});
    // Only file names show, sorted; picture.png is left out of the rows but counted in the
    // summary, while broken.txt stays as a row with its refusal in column 4.
    QCOMPARE(Column(files(), 0),
             (QStringList{u"a.txt"_s, u"b.txt"_s, u"broken.txt"_s, u"c.txt"_s}));
    QCOMPARE(Cell(files(), 2, 4), u"looks like a binary file, not a text"_s);
    QCOMPARE(Cell(files(), 0, 4), u"read"_s);
    const QString summary = control<QLabel>("filesSummary")->text();
    QVERIFY2(summary.startsWith(u"4 files; 1 left out: not a text or a document (1)"_s),
             qPrintable(summary));

    listAndWait();
    // The words of each read file; the file that was refused counts nothing.
    QCOMPARE(Column(files(), 3), (QStringList{u"5"_s, u"3"_s, QString(), u"6"_s}));
    // "cat" stands in two of the three files; with 4 of its occurrences in c.txt (6 of 14 words).
    const QStringList wordsShown = Column(words(), 1);
    const int cat = int(wordsShown.indexOf(u"cat"_s));
    QVERIFY(cat >= 0);
    QCOMPARE(Cell(words(), cat, 2), u"4"_s);
    QCOMPARE(Cell(words(), cat, 4), u"2"_s);
    // Per-file columns start at 7 in file order; the refused broken.txt gets none, so column 9 is
    // c.txt's, and cat's total 4 is 1 + 0 + 3 over a range of 2 files.
    QCOMPARE(words()->model()->headerData(7, Qt::Horizontal).toString(), u"a.txt"_s);
    QCOMPARE(Cell(words(), cat, 7), u"1"_s);
    QCOMPARE(Cell(words(), cat, 8), u"0"_s);
    QCOMPARE(Cell(words(), cat, 9), u"3"_s);
}

void TestCorpusWindow::headerClicksSortBothWays()
{
    addAndWait({m_dir.path()});
    listAndWait();
    QHeaderView *header = words()->horizontalHeader();
    // Clicks 5 pixels into the Word heading; the first click sorts ascending, a second reverses,
    // and since no word repeats, the reversed list must equal the ascending one.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    const QStringList ascending = Column(words(), 1);
    // The one-letter "a" of c.txt is not a row, so "cat" comes first.
    QCOMPARE(ascending.first(), u"cat"_s);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QStringList descending = Column(words(), 1);
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(descending, ascending);
}

void TestCorpusWindow::copyAndSaveWriteTheTable()
{
    addAndWait({m_dir.path()});
    listAndWait();
    control<QPushButton>("copyList")->click();
    QVERIFY(m_services.clipboard);
    // Copy writes tab-separated rows ending in CRLF, starting with the heading row.
    QVERIFY(m_services.clipboard->startsWith(u"Rank\tWord\tFrequency\t"_s));
    QVERIFY(m_services.clipboard->contains(u"\r\n"_s));

    const QString saved = m_dir.filePath(u"list.csv"_s);
    m_services.fileAnswers = {saved};
    control<QPushButton>("saveCsv")->click();
    QCOMPARE(m_services.messageTexts().last(), u"File save : "_s + saved);
    const QByteArray bytes = FileBytes(saved);
    QVERIFY(bytes.startsWith("Rank;Word;Frequency;"));
    // The saved file splits fields by semicolons but holds as many lines as the copy.
    QCOMPARE(bytes.count("\r\n"), m_services.clipboard->count(u"\r\n"_s));
}

void TestCorpusWindow::filesAddedTwiceAndRemoved()
{
    addAndWait({m_dir.filePath(u"a.txt"_s)});
    addAndWait({m_dir.filePath(u"a.txt"_s), m_dir.filePath(u"b.txt"_s)});
    QCOMPARE(Column(files(), 0), (QStringList{u"a.txt"_s, u"b.txt"_s}));
    files()->selectRow(0);
    control<QPushButton>("removeFiles")->click();
    QCOMPARE(Column(files(), 0), QStringList{u"b.txt"_s});
    control<QPushButton>("clearFiles")->click();
    QCOMPARE(files()->model()->rowCount(), 0);
    // With no files, List! shows a message at once instead of starting work, so no wait is needed.
    control<QPushButton>("listCorpus")->click();
    QCOMPARE(m_services.messageTexts().last(),
             u"The corpus holds no file yet: add files or a folder."_s);
}

void TestCorpusWindow::cancelKeepsTheFilesReadSoFar()
{
    for (int file = 0; file < 2000; ++file)
        WriteFile(m_dir.filePath(u"many/%1.txt"_s.arg(file)), "a few words\n");
    // 2000 files keep reading busy long enough for Cancel, clicked right after addPaths, to land
    // while it runs.
    m_window->addPaths({m_dir.filePath(u"many"_s)});
    QVERIFY(m_window->busy());
    control<QPushButton>("cancel")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->busy(), 20000);
    // Files are read a round of 256 at a time: Cancel stops before the next round.
    QVERIFY(files()->model()->rowCount() <= 256);
    QVERIFY(control<QPushButton>("addFolder")->isEnabled());
    // What was read stays usable: adding again brings the rest, each file once.
    addAndWait({m_dir.filePath(u"many"_s)});
    // The second add reads the rest; files already listed are not repeated, so the count is
    // exactly 2000.
    QCOMPARE(files()->model()->rowCount(), 2000);
}

void TestCorpusWindow::showInContextAndChartLookIntoTheFiles()
{
    addAndWait({m_dir.path()});
    listAndWait();
    const int dog = int(Column(words(), 1).indexOf(u"dog"_s));
    // Emits the view's double-click signal directly, as a user's double-click on the word would.
    emit words()->doubleClicked(words()->model()->index(dog, 1));
    auto *concordance = m_window->findChild<QWidget *>(u"corpusConcordanceWindow"_s);
    QVERIFY(concordance && concordance->isVisible());
    // "dog" once in a.txt and once in b.txt: a line from each file, each naming its file.
    auto *lines = concordance->findChild<QTableView *>(u"lines"_s);
    QCOMPARE(Column(lines, 0), (QStringList{u"a.txt"_s, u"b.txt"_s}));

    control<QPushButton>("chart")->click();
    auto *chart = m_window->findChild<QWidget *>(u"corpusChartWindow"_s);
    QVERIFY(chart && chart->isVisible());
}

void TestCorpusWindow::screenReadersMeetAWindowAndNamedTables()
{
    // Checks what assistive tools read: the window's role and title and the two tables' names;
    // subfolders are included by default, which the folder tests rely on for sub/c.txt.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Corpus"_s);
    QCOMPARE(files()->accessibleName(), u"Corpus files"_s);
    QCOMPARE(words()->accessibleName(), u"Corpus word list"_s);
    QVERIFY(control<QCheckBox>("includeSubfolders")->isChecked());
}

QTEST_MAIN(TestCorpusWindow)
#include "tst_corpus_window.moc"
