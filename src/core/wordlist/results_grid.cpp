/*
 * Holds the results table's cells and fills them. The grid is a vector of four-cell rows whose row
 * 0 is the title row, and FillResultsTable writes one data row per ranked entry from row 1 on.
 * RankedOrder and SortGridNumeric compute an index order over data rows counted from 0, and
 * reorderDataRows applies such an order while leaving the title row first. FormatShare and
 * FormatDecimals write numbers with a fixed count of decimals and the locale's decimal point.
 */
#include "core/wordlist/results_grid.h"

#include "core/common/decimal_integer.h"
#include "core/common/parallel_parts.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {
// The title row plus 499 empty data rows, the table as it stands before any run.
constexpr qsizetype InitialRowCount = 500;
}

ResultsGrid::ResultsGrid()
    : m_rows(InitialRowCount)
{
    m_rows[0] = ResultsColumnCaptions();
}

void ResultsGrid::setCell(int column, qsizetype row, QString text)
{
    m_rows[std::size_t(row)][column] = std::move(text);
}

void ResultsGrid::reorderDataRows(const std::vector<std::size_t> &order)
{
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    // The title row keeps its place; order counts data rows from 0, so data row i is grid row i +
    // 1.
    sorted.push_back(std::move(m_rows[0]));
    for (const std::size_t i : order)
        sorted.push_back(std::move(m_rows[i + 1]));
    m_rows = std::move(sorted);
}

void ResultsGrid::clearCells()
{
    for (Row &row : m_rows)
        row = Row{};
}

const std::array<QString, ResultsGrid::ColumnCount> &ResultsColumnCaptions()
{
    static const std::array<QString, ResultsGrid::ColumnCount> captions{u"Word"_s, u"Frequency"_s,
                                                                        u"%"_s, u"Rank"_s};
    return captions;
}

QString FormatShare(double percent, const QString &decimalPoint)
{
    return FormatDecimals(percent, 4, decimalPoint);
}

QString FormatDecimals(double number, int decimals, const QString &decimalPoint)
{
    QString text = QString::number(number, 'f', decimals);
    // QString::number with 'f' always writes a '.', so only a different decimal point needs a
    // replace; e.g. "12.5000" becomes "12,5000" with a comma.
    if (decimalPoint != u".")
        text.replace(u'.', decimalPoint);
    return text;
}

std::vector<WordCount> RankedRows(std::vector<WordCount> entries)
{
    std::vector<WordCount> rows;
    rows.reserve(entries.size());
    for (const std::size_t i : RankedOrder(entries))
        rows.push_back(std::move(entries[i]));
    return rows;
}

std::vector<std::size_t> RankedOrder(const std::vector<WordCount> &entries)
{
    // A stable sort by ascending frequency, reversed: the highest frequency first, equal
    // frequencies in reverse entry order.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].frequency < entries[b].frequency;
    });
    // E.g. frequencies 3, 5, 3 at entries 0, 1, 2: the stable sort gives 0, 2, 1 and the reverse
    // gives 1, 2, 0, so the later of the two 3s ranks first.
    std::reverse(order.begin(), order.end());
    return order;
}

void FillResultsTable(ResultsGrid &grid, const std::vector<WordCount> &rankedRows, qint64 shareBase,
                      const QLocale &locale)
{
    // Clearing first means an empty result leaves every cell, the title row's included, empty.
    grid.clearCells();
    if (rankedRows.empty())
        return;

    // One row per entry plus the title row; the rows are sized here, before the parts run, so no
    // part resizes the vector while others write into it.
    grid.setRowCount(qsizetype(rankedRows.size()) + 1);
    std::vector<ResultsGrid::Row> &rows = grid.rows();
    const QString decimalPoint = locale.decimalPoint();
    // The rows are written in parts at the same time: a long list takes tens of milliseconds.
    const std::size_t parts = ParallelParts(rankedRows.size(), 8192);
    RunInParts(parts, [&](std::size_t part) {
        // Part p covers entries size * p / parts up to size * (p + 1) / parts, so the parts never
        // overlap and together cover every entry; e.g. 10 entries in 3 parts give 0–3, 3–6 and
        // 6–10.
        const std::size_t end = rankedRows.size() * (part + 1) / parts;
        for (std::size_t k = rankedRows.size() * part / parts; k < end; ++k) {
            const WordCount &entry = rankedRows[k];
            // The share is taken of shareBase, not of the listed frequencies' sum; e.g. 25 of 200
            // gives 12.5, written "12.5000".
            const double percent = double(entry.frequency) / double(shareBase) * 100.0;
            // The rank is the position in rankedRows counted from 1, so equal frequencies still
            // get distinct ranks.
            rows[k + 1] = {entry.word, QString::number(entry.frequency),
                           FormatShare(percent, decimalPoint), QString::number(k + 1)};
        }
    });
}

void SortGridNumeric(ResultsGrid &grid, int column)
{
    std::vector<ResultsGrid::Row> &rows = grid.rows();
    // With only the title row there are no data rows to sort.
    if (rows.size() < 2)
        return;
    // Read every key first: a cell that fails leaves the table untouched.
    std::vector<qint64> keys;
    keys.reserve(rows.size() - 1);
    for (std::size_t row = 1; row < rows.size(); ++row)
        keys.push_back(ParseDecimalInteger(rows[row][column]));

    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // order holds indexes into keys, which count data rows from 0, as reorderDataRows expects.
    grid.reorderDataRows(order);
}
