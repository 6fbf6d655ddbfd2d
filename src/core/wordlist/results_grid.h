#pragma once

#include <QString>

#include <array>
#include <vector>

class QLocale;

// The cells of the results table: row 0 is the title row with cells of its own (apart from
// the column captions a view shows), rows 1 to RowCount() - 1 are the data rows.
class ResultsGrid
{
public:
    static constexpr int ColumnCount = 4;
    enum Column { WordColumn = 0, FrequencyColumn = 1, ShareColumn = 2, RankColumn = 3 };
    using Row = std::array<QString, ColumnCount>;

    // The state at start: the title row holds the captions, 499 empty data rows follow.
    ResultsGrid();

    qsizetype RowCount() const { return qsizetype(m_rows.size()); }
    void setRowCount(qsizetype count) { m_rows.resize(std::size_t(count)); }

    const QString &cell(int column, qsizetype row) const
    {
        return m_rows[std::size_t(row)][column];
    }
    void setCell(int column, qsizetype row, QString text);

    const std::vector<Row> &rows() const { return m_rows; }
    std::vector<Row> &rows() { return m_rows; }

    // Rearranges the data rows: data row k afterwards is data row order[k] before, both counted
    // from 0 for the first data row. The order names every data row once.
    void reorderDataRows(const std::vector<std::size_t> &order);

    // Empties every cell of every row, the title row's included; the row count stays.
    void clearCells();

private:
    std::vector<Row> m_rows;
};

// One word of a word list with the number of its counted occurrences.
struct WordCount
{
    QString word;
    qint64 frequency = 0;
};

// The column captions; they belong to the columns, not to the title row's cells.
const std::array<QString, ResultsGrid::ColumnCount> &ResultsColumnCaptions();

// A share in percent with four decimals, the locale's decimal separator (decimalPoint, as
// QLocale::decimalPoint() gives it) and no grouping.
QString FormatShare(double percent, const QString &decimalPoint);
// A number with that many decimals, written as FormatShare writes a share.
QString FormatDecimals(double number, int decimals, const QString &decimalPoint);

// The entries (in the order of their sort by word) in the order of the table's rows: from the
// highest frequency down, equal frequencies in reverse entry order.
std::vector<WordCount> RankedRows(std::vector<WordCount> entries);
// The order of RankedRows: its row k is entries[order[k]].
std::vector<std::size_t> RankedOrder(const std::vector<WordCount> &entries);

// Writes the rows (as RankedRows orders them) into the table: every cell emptied first, then one
// data row per entry with its frequency, share of the share base and rank, counted from 1. With
// no rows the table is only emptied and keeps its row count.
void FillResultsTable(ResultsGrid &grid, const std::vector<WordCount> &rankedRows, qint64 shareBase,
                      const QLocale &locale);

// Stable ascending sort of the data rows by the decimal integer in the column. When any cell
// is not a decimal integer the table stays as it was and an invalid integer error is thrown.
void SortGridNumeric(ResultsGrid &grid, int column);
