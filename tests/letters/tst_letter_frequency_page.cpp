/*
 * Drives the Letter Frequency page inside a real window built by the test support Window, pressing
 * its buttons and triggering the "Characters Counter" menu entries, then reading the result list
 * back as strings. init builds a fresh window and makes the page current for each test, and
 * cleanup destroys it. FakeServices stands in for the dialogs: it records messages, file dialogs
 * and error boxes, and hands out the save paths queued in fileAnswers. The tests cover the counted
 * lines and their order, the selection buttons that do not count, clearing, and saving the list as
 * CRLF text.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The Letter Frequency page through the real window: count, select, unselect and clear, from
// the page's buttons and from the "Characters Counter" menu.
class TestLetterFrequencyPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialCountReadsThePromptWithLettersOnly();
    void selectAllThenCountGivesEveryRow();
    void unselectAllThenCountEmptiesTheList();
    void selectionButtonsRunNoCount();
    void linesFollowTheTableNotTheTickingOrder();
    void countReplacesTheLinesAndKeepsThemAfterEdits();
    void clearEmptiesTheList_data();
    void clearEmptiesTheList();
    void saveWritesTheLines_data();
    void saveWritesTheLines();
    void cancelledSaveWritesNothing();
    void failedSaveShowsTheErrorOnly();

private:
    LetterFrequencyPage *page() const { return m_window->letterPage(); }
    // Looks up one class check box through the window by its label, such as "Spaces" or "Question
    // mark".
    QCheckBox *box(const QString &name) const { return m_window->classBox(name); }
    // The class check boxes: every check box of the page.
    QList<QCheckBox *> classBoxes() const { return page()->findChildren<QCheckBox *>(); }
    QStringList lines() const;
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void count() { click(m_window->countButton()); }
    // Leaves exactly three counted lines in the list, for the save tests.
    void countPunctuation();

    std::unique_ptr<Window> m_window;
    // Both pointers refer to members of m_window, so they are valid only between init and cleanup.
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestLetterFrequencyPage::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    // A window that was never shown fails the test here, before any click is sent to it.
    QVERIFY(m_window->exposed);
    // The menu tests switch away to the word list page, so each test starts from this page being
    // current.
    m_window->pages()->setCurrentWidget(page());
}

void TestLetterFrequencyPage::cleanup()
{
    // Destroying the window after each test keeps ticked boxes and counted lines from reaching the
    // next test.
    m_window.reset();
}

QStringList TestLetterFrequencyPage::lines() const
{
    QStringList texts;
    // The list is read in row order, so the comparisons also check the order of the lines.
    for (int i = 0; i < m_window->frequencyList()->count(); ++i)
        texts.append(m_window->frequencyList()->item(i)->text());
    return texts;
}

void TestLetterFrequencyPage::initialCountReadsThePromptWithLettersOnly()
{
    // There are 26 boxes and only the letters box starts ticked, so the first count gives letters
    // only.
    QCOMPARE(classBoxes().size(), 26);
    for (QCheckBox *classBox : classBoxes())
        QCOMPARE(classBox->isChecked(), classBox == box(u"Characters (A...Z)"_s));

    // The text area's prompt is ordinary text.
    count();
    const QStringList counted = lines();
    QCOMPARE(counted.size(), 26);
    // The lines run from a to z, and letters the prompt lacks still get a line ("z = 0"); "e" is
    // at index 4.
    QCOMPARE(counted.first(), u"a = 2"_s);
    QCOMPARE(counted.at(4), u"e = 7"_s);
    QCOMPARE(counted.last(), u"z = 0"_s);
    QVERIFY(m_services->messages.isEmpty());
}

void TestLetterFrequencyPage::selectAllThenCountGivesEveryRow()
{
    click(m_window->selectAllButton());
    count();
    const QStringList counted = lines();
    // With every class ticked there are 60 rows: letters take indices 0 to 25, "@" comes next at
    // 26, "Spaces" is at 41 and "=" is last.
    QCOMPARE(counted.size(), 60);
    QCOMPARE(counted.at(26), u"@ = 0"_s);
    QCOMPARE(counted.at(41), u"Spaces = 7"_s);
    QCOMPARE(counted.last(), u"= = 0"_s);
}

void TestLetterFrequencyPage::unselectAllThenCountEmptiesTheList()
{
    count();
    QVERIFY(!lines().isEmpty());
    // Counting with nothing ticked leaves an empty list rather than keeping the earlier lines.
    click(m_window->unselectAllButton());
    count();
    QVERIFY(lines().isEmpty());
}

void TestLetterFrequencyPage::selectionButtonsRunNoCount()
{
    count();
    const QStringList before = lines();
    click(m_window->selectAllButton());
    for (QCheckBox *classBox : classBoxes())
        QVERIFY(classBox->isChecked());
    // The selection buttons only tick or untick the boxes, so the earlier lines stay as they were.
    QCOMPARE(lines(), before);
    click(m_window->unselectAllButton());
    for (QCheckBox *classBox : classBoxes())
        QVERIFY(!classBox->isChecked());
    QCOMPARE(lines(), before);
}

void TestLetterFrequencyPage::linesFollowTheTableNotTheTickingOrder()
{
    m_window->textArea()->setPlainText(u"Why?"_s);
    click(m_window->unselectAllButton());
    // Question mark is ticked before the letters, yet the 27 lines still give a to z first (w at
    // index 22) and "?" last.
    QTest::mouseClick(box(u"Question mark"_s), Qt::LeftButton);
    QTest::mouseClick(box(u"Characters (A...Z)"_s), Qt::LeftButton);
    count();
    const QStringList counted = lines();
    QCOMPARE(counted.size(), 27);
    QCOMPARE(counted.first(), u"a = 0"_s);
    QCOMPARE(counted.at(22), u"w = 1"_s);
    QCOMPARE(counted.last(), u"? = 1"_s);
}

void TestLetterFrequencyPage::countReplacesTheLinesAndKeepsThemAfterEdits()
{
    m_window->textArea()->setPlainText(u"aa"_s);
    count();
    // A second count replaces the lines instead of appending to them, so there are still 26.
    count();
    QCOMPARE(lines().size(), 26);
    QCOMPARE(lines().first(), u"a = 2"_s);

    m_window->textArea()->setPlainText(u"bbb"_s);
    // Editing the text and ticking a box do not recount, so the old "a = 2" remains.
    QTest::mouseClick(box(u"Spaces"_s), Qt::LeftButton);
    QCOMPARE(lines().first(), u"a = 2"_s);
    QCOMPARE(lines().size(), 26);
}

void TestLetterFrequencyPage::clearEmptiesTheList_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Clear") << false;
    QTest::newRow("Characters Counter, Clear All") << true;
}

void TestLetterFrequencyPage::clearEmptiesTheList()
{
    QFETCH(bool, fromMenu);
    click(m_window->selectAllButton());
    count();
    if (fromMenu) {
        // The menu entry is triggered while another page is current, so it does not depend on the
        // letters page being shown.
        m_window->pages()->setCurrentWidget(m_window->wordListPage());
        m_window->clearLettersEntry()->trigger();
    } else {
        click(m_window->clearLettersButton());
    }
    QVERIFY(lines().isEmpty());
    // Clearing empties the list but leaves every box ticked, as the one ticked by Select all
    // shows.
    QVERIFY(box(u"Equals sign"_s)->isChecked());
    QVERIFY(m_services->messages.isEmpty());
}

// Three lines: "% = 1", "Spaces = 2", "? = 1".
void TestLetterFrequencyPage::countPunctuation()
{
    m_window->textArea()->setPlainText(u"Why? 100% sure"_s);
    click(m_window->unselectAllButton());
    for (const QString &name : {u"Percent sign"_s, u"Spaces"_s, u"Question mark"_s})
        box(name)->setChecked(true);
    count();
}

void TestLetterFrequencyPage::saveWritesTheLines_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QByteArray>("expected");

    // Each line ends with CR LF, the last one too; the empty-list row expects an empty file that
    // replaces the old content.
    const QByteArray threeLines = "% = 1\r\nSpaces = 2\r\n? = 1\r\n";
    QTest::newRow("Save List as") << false << false << threeLines;
    QTest::newRow("Characters Counter, Save as Text") << true << false << threeLines;
    QTest::newRow("empty list") << false << true << QByteArray();
}

void TestLetterFrequencyPage::saveWritesTheLines()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, empty);
    QFETCH(QByteArray, expected);

    countPunctuation();
    if (empty)
        click(m_window->clearLettersButton());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"letters.txt"_s);
    {
        // An existing file is replaced whole, without a question.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer content\r\nof two lines\r\n");
    }
    // The fake file dialog answers with this path.
    m_services->fileAnswers = {path};

    if (fromMenu) {
        m_window->pages()->setCurrentWidget(m_window->wordListPage());
        m_window->saveLettersEntry()->trigger();
    } else {
        click(m_window->saveLettersButton());
    }

    QCOMPARE(m_services->fileDialogs.size(), 1);
    // Exactly one dialog is opened, and it offers only the text-file filter.
    QCOMPARE(m_services->fileDialogs.first().filter, u"Text file (*.txt)"_s);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected);
    QCOMPARE(m_services->messageTexts(), QStringList{u"File save : "_s + path});
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestLetterFrequencyPage::cancelledSaveWritesNothing()
{
    countPunctuation();
    QTemporaryDir folder;
    click(m_window->saveLettersButton());
    // With no answer queued in fileAnswers, the dialog comes back cancelled: only the cancel
    // message appears, nothing is written, and the lines stay.
    QCOMPARE(m_services->messageTexts(), QStringList{u"Save file was cancelled"_s});
    QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(lines().size(), 3);
}

void TestLetterFrequencyPage::failedSaveShowsTheErrorOnly()
{
    countPunctuation();
    QTemporaryDir folder;
    // The subfolder does not exist, so creating the file fails; only an error box appears, with no
    // save message, and the list is kept.
    const QString path = folder.filePath(u"missing/letters.txt"_s);
    m_services->fileAnswers = {path};
    click(m_window->saveLettersButton());
    QCOMPARE(m_services->errorBoxes.size(), 1);
    QVERIFY(m_services->errorBoxes.first().startsWith(u"Unable to create file \""_s + path
                                                      + u"\": No such file or directory."_s));
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(lines().size(), 3);
}

QTEST_MAIN(TestLetterFrequencyPage)
#include "tst_letter_frequency_page.moc"
