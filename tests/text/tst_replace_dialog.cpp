/*
 * Tests drive the Replace dialog through a real Window. Each test fills the text area with Text
 * and runs the word list, so the results table has rows. It then opens the dialog from a row's
 * right-click menu through searchAndReplace. The checks cover the dialog's visibility, size and
 * focus, the text after OK, Cancel or close, and what the replacement field keeps. init builds a
 * fresh Window and cleanup destroys it, so no dialog state carries from one test to the next.
 */
#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/text/replace_dialog.h"
#include "gui/wordlist/word_list_page.h"
#include "support/results_table_clicks.h"
#include "support/test_locale.h"
#include "support/window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

// "Search and Replace" in the results table's right-click menu and the Replace dialog it opens,
// through the real window.
class TestReplaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensModelessOnScreenWithTheWord();
    void okReplacesWholeWordsInTheTextOnly();
    void okLeavesTextAsItWas_data();
    void okLeavesTextAsItWas();
    void cancelOrCloseLeavesTextAsItWas_data();
    void cancelOrCloseLeavesTextAsItWas();
    void secondWordWhileShownKeepsReplacement();
    void wordListRunClosesTheDialog();

private:
    ReplaceDialog *dialog() const { return m_window->replaceDialog(); }
    QString text() const { return m_window->textArea()->toPlainText(); }
    void searchAndReplace(const QString &word);

    // Owns the window for one test; m_services and m_form point into it and are valid only between
    // init and cleanup.
    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

// "cat" stands as a whole word twice here, once in parentheses, and twice inside "catcat", which
// must stay; the text has no final line break, so a rebuilt text shows up by the "\n" it gains.
const QString Text = u"the cat sat.\ncatcat (cat) on the mat"_s;

void TestReplaceDialog::initTestCase()
{
    // Set once for the whole test case, before any window is made.
    UseTestLocale();
}

void TestReplaceDialog::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    // The window must be shown before the clicks below can reach its widgets.
    QVERIFY(m_window->exposed);
    m_window->textArea()->setPlainText(Text);
    // Runs the word list on Text, which fills the results table that searchAndReplace scans.
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
}

void TestReplaceDialog::cleanup()
{
    m_window.reset();
}

// Right-click on the word's row (or the heading for an empty word), then "Search and Replace".
void TestReplaceDialog::searchAndReplace(const QString &word)
{
    // Row 0 is the heading and the words start at row 1, so an empty word skips the loop and
    // right-clicks the heading.
    const ResultsGrid &grid = m_window->wordListPage()->results()->grid();
    int row = 0;
    while (!word.isEmpty() && grid.cell(0, row) != word)
        ++row;
    RightClickCell(m_window->resultsView(), 0, row);
    QVERIFY(ChooseEntry(m_window->resultsMenu(), m_window->replaceEntry()));
    // Every open, including one while the dialog is already shown, must show the chosen word and
    // put the focus in the replacement field.
    QVERIFY(dialog()->isVisible());
    QCOMPARE(m_window->replacedWord()->text(), word);
    QCOMPARE(dialog()->focusWidget(), m_window->replacement());
}

void TestReplaceDialog::opensModelessOnScreenWithTheWord()
{
    QVERIFY(!dialog()->isVisible());
    searchAndReplace(u"cat"_s);
    QCOMPARE(dialog()->windowTitle(), u"Replace"_s);
    QVERIFY(!dialog()->isModal());
    // A fixed size, with the replaced-word label exactly as wide as its size hint.
    QCOMPARE(dialog()->size(), QSize(278, 52));
    QCOMPARE(m_window->replacedWord()->width(), m_window->replacedWord()->sizeHint().width());
    // The whole frame, title bar included, must lie within the primary screen's available area.
    QVERIFY(
        QGuiApplication::primaryScreen()->availableGeometry().contains(dialog()->frameGeometry()));
    QVERIFY(m_window->listButton()->isEnabled()); // the main window stays usable
}

void TestReplaceDialog::okReplacesWholeWordsInTheTextOnly()
{
    // Recorded first, so the test can show that OK changes neither the status line nor the results
    // table's first word.
    const QString status = m_window->status()->text();
    const QString firstWord = m_window->wordListPage()->results()->grid().cell(0, 1);
    searchAndReplace(u"cat"_s);
    QTest::keyClicks(m_window->replacement(), u"dog"_s);
    QTest::mouseClick(m_window->replaceOkButton(), Qt::LeftButton);

    // Traced: "the cat sat." becomes "the dog sat.", "(cat)" becomes "(dog)", "catcat" stays as it
    // is, and the rebuilt text ends in a line break.
    QCOMPARE(text(), u"the dog sat.\ncatcat (dog) on the mat\n"_s);
    QVERIFY(!dialog()->isVisible());
    // After OK the focus goes back to the text area.
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
    QCOMPARE(m_window->status()->text(), status);
    QCOMPARE(m_window->wordListPage()->results()->grid().cell(0, 1), firstWord);
    QVERIFY(m_services->messages.isEmpty());
}

void TestReplaceDialog::okLeavesTextAsItWas_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    // Both rows reach OK without any replacement being made.
    QTest::newRow("replacement equal to the word") << u"cat"_s << u"cat"_s;
    // A null word comes from right-clicking the heading row.
    QTest::newRow("empty word of the heading") << QString() << u"dog"_s;
}

void TestReplaceDialog::okLeavesTextAsItWas()
{
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    searchAndReplace(word);
    QTest::keyClicks(m_window->replacement(), replacement);
    QTest::mouseClick(m_window->replaceOkButton(), Qt::LeftButton);
    // Text compares equal with no line break added, so a replace that changes nothing leaves the
    // text untouched instead of rebuilding it.
    QCOMPARE(text(), Text);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
}

void TestReplaceDialog::cancelOrCloseLeavesTextAsItWas_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel") << true;
    QTest::newRow("title bar") << false;
}

void TestReplaceDialog::cancelOrCloseLeavesTextAsItWas()
{
    QFETCH(bool, cancel);
    searchAndReplace(u"cat"_s);
    QTest::keyClicks(m_window->replacement(), u"dog"_s);
    // Moves the focus away first, so the focus check after Cancel shows that Cancel puts it in the
    // text area.
    m_window->listButton()->setFocus();
    // Cancel uses the dialog's button; close() stands for the title bar's close button, and the
    // test checks focus only for Cancel.
    if (cancel)
        QTest::mouseClick(m_window->replaceCancelButton(), Qt::LeftButton);
    else
        dialog()->close();
    QCOMPARE(text(), Text);
    QVERIFY(!dialog()->isVisible());
    if (cancel)
        QCOMPARE(m_form->focusWidget(), m_window->textArea());
    // Neither way of closing clears what was typed.
    QCOMPARE(m_window->replacement()->text(), u"dog"_s); // kept for the next use
}

void TestReplaceDialog::secondWordWhileShownKeepsReplacement()
{
    searchAndReplace(u"cat"_s);
    QTest::keyClicks(m_window->replacement(), u"X"_s);
    // The dialog is still shown; the second open only changes the word, and searchAndReplace
    // checks that the label now reads "the".
    searchAndReplace(u"the"_s);
    QCOMPARE(m_window->replacement()->text(), u"X"_s);
    QTest::mouseClick(m_window->replaceOkButton(), Qt::LeftButton);
    // Both "the" are replaced by the kept "X", and "cat" stays.
    QCOMPARE(text(), u"X cat sat.\ncatcat (cat) on X mat\n"_s);
}

void TestReplaceDialog::wordListRunClosesTheDialog()
{
    searchAndReplace(u"cat"_s);
    // Running the word list again, with the dialog shown, hides it and puts the focus in the text
    // area.
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
}

QTEST_MAIN(TestReplaceDialog)
#include "tst_replace_dialog.moc"
