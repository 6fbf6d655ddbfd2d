/*
 * Opens the concordance window over a corpus through the `CorpusConcordance` helper, as the corpus
 * window's Show in Context does. The tests check the File column, the sort by file, the read-only
 * file view a clicked line fills, and Copy and Save. `init` makes a fresh helper for each test and
 * shows the three-file corpus searched for "X". The tests then read the window's controls by
 * object name; `cleanup` drops the helper.
 */
#include "core/text/run_text.h"
#include "support/corpus_concordance.h"
#include "support/file_bytes.h"
#include "support/test_locale.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Three files: the second in a folder of its own, the third named as the first.
ReadCorpus ThreeFiles()
{
    const std::pair<QString, QString> files[] = {
        {u"/corpus/b.txt"_s, u"zulu x one\nand x"_s},
        {u"/corpus/a.txt"_s, u"é😀 x\n"_s + QString(3000, u'y') + u"\nthe x end"_s},
        {u"/corpus/more/b.txt"_s, u"x"_s},
    };
    ReadCorpus corpus;
    for (const auto &[path, text] : files)
        corpus.push_back(CorpusFile{path, u"text"_s, {}, RunTextBytes(text)});
    return corpus;
}

} // namespace

// The concordance window over a corpus, as the corpus window's Show in Context opens it: the File
// column, the sort by file, the file view, Copy and Save.
class TestCorpusConcordanceWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTestLocale(); }
    void init();
    void cleanup() { m_corpus.reset(); }

    void linesNameTheirFiles();
    void sortByFile();
    void clickShowsTheFile_data();
    void clickShowsTheFile();
    void copyAndSave();

private:
    QTableView *lines() const { return m_corpus->control<QTableView>("lines"); }
    QStringList cells(int column) const;

    std::unique_ptr<CorpusConcordance> m_corpus;
};

void TestCorpusConcordanceWindow::init()
{
    m_corpus = std::make_unique<CorpusConcordance>();
    // Searched as "X" under default options, the expected lines still hold all five lowercase x:
    // two in each of the first two files, one in the third.
    m_corpus->window.showCorpus(ThreeFiles(), WordListRun::AllWords({}), u"X"_s);
}

QStringList TestCorpusConcordanceWindow::cells(int column) const
{
    QStringList shown;
    for (int row = 0; row < lines()->model()->rowCount(); ++row)
        shown.append(lines()->model()->index(row, column).data().toString());
    return shown;
}

void TestCorpusConcordanceWindow::linesNameTheirFiles()
{
    const QAbstractItemModel *model = lines()->model();
    QStringList captions;
    for (int column = 0; column < model->columnCount(); ++column)
        captions.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(captions, (QStringList{u"File"_s, u"Line"_s, u"Left"_s, u"Word"_s, u"Right"_s}));
    // Lines come in text order; the fifth b.txt is the one under more/.
    QCOMPARE(cells(0), (QStringList{u"b.txt"_s, u"b.txt"_s, u"a.txt"_s, u"a.txt"_s, u"b.txt"_s}));
    QCOMPARE(cells(1), (QStringList{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s}));
    // The contexts stop at the file's edges.
    QCOMPARE(cells(2).back(), QString());
    QCOMPARE(cells(4).back(), QString());
    // The newline shows as a space, and the right context reaches the second x of the same file.
    QCOMPARE(cells(4).first(), u" one and x"_s);
}

void TestCorpusConcordanceWindow::sortByFile()
{
    auto *sort = m_corpus->control<QComboBox>("sortBy");
    sort->setCurrentIndex(sort->findText(u"File"_s));
    // By name, files of one name in list order, each in its own order.
    QCOMPARE(cells(0), (QStringList{u"a.txt"_s, u"a.txt"_s, u"b.txt"_s, u"b.txt"_s, u"b.txt"_s}));
    // a.txt first, then /corpus/b.txt's two lines before more/b.txt's, in list order.
    QCOMPARE(cells(1), (QStringList{u"1"_s, u"3"_s, u"1"_s, u"2"_s, u"1"_s}));
    QCOMPARE(cells(4).last(), QString());
}

void TestCorpusConcordanceWindow::clickShowsTheFile_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fileStart");
    QTest::addColumn<int>("selectionStart"); // in the file's text, UTF-16

    // "zulu x one" is 10 units and the newline 1, so "and x" puts its x at 15.
    QTest::newRow("first file") << 1 << u"zulu"_s << 15;
    QTest::newRow("a character beyond U+FFFF before it") << 2 << u"é😀"_s << 4;
    // "é😀 x\n" is 6 units, the y's 3000, then a newline and "the " take 5 more.
    QTest::newRow("far into its file") << 3 << u"é😀"_s << 6 + 3000 + 5;
    QTest::newRow("a file of the same name elsewhere") << 4 << u"x"_s << 0;
}

void TestCorpusConcordanceWindow::clickShowsTheFile()
{
    QFETCH(int, row);
    QFETCH(QString, fileStart);
    QFETCH(int, selectionStart);
    auto *view = m_corpus->control<QPlainTextEdit>("fileView");
    QVERIFY(view->isReadOnly());
    QCOMPARE(view->accessibleName(), u"File view"_s);
    // A line of another file first: the view changes its file.
    lines()->clicked(lines()->model()->index(row == 1 ? 2 : 1, 3));
    lines()->clicked(lines()->model()->index(row, 3));
    QVERIFY(view->toPlainText().startsWith(fileStart));
    const QTextCursor cursor = view->textCursor();
    QCOMPARE(cursor.selectionStart(), selectionStart);
    QCOMPARE(cursor.selectedText(), u"x"_s);
}

void TestCorpusConcordanceWindow::copyAndSave()
{
    const QString expected = u"b.txt\t1\tzulu \tx\t one and x\r\n"_s;
    QTest::mouseClick(m_corpus->control<QPushButton>("copyButton"), Qt::LeftButton);
    // Copy puts the file name first in each line, and five CRLFs match the five lines.
    QVERIFY(m_corpus->services.clipboard->startsWith(expected));
    QCOMPARE(m_corpus->services.clipboard->count(u"\r\n"_s), 5);

    QTemporaryDir folder;
    const QString csv = folder.filePath(u"lines.csv"_s);
    m_corpus->services.fileAnswers = {csv};
    QTest::mouseClick(m_corpus->control<QPushButton>("saveButton"), Qt::LeftButton);
    const QByteArray saved = FileBytes(csv);
    QVERIFY(saved.startsWith("b.txt;1;zulu ;x; one and x\r\n"));
    // The saved csv uses semicolons; the last line is more/b.txt's lone x with empty contexts.
    QVERIFY(saved.endsWith("b.txt;1;;x;\r\n"));
}

QTEST_MAIN(TestCorpusConcordanceWindow)
#include "tst_corpus_concordance_window.moc"
