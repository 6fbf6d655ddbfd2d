/*
 * Drives the word list page's chart window through a Window built on fake services. Results are
 * made by setting the text and clicking the list button. The chart is reached through the page's
 * showChart, a menu action or the results table's right-click menu. What a chart shows is read
 * from the picture's accessible description, a semicolon-separated summary, and from its image and
 * SVG output. Views are picked by chartView tab index, where 1 is the Zipf plot and 2 the
 * dispersion. Saves and copies go to FakeServices, whose queued file answers, dialogs, messages
 * and clipboard image the tests inspect.
 */
#include "gui/chart/chart_window.h"
#include "support/file_bytes.h"
#include "support/results_table_clicks.h"
#include "support/window.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The chart window as a user meets it: its three views of the results, which follow a new run
// or Clear but not a sort, and its pictures.
class TestChartWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheMenus();
    void topWordsFollowTheResults();
    void zipfPlotPrintsTheSlope();
    void dispersionOfPickedRows();
    void savesAndCopiesPictures();
    void everyViewShowsTheRunAndSaysWhenTheTextChanged();
    void screenReadersMeetAWindow();
    void keys_data();
    void keys();

private:
    void list(const QString &text);
    // The chart is looked up by object name under the word list page on each call; the tests never
    // keep the pointer across steps.
    ChartWindow *chart() const
    {
        return Child<ChartWindow>(m_window->wordListPage(), "chartWindow");
    }
    // What the picture shows, as screen readers are told.
    QString summary() const
    {
        return Child<QWidget>(chart(), "chartPicture")->accessibleDescription();
    }
    void showView(int view) { Child<QTabBar>(chart(), "chartView")->setCurrentIndex(view); }

    std::unique_ptr<Window> m_window;
};

void TestChartWindow::init()
{
    m_window = std::make_unique<Window>();
    // The tests click and send keys to real widgets, so the window must be exposed first.
    QVERIFY(m_window->exposed);
}

void TestChartWindow::cleanup()
{
    m_window.reset();
}

void TestChartWindow::list(const QString &text)
{
    // The whole text is replaced and the list is run with a click, the way a user makes new
    // results.
    m_window->textArea()->setPlainText(text);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
}

void TestChartWindow::opensFromTheMenus()
{
    list(u"alpha beta alpha"_s);
    // Both ways in are checked: the menu action, then, after a close, the same entry on the
    // right-click menu of a result cell.
    m_window->action("chartEntry")->trigger();
    QVERIFY(chart()->isVisible());
    QCOMPARE(chart()->windowTitle(), u"Chart"_s);
    chart()->close();
    RightClickCell(m_window->resultsView(), 0, 1);
    QVERIFY(ChooseEntry(m_window->resultsMenu(), u"chartEntry"_s));
    QVERIFY(chart()->isVisible());
}

void TestChartWindow::topWordsFollowTheResults()
{
    // Thirty words, "qaa" once up to "qbd" thirty times.
    QString text;
    // Word k is q followed by the letters for (k-1)/26 and (k-1)%26, repeated k times. For
    // example, k = 1 gives qaa once, k = 27 gives qba, and k = 30 gives qbd thirty times.
    for (int k = 1; k <= 30; ++k) {
        const QString word
            = QString(u'q') + QChar(u'a' + (k - 1) / 26) + QChar(u'a' + (k - 1) % 26);
        text += (word + u' ').repeated(k);
    }
    list(text);
    m_window->wordListPage()->showChart();
    QCOMPARE(summary().count(u';'), 19); // 20 bars, the most frequent first
    QVERIFY(summary().startsWith(u"qbd: 30; qbc: 29"_s));
    auto *number = Child<QComboBox>(chart(), "numberOfWords");
    QCOMPARE(number->currentText(), u"20"_s);
    // The combo is driven by index. Index 0 shows ten bars (nine separators), and index 2 shows
    // thirty, which here is every row.
    number->setCurrentIndex(0);
    QCOMPARE(summary().count(u';'), 9);
    number->setCurrentIndex(2);
    QCOMPARE(summary().count(u';'), 29); // all 30 rows

    // A sort of the table leaves the chart as it is; a new run and Clear draw it again.
    const QImage before = chart()->picture();
    QTest::mouseClick(m_window->sortByWordButton(), Qt::LeftButton);
    // Rows read as word|frequency|…; after a sort by word, qaa with its single occurrence leads.
    QVERIFY(m_window->rows().front().startsWith(u"qaa|1|"_s));
    QCOMPARE(chart()->picture(), before);
    list(u"alpha beta alpha"_s);
    QCOMPARE(summary(), u"alpha: 2; beta: 1"_s);
    QTest::mouseClick(m_window->clearResultsButton(), Qt::LeftButton);
    // Clear empties the summary and redraws the picture, so it no longer equals the 30-word image.
    QCOMPARE(summary(), QString());
    QVERIFY(chart()->picture() != before);
}

void TestChartWindow::zipfPlotPrintsTheSlope()
{
    // Frequencies 6, 3 and 2 at ranks 1, 2 and 3: frequency = 6 / rank, a slope of -1.
    list(u"aa aa aa aa aa aa bb bb bb cc cc"_s);
    m_window->wordListPage()->showChart();
    // Index 1 is the Zipf plot. There the number-of-words combo is disabled, and the summary
    // counts rows instead of naming words.
    showView(1);
    QCOMPARE(chart()->view(), ChartView::Zipf);
    QVERIFY(!Child<QComboBox>(chart(), "numberOfWords")->isEnabled());
    QCOMPARE(summary(), u"3 rows"_s);
    // The slope is checked in the SVG output, where it is printed with two decimals.
    QVERIFY(chart()->svgPicture().contains("slope -1.00"));
}

void TestChartWindow::dispersionOfPickedRows()
{
    // Occurrences are counted over the whole text, across the newline: alpha 3, beta 2, gamma 1,
    // delta 1.
    list(u"alpha beta gamma alpha beta alpha\ndelta"_s);
    m_window->wordListPage()->showChart();
    showView(2);
    QCOMPARE(summary(),
             u"alpha: 3 occurrences; beta: 2 occurrences; gamma: 1 occurrence; "
             "delta: 1 occurrence"_s);

    // Rows picked together in the table are the words shown.
    auto *table = m_window->resultsView();
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        // This clicks the first cell of a row at its centre. A Control-click adds the row to the
        // selection instead of replacing it.
        const QModelIndex index = table->model()->index(row, 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, keys,
                          table->visualRect(index).center());
    };
    // Rows 1 and 3 of the result table are beta and delta, picked together.
    click(1, {});
    click(3, Qt::ControlModifier);
    // Switching away and back makes the dispersion view take the new selection. Whether it follows
    // a selection while already shown is not checked.
    showView(0);
    showView(2);
    QCOMPARE(summary(), u"beta: 2 occurrences; delta: 1 occurrence"_s);
}

void TestChartWindow::savesAndCopiesPictures()
{
    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showChart();
    FakeServices &services = m_window->services;
    // The first answer has no extension and gets .png added, while the second ends in .svg; the
    // saved kind follows the extension.
    QTemporaryDir folder;
    const QString png = folder.filePath(u"top"_s);
    const QString svg = folder.filePath(u"top.svg"_s);
    services.fileAnswers = {png, svg};
    // Each click takes the next queued dialog answer, so two clicks give one PNG and one SVG.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(Child<QPushButton>(chart(), "savePicture"), Qt::LeftButton);
    QCOMPARE(services.fileDialogs.front().filter, u"PNG or SVG picture (*.png *.svg)"_s);
    QCOMPARE(services.messageTexts(),
             QStringList({u"File save : "_s + png + u".png"_s, u"File save : "_s + svg}));

    const QImage saved(png + u".png"_s, "PNG");
    // The PNG matches the on-screen picture's size, and the SVG holds the word, so it carries the
    // chart's text.
    QCOMPARE(saved.size(), chart()->picture().size());
    QVERIFY(FileBytes(svg).contains("alpha"));
    QVERIFY(QSvgRenderer(svg).isValid());

    QTest::mouseClick(Child<QPushButton>(chart(), "copyPicture"), Qt::LeftButton);
    // Copy puts the image itself on the fake clipboard, equal to the picture.
    QVERIFY(services.clipboardImage);
    QCOMPARE(*services.clipboardImage, chart()->picture());
}

// A text opened or typed after the run changes no view: the dispersion, too, shows the run's
// text, and a note says that the text has changed since; the next run takes the new text.
void TestChartWindow::everyViewShowsTheRunAndSaysWhenTheTextChanged()
{
    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showChart();
    showView(2);
    // This is kept to show later that a changed text leaves the dispersion as drawn from the run's
    // text.
    const QString shown = summary();
    QCOMPARE(shown, u"alpha: 2 occurrences; beta: 1 occurrence"_s);
    auto *note = Child<QLabel>(chart(), "staleNote");
    QVERIFY(note->isHidden());

    m_window->textArea()->setPlainText(u"gamma gamma gamma alpha"_s);
    // The note may only appear after the event loop runs, hence QTRY.
    QTRY_VERIFY(!note->isHidden());
    showView(0);
    showView(2);
    QCOMPARE(summary(), shown);

    // A new run takes the new text and hides the note again.
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    QVERIFY(note->isHidden());
    showView(0);
    showView(2);
    QCOMPARE(summary(), u"gamma: 3 occurrences; alpha: 1 occurrence"_s);
}

QTEST_MAIN(TestChartWindow)
void TestChartWindow::screenReadersMeetAWindow()
{
    m_window->wordListPage()->showChart();
    // The chart is queried through Qt's accessibility interface, as a screen reader would, and
    // must be a Window named Chart.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(chart());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Chart"_s);
}

void TestChartWindow::keys_data()
{
    // Each row names a key sequence and which of the three effects must follow; every row expects
    // exactly one effect.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("saveAsked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Ctrl+C copies the picture")
        << QKeySequence(Qt::CTRL | Qt::Key_C) << true << false << false;
    QTest::newRow("Ctrl+S saves the picture")
        << QKeySequence(Qt::CTRL | Qt::Key_S) << false << true << false;
    QTest::newRow("Escape closes") << QKeySequence(Qt::Key_Escape) << false << false << true;
    QTest::newRow("Ctrl+W closes") << QKeySequence(Qt::CTRL | Qt::Key_W) << false << false << true;
}

void TestChartWindow::keys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, copied);
    QFETCH(bool, saveAsked);
    QFETCH(bool, closed);

    list(u"alpha beta alpha"_s);
    m_window->wordListPage()->showChart();
    // Shortcuts act on the active window, so the test waits until the chart is active. It then
    // sends the keys to the focused combo, so they must work from a child widget.
    chart()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), chart());
    auto *numberOfWords = Child<QWidget>(chart(), "numberOfWords");
    numberOfWords->setFocus();
    QTest::keySequence(numberOfWords, keys);

    const FakeServices &services = m_window->services;
    QCOMPARE(services.clipboardImage.has_value(), copied);
    QCOMPARE(services.fileDialogs.size(), saveAsked ? 1 : 0);
    QCOMPARE(chart()->isVisible(), !closed);
    // No key may end in an error box, Ctrl+S included.
    QVERIFY(services.errorBoxes.isEmpty());
}

#include "tst_chart_window.moc"
