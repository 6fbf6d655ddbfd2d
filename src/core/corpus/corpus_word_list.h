#pragma once

#include "core/corpus/corpus_file.h"
#include "core/wordlist/word_list_builder.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QLocale;
class WordListRun;

// The word list of a corpus: the rows the one-text word list of its files joined would list
// (the same words, spellings, frequencies and order), each with how it spreads over the files,
// and the frequency of every row in every file.
//
// For file i of the n files, N_i is the number of words the run finds in it before the word
// filter, the stop list and the minimum frequency (phrase places in a run of phrases); N is
// their sum and s_i = N_i / N. For a row of frequency f occurring v_i times in file i:
//   per million = 1,000,000 · f / N
//   range       = the number of files with v_i > 0;  range % = 100 · range / n
//   DP          = ½ Σ_i |v_i / f − s_i|  (the deviation of proportions: 0 for a word spread
//                 exactly as the files' sizes, near 1 for a word in one small file)
class CorpusWordList
{
public:
    struct Row
    {
        QString word;
        qint64 frequency = 0;
        qint64 range = 0;
        double dispersion = 0; // DP
    };

    // A row's frequency in one file, where it is not 0.
    struct Cell
    {
        std::uint32_t row = 0;
        std::uint32_t frequency = 0;
    };

    // The rows in the order of the word list: most frequent first (RankedRows).
    const std::vector<Row> &rows() const { return m_rows; }
    // n: the files counted, those without words included.
    qsizetype fileCount() const { return qsizetype(m_fileWords.size()); }
    // N_i and N.
    qint64 fileWords(qsizetype file) const { return m_fileWords[std::size_t(file)]; }
    qint64 words() const { return m_words; }

    double perMillion(qsizetype row) const;
    double rangePercent(qsizetype row) const;

    // v_i: the row's frequency in the file, 0 where the row does not occur in it.
    qint64 frequencyIn(qsizetype row, qsizetype file) const;
    // The file's cells that are not 0, by row.
    std::span<const Cell> fileCells(qsizetype file) const;

    // Why the list has no row (as the one-text word list would say it), or nothing.
    const std::optional<QString> &nothingListed() const { return m_nothingListed; }

private:
    friend class CorpusListing;

    // Where a file's cells are: cells [begin, end) of one block of cells.
    struct FileCells
    {
        std::uint32_t block = 0;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    std::vector<Row> m_rows;
    std::vector<qint64> m_fileWords;
    qint64 m_words = 0;
    // The cells in blocks of a few thousand files each, so that no single allocation has to
    // hold them all.
    std::vector<std::vector<Cell>> m_cellBlocks;
    std::vector<FileCells> m_fileCells;
    std::optional<QString> m_nothingListed;
};

// Lists the corpus's files (each read, in the corpus's order) with the run: each file is counted
// on its own (WordListRun's counting of it; phrases never join two files), small files several
// at once on every core, and the rows are those WriteWordList writes for the files' tallies
// appended in order, which is the tally of the files joined, each ended by a line break. After
// each block of files, step(bytes of the files' texts counted so far) is called; when it
// returns true the listing stops and gives nothing.
std::optional<CorpusWordList> ListCorpus(const WordListRun &run, const ReadCorpus &files,
                                         const RunStep &step, const QLocale &locale);
