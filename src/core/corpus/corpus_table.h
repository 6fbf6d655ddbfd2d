#pragma once

#include "core/corpus/corpus_word_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QCollator;
class QLocale;

// The table of a corpus word list, as the corpus window shows it and its Copy and Save CSV (and
// quenby-cli corpus) write it: the fixed columns, then one frequency column per file.
enum CorpusColumn {
    CorpusRankColumn = 0, // the row's place in the list, counted from 1
    CorpusWordColumn,
    CorpusFrequencyColumn,
    CorpusPerMillionColumn, // two decimals
    CorpusRangeColumn,
    CorpusRangePercentColumn, // two decimals
    CorpusDispersionColumn,   // DP, four decimals
    CorpusFirstFileColumn,    // the files' columns, in the corpus's order
};

// "Rank", "Word", "Frequency", "Per million", "Range", "Range %", "DP", then with fileColumns
// each file's name.
QStringList CorpusColumnCaptions(const QStringList &fileNames, bool fileColumns);

// The short definition of a fixed column, for its heading's tooltip; empty for a file's column.
QString CorpusHeadingTip(int column);

// The text of a cell of a row (counted in list order from 0): numbers without grouping, the
// decimals with the locale's decimal separator (as the word list's share), and a file's
// frequency 0 where the row does not occur in it.
QString CorpusCellText(const CorpusWordList &list, qsizetype row, int column,
                       const QLocale &locale);

// The rows in the order of a column's heading click: order[k] is the row shown k-th. Numbers
// compare as numbers (DP as shown, to four decimals), words by the collation (WordCollation);
// rows that compare equal keep their list order, descending as ascending.
std::vector<std::size_t> CorpusOrder(const CorpusWordList &list, int column, bool ascending,
                                     const QCollator &collation);

// The formats of the table: Save CSV (cells joined by ";") and Copy (cells joined by a tab).
enum class CorpusTableFormat { Csv, Tsv };

// The table in the format: a heading line of CorpusColumnCaptions, then one line per row in the
// order given, every line ended by CR LF, in UTF-8 without a BOM. A cell that holds the
// separator, a double quote or a line break is put in double quotes, its double quotes doubled.
// The rows are written in rounds; after each, step(rows written so far) is called, and when it
// returns true the writing stops and gives nothing.
std::optional<QByteArray> CorpusTableBytes(const CorpusWordList &list, const QStringList &fileNames,
                                           std::span<const std::size_t> order,
                                           CorpusTableFormat format, bool fileColumns,
                                           const QLocale &locale,
                                           const std::function<bool(qsizetype rows)> &step = {});
