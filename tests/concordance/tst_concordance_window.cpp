/*
 * Drives a whole main `Window` through its concordance window and checks what the user would see.
 * Each test first lists a text with the list button, then opens the concordance from the results
 * menu, a double click, the menu action or the word list page. It then finds the window's controls
 * by object name and compares their contents and the fake services' record of the clipboard, file
 * dialogs and messages. `init` builds a fresh `Window` for every test and `cleanup` destroys it,
 * so no concordance, text or fake answers carry from one test to the next.
 */
#include "gui/concordance/concordance_lines.h"
#include "gui/concordance/concordance_window.h"
#include "gui/concordance/occurrence_strip.h"
#include "support/file_bytes.h"
#include "support/results_table_clicks.h"
#include "support/window.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The concordance window as a user meets it: opened from the results and the menu, its lines,
// sorts, clicks, strip, copy and save, and a text that changes under it.
class TestConcordanceWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showInContextListsEveryOccurrence();
    void doubleClickOnARow();
    void typedPhraseFromTheMenu();
    void searchesThatFindNothingToDo_data();
    void searchesThatFindNothingToDo();
    void sortedLineShowsItsOccurrence();
    void enterAndStripGoToOccurrences();
    void followsTheLastRun();
    void widthChangesContexts();
    void copyAndSave();
    void changedTextOffersToMakeAgain();
    void cancelledOpenKeepsTheText();
    void cancelLeavesLinesAsTheyWere();
    void screenReadersMeetAWindow();
    void keys_data();
    void keys();

private:
    void list(const QString &text);
    // Right-clicks the word of the data row and chooses "Show in Context".
    void showInContext(int gridRow);
    ConcordanceWindow *concordance() const
    {
        // Searched anew on each call under the word list page, so it finds the window a test has
        // just opened.
        return Child<ConcordanceWindow>(m_window->wordListPage(), "concordanceWindow");
    }
    template<class Control> Control *control(const char *name) const
    {
        return Child<Control>(concordance(), name);
    }
    QTableView *lines() const { return control<QTableView>("lines"); }
    // The lines as "line|left|word|right".
    QStringList shownLines() const;
    QString title() const { return control<QLabel>("title")->text(); }
    QString selectedText() const { return m_window->textArea()->textCursor().selectedText(); }

    // Owned for one test only: made in init, dropped in cleanup.
    std::unique_ptr<Window> m_window;
};

void TestConcordanceWindow::init()
{
    m_window = std::make_unique<Window>();
    // Clicks at positions and keyboard focus need a window that is on screen, so every test stops
    // here if it is not.
    QVERIFY(m_window->exposed);
}

void TestConcordanceWindow::cleanup()
{
    m_window.reset();
}

void TestConcordanceWindow::list(const QString &text)
{
    // The text goes in first; the list button then runs the count over it, filling the results the
    // concordance is opened from.
    m_window->textArea()->setPlainText(text);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
}

void TestConcordanceWindow::showInContext(int gridRow)
{
    auto *table = m_window->resultsView();
    // Column 0 of the given data row is the cell whose context menu offers "Show in Context".
    RightClickCell(table, 0, gridRow);
    QVERIFY(ChooseEntry(m_window->resultsMenu(), u"showInContextEntry"_s));
}

QStringList TestConcordanceWindow::shownLines() const
{
    const QAbstractItemModel *model = lines()->model();
    // Joining each row's cells with '|' lets a whole table be compared as one QStringList.
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        shown.append(cells.join(u'|'));
    }
    return shown;
}

void TestConcordanceWindow::showInContextListsEveryOccurrence()
{
    list(u"alpha beta Alpha\ngamma alpha beta"_s);
    // The merged letter case counts "Alpha" with "alpha": 3 of the 6 words give the 50.0000.
    QCOMPARE(m_window->rows().front(), u"alpha|3|50.0000|1"_s);
    showInContext(1);
    QVERIFY(concordance()->isVisible());
    QCOMPARE(concordance()->windowTitle(), u"Concordance"_s);
    QVERIFY(!concordance()->isModal());
    QCOMPARE(title(), u"3 occurrences of \"alpha\""_s);
    // The newline shows as a space in the contexts, and the third line reports 2, the text line
    // its word stands on.
    QCOMPARE(shownLines(),
             QStringList({u"1||alpha| beta Alpha gamma alpha beta"_s,
                          u"1|alpha beta |Alpha| gamma alpha beta"_s,
                          u"2|alpha beta Alpha gamma |alpha| beta"_s}));
    QCOMPARE(control<QLineEdit>("searchBox")->text(), u"alpha"_s);
    // The main window stays usable: another run goes on meanwhile.
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    // A second run can start while the window stays open; the text has 3 distinct words after
    // merging: alpha, beta, gamma.
    QCOMPARE(m_window->rows().size(), 3);
}

void TestConcordanceWindow::doubleClickOnARow()
{
    list(u"alpha beta Alpha\ngamma alpha beta"_s);
    auto *table = m_window->resultsView();
    // Row 1 holds "beta", the second most frequent word, so any cell of it opens beta's lines.
    const QRect cell = table->visualRect(table->model()->index(1, 2));
    // A double click comes after the click it begins with.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(concordance()->isVisible());
    QCOMPARE(title(), u"2 occurrences of \"beta\""_s);
}

void TestConcordanceWindow::typedPhraseFromTheMenu()
{
    list(u"the Lord God. The\nlord said: THE LORD"_s);
    m_window->action("concordanceEntry")->trigger();
    QVERIFY(concordance()->isVisible());
    auto *box = control<QLineEdit>("searchBox");
    // The focus reaches the box only after the window's events are handled, so this check waits
    // for it.
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, u"the   lord,"_s);
    QTest::keyClick(box, Qt::Key_Return);
    // Extra spaces and the trailing comma are dropped and the case is merged. "the Lord",
    // "The\nlord" and "THE LORD" give the 3.
    QCOMPARE(title(), u"3 occurrences of \"the lord\""_s);
    QCOMPARE(shownLines().at(1), u"1|the Lord God. |The lord| said: THE LORD"_s);
}

void TestConcordanceWindow::searchesThatFindNothingToDo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // A box message is expected for a blank search, and for 6 words where a phrase may hold 5; the
    // title then asks again for input.
    QTest::newRow("no word") << u" ,.; "_s << u"Type a word or a phrase to look for"_s
                             << u"Type a word or a phrase and press Enter."_s;
    QTest::newRow("too many words") << u"a b c d e f"_s << u"A phrase holds at most 5 words"_s
                                    << u"Type a word or a phrase and press Enter."_s;
    // An empty message column means no box is expected at all; a word the text lacks reports 0
    // occurrences.
    QTest::newRow("a word the text lacks")
        << u"delta"_s << QString() << u"0 occurrences of \"delta\""_s;
}

void TestConcordanceWindow::searchesThatFindNothingToDo()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    list(u"alpha beta"_s);
    // Opens the window with nothing searched, unlike showInContext, so the typed text alone
    // decides the outcome.
    m_window->wordListPage()->showConcordance();
    control<QLineEdit>("searchBox")->setText(typed);
    QTest::mouseClick(control<QPushButton>("showButton"), Qt::LeftButton);
    QCOMPARE(m_window->services.messageTexts(),
             message.isEmpty() ? QStringList() : QStringList{message});
    // The local `title` from the test data hides the member function, hence `this->`.
    QCOMPARE(this->title(), title);
    QCOMPARE(lines()->model()->rowCount(), 0);
}

void TestConcordanceWindow::sortedLineShowsItsOccurrence()
{
    const QString text = u"one the zebra\ntwo the apple\nthree THE mango"_s;
    list(text);
    showInContext(1);
    QCOMPARE(title(), u"3 occurrences of \"THE\""_s);
    // Sorting by the first word to the right orders apple, mango, zebra, so the lines come as 2,
    // 3, 1.
    control<QComboBox>("sortBy")->setCurrentIndex(4); // the first word to the right
    QCOMPARE(shownLines(),
             QStringList({u"2|one the zebra two |the| apple three THE mango"_s,
                          u"3|one the zebra two the apple three |THE| mango"_s,
                          u"1|one |the| zebra two the apple three THE mango"_s}));
    // A click on the line of "the apple" selects that very occurrence in the text area.
    const QModelIndex first = lines()->model()->index(0, ConcordanceLines::RightColumn);
    QTest::mouseClick(lines()->viewport(), Qt::LeftButton, {}, lines()->visualRect(first).center());
    const QTextCursor cursor = m_window->textArea()->textCursor();
    // The selection uses the text area's positions, where the newline counts as one character; the
    // length 3 covers "the" only.
    QCOMPARE(cursor.selectionStart(), text.indexOf(u"the apple"_s));
    QCOMPARE(cursor.selectionEnd(), text.indexOf(u"the apple"_s) + 3);
}

void TestConcordanceWindow::enterAndStripGoToOccurrences()
{
    // é takes one UTF-16 unit and 😀 two, so text area positions are checked in UTF-16. The 400 y's
    // put the last x far from the others.
    const QString text = u"x é 😀 x "_s + QString(400, u'y') + u" x"_s;
    list(text);
    m_window->wordListPage()->showInContext(u"x"_s);
    QCOMPARE(lines()->model()->rowCount(), 3);

    lines()->setFocus();
    lines()->setCurrentIndex(lines()->model()->index(1, 0));
    QTest::keyClick(lines(), Qt::Key_Return);
    // The second x is the first " x " in the text; +1 skips its leading space.
    QCOMPARE(m_window->textArea()->textCursor().selectionStart(), text.indexOf(u" x "_s) + 1);
    QCOMPARE(selectedText(), u"x"_s);

    // A click near the strip's right end goes to the last occurrence.
    auto *strip = control<OccurrenceStrip>("strip");
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 4, strip->height() / 2));
    QCOMPARE(lines()->currentIndex().row(), 2);
    // The last x is the final character, so it starts at size - 1.
    QCOMPARE(m_window->textArea()->textCursor().selectionStart(), text.size() - 1);
    QTest::keyClick(strip, Qt::Key_Left);
    QCOMPARE(lines()->currentIndex().row(), 1);
}

void TestConcordanceWindow::followsTheLastRun()
{
    // Kept apart and in 2-word phrases, as the run counted them.
    auto *settings = m_window->allWordsPage();
    // Index 2 keeps letter cases apart: "The cat" and "THE CAT" are not counted with "the cat".
    // The expected run therefore counts "the cat" twice and the concordance finds the same 2.
    Child<QComboBox>(settings, "letterCase")->setCurrentIndex(2);
    Child<QSpinBox>(settings, "phraseWords")->setValue(2);
    list(u"The cat. the cat, THE CAT and the cat"_s);
    QVERIFY(m_window->rows().front().startsWith(u"the cat|2|"_s));
    showInContext(1);
    QCOMPARE(title(), u"2 occurrences of \"the cat\""_s);
}

void TestConcordanceWindow::widthChangesContexts()
{
    list(QString(60, u'a') + u" word "_s + QString(60, u'b'));
    m_window->wordListPage()->showInContext(u"word"_s);
    const auto cell
        = [&](int column) { return lines()->model()->index(0, column).data().toString(); };
    // The default width gives the left context 50 characters of the 60 a's.
    QCOMPARE(cell(ConcordanceLines::LeftColumn).size(), 50);
    control<QSpinBox>("contextWidth")->setValue(20);
    // The width counts the space beside the word: at 20 that is 19 a's and the space, and mirrored
    // on the right.
    QCOMPARE(cell(ConcordanceLines::LeftColumn), QString(19, u'a') + u' ');
    QCOMPARE(cell(ConcordanceLines::RightColumn), u' ' + QString(19, u'b'));
}

void TestConcordanceWindow::copyAndSave()
{
    list(u"say \"x\"; then\nx"_s);
    m_window->wordListPage()->showInContext(u"x"_s);
    FakeServices &services = m_window->services;
    QTest::mouseClick(control<QPushButton>("copyButton"), Qt::LeftButton);
    // Copy writes line, left, word and right separated by tabs with CRLF ends. Quotes stay as they
    // are, and the newline becomes a space.
    QCOMPARE(services.clipboard, u"1\tsay \"\tx\t\"; then x\r\n2\tsay \"x\"; then \tx\t\r\n"_s);

    QTemporaryDir folder;
    const QString csv = folder.filePath(u"lines"_s);
    const QString txt = folder.filePath(u"lines.txt"_s);
    // Three saves take three answers: a name without an extension, a .txt name, and nullopt for a
    // cancelled dialog.
    services.fileAnswers = {csv, txt, std::nullopt};
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(control<QPushButton>("saveButton"), Qt::LeftButton);
    QCOMPARE(services.fileDialogs.front().filter, u"Excel csv or text (*.csv *.txt)"_s);
    // The extensionless name is saved with ".csv" added. Fields holding a quote or a semicolon are
    // quoted with inner quotes doubled, so `say "` becomes `"say """`.
    QCOMPARE(FileBytes(csv + u".csv"_s),
             "1;\"say \"\"\";x;\"\"\"; then x\"\r\n"
             "2;\"say \"\"x\"\"; then \";x;\r\n"_ba);
    // The .txt save holds the same tab-separated text as the clipboard, in UTF-8.
    QCOMPARE(FileBytes(txt), services.clipboard->toUtf8());
    QCOMPARE(services.messageTexts(),
             QStringList({u"File save : "_s + csv + u".csv"_s, u"File save : "_s + txt,
                          u"Save file was cancelled"_s}));
}

void TestConcordanceWindow::changedTextOffersToMakeAgain()
{
    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showInContext(u"alpha"_s);
    auto *note = control<QWidget>("staleNote");
    // Right after a fresh concordance the text matches its lines, so the stale note is hidden.
    QVERIFY(note->isHidden());

    m_window->textArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_window->textArea(), u" alpha"_s);
    // The note appears only after the edit is processed, so the check waits for it.
    QTRY_VERIFY(!note->isHidden());
    // Its lines stand for the text as it was: a click shows nothing in the text as it is.
    m_window->textArea()->moveCursor(QTextCursor::Start);
    const QModelIndex first = lines()->model()->index(0, 0);
    QTest::mouseClick(lines()->viewport(), Qt::LeftButton, {}, lines()->visualRect(first).center());
    QVERIFY(!m_window->textArea()->textCursor().hasSelection());

    QTest::mouseClick(control<QPushButton>("makeAgain"), Qt::LeftButton);
    QVERIFY(note->isHidden());
    // Making the lines again takes in the typed fourth word: 3 alphas now, and the note hides.
    QCOMPARE(title(), u"3 occurrences of \"alpha\""_s);
}

void TestConcordanceWindow::cancelledOpenKeepsTheText()
{
    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showInContext(u"alpha"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"long.txt"_s);
    // 200,000 lines of 12 bytes make a text long enough to fill the area in many steps.
    QVERIFY(WriteFileBytes(path, QByteArray("gamma delta\n").repeated(200'000)));
    // Cancelled while the new text fills the area: the area gets its text back.
    RunProgress &progress = m_window->form.runProgress();
    // A zero time slice reports every step, so the observer can cancel early, once the position
    // passes 400.
    progress.setTimeSlice(std::chrono::milliseconds(0));
    progress.setStepObserver([&](qint64 position) {
        if (position > 400)
            progress.requestCancel();
    });
    m_window->services.fileAnswers = {path};
    QTest::mouseClick(m_window->openButton(), Qt::LeftButton);
    QCOMPARE(m_window->services.messageTexts(), QStringList{u"Open file was cancelled"_s});
    // Pending events run before the check, so a late change of the text would show the note.
    QCoreApplication::processEvents();
    QVERIFY(control<QWidget>("staleNote")->isHidden());
}

void TestConcordanceWindow::cancelLeavesLinesAsTheyWere()
{
    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showInContext(u"alpha"_s);
    RunProgress &progress = m_window->form.runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    // Cancelling at the first step stops the new search before it can replace anything.
    progress.setStepObserver([&](qint64) { progress.requestCancel(); });
    control<QLineEdit>("searchBox")->setText(u"beta"_s);
    QTest::mouseClick(control<QPushButton>("showButton"), Qt::LeftButton);
    // Still alpha's 2 lines: a cancelled search leaves the title, the lines, the progress and the
    // Show button as they were.
    QCOMPARE(title(), u"2 occurrences of \"alpha\""_s);
    QCOMPARE(lines()->model()->rowCount(), 2);
    QVERIFY(!progress.running());
    QVERIFY(control<QPushButton>("showButton")->isEnabled());
}

QTEST_MAIN(TestConcordanceWindow)
void TestConcordanceWindow::screenReadersMeetAWindow()
{
    m_window->wordListPage()->showConcordance();
    // A screen reader should meet the concordance as a window named by its title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(concordance());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Concordance"_s);
}

void TestConcordanceWindow::keys_data()
{
    // The focused control is named by its object name and found with `control` in the test.
    QTest::addColumn<QByteArray>("focus"); // the control with the keyboard focus
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("saveAsked");
    QTest::addColumn<bool>("closed");
    const QKeySequence copy(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+C copies the lines") << "lines"_ba << copy << true << false << false;
    // The box copies what is selected in it.
    QTest::newRow("Ctrl+C in the search box") << "searchBox"_ba << copy << false << false << false;
    QTest::newRow("Ctrl+S saves the lines")
        << "sortBy"_ba << QKeySequence(Qt::CTRL | Qt::Key_S) << false << true << false;
    QTest::newRow("Escape closes")
        << "searchBox"_ba << QKeySequence(Qt::Key_Escape) << false << false << true;
    QTest::newRow("Ctrl+W closes")
        << "lines"_ba << QKeySequence(Qt::CTRL | Qt::Key_W) << false << false << true;
}

void TestConcordanceWindow::keys()
{
    QFETCH(QByteArray, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, copied);
    QFETCH(bool, saveAsked);
    QFETCH(bool, closed);

    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showInContext(u"alpha"_s);
    concordance()->activateWindow();
    // Key sequences must reach the concordance and not the main window, so the test waits until it
    // is the active window.
    QTRY_COMPARE(QApplication::activeWindow(), concordance());
    auto *target = control<QWidget>(focus.constData());
    target->setFocus();
    // Selecting the box's text gives Ctrl+C in the box something of its own to copy.
    control<QLineEdit>("searchBox")->selectAll();
    QTest::keySequence(target, keys);

    const FakeServices &services = m_window->services;
    QCOMPARE(services.clipboard.has_value(), copied);
    if (copied)
        QCOMPARE(services.clipboard->count(u'\n'), 2);
    QCOMPARE(services.fileDialogs.size(), saveAsked ? 1 : 0);
    QCOMPARE(concordance()->isVisible(), !closed);
    // No row of keys may end in an error box.
    QVERIFY(services.errorBoxes.isEmpty());
}

#include "tst_concordance_window.moc"
