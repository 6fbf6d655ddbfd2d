/*
 * Drives the list command through a real `MainWindow` wrapped in the test `Window`, whose
 * `FakeServices` record messages, error boxes and quit requests instead of showing or acting on
 * them. `init` builds a fresh window for each test and sets one-byte run blocks so that each
 * progress step covers one word; `cleanup` destroys it. Tests set the text and configure-page
 * widgets, click List, then read the rows, the status label, its tooltip and accessible
 * description, and the progress widgets. Tests of a run in progress set a zero time slice and a
 * step observer, which is called at each step with the bytes counted so far, so they can cancel,
 * exit, edit the text or start a second run partway through.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/run_progress.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/test_locale.h"
#include "support/window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

// "<< List! >>" through the real window: both modes, their messages, the progress display,
// cancel and exit during a run.
class TestWordListRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initialTextListsSevenWords();
    void tableShowsRowsAndKeepsColumnCaptions();
    void allWordsModeReadsTheConfigurePage_data();
    void allWordsModeReadsTheConfigurePage();
    void emptyTextChangesNothing();
    void nothingPassingEmptiesTableAndSaysWhy_data();
    void nothingPassingEmptiesTableAndSaysWhy();
    void invalidLengthStopsBeforeTheRun_data();
    void invalidLengthStopsBeforeTheRun();
    void unusedBoundsAreNotRead_data();
    void unusedBoundsAreNotRead();
    void emptySeekListIsReported_data();
    void emptySeekListIsReported();
    void seekModeListsSeekWordsOnly();
    void seekWordMissingEmptiesTableAndSaysWhy();
    void progressShowsDuringTheRunOnly();
    void cancelAtWordKListsTheWordsBefore();
    void phraseRunShowsProgressAndCancels();
    void exitDuringRunStopsIt_data();
    void exitDuringRunStopsIt();
    void secondRunCannotStartDuringARun();
    void runCountsTheTextAsItWasAtTheStart();
    void noBreakSpaceBelongsToTheWord();
    void statusTellsWhatTheSharesAreOf_data();
    void statusTellsWhatTheSharesAreOf();

private:
    // Reads the data rows only, below the title row, as "word|frequency|share|rank".
    QStringList rows() const;
    void setText(const QString &text) { m_window->textArea()->setPlainText(text); }
    // A real mouse click, so the button must be enabled for the run to start.
    void clickList() { QTest::mouseClick(m_window->listButton(), Qt::LeftButton); }
    // Checks the seek-list option even when `items` is empty, so the empty-list message can be
    // tested.
    void useSeekList(const QStringList &items);

    // Owns the window for one test. `m_services` and `m_form` point into it and are invalid once
    // `cleanup` resets it.
    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestWordListRun::initTestCase()
{
    UseTestLocale();
}

void TestWordListRun::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    // Blocks of one byte run to right after the next separator: one word of these texts each.
    m_window->wordListPage()->setRunBlockBytes(1);
    // Fails the test at `init` if the window was never shown on screen.
    QVERIFY(m_window->exposed);
}

void TestWordListRun::cleanup()
{
    m_window.reset();
}

// The data rows as "word|frequency|share|rank".
QStringList TestWordListRun::rows() const
{
    return m_window->rows();
}

void TestWordListRun::useSeekList(const QStringList &items)
{
    m_window->seekList()->addItems(items);
    m_window->seekListOption()->setChecked(true);
}

void TestWordListRun::initialTextListsSevenWords()
{
    clickList();
    // Eight space separated words give shares of 1 of 8 = 12.5%. One of the eight does not pass
    // the default filters, so seven rows remain.
    QCOMPARE(rows(),
             QStringList({u"write|1|12.5000|1"_s, u"text|1|12.5000|2"_s, u"Paste|1|12.5000|3"_s,
                          u"or|1|12.5000|4"_s, u"open|1|12.5000|5"_s, u"here|1|12.5000|6"_s,
                          u"file|1|12.5000|7"_s}));
    QCOMPARE(m_window->status()->text(), u"space separated words: 8"_s);
    // After a run, focus is back in the text area.
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
    QVERIFY(m_services->messages.isEmpty());
}

void TestWordListRun::tableShowsRowsAndKeepsColumnCaptions()
{
    setText(u"The the THE cat"_s);
    clickList();
    QCOMPARE(rows(), QStringList({u"THE|3|75.0000|1"_s, u"cat|1|25.0000|2"_s}));

    const ResultsGrid &grid = m_window->wordListPage()->results()->grid();
    // The grid keeps an emptied title row above the two data rows.
    QCOMPARE(grid.RowCount(), 3);
    for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
        QCOMPARE(grid.cell(column, 0), QString());

    const QAbstractItemModel *view = m_window->resultsView()->model();
    // The view shows only the data rows and takes its captions from its header, not from grid row
    // 0.
    QCOMPARE(view->rowCount(), 2);
    QCOMPARE(view->index(0, 0).data().toString(), u"THE"_s);
    QCOMPARE(view->headerData(0, Qt::Horizontal).toString(), u"Word"_s);
    QCOMPARE(view->headerData(3, Qt::Horizontal).toString(), u"Rank"_s);
}

void TestWordListRun::allWordsModeReadsTheConfigurePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("ignoreNumbers");
    QTest::addColumn<bool>("vowels");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("numbers ignored") << u"mp3 2011 abc123"_s << u"2"_s << u"50"_s << true << false
                                     << QStringList({u"mp|1|33.3333|1"_s, u"abc|1|33.3333|2"_s});
    QTest::newRow("numbers kept") << u"mp3 2011 abc123"_s << u"2"_s << u"50"_s << false << false
                                  << QStringList({u"mp3|1|33.3333|1"_s, u"abc123|1|33.3333|2"_s,
                                                  u"2011|1|33.3333|3"_s});
    // "café" counts as 4 characters and passes 4..4, as in the logic tests.
    QTest::newRow("exact length") << u"café tree cat fork"_s << u"4"_s << u"4"_s << true << false
                                  << QStringList({u"tree|1|25.0000|1"_s, u"fork|1|25.0000|2"_s,
                                                  u"café|1|25.0000|3"_s});
    QTest::newRow("vowels") << u"rhythm BCD"_s << u"2"_s << u"50"_s << false << true
                            << QStringList({u"rhythm|1|50.0000|1"_s});
}

void TestWordListRun::allWordsModeReadsTheConfigurePage()
{
    QFETCH(QString, text);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, ignoreNumbers);
    QFETCH(bool, vowels);
    QFETCH(QStringList, expected);

    m_window->minimumLength()->setCurrentText(minimum);
    m_window->maximumLength()->setCurrentText(maximum);
    m_window->ignoreNumbers()->setChecked(ignoreNumbers);
    m_window->vowelFilter()->setChecked(vowels);
    setText(text);
    clickList();
    QCOMPARE(rows(), expected);
}

void TestWordListRun::emptyTextChangesNothing()
{
    m_form->setStatus(u"before"_s);
    setText(QString());
    // An empty text ends the run before any change: the grid keeps its 500 rows and its "Word"
    // caption, the status keeps "before", and no message is shown.
    clickList();
    QCOMPARE(m_window->wordListPage()->results()->grid().RowCount(), 500);
    QCOMPARE(m_window->wordListPage()->results()->grid().cell(0, 0), u"Word"_s);
    QCOMPARE(m_window->status()->text(), u"before"_s);
    QVERIFY(m_services->messages.isEmpty());
}

// The status says why: shown in the panel as far as it goes, whole in its tooltip.
void TestWordListRun::nothingPassingEmptiesTableAndSaysWhy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // `QString(59, QChar(0x3042))` is 59 copies of one character with no separator, so it counts
    // as a single word of 59 characters and gets the extra hint about word boundaries.
    QTest::newRow("short words") << u"a b c"_s
                                 << u"No word passed the filters: the longest word has 1 "
                                    "character; the length filter keeps 2 to 50"_s;
    // A paragraph written without spaces is one word between the separators.
    QTest::newRow("written without spaces")
        << QString(59, QChar(0x3042))
        << u"No word passed the filters: the longest word has 59 characters; the length filter "
           "keeps 2 to 50; for a text written without spaces, tick \"Unicode word boundaries\""_s;
}

void TestWordListRun::nothingPassingEmptiesTableAndSaysWhy()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    setText(text);
    clickList();
    const ResultsGrid &grid = m_window->wordListPage()->results()->grid();
    QCOMPARE(grid.RowCount(), 500);
    QCOMPARE(grid.cell(0, 0), QString());
    const QString shown = m_window->status()->text();
    // The panel shows an elided prefix ending in "…", while the tooltip and the accessible
    // description hold the whole reason.
    QVERIFY2(shown.endsWith(u'…') && reason.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(m_window->status()->toolTip(), reason);
    QCOMPARE(m_window->status()->accessibleDescription(), reason);
}

void TestWordListRun::invalidLengthStopsBeforeTheRun_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("error");
    // The error names its box.
    QTest::newRow("minimum") << u"x"_s << u"50"_s
                             << u"Minimum length: \"x\" is an invalid integer."_s;
    QTest::newRow("maximum") << u"2"_s << u"1 0"_s
                             << u"Maximum length: \"1 0\" is an invalid integer."_s;
    // With both boxes invalid, only the minimum is reported, because it is read first.
    QTest::newRow("minimum read first")
        << u""_s << u"y"_s << u"Minimum length: \"\" is an invalid integer."_s;
}

void TestWordListRun::invalidLengthStopsBeforeTheRun()
{
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, error);

    m_window->minimumLength()->setCurrentText(minimum);
    m_window->maximumLength()->setCurrentText(maximum);
    clickList();
    // Exactly one error box: the run stops at the first bad bound, before any progress, table
    // change or status.
    QCOMPARE(m_services->errorBoxes.size(), 1);
    // The error text is followed by a blank line and further text, which this test does not check.
    QVERIFY(m_services->errorBoxes[0].startsWith(error + u"\n\n"_s));
    QVERIFY(!m_window->progressBar()->isVisible());
    QVERIFY(!m_window->cancelButton()->isVisible());
    QCOMPARE(m_window->wordListPage()->results()->grid().cell(0, 0), u"Word"_s);
    QCOMPARE(m_window->status()->text(), QString());
}

// A bound is read only by a run that uses it: not with the length filter off, and not when an
// empty text ends the run first.
void TestWordListRun::unusedBoundsAreNotRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lengthFilter");
    QTest::addColumn<QString>("status");
    QTest::newRow("length filter off") << u"a bb a"_s << false << u"space separated words: 3"_s;
    // An empty text ends the run before the bounds are read, so no error appears and the status
    // stays empty.
    QTest::newRow("empty text") << QString() << true << QString();
}

void TestWordListRun::unusedBoundsAreNotRead()
{
    QFETCH(QString, text);
    QFETCH(bool, lengthFilter);
    QFETCH(QString, status);

    setText(text);
    m_window->lengthFilter()->setChecked(lengthFilter);
    // Neither "x" nor "y" is an integer, so reading either bound would raise an error box.
    m_window->minimumLength()->setCurrentText(u"x"_s);
    m_window->maximumLength()->setCurrentText(u"y"_s);
    clickList();
    QVERIFY(m_services->errorBoxes.isEmpty());
    QCOMPARE(m_window->status()->text(), status);
}

void TestWordListRun::emptySeekListIsReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("with text") << u"some words"_s;
    QTest::newRow("without text") << QString();
}

void TestWordListRun::emptySeekListIsReported()
{
    QFETCH(QString, text);
    setText(text);
    // An empty list still switches to seek mode.
    useSeekList({});
    clickList();
    // The empty seek list is reported even for an empty text, whereas in All Words mode an empty
    // text shows no message, so this check comes first.
    QCOMPARE(m_services->messageTexts(), QStringList{u"\"Seek List\" is empty"_s});
    QCOMPARE(m_services->messages[0].title, u"Quenby"_s);
    QCOMPARE(m_window->wordListPage()->results()->grid().cell(0, 0), u"Word"_s);
    QVERIFY(!m_window->progressBar()->isVisible());
}

void TestWordListRun::seekModeListsSeekWordsOnly()
{
    // Short words and numbers count although the All Words settings would ignore them.
    setText(u"a 2011 apple pie, Apple tart"_s);
    useSeekList({u"APPLE"_s, u"2011"_s, u"a"_s, u"2011"_s});
    clickList();
    QCOMPARE(rows(),
             QStringList({u"Apple|2|33.3333|1"_s, u"a|1|16.6667|2"_s, u"2011|1|16.6667|3"_s,
                          u"2011|1|16.6667|4"_s}));
    QCOMPARE(m_window->status()->text(), u"space separated words: 6"_s);
    QVERIFY(m_services->messages.isEmpty());
}

// An entry with a space can never match: a warning names it, once for the list, and the status
// says that nothing of the list occurs.
void TestWordListRun::seekWordMissingEmptiesTableAndSaysWhy()
{
    // A stale status is set first, so the check below shows that the run replaced it.
    m_form->setStatus(u"space separated words: 99"_s);
    setText(u"nothing to find"_s);
    useSeekList({u"absent"_s, u"to find"_s});
    clickList();
    // The second click repeats the run; still only one warning is recorded across both.
    clickList();
    const ResultsGrid &grid = m_window->wordListPage()->results()->grid();
    QCOMPARE(grid.RowCount(), 500);
    QCOMPARE(grid.cell(0, 0), QString());
    QCOMPARE(m_window->status()->accessibleDescription(),
             u"No word listed: no entry of the seek list occurs in the text"_s);
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages[0].title, u"Warning"_s);
    QCOMPARE(m_services->messages[0].icon, Services::Icon::Warning);
    QCOMPARE(m_services->messages[0].text,
             u"The list's entry \"to find\" holds separators and can never match a word; write one "
             "word a line"_s);
}

void TestWordListRun::progressShowsDuringTheRunOnly()
{
    setText(u"one two, three four"_s);
    RunProgress &progress = m_form->runProgress();
    // A zero time slice makes every block a step, so the observer is called at each one.
    progress.setTimeSlice(std::chrono::milliseconds(0));
    QList<int> values;
    progress.setStepObserver([&](qint64) {
        QVERIFY(m_window->progressBar()->isVisible());
        QVERIFY(m_window->cancelButton()->isVisible());
        QVERIFY(!m_window->listButton()->isEnabled());
        // The bar's maximum is the text's length in bytes, 19 here.
        QCOMPARE(m_window->progressBar()->maximum(), 19);
        values.append(m_window->progressBar()->value());
    });
    clickList();
    // The bar counts the text's bytes, block by block, up to its end.
    QCOMPARE(values, QList<int>({4, 8, 15, 19}));
    QVERIFY(!m_window->progressBar()->isVisible());
    QVERIFY(!m_window->cancelButton()->isVisible());
    QVERIFY(m_window->listButton()->isEnabled());
    // Afterwards the bar's maximum is back at 1 and the List button is enabled again.
    QCOMPARE(m_window->progressBar()->maximum(), 1);
}

void TestWordListRun::cancelAtWordKListsTheWordsBefore()
{
    setText(u"alpha beta gamma delta alpha epsilon"_s);
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    progress.setStepObserver([&](qint64 bytes) {
        // 23 bytes is the step after "delta "; Cancel is clicked there, so the run stops before
        // the second "alpha".
        if (bytes == qsizetype(strlen("alpha beta gamma delta ")))
            QTest::mouseClick(m_window->cancelButton(), Qt::LeftButton);
    });
    clickList();
    // The words before the second alpha were counted when Cancel came; shares use the whole
    // text.
    QCOMPARE(rows(),
             QStringList({u"gamma|1|16.6667|1"_s, u"delta|1|16.6667|2"_s, u"beta|1|16.6667|3"_s,
                          u"alpha|1|16.6667|4"_s}));
    QCOMPARE(m_window->status()->text(), u"space separated words: 6"_s);
    QVERIFY(!m_window->cancelButton()->isVisible());

    // The next run starts afresh.
    progress.setStepObserver({});
    clickList();
    // The full text counts "alpha" twice, 2 of 6 = 33.3333%.
    QCOMPARE(rows().first(), u"alpha|2|33.3333|1"_s);
}

// A run of phrases goes block by block as a run of words does: the bar moves, Cancel stops it,
// and the phrases that begin before the stop are listed, whole.
void TestWordListRun::phraseRunShowsProgressAndCancels()
{
    setText(u"alpha beta gamma delta alpha epsilon"_s);
    // Sets the configure page's phrase length to two words.
    Child<QSpinBox>(m_window->allWordsPage(), "phraseWords")->setValue(2);
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    QList<qint64> steps;
    progress.setStepObserver([&](qint64 bytes) {
        steps.append(bytes);
        QVERIFY(m_window->progressBar()->isVisible());
        if (bytes == qsizetype(strlen("alpha beta gamma delta ")))
            QTest::mouseClick(m_window->cancelButton(), Qt::LeftButton);
    });
    clickList();
    // The fourth step, at "delta ", cancels the run, so no more steps follow.
    QCOMPARE(steps.size(), 4);
    // "delta alpha" starts in the counted part and is listed whole, although its second word lies
    // past the stop.
    QCOMPARE(rows(),
             QStringList({u"gamma delta|1|25.0000|1"_s, u"delta alpha|1|25.0000|2"_s,
                          u"beta gamma|1|25.0000|3"_s, u"alpha beta|1|25.0000|4"_s}));
    QVERIFY(!m_window->cancelButton()->isVisible());
}

void TestWordListRun::exitDuringRunStopsIt_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("File, Exit") << false;
    QTest::newRow("window closed") << true;
}

void TestWordListRun::exitDuringRunStopsIt()
{
    QFETCH(bool, closeWindow);
    setText(u"one two three"_s);
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    progress.setStepObserver([&](qint64 bytes) {
        // Acts only at the first step, after "one ".
        if (bytes != qsizetype(strlen("one ")))
            return;
        if (closeWindow)
            m_form->close();
        else
            m_window->exitEntry()->trigger();
    });
    clickList();
    // Only File, Exit asks the services to quit; closing the window does not.
    QCOMPARE(m_services->quitRequests, closeWindow ? 0 : 1);
    // The run stops after its first block, so only "one" is listed.
    QCOMPARE(rows(), QStringList({u"one|1|33.3333|1"_s}));
    QVERIFY(m_services->messages.isEmpty());
}

void TestWordListRun::secondRunCannotStartDuringARun()
{
    setText(u"one two three"_s);
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    QList<qint64> steps;
    progress.setStepObserver([&](qint64 bytes) {
        steps.append(bytes);
        if (steps.size() == 1)
            m_window->wordListPage()->listWords();
    });
    clickList();
    QCOMPARE(steps, QList<qint64>({4, 8, 13}));
    QCOMPARE(rows().size(), 3);
}

void TestWordListRun::runCountsTheTextAsItWasAtTheStart()
{
    setText(u"first second third"_s);
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    progress.setStepObserver([&](qint64 bytes) {
        if (bytes == qsizetype(strlen("first "))) {
            // Changes the text and raises the minimum to 6 partway through. "first" and "third"
            // have five letters but are still listed, because the run uses the text and settings
            // it read at the start.
            m_window->textArea()->setPlainText(u"changed"_s);
            m_window->minimumLength()->setCurrentText(u"6"_s);
        }
    });
    clickList();
    QCOMPARE(
        rows(),
        QStringList({u"third|1|33.3333|1"_s, u"second|1|33.3333|2"_s, u"first|1|33.3333|3"_s}));
}

void TestWordListRun::noBreakSpaceBelongsToTheWord()
{
    setText(u"ab\u00A0cd ef"_s);
    clickList();
    // The no-break space joins "ab" and "cd" into one word; two space separated words give 50%
    // each.
    QCOMPARE(rows(), QStringList({u"ef|1|50.0000|1"_s, u"ab\u00A0cd|1|50.0000|2"_s}));
}

// The status names the words the shares are of; a classic run of a text written without
// spaces adds a hint of the option that finds its words. A status wider than the panel shows
// as much as fits, and all of it in the tooltip.
void TestWordListRun::statusTellsWhatTheSharesAreOf_data()
{
    QTest::addColumn<bool>("unicodeWords");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("firstRow");

    const QString chinese = u"我住在東京。東京很大。"_s;
    QTest::newRow("space separated words")
        << false << u"ab,cd ab"_s << u"space separated words: 2"_s << u"ab|2|100.0000|1"_s;
    // 617 copies of "ab,cd " give 1234 Unicode words, shown with the locale's group separator.
    // "cd" ranks above "ab" at 617 of 1234 = 50% by descending word order.
    QTest::newRow("Unicode words, digits grouped")
        << true << u"ab,cd "_s.repeated(617) << u"Unicode words: 1,234"_s << u"cd|617|50.0000|1"_s;
    // Unicode word boundaries split the text without spaces into 5 words; 東京 occurs twice, 2 of 5
    // = 40%.
    QTest::newRow("Unicode words without spaces")
        << true << chinese << u"Unicode words: 5"_s << u"東京|2|40.0000|1"_s;
    // Without Unicode boundaries the whole text is one word at 100%, and the status adds the hint.
    QTest::newRow("written without spaces: the hint")
        << false << chinese
        << u"No spaces? Try \"Unicode word boundaries\" on the All Words Configure page: the text"
           " seems to be written without spaces between its words. space separated words: 1"_s
        << chinese + u"|1|100.0000|1"_s;
}

void TestWordListRun::statusTellsWhatTheSharesAreOf()
{
    QFETCH(bool, unicodeWords);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QString, firstRow);

    m_window->unicodeWords()->setChecked(unicodeWords);
    // Resets the block size that `init` set to 1.
    m_window->wordListPage()->setRunBlockBytes(0);
    setText(text);
    clickList();
    QCOMPARE(rows().value(0), firstRow);
    const QLabel *panel = m_window->status();
    QCOMPARE(panel->accessibleDescription(), status);
    // An empty tooltip means the status fitted the panel; otherwise the panel shows an elided
    // prefix ending in "…".
    if (panel->toolTip().isEmpty()) {
        QCOMPARE(panel->text(), status);
    } else {
        QCOMPARE(panel->toolTip(), status);
        QVERIFY(panel->text().endsWith(u'…'));
        QVERIFY(status.startsWith(panel->text().chopped(1)));
    }
}

// Needs a full `QApplication` because the window's widgets are created and clicked.
QTEST_MAIN(TestWordListRun)
#include "tst_word_list_run.moc"
