/*
 * Renders a corpus word list as a table: the text of single cells for the window, the order of
 * rows for a heading click, and the whole table as CSV or tab-separated bytes. AppendNumberCell
 * formats the fixed number columns for both the cell text and the bytes, so the two show the same
 * numbers. For bytes with file columns, CellsByRow first regroups each file's cells by row, so
 * each line is written in one pass over its row's cells. Rows are then written in rounds; each
 * round is split into parts that run in parallel and are joined in order.
 */
#include "core/corpus/corpus_table.h"

#include "core/common/parallel_parts.h"
#include "core/wordlist/collation_keys.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// A number with that many decimals and the locale's decimal separator, without grouping.
void AppendDecimals(QByteArray &out, double number, int decimals, const QByteArray &decimalPoint)
{
    // QByteArray::number always writes '.', which is then swapped for the locale's separator:
    // 12.3456 with 2 decimals gives "12.35", and with "," it gives "12,35".
    QByteArray text = QByteArray::number(number, 'f', decimals);
    if (decimalPoint != ".")
        text.replace('.', decimalPoint);
    out += text;
}

// The cell of a fixed column other than the word's.
void AppendNumberCell(QByteArray &out, const CorpusWordList &list, std::size_t row, int column,
                      const QByteArray &decimalPoint)
{
    const CorpusWordList::Row &counts = list.rows()[row];
    switch (column) {
    case CorpusRankColumn:
        // The rank is the row's index in list order plus one, not its place in the shown order, so
        // a row keeps its rank after the table is sorted by another column.
        out += QByteArray::number(qint64(row) + 1);
        break;
    case CorpusFrequencyColumn:
        out += QByteArray::number(counts.frequency);
        break;
    case CorpusPerMillionColumn:
        AppendDecimals(out, list.perMillion(qsizetype(row)), 2, decimalPoint);
        break;
    case CorpusRangeColumn:
        out += QByteArray::number(counts.range);
        break;
    case CorpusRangePercentColumn:
        AppendDecimals(out, list.rangePercent(qsizetype(row)), 2, decimalPoint);
        break;
    case CorpusDispersionColumn:
        AppendDecimals(out, counts.dispersion, 4, decimalPoint);
        break;
    // The word column and the files' columns are written by the callers, so nothing is appended
    // for them here.
    default:
        break;
    }
}

// Appends the cell, in double quotes (its own doubled) where it holds the separator, a double
// quote or a line break.
void AppendQuoted(QByteArray &out, const QByteArray &cell, char separator)
{
    // The cell is scanned first, so a cell that needs no quotes is appended without making a copy.
    if (std::none_of(cell.cbegin(), cell.cend(), [&](char c) {
            return c == separator || c == '"' || c == '\r' || c == '\n';
        })) {
        out += cell;
        return;
    }
    out += '"';
    // For example, a"b is written as "a""b".
    out += QByteArray(cell).replace("\"", "\"\"");
    out += '"';
}

// A row's frequency in each file where it occurs, by file.
struct FileFrequency
{
    std::uint32_t file = 0;
    std::uint32_t frequency = 0;
};

// The files' cells of every row: those of row r are cells[start[r], start[r + 1]), by file.
struct RowCells
{
    std::vector<std::size_t> start;
    std::vector<FileFrequency> cells;
};

// Groups the cells by row with a counting sort. A row's range is the number of files that hold it,
// which is also its number of cells, so ranges 2, 0, 3 give start 0, 2, 2, 5.
RowCells CellsByRow(const CorpusWordList &list)
{
    RowCells byRow;
    byRow.start.resize(list.rows().size() + 1, 0);
    for (std::size_t row = 0; row < list.rows().size(); ++row)
        byRow.start[row + 1] = byRow.start[row] + std::size_t(list.rows()[row].range);
    byRow.cells.resize(byRow.start.back());
    // next[r] is where row r's next cell goes. The files are visited in increasing order, so each
    // row's cells end up sorted by file, and CorpusTableBytes relies on that order.
    std::vector<std::size_t> next(byRow.start.begin(), byRow.start.end() - 1);
    for (qsizetype file = 0; file < list.fileCount(); ++file) {
        for (const CorpusWordList::Cell &cell : list.fileCells(file))
            byRow.cells[next[cell.row]++] = {std::uint32_t(file), cell.frequency};
    }
    return byRow;
}

} // namespace

QStringList CorpusColumnCaptions(const QStringList &fileNames, bool fileColumns)
{
    // These seven captions are in the order of CorpusColumn, up to CorpusFirstFileColumn.
    QStringList captions{u"Rank"_s,  u"Word"_s,    u"Frequency"_s, u"Per million"_s,
                         u"Range"_s, u"Range %"_s, u"DP"_s};
    if (fileColumns)
        captions += fileNames;
    return captions;
}

QString CorpusHeadingTip(int column)
{
    switch (column) {
    case CorpusRankColumn:
        return u"The word's place in the list: the most frequent first"_s;
    case CorpusWordColumn:
        return u"The word, as spelled where it occurs last"_s;
    case CorpusFrequencyColumn:
        return u"f: how often the word occurs in all the files"_s;
    case CorpusPerMillionColumn:
        return u"1,000,000 · f / N: how often in a million words of the corpus (N: all its "
               u"words, before the filters)"_s;
    case CorpusRangeColumn:
        return u"The number of files the word occurs in"_s;
    case CorpusRangePercentColumn:
        return u"100 · Range / n: the share of the n files read that hold the word"_s;
    case CorpusDispersionColumn:
        return u"Deviation of proportions, ½ Σ |v_i / f − s_i| (v_i: the word's frequency in "
               u"file i; s_i: that file's share of all words): 0 for a word spread as the "
               u"files' sizes, near 1 for a word in one small file"_s;
    default:
        return {};
    }
}

QString CorpusCellText(const CorpusWordList &list, qsizetype row, int column, const QLocale &locale)
{
    if (column == CorpusWordColumn)
        return list.rows()[std::size_t(row)].word;
    if (column >= CorpusFirstFileColumn)
        return QString::number(list.frequencyIn(row, column - CorpusFirstFileColumn));
    QByteArray text;
    // The decimal separator is converted to UTF-8 bytes because AppendNumberCell builds bytes.
    AppendNumberCell(text, list, std::size_t(row), column, locale.decimalPoint().toUtf8());
    return QString::fromUtf8(text);
}

std::vector<std::size_t> CorpusOrder(const CorpusWordList &list, int column, bool ascending,
                                     const QCollator &collation)
{
    const std::vector<CorpusWordList::Row> &rows = list.rows();
    std::vector<std::size_t> order(rows.size());
    // The sort starts from list order, which is rank order, and the sort is stable, so ties stay
    // in rank order.
    std::iota(order.begin(), order.end(), 0);
    const auto sortBy = [&](const auto &less) {
        StableSortInParts(order, 4096, [&](std::size_t a, std::size_t b) {
            // A descending sort swaps the arguments instead of reversing the result, so rows that
            // compare equal still keep their list order.
            return ascending ? less(a, b) : less(b, a);
        });
    };
    const auto byNumber = [&](const auto &key) {
        sortBy([&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    };
    switch (column) {
    case CorpusRankColumn:
        // Rank is list order, so a descending sort just reverses it.
        if (!ascending)
            std::reverse(order.begin(), order.end());
        break;
    case CorpusWordColumn: {
        std::vector<const QString *> words;
        words.reserve(rows.size());
        for (const CorpusWordList::Row &row : rows)
            words.push_back(&row.word);
        // The sort keys are computed once per word, so the comparisons do not run the collation
        // again each time.
        const std::vector<QCollatorSortKey> keys = CollationSortKeys(words, collation);
        sortBy([&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
        break;
    }
    case CorpusFrequencyColumn:
    // Per million and Range % sort by frequency and range, because N and n are the same for every
    // row.
    case CorpusPerMillionColumn: // f / N
        byNumber([&](std::size_t row) { return rows[row].frequency; });
        break;
    case CorpusRangeColumn:
    case CorpusRangePercentColumn: // 100 · range / n
        byNumber([&](std::size_t row) { return rows[row].range; });
        break;
    case CorpusDispersionColumn:
        // DP is compared to four decimals, as shown, so 0.12344 and 0.12341 both become 1234, tie,
        // and keep their list order.
        byNumber([&](std::size_t row) { return std::llround(rows[row].dispersion * 1e4); });
        break;
    default: {
        // For a file's column, that file's frequencies are spread into a vector over all rows,
        // with 0 for rows absent from the file.
        std::vector<qint64> frequencies(rows.size(), 0);
        for (const CorpusWordList::Cell &cell : list.fileCells(column - CorpusFirstFileColumn))
            frequencies[cell.row] = cell.frequency;
        byNumber([&](std::size_t row) { return frequencies[row]; });
    }
    }
    return order;
}

std::optional<QByteArray> CorpusTableBytes(const CorpusWordList &list, const QStringList &fileNames,
                                           std::span<const std::size_t> order,
                                           CorpusTableFormat format, bool fileColumns,
                                           const QLocale &locale,
                                           const std::function<bool(qsizetype rows)> &step)
{
    // Csv joins cells with ';' and Tsv joins them with a tab.
    const char separator = format == CorpusTableFormat::Csv ? ';' : '\t';
    const QByteArray decimalPoint = locale.decimalPoint().toUtf8();
    QByteArray out;
    const QStringList captions = CorpusColumnCaptions(fileNames, fileColumns);
    for (qsizetype column = 0; column < captions.size(); ++column) {
        if (column > 0)
            out += separator;
        AppendQuoted(out, captions[column].toUtf8(), separator);
    }
    out += "\r\n";

    // The cells are regrouped by row only when the files' columns are written.
    const RowCells byRow = fileColumns ? CellsByRow(list) : RowCells{};
    const std::size_t files = fileColumns ? std::size_t(list.fileCount()) : 0;
    const auto appendRow = [&](QByteArray &text, std::size_t row) {
        for (int column = CorpusRankColumn; column < CorpusFirstFileColumn; ++column) {
            if (column > 0)
                text += separator;
            if (column == CorpusWordColumn)
                AppendQuoted(text, list.rows()[row].word.toUtf8(), separator);
            else
                AppendNumberCell(text, list, row, column, decimalPoint);
        }
        // cell walks the row's cells in file order, and each file without a cell gets "0". For a
        // row in files 0 and 2 of 3, the output is "v0;0;v2".
        std::size_t cell = files > 0 ? byRow.start[row] : 0;
        for (std::size_t file = 0; file < files; ++file) {
            text += separator;
            if (cell < byRow.start[row + 1] && byRow.cells[cell].file == file)
                text += QByteArray::number(byRow.cells[cell++].frequency);
            else
                text += '0';
        }
        text += "\r\n";
    };

    // A round writes about a million cells, in parts on every core.
    const std::size_t roundRows
        = std::max<std::size_t>(1, (1 << 20) / (CorpusFirstFileColumn + files));
    for (std::size_t from = 0; from < order.size(); from += roundRows) {
        const std::size_t to = std::min(order.size(), from + roundRows);
        const std::size_t parts = ParallelParts(to - from, 4096);
        // Each part writes into its own buffer, so the parts never share output, and the buffers
        // are appended in part order.
        std::vector<QByteArray> texts(parts);
        RunInParts(parts, [&](std::size_t part) {
            // The part bounds from + n·part/parts are contiguous and together cover [from, to)
            // exactly.
            const std::size_t end = from + (to - from) * (part + 1) / parts;
            for (std::size_t k = from + (to - from) * part / parts; k < end; ++k)
                appendRow(texts[part], order[k]);
        });
        for (const QByteArray &text : texts)
            out += text;
        // step is called only between rounds, with the rows written so far. When it returns true,
        // the text already built is dropped.
        if (step && step(qsizetype(to)))
            return std::nullopt;
    }
    return out;
}
