/*
 * Checks ResultsTable as a Qt item model over its ResultsGrid. A QAbstractItemModelTester watches
 * each table for model-rule breaches while the tests change the grid through update(). ShowsGrid
 * then compares the model with the grid cell by cell. The grid's row 0 is a title row that the
 * model leaves out, so the model has one row fewer, and the horizontal header always reads
 * Captions. Every update is expected to emit exactly one model reset, even when the change throws
 * a CommandError partway through.
 */
#include "core/common/command_error.h"
#include "core/wordlist/results_table.h"
#include "support/test_locale.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The header captions, which the start-up grid also holds in its title row.
const QStringList Captions{u"Word"_s, u"Frequency"_s, u"%"_s, u"Rank"_s};

QStringList HorizontalHeader(const QAbstractItemModel &model)
{
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header.append(model.headerData(c, Qt::Horizontal).toString());
    return header;
}

// The model matches the grid cell for cell: model row r is grid row r + 1.
bool ShowsGrid(const ResultsTable &table)
{
    const ResultsGrid &grid = table.grid();
    // The model must have one row fewer than the grid and exactly four columns; anything else
    // fails before the cells are compared.
    if (table.rowCount() != grid.RowCount() - 1 || table.columnCount() != 4)
        return false;
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.data(table.index(r, c)).toString() != grid.cell(c, r + 1))
                return false;
        }
    }
    return true;
}

// Gives the i-th word frequency i, so the last word counts most. With ThreeWords, cow (3) comes
// first and ant (1) last.
void FillWith(ResultsGrid &grid, const QStringList &words)
{
    std::vector<WordCount> entries;
    qint64 frequency = 1;
    for (const QString &word : words)
        entries.push_back({word, frequency++});
    FillResultsTable(grid, RankedRows(entries), 10, QLocale());
}

const QStringList ThreeWords{u"ant"_s, u"bee"_s, u"cow"_s};

} // namespace

// The results table as the view sees it, checked by the model tester through every change.
class TestResultsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void atStart();
    void followsChanges_data();
    void followsChanges();
    void failedChangeLeavesModelConsistent();
};

void TestResultsTable::initTestCase()
{
    UseTestLocale();
}

void TestResultsTable::atStart()
{
    ResultsTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // 500 grid rows at start-up, of which the model shows the 499 below the title row.
    QCOMPARE(table.grid().RowCount(), 500);
    QCOMPARE(table.rowCount(), 499);
    QCOMPARE(table.columnCount(), 4);
    QCOMPARE(HorizontalHeader(table), Captions);
    const ResultsGrid::Row &titleRow = table.grid().rows()[0];
    QCOMPARE(QStringList(titleRow.begin(), titleRow.end()), Captions);
    QVERIFY(ShowsGrid(table));
    // The first shown row is empty at start-up.
    QCOMPARE(table.data(table.index(0, 0)).toString(), QString());
}

void TestResultsTable::followsChanges_data()
{
    QTest::addColumn<QList<QStringList>>("runs");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("firstWord");

    // Each row applies the listed runs in order, then gives the model row count and the first word
    // expected.
    QTest::newRow("fill") << QList<QStringList>{ThreeWords} << 3 << u"cow"_s;
    // A shorter run shrinks the table: three words, then one, leaves one row.
    QTest::newRow("fill, then fewer")
        << QList<QStringList>{ThreeWords, {u"owl"_s}} << 1 << u"owl"_s;
    QTest::newRow("fill, then more") << QList<QStringList>{{u"owl"_s}, ThreeWords} << 3 << u"cow"_s;
    // An empty run after a fill keeps the three rows but empties their cells.
    QTest::newRow("fill, then nothing") << QList<QStringList>{ThreeWords, {}} << 3 << QString();
    // An empty run on the start-up grid keeps its 499 rows.
    QTest::newRow("nothing") << QList<QStringList>{{}} << 499 << QString();
}

void TestResultsTable::followsChanges()
{
    QFETCH(QList<QStringList>, runs);
    QFETCH(int, rowCount);
    QFETCH(QString, firstWord);

    ResultsTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);

    for (const QStringList &words : std::as_const(runs))
        table.update([&](ResultsGrid &grid) { FillWith(grid, words); });

    // One reset per update, so views reload once per change.
    QCOMPARE(resets.size(), runs.size());
    QCOMPARE(table.rowCount(), rowCount);
    QVERIFY(ShowsGrid(table));
    QCOMPARE(table.data(table.index(0, ResultsGrid::WordColumn)).toString(), firstWord);
    // The title row's cells are empty now; the header keeps the captions.
    QCOMPARE(table.grid().cell(ResultsGrid::WordColumn, 0), QString());
    QCOMPARE(HorizontalHeader(table), Captions);
}

void TestResultsTable::failedChangeLeavesModelConsistent()
{
    ResultsTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.update([](ResultsGrid &grid) { FillWith(grid, ThreeWords); });
    QSignalSpy aboutToReset(&table, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);

    // A change that alters the rows and then fails: the views must learn of the new rows.
    QString error;
    try {
        table.update([](ResultsGrid &grid) {
            grid.setRowCount(2);
            grid.setCell(ResultsGrid::FrequencyColumn, 1, u"x"_s);
            SortGridNumeric(grid, ResultsGrid::FrequencyColumn);
        });
    } catch (const CommandError &e) {
        error = e.text();
    }
    QCOMPARE(error, u"\"x\" is an invalid integer"_s);
    // The reset pair is emitted even though the change threw, because the grid had already
    // changed.
    QCOMPARE(aboutToReset.size(), 1);
    QCOMPARE(resets.size(), 1);
    // The changes made before the throw stay: one model row, holding the "x".
    QCOMPARE(table.rowCount(), 1);
    QVERIFY(ShowsGrid(table));
    QCOMPARE(table.data(table.index(0, ResultsGrid::FrequencyColumn)).toString(), u"x"_s);
    QCOMPARE(HorizontalHeader(table), Captions);
}

// No GUI is needed, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestResultsTable)
#include "tst_results_table.moc"
