/*
 * Checks that sorting a results grid by its word column gives the rows, ties included, in exactly
 * the order of a plain exchange sort that compares every item with each later one. GridOf builds a
 * grid whose data rows carry their starting index in the frequency column, DirectlySorted sorts a
 * copy of those rows with the collator's compare, and RowsText turns both grids into "word|index"
 * lines for comparison. ExchangeSortOrder is checked alone on random integer ranks with many ties,
 * and SortGridText on fixed and random word lists. The test locale is set once, before any test
 * runs.
 */
#include "core/wordlist/grid_text_sort.h"
#include "core/wordlist/word_list_builder.h"
#include "support/test_locale.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The sort by word as plainly written: every item against each item after it, exchanged
// when the first compares greater than the second.
template<typename Item>
void DirectExchangeSort(std::vector<Item> &items,
                        const std::function<int(const Item &, const Item &)> &compare)
{
    // This sort is not stable: a swap can carry an item past equal ones. With ranks 1, 1, 0 at
    // indices 0, 1, 2, i = 0 swaps with j = 2 only, giving indices 2, 1, 0, so the two tied items
    // come out reversed, and the sort under test must reproduce that.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (compare(items[i], items[j]) > 0)
                std::swap(items[i], items[j]);
        }
    }
}

// A grid whose data rows hold the words, each row's index in the frequency column so that
// rows with equal words can be told apart.
ResultsGrid GridOf(const QStringList &words)
{
    ResultsGrid grid;
    // One row more than there are words: row 0 is the title row, which the sort leaves in place.
    grid.setRowCount(words.size() + 1);
    grid.rows()[0] = {u"title"_s, u"-"_s, u"-"_s, u"-"_s};
    for (qsizetype i = 0; i < words.size(); ++i)
        grid.rows()[std::size_t(i + 1)] = {words[i], QString::number(i), u"0.0000"_s, u"1"_s};
    return grid;
}

// The rows as "word|index" lines, title row first.
QStringList RowsText(const ResultsGrid &grid)
{
    QStringList texts;
    for (const ResultsGrid::Row &row : grid.rows())
        texts.append(row[0] + u'|' + row[1]);
    return texts;
}

QStringList Column(const ResultsGrid &grid, int column)
{
    QStringList texts;
    for (const ResultsGrid::Row &row : grid.rows())
        texts.append(row[std::size_t(column)]);
    return texts;
}

// The grid sorted by the direct procedure, comparing with the collator's own compare.
ResultsGrid DirectlySorted(const QStringList &words, const QCollator &collation)
{
    ResultsGrid grid = GridOf(words);
    // Only the data rows are sorted; the copy back starts after row 0, so the title row stays
    // first.
    std::vector<ResultsGrid::Row> data(grid.rows().begin() + 1, grid.rows().end());
    DirectExchangeSort<ResultsGrid::Row>(
        data, [&](const auto &a, const auto &b) { return collation.compare(a[0], b[0]); });
    std::copy(data.begin(), data.end(), grid.rows().begin() + 1);
    return grid;
}

} // namespace

// The sort by word gives the rows, ties included, in exactly the order of the exchange sort.
class TestGridTextSort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderMatchesExchangeSortOnRandomRanks();
    void matchesExchangeSort_data();
    void matchesExchangeSort();
    void matchesExchangeSortOnRandomWords();
    void ordersWordsIgnoringCase();
};

void TestGridTextSort::initTestCase()
{
    UseTestLocale();
}

void TestGridTextSort::orderMatchesExchangeSortOnRandomRanks()
{
    // A fixed seed makes every table the same on each run, so a reported failure can be repeated.
    QRandomGenerator random(20261217);
    // Many small tables with few ranks (so many ties), then some large ones whose queues
    // rotate many times between two rows of a rank.
    for (int table = 0; table < 20200; ++table) {
        // The first 20000 tables are small and the last 200 large.
        const bool large = table >= 20000;
        const int size = large ? random.bounded(100, 400) : random.bounded(0, 15);
        const int rankCount = large ? random.bounded(2, 12) : random.bounded(1, 6);
        std::vector<int> ranks(std::size_t(size), 0);
        for (int &rank : ranks)
            rank = random.bounded(rankCount);

        std::vector<std::size_t> expected(ranks.size());
        std::iota(expected.begin(), expected.end(), 0);
        DirectExchangeSort<std::size_t>(
            expected, [&](std::size_t a, std::size_t b) { return ranks[a] - ranks[b]; });
        const std::vector<std::size_t> order = ExchangeSortOrder(ranks);
        if (order != expected) {
            // The ranks are printed so the failing table can be rebuilt by hand.
            QStringList text;
            for (const int rank : ranks)
                text.append(QString::number(rank));
            QFAIL(qPrintable(u"different order for ranks "_s + text.join(u' ')));
        }
    }
}

void TestGridTextSort::matchesExchangeSort_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QLocale>("locale");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("no data rows") << QStringList{} << english;
    QTest::newRow("one row") << QStringList{u"zebra"_s} << english;
    QTest::newRow("distinct") << QStringList{u"cherry"_s, u"apple"_s, u"Banana"_s} << english;
    QTest::newRow("seek list word twice")
        << QStringList{u"the"_s, u"cat"_s, u"the"_s, u"a"_s, u"the"_s, u"cat"_s} << english;
    QTest::newRow("case of a non-ASCII letter")
        << QStringList{u"über"_s, u"zoo"_s, u"Über"_s, u"uber"_s, u"ÜBER"_s, u"apple"_s} << english;
    QTest::newRow("equal keys between smaller ones")
        << QStringList{u"b"_s, u"a"_s, u"B"_s, u"a"_s, u"a"_s, u"b"_s, u"A"_s, u"B"_s, u"a"_s}
        << english;
    // Empty texts are words too and must take their place among the others without being dropped.
    QTest::newRow("empty texts") << QStringList{u"b"_s, {}, u"a"_s, {}, u"B"_s} << english;
    QTest::newRow("diacritics by the locale")
        << QStringList{u"öl"_s, u"zebra"_s, u"Öl"_s, u"ost"_s, u"apa"_s}
        << QLocale(QLocale::Swedish, QLocale::Sweden);
}

void TestGridTextSort::matchesExchangeSort()
{
    QFETCH(QStringList, words);
    QFETCH(QLocale, locale);

    const QCollator collation = WordCollation(locale);
    ResultsGrid grid = GridOf(words);
    // Sorts in place; the expected grid is rebuilt from the unsorted words, so both start from the
    // same order.
    SortGridText(grid, ResultsGrid::WordColumn, collation);
    const ResultsGrid expected = DirectlySorted(words, collation);
    QCOMPARE(RowsText(grid), RowsText(expected));
}

void TestGridTextSort::matchesExchangeSortOnRandomWords()
{
    const QStringList pool{u"a"_s,    u"A"_s,     u"b"_s,    u"über"_s, u"Über"_s,
                           u"uber"_s, u"ueber"_s, u"it's"_s, u"its"_s,  u"co-op"_s,
                           u"coop"_s, {},         u"Zoo"_s,  u"zoo"_s,  u"été"_s};
    // QLocale() is the default locale at run time, so this collation follows whatever default is
    // in effect.
    const QCollator collation = WordCollation(QLocale());
    QRandomGenerator random(1217);
    for (int table = 0; table < 400; ++table) {
        QStringList words;
        const int size = random.bounded(0, 40);
        for (int i = 0; i < size; ++i)
            words.append(pool[random.bounded(int(pool.size()))]);
        ResultsGrid grid = GridOf(words);
        SortGridText(grid, ResultsGrid::WordColumn, collation);
        if (RowsText(grid) != RowsText(DirectlySorted(words, collation)))
            QFAIL(qPrintable(u"different order for "_s + words.join(u' ')));
    }
}

void TestGridTextSort::ordersWordsIgnoringCase()
{
    ResultsGrid grid = GridOf({u"cherry"_s, u"Banana"_s, u"apple"_s, {}});
    SortGridText(grid, ResultsGrid::WordColumn, WordCollation(QLocale()));
    // Starting indices are cherry 0, Banana 1, apple 2, empty 3; after the sort the frequency
    // column reads 3, 2, 1, 0 below the title's "-".
    QCOMPARE(Column(grid, ResultsGrid::WordColumn),
             (QStringList{u"title"_s, {}, u"apple"_s, u"Banana"_s, u"cherry"_s}));
    // Whole rows move.
    QCOMPARE(Column(grid, ResultsGrid::FrequencyColumn),
             (QStringList{u"-"_s, u"3"_s, u"2"_s, u"1"_s, u"0"_s}));
}

QTEST_GUILESS_MAIN(TestGridTextSort)
#include "tst_grid_text_sort.moc"
