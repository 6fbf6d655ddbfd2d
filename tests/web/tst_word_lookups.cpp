/*
 * Drives the results table's right-click menu in a real window built by the Window fixture, whose
 * FakeServices record clipboard writes, opened addresses, connectivity queries and message boxes.
 * init fills the text area with "Cat bird bird" and runs the list, so each test starts with a
 * heading row and two word rows. rightClick places a right-button press on a cell, on the heading
 * or in empty space, and choose picks a menu entry by object name. The tests then compare the
 * picked cell and word, the view's current index, whether the menu is visible and what the
 * services recorded.
 */
#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/text/replace_dialog.h"
#include "gui/wordlist/word_list_page.h"
#include "support/results_table_clicks.h"
#include "support/test_locale.h"
#include "support/window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The right-click menu of the results table through the real table and menu: which cell a
// right-click selects, when the menu opens, copying the word and the web lookups.
class TestWordLookups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rightClickSelectsCell_data();
    void rightClickSelectsCell();
    void headingBeforeAnyRunSelectsTitleText();
    void leftClickOpensNothing();
    void contextMenuKeyActsOnCurrentCell();
    void copyPutsExactlyTheWordOnClipboard_data();
    void copyPutsExactlyTheWordOnClipboard();
    void lookupOpensAddressOnce_data();
    void lookupOpensAddressOnce();
    void lookupWithoutConnectionOnlyTellsSo();

private:
    // Where a right-click lands: on a cell, on the heading row, in the empty space below the last
    // row, or beside the last column.
    enum class Place { Cell, Heading, BelowLastRow, RightOfLastColumn };

    WordListPage *page() const { return m_window->wordListPage(); }
    QTableView *table() const { return m_window->resultsView(); }
    QMenu *menu() const { return m_window->resultsMenu(); }
    // Grid rows count the heading as row 0 while view rows start at the first word, so grid row r
    // is view row r - 1.
    const ResultsGrid &grid() const { return m_window->wordListPage()->results()->grid(); }
    void rightClick(Place place, int column = 0, int row = 1);
    void choose(const char *entry);

    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestWordLookups::initTestCase()
{
    // Applied once, before any window is built, for all tests.
    UseTestLocale();
}

void TestWordLookups::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
    // Rows: 1 bird, 2 Cat (the letter case as written).
    m_window->textArea()->setPlainText(u"Cat bird bird"_s);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    // cell takes the column first: column 0 of grid row 2 holds Cat, which shows that the run
    // finished with bird, the more frequent word, in row 1.
    QCOMPARE(grid().cell(0, 2), u"Cat"_s);
}

void TestWordLookups::cleanup()
{
    m_window.reset();
}

// A right-button press where a user would make it; the grid row is 0 for the heading.
void TestWordLookups::rightClick(Place place, int column, int row)
{
    // Hides any menu left open by an earlier press, so the menu's visibility afterwards reflects
    // this press only.
    menu()->hide();
    // RowCount counts the heading, so the last view row is RowCount() - 2; with three grid rows
    // that is view row 1.
    const auto lastRowCentre = [this, column] {
        return table()
            ->visualRect(table()->model()->index(int(grid().RowCount()) - 2, column))
            .center();
    };
    switch (place) {
    case Place::Cell:
        RightClickCell(table(), column, row);
        break;
    case Place::Heading:
        RightClickCell(table(), column, 0);
        break;
    case Place::BelowLastRow:
        QTest::mousePress(table()->viewport(), Qt::RightButton, {},
                          lastRowCentre() + QPoint(0, 60));
        break;
    case Place::RightOfLastColumn:
        QTest::mousePress(table()->viewport(), Qt::RightButton, {},
                          {table()->viewport()->width() - 2, lastRowCentre().y()});
        break;
    }
}

void TestWordLookups::choose(const char *entry)
{
    // Fails the test when ChooseEntry returns false for the named entry.
    QVERIFY(ChooseEntry(menu(), QString::fromLatin1(entry)));
}

void TestWordLookups::rightClickSelectsCell_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("currentRow"); // the view's row of the current cell
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("menuOpens");

    const auto cell = int(Place::Cell);
    // A right-click on Cat in the Word column picks it and opens the menu; the view's row 1 is
    // grid row 2.
    QTest::newRow("word") << cell << 0 << 2 << 2 << 1 << u"Cat"_s << true;
    // "bird" is the word picked before: a right-click off the Word column leaves it.
    QTest::newRow("frequency") << cell << 1 << 1 << 1 << 0 << u"bird"_s << false;
    // Outside the Word column, the picked cell moves but the picked word stays bird and the menu
    // stays shut.
    QTest::newRow("rank") << cell << 3 << 2 << 2 << 1 << u"bird"_s << false;
    // After a run, the Word heading picks grid row 0 with an empty word but still opens the menu.
    QTest::newRow("heading after a run")
        << int(Place::Heading) << 0 << 0 << 0 << 0 << QString() << true;
    // A heading outside the Word column keeps bird and opens no menu.
    QTest::newRow("share heading") << int(Place::Heading) << 2 << 0 << 0 << 0 << u"bird"_s << false;
    // A press below the rows selects the last row, grid row 2 (Cat), and opens the menu; the row
    // argument is ignored for this place.
    QTest::newRow("below the last row")
        << int(Place::BelowLastRow) << 0 << 0 << 2 << 1 << u"Cat"_s << true;
    QTest::newRow("right of the last column")
        << int(Place::RightOfLastColumn) << 3 << 2 << 2 << 1 << u"bird"_s << false;
}

void TestWordLookups::rightClickSelectsCell()
{
    QFETCH(int, place);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, selectedRow);
    QFETCH(int, currentRow);
    QFETCH(QString, word);
    QFETCH(bool, menuOpens);

    // Every row starts with bird picked in the Word column, which is why the rows that keep the
    // earlier word expect bird.
    rightClick(Place::Cell, 0, 1);
    QCOMPARE(page()->pickedWord(), u"bird"_s);
    rightClick(Place(place), column, row);
    QCOMPARE(page()->pickedCell().column, column);
    QCOMPARE(page()->pickedCell().row, selectedRow);
    QCOMPARE(page()->pickedWord(), word);
    QCOMPARE(menu()->isVisible(), menuOpens);
    QCOMPARE(table()->currentIndex().row(), currentRow);
    QCOMPARE(table()->currentIndex().column(), column);
}

void TestWordLookups::headingBeforeAnyRunSelectsTitleText()
{
    // A window of its own, where no run has filled the table.
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
    // Before any run, the heading's own text Word becomes the picked word.
    rightClick(Place::Heading);
    QCOMPARE(page()->pickedWord(), u"Word"_s);
    QVERIFY(menu()->isVisible());
}

void TestWordLookups::leftClickOpensNothing()
{
    // View row 1 is Cat.
    const QModelIndex cat = table()->model()->index(1, 0);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(cat).center());
    QCOMPARE(table()->currentIndex(), cat);
    // A left click moves the current index but picks nothing: the word stays empty and the picked
    // row stays 0.
    QCOMPARE(page()->pickedWord(), QString());
    QCOMPARE(page()->pickedCell().row, 0);
    QVERIFY(!menu()->isVisible());
}

void TestWordLookups::contextMenuKeyActsOnCurrentCell()
{
    table()->setCurrentIndex(table()->model()->index(1, 0));
    // A keyboard context-menu event gives no cell under a pointer, so the page must act on the
    // current cell; view row 1 maps to grid row 2, Cat.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, table()->mapToGlobal(QPoint()));
    QApplication::sendEvent(table(), &event);
    QCOMPARE(page()->pickedCell().row, 2);
    QCOMPARE(page()->pickedWord(), u"Cat"_s);
    QVERIFY(menu()->isVisible());
}

void TestWordLookups::copyPutsExactlyTheWordOnClipboard_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("word") << 2 << true << u"Cat"_s;
    QTest::newRow("word without connection") << 1 << false << u"bird"_s;
    // From the heading after a run, an empty string is copied, which differs from nothing being
    // copied at all (an empty optional).
    QTest::newRow("heading after a run") << 0 << true << QString();
}

void TestWordLookups::copyPutsExactlyTheWordOnClipboard()
{
    QFETCH(int, row);
    QFETCH(bool, connected);
    QFETCH(QString, expected);

    m_services->connected = connected;
    rightClick(row == 0 ? Place::Heading : Place::Cell, 0, row);
    // The table takes focus first, so the later check shows that the copy itself moves focus to
    // the text area.
    table()->setFocus();
    QVERIFY(ChooseEntry(menu(), m_window->copyCellEntry()));
    QCOMPARE(m_services->clipboard, std::optional<QString>(expected));
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
    // Copying needs no connection, so it never asks for one, even offline.
    QCOMPARE(m_services->connectivityQueries, 0);
    QVERIFY(m_services->messages.isEmpty());
}

void TestWordLookups::lookupOpensAddressOnce_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");

    QTest::newRow("first dictionary") << "MenuItem23"_ba << u"Web thefreedictionary.com"_s
                                      << u"https://www.thefreedictionary.com/Cat"_s;
    QTest::newRow("second dictionary")
        << "MenuItem24"_ba << u"Web dictionary.com"_s << u"https://www.dictionary.com/browse/Cat"_s;
    // Each translation entry with its source and target language codes; the loop below builds its
    // caption and address from them.
    const struct
    {
        const char *entry;
        const char *from;
        const char *to;
    } translations[]
        = {{"MenuItem5", "en", "es"},  {"MenuItem12", "es", "en"}, {"MenuItem9", "en", "pt"},
           {"MenuItem10", "pt", "en"}, {"MenuItem13", "en", "de"}, {"MenuItem27", "de", "en"},
           {"MenuItem28", "en", "fr"}, {"MenuItem29", "fr", "en"}, {"MenuItem30", "en", "it"},
           {"MenuItem31", "it", "en"}};
    for (const auto &t : translations) {
        const QString pair = QString::fromLatin1(t.from) + "->"_L1 + QString::fromLatin1(t.to);
        // For example, en and es give the caption "Web Translate en->es" and an address ending in
        // q=Cat#en|es|Cat.
        QTest::newRow(t.entry) << QByteArray(t.entry) << "Web Translate "_L1 + pair
                               << u"https://translate.google.com/translate_t?q=Cat#%1|%2|Cat"_s.arg(
                                      QString::fromLatin1(t.from), QString::fromLatin1(t.to));
    }
}

void TestWordLookups::lookupOpensAddressOnce()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, caption);
    QFETCH(QString, address);

    // Picks Cat in grid row 2, the word that every expected address contains.
    rightClick(Place::Cell, 0, 2);
    QCOMPARE(menu()->findChild<QAction *>(QString::fromLatin1(entry))->text(), caption);
    // With the text area unfocused, the last check shows that the lookup itself moves focus to the
    // text area.
    m_window->textArea()->clearFocus();
    choose(entry.constData());
    QCOMPARE(m_services->openedAddresses, QStringList{address});
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
}

void TestWordLookups::lookupWithoutConnectionOnlyTellsSo()
{
    m_services->connected = false;
    for (const char *entry : {"MenuItem23", "MenuItem24", "MenuItem5", "MenuItem31"}) {
        rightClick(Place::Cell, 0, 2);
        // The table holds focus before each choice, and offline it must still hold it afterwards,
        // unlike after a lookup that opens a page.
        table()->setFocus();
        choose(entry);
        QCOMPARE(m_form->focusWidget(), table());
    }
    QVERIFY(m_services->openedAddresses.isEmpty());
    // Each of the four entries gives one warning, and no address is opened.
    QCOMPARE(m_services->messages.size(), 4);
    for (const FakeServices::Message &message : std::as_const(m_services->messages)) {
        QCOMPARE(message.title, u"Info"_s);
        QCOMPARE(message.text, u"Internet conexion required! "_s);
        QCOMPARE(message.icon, Services::Icon::Warning);
    }
}

QTEST_MAIN(TestWordLookups)
#include "tst_word_lookups.moc"
