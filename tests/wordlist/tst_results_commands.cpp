/*
 * Drives the results table's sort, copy and clear commands the way a user would, by clicking the
 * window's buttons and triggering its menu actions. It then reads back the view's model, the grid
 * behind it, and what the fake services recorded: clipboard text, messages and error boxes. init
 * builds a fresh Window for each test and cleanup destroys it, so no table state carries from one
 * test to the next. Tests that need real results call run(), which fills the table with an actual
 * word-list run before the command under test. The data-driven tests name sort buttons by their
 * accessible description, and sortButton turns that into a button.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/wordlist/word_list_page.h"
#include "support/test_locale.h"
#include "support/window.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Frequencies 3, 2, 1, 1, 1: the run leaves the, cat, Emu, dog, ant.
const QString RunText = u"the cat the dog the cat Emu ant"_s;

} // namespace

// The sort, copy and clear commands of the results table, through the real buttons and menu
// entries of the main window.
class TestResultsCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sortsDoNothingWhileFirstRowIsEmpty_data();
    void sortsDoNothingWhileFirstRowIsEmpty();
    void sortsReorderWholeRows_data();
    void sortsReorderWholeRows();
    void sortByWordIgnoresCase();
    void invalidNumberStopsTheSort();
    void clearEmptiesEveryCell_data();
    void clearEmptiesEveryCell();
    void copyPutsTheWholeTableOnTheClipboard_data();
    void copyPutsTheWholeTableOnTheClipboard();

private:
    WordListPage *page() const { return m_window->wordListPage(); }
    // A sort button by what screen readers say of it ("Sort by word", "Sort by frequency").
    QPushButton *sortButton(const QString &description) const
    {
        // Checks the four sort buttons in turn and returns the first whose accessible description
        // matches; a description none of them carries yields nullptr.
        for (QPushButton *button : {m_window->sortByWordButton(), m_window->sortByFrequencyButton(),
                                    m_window->sortByShareButton(), m_window->sortByRankButton()}) {
            if (button->accessibleDescription() == description)
                return button;
        }
        return nullptr;
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void run(const QString &text);
    QStringList shownRows() const;
    QStringList shownWords() const;

    // Owns the window under test; m_services and m_form point into it and are only valid until
    // cleanup resets it.
    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestResultsCommands::initTestCase()
{
    UseTestLocale();
}

void TestResultsCommands::init()
{
    // A new window for every test function and every data row, so each starts from the 500-row
    // start-up grid.
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    // Fails the test early if the window never became visible, since the clicks below need a shown
    // widget.
    QVERIFY(m_window->exposed);
}

void TestResultsCommands::cleanup()
{
    m_window.reset();
}

void TestResultsCommands::run(const QString &text)
{
    // The text must be in place before the click, because the list command reads the text area
    // when it runs.
    m_window->textArea()->setPlainText(text);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
}

// The rows the table shows, as "word|frequency|share|rank".
QStringList TestResultsCommands::shownRows() const
{
    // The model hides the grid's title row, so these rows start at the grid's row 1.
    const QAbstractItemModel *model = m_window->resultsView()->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

QStringList TestResultsCommands::shownWords() const
{
    const QAbstractItemModel *model = m_window->resultsView()->model();
    QStringList words;
    for (int row = 0; row < model->rowCount(); ++row)
        words.append(model->index(row, 0).data().toString());
    return words;
}

// Eight rows: each of the four sort buttons, once on the start-up table and once after a run and
// Clear. In both states the first data row is empty.
void TestResultsCommands::sortsDoNothingWhileFirstRowIsEmpty_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("cleared");

    for (const QString &name :
         {u"Sort by word"_s, u"Sort by frequency"_s, u"Sort by share"_s, u"Sort by rank"_s}) {
        QTest::addRow("%s at start", qPrintable(name)) << name << false;
        QTest::addRow("%s after Clear", qPrintable(name)) << name << true;
    }
}

void TestResultsCommands::sortsDoNothingWhileFirstRowIsEmpty()
{
    QFETCH(QString, button);
    QFETCH(bool, cleared);

    // Running and then clearing leaves the run's row count with every cell empty, a different
    // empty first row from the start-up one.
    if (cleared) {
        run(RunText);
        click(m_window->clearResultsButton());
    }
    // Cells elsewhere that a sort would move, and that are not numbers.
    page()->results()->update([](ResultsGrid &grid) {
        grid.setCell(ResultsGrid::WordColumn, 2, u"b"_s);
        grid.setCell(ResultsGrid::FrequencyColumn, 2, u"x"_s);
        grid.setCell(ResultsGrid::RankColumn, 2, u"y"_s);
        grid.setCell(ResultsGrid::WordColumn, 3, u"a"_s);
    });
    // A full copy of the grid, taken so that any change the sort makes shows up in the comparison
    // below.
    const ResultsGrid before = page()->results()->grid();

    click(sortButton(button));
    // No row changed, and no error box appeared even though rows 2 and 3 hold "x" and "y" where
    // numbers belong. The empty first row ends every sort before it looks at any other cell.
    QVERIFY(page()->results()->grid().rows() == before.rows());
    QVERIFY(m_services->errorBoxes.isEmpty());
    QVERIFY(m_services->messages.isEmpty());
}

void TestResultsCommands::sortsReorderWholeRows_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("words");

    // Each row lists the button descriptions to click in order and the words expected in the word
    // column afterwards. The run gives the 3, cat 2, and Emu, dog, ant 1 each.
    QTest::newRow("as the run left it")
        << QStringList{} << QStringList{u"the"_s, u"cat"_s, u"Emu"_s, u"dog"_s, u"ant"_s};
    QTest::newRow("by word") << QStringList{u"Sort by word"_s}
                             << QStringList{u"ant"_s, u"cat"_s, u"dog"_s, u"Emu"_s, u"the"_s};
    // Sorting by word again gives the same order, so the button does not toggle between ascending
    // and descending.
    QTest::newRow("by word twice") << QStringList{u"Sort by word"_s, u"Sort by word"_s}
                                   << QStringList{u"ant"_s, u"cat"_s, u"dog"_s, u"Emu"_s, u"the"_s};
    // Frequency sorts ascending and is stable: the three words with frequency 1 keep their run
    // order (Emu, dog, ant) and come before cat (2) and the (3).
    QTest::newRow("by frequency, equal ones keep their order")
        << QStringList{u"Sort by frequency"_s}
        << QStringList{u"Emu"_s, u"dog"_s, u"ant"_s, u"cat"_s, u"the"_s};
    QTest::newRow("by share is by frequency")
        << QStringList{u"Sort by share"_s}
        << QStringList{u"Emu"_s, u"dog"_s, u"ant"_s, u"cat"_s, u"the"_s};
    // The stable frequency sort keeps the word order among equal counts: the words with 1 come out
    // as ant, dog, Emu, followed by cat and the.
    QTest::newRow("by word, then frequency")
        << QStringList{u"Sort by word"_s, u"Sort by frequency"_s}
        << QStringList{u"ant"_s, u"dog"_s, u"Emu"_s, u"cat"_s, u"the"_s};
    // Rank holds 1 to 5 in the run's order, so sorting by rank undoes the two earlier sorts.
    QTest::newRow("by rank restores the run's order")
        << QStringList{u"Sort by word"_s, u"Sort by share"_s, u"Sort by rank"_s}
        << QStringList{u"the"_s, u"cat"_s, u"Emu"_s, u"dog"_s, u"ant"_s};
}

void TestResultsCommands::sortsReorderWholeRows()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, words);

    run(RunText);
    // Despite its name, this holds the rows straight after the run, in the run's order; it is only
    // compared as a set.
    QStringList rowsByWord = shownRows();
    for (const QString &description : std::as_const(buttons))
        click(sortButton(description));

    QCOMPARE(shownWords(), words);
    // Every row moved whole: the same rows, in another order.
    QStringList rows = shownRows();
    // Sorting both lists compares their contents regardless of order. Equal lists mean every row
    // kept its own frequency, share and rank.
    rows.sort();
    rowsByWord.sort();
    QCOMPARE(rows, rowsByWord);
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestResultsCommands::sortByWordIgnoresCase()
{
    // Four grid rows, the title row and three words, so the model shows exactly three rows. Row 0
    // keeps its start-up captions.
    page()->results()->update([](ResultsGrid &grid) {
        grid.setRowCount(4);
        grid.rows()[1] = {u"cherry"_s, u"1"_s, u"10.0000"_s, u"1"_s};
        grid.rows()[2] = {u"Banana"_s, u"1"_s, u"10.0000"_s, u"2"_s};
        grid.rows()[3] = {u"apple"_s, u"1"_s, u"10.0000"_s, u"3"_s};
    });
    click(m_window->sortByWordButton());
    // "Banana" lands between apple and cherry, so the word sort ignores case. A plain code-unit
    // comparison would put the capital B first.
    QCOMPARE(shownWords(), (QStringList{u"apple"_s, u"Banana"_s, u"cherry"_s}));
    // The title row never moves.
    QCOMPARE(page()->results()->grid().cell(ResultsGrid::WordColumn, 0), u"Word"_s);
}

void TestResultsCommands::invalidNumberStopsTheSort()
{
    run(RunText);
    // Grid row 4 is dog's row; its frequency becomes "1x", which is not a whole number.
    page()->results()->update(
        [](ResultsGrid &grid) { grid.setCell(ResultsGrid::FrequencyColumn, 4, u"1x"_s); });
    const QStringList before = shownRows();

    click(m_window->sortByFrequencyButton());
    // Exactly one error box, beginning with the bad cell in quotes. The rows afterwards equal the
    // rows before, so a failing sort moves nothing.
    QCOMPARE(m_services->errorBoxes.size(), 1);
    QVERIFY(m_services->errorBoxes[0].startsWith(u"\"1x\" is an invalid integer."_s));
    QCOMPARE(shownRows(), before);
}

void TestResultsCommands::clearEmptiesEveryCell_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Clear") << false;
    QTest::newRow("Word List, Clear All") << true;
}

void TestResultsCommands::clearEmptiesEveryCell()
{
    QFETCH(bool, fromMenu);

    run(RunText);
    // The text area is changed after the run, so the check below can show that Clear leaves the
    // text alone.
    m_window->textArea()->setPlainText(u"changed"_s);
    const QString status = m_window->status()->text();
    if (fromMenu)
        m_window->clearListEntry()->trigger();
    else
        click(m_window->clearResultsButton());

    // Five rows of four empty cells: Clear keeps the row count the run left and empties only the
    // cells.
    QCOMPARE(shownRows(), QStringList(5, u"|||"_s));
    const ResultsGrid::Row &title = page()->results()->grid().rows()[0];
    // The grid's title row is empty as well, while the model's header (checked next) still reads
    // the captions, so the header does not come from grid row 0.
    QCOMPARE(QStringList(title.begin(), title.end()), QStringList(4, QString()));
    const QAbstractItemModel *model = m_window->resultsView()->model();
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), u"Frequency"_s);
    // Clear changes neither the status label nor the text area, and it shows no message.
    QCOMPARE(m_window->status()->text(), status);
    QCOMPARE(m_window->textArea()->toPlainText(), u"changed"_s);
    QVERIFY(m_services->messages.isEmpty());
}

void TestResultsCommands::copyPutsTheWholeTableOnTheClipboard_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");

    // One empty row as copied: four empty cells joined by tabs and ended by CRLF.
    const QString empty = u"\t\t\t\r\n"_s;
    // The start-up grid has 500 rows: the caption row and 499 empty ones.
    QTest::newRow("at start") << u"start"_s
                              << u"Word\tFrequency\t%\tRank\r\n"_s + empty.repeated(499);
    // After a run the title row is empty. The shares are counts over the text's 6 words with four
    // decimals, for example cat 2 / 6 = 33.3333.
    QTest::newRow("after a run") << u"run"_s
                                 << u"\t\t\t\r\n"
                                    "the\t3\t50.0000\t1\r\n"
                                    "cat\t2\t33.3333\t2\r\n"
                                    "dog\t1\t16.6667\t3\r\n"_s;
    // Clear keeps the run's four grid rows (title and three words) and empties them.
    QTest::newRow("after a run and Clear") << u"cleared"_s << empty.repeated(4);
}

void TestResultsCommands::copyPutsTheWholeTableOnTheClipboard()
{
    QFETCH(QString, state);
    QFETCH(QString, text);

    if (state != u"start") {
        run(u"the cat the dog the cat"_s);
        if (state == u"cleared")
            click(m_window->clearResultsButton());
    }
    const ResultsGrid before = page()->results()->grid();

    // The clipboard is preset before each command, so a command that copied nothing would leave
    // "old" and fail the comparison.
    m_services->clipboard = u"old"_s;
    click(m_window->copyResultsButton());
    QCOMPARE(m_services->clipboard, text);

    m_services->clipboard = u"old"_s;
    // The menu entry must put exactly the same text on the clipboard as the button.
    m_window->copyListEntry()->trigger();
    QCOMPARE(m_services->clipboard, text);

    // Copying leaves the grid as it was and shows no message.
    QVERIFY(page()->results()->grid().rows() == before.rows());
    QVERIFY(m_services->messages.isEmpty());
}

QTEST_MAIN(TestResultsCommands)
#include "tst_results_commands.moc"
