/*
 * Builds a ChartWindow on its own, with fake services and a progress whose cancel check always
 * says no. It is fed a corpus of three files and the corpus list's rows. The picked word comes
 * from a callback that reads m_picked, so a test sets it before switching views. The dispersion
 * content is read as one row per file: its label, the byte start of each occurrence, and the
 * file's size in bytes.
 */
#include "core/text/run_text.h"
#include "gui/chart/chart_window.h"
#include "gui/kit/run_progress.h"
#include "support/fake_services.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

// The chart window over a corpus, as the corpus window's Chart opens it: the views of the corpus
// list's rows, and the dispersion of the picked word with a strip for each file.
class TestCorpusChartWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_chart.reset(); }

    void stripForEachFile_data();
    void stripForEachFile();
    void viewsShowTheCorpusRows();

private:
    FakeServices m_services;
    QProgressBar m_bar;
    QPushButton m_cancel;
    RunProgress m_progress{&m_bar, &m_cancel, [] { return false; }};
    QString m_picked;
    std::unique_ptr<ChartWindow> m_chart;
};

void TestCorpusChartWindow::init()
{
    m_picked.clear();
    // The callback reads m_picked whenever the chart asks, so a value set after construction still
    // counts.
    m_chart = std::make_unique<ChartWindow>(m_services, m_progress, [this] { return m_picked; });
    ReadCorpus corpus;
    // The empty file shows that a file without words still gets a strip, with no starts and 0
    // bytes.
    for (const auto &[path, text] :
         {std::pair{u"/c/a.txt"_s, "alpha beta alpha"}, std::pair{u"/c/empty.txt"_s, ""},
          std::pair{u"/c/sub/b.txt"_s, "gamma alpha"}})
        corpus.push_back(CorpusFile{path, u"text"_s, {}, QByteArray(text)});
    // These rows are the corpus list's totals, and alpha leads with 3.
    m_chart->showCorpus(corpus, WordListRun::AllWords({}),
                        {{u"alpha"_s, 3}, {u"beta"_s, 1}, {u"gamma"_s, 1}});
}

void TestCorpusChartWindow::stripForEachFile_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("strips"); // "name: starts in the file / the file's bytes"
    QTest::addColumn<QString>("summary");

    // With nothing picked, the chart falls back to the top row, alpha. It sits at bytes 0 and 11
    // of the 16 in a.txt, and at byte 6 of the 11 in b.txt.
    QTest::newRow("none picked: the most frequent row")
        << QString() << QStringList{u"a.txt: 0 11 / 16"_s, u"empty.txt:  / 0"_s, u"b.txt: 6 / 11"_s}
        << u"a.txt: 2 occurrences; empty.txt: 0 occurrences; b.txt: 1 occurrence"_s;
    // GAMMA matches gamma at byte 0 of b.txt, so the match ignores letter case.
    QTest::newRow("the picked row, in a letter case of its own")
        << u"GAMMA"_s << QStringList{u"a.txt:  / 16"_s, u"empty.txt:  / 0"_s, u"b.txt: 0 / 11"_s}
        << u"a.txt: 0 occurrences; empty.txt: 0 occurrences; b.txt: 1 occurrence"_s;
}

void TestCorpusChartWindow::stripForEachFile()
{
    QFETCH(QString, picked);
    QFETCH(QStringList, strips);
    QFETCH(QString, summary);
    m_picked = picked;
    // The tab index is taken from the ChartView value, so the enum and the tab order must agree.
    m_chart->findChild<QTabBar *>(u"chartView"_s)->setCurrentIndex(int(ChartView::Dispersion));
    QStringList shown;
    for (const DispersionRow &row : m_chart->content().dispersion) {
        QStringList starts;
        for (const Occurrence &occurrence : row.occurrences)
            starts.append(QString::number(occurrence.start));
        shown.append(
            u"%1: %2 / %3"_s.arg(row.label, starts.join(u' '), QString::number(row.textBytes)));
    }
    QCOMPARE(shown, strips);
    QCOMPARE(m_chart->findChild<QWidget *>(u"chartPicture"_s)->accessibleDescription(), summary);
    // The SVG title names the word as picked, or alpha when nothing was picked; its quotes are
    // HTML-escaped in the file.
    const QString word = picked.isEmpty() ? u"alpha"_s : picked;
    QVERIFY(m_chart->svgPicture().contains(
        u"Where \"%1\" falls in each file"_s.arg(word).toHtmlEscaped().toUtf8()));
    QVERIFY(!m_chart->picture().isNull());
}

void TestCorpusChartWindow::viewsShowTheCorpusRows()
{
    // After showCorpus, the first view is top words, and its summary lists all three corpus rows
    // in order.
    QCOMPARE(m_chart->view(), ChartView::TopWords);
    QCOMPARE(m_chart->findChild<QWidget *>(u"chartPicture"_s)->accessibleDescription(),
             u"alpha: 3; beta: 1; gamma: 1"_s);
    QVERIFY(m_chart->findChild<QWidget *>(u"staleNote"_s)->isHidden());
}

QTEST_MAIN(TestCorpusChartWindow)
#include "tst_corpus_chart_window.moc"
