#include "core/corpus/corpus_word_list.h"

#include "core/common/parallel_parts.h"
#include "core/wordlist/run_notes.h"
#include "core/wordlist/texts_tally.h"
#include "core/wordlist/word_bytes_count.h"
#include "core/wordlist/word_list_run.h"
#include "core/wordlist/word_scan.h"

#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cmath>

using Cell = CorpusWordList::Cell;

namespace {

// Consecutive files counted on one core, each on its own, into a tally of the block.
struct BlockCount
{
    std::size_t firstFile = 0;
    std::size_t endFile = 0;
    ByteWordTally tally;
    std::vector<qint64> fileWords;       // N_i of each file
    std::vector<std::uint32_t> fileEnds; // where each file's cells end
    std::vector<TextsTally::Cell> cells; // the files' cells, file after file
};

void CountBlock(const ReadCorpus &files, const WordCounting &counting, BlockCount &block)
{
    const WordScan scan(counting);
    TextsTally tally(counting.matching);
    for (std::size_t file = block.firstFile; file < block.endFile; ++file) {
        block.fileWords.push_back(
            CountTextInto(files[file].text, scan, counting.phraseWords, tally));
        block.fileEnds.push_back(std::uint32_t(tally.cells().size()));
    }
    block.cells = std::move(tally.cells());
    block.cells.shrink_to_fit();
    block.tally = tally.takeTally();
}

// Counts a large file on every core as a block of its own. False when step stopped it.
bool CountLargeFile(const WordListRun &run, const QByteArray &text, BlockCount &block,
                    const std::function<bool(qsizetype bytes)> &step)
{
    bool stopped = false;
    WordListCount count = run.count(text, [&](qsizetype bytes) { return stopped = step(bytes); });
    if (stopped)
        return false;
    block.fileWords.push_back(count.tally.occurrences());
    for (const ByteWordTally::Entry &entry : count.tally.entries())
        block.cells.push_back({std::uint32_t(block.cells.size()), std::uint32_t(entry.frequency)});
    block.fileEnds.push_back(std::uint32_t(block.cells.size()));
    block.tally = std::move(count.tally);
    return true;
}

// The blocks of the files: consecutive files up to about blockBytes of text; a file of
// blockBytes or more is a block of its own, marked in large.
std::vector<BlockCount> FileBlocks(const ReadCorpus &files, qsizetype blockBytes,
                                   std::vector<bool> &large)
{
    std::vector<BlockCount> blocks;
    qsizetype bytes = 0;
    for (std::size_t file = 0; file < files.size(); ++file) {
        const qsizetype size = files[file].text.size();
        const bool alone = size >= blockBytes;
        if (blocks.empty() || alone || large.back() || bytes >= blockBytes) {
            blocks.emplace_back();
            blocks.back().firstFile = file;
            large.push_back(alone);
            bytes = 0;
        }
        blocks.back().endFile = file + 1;
        bytes += size;
    }
    return blocks;
}

qsizetype TextBytes(const ReadCorpus &files, const BlockCount &block)
{
    qsizetype bytes = 0;
    for (std::size_t file = block.firstFile; file < block.endFile; ++file)
        bytes += files[file].text.size();
    return bytes;
}

} // namespace

// Builds a corpus word list: counts the files block by block, appends the blocks' tallies in
// file order into the tally of the whole corpus, then lists its rows and turns each file's
// cells from entries into rows.
class CorpusListing
{
public:
    CorpusListing(const WordListRun &run, const ReadCorpus &files)
        : m_run(run)
        , m_files(files)
        , m_tally(run.counting().matching)
    {
    }

    bool count(const RunStep &step);
    void list(const QLocale &locale);
    CorpusWordList take() { return std::move(m_list); }

private:
    void addBlock(BlockCount &&block);
    void cellsToRows(const WordListRows &listed);
    void spreads();

    const WordListRun &m_run;
    const ReadCorpus &m_files;
    ByteWordTally m_tally;                 // of the whole corpus, as of the files joined
    std::vector<std::size_t> m_blockFiles; // the first file of each block of cells
    // The blocks' cells with the entries of m_tally, until cellsToRows() turns them into rows.
    std::vector<std::vector<TextsTally::Cell>> m_entryCells;
    CorpusWordList m_list;
};

bool CorpusListing::count(const RunStep &step)
{
    const WordCounting counting = m_run.counting();
    const std::size_t cores = CoreCount();
    // A block takes a few milliseconds to count; a round counts a few blocks for each core. The
    // more files a block holds, the fewer entries are appended into the corpus's tally.
    const qsizetype blockBytes = counting.unicodeWords ? WordListRun::UnicodeBlockBytesPerCore
                                                       : WordListRun::BlockBytesPerCore;
    std::vector<bool> large;
    std::vector<BlockCount> blocks = FileBlocks(m_files, blockBytes, large);
    qsizetype counted = 0;
    for (std::size_t next = 0; next < blocks.size();) {
        if (large[next]) {
            if (!CountLargeFile(m_run, m_files[blocks[next].firstFile].text, blocks[next],
                                [&](qsizetype bytes) { return step(counted + bytes); }))
                return false;
            counted += TextBytes(m_files, blocks[next]);
            addBlock(std::move(blocks[next++]));
            continue;
        }
        std::size_t end = next;
        while (end < blocks.size() && !large[end] && end - next < 4 * cores)
            ++end;
        std::atomic<std::size_t> taken = next;
        RunInParts(std::min(cores, end - next), [&](std::size_t) {
            for (std::size_t block = taken++; block < end; block = taken++)
                CountBlock(m_files, counting, blocks[block]);
        });
        for (; next < end; ++next) {
            counted += TextBytes(m_files, blocks[next]);
            addBlock(std::move(blocks[next]));
        }
        if (step(counted))
            return false;
    }
    return true;
}

void CorpusListing::addBlock(BlockCount &&block)
{
    const std::vector<std::uint32_t> entryOf = m_tally.appendMapped(std::move(block.tally));
    for (TextsTally::Cell &cell : block.cells)
        cell.entry = entryOf[cell.entry];
    const auto index = std::uint32_t(m_entryCells.size());
    std::uint32_t begin = 0;
    for (std::size_t k = 0; k < block.fileWords.size(); ++k) {
        m_list.m_fileWords.push_back(block.fileWords[k]);
        m_list.m_words += block.fileWords[k];
        m_list.m_fileCells.push_back({index, begin, block.fileEnds[k]});
        begin = block.fileEnds[k];
    }
    m_blockFiles.push_back(block.firstFile);
    m_entryCells.push_back(std::move(block.cells));
}

void CorpusListing::list(const QLocale &locale)
{
    std::optional<WordListRows> listed
        = ListRows(m_tally, m_run.seekItems(), m_run.filter(), locale);
    if (!listed || listed->rows.empty())
        m_list.m_nothingListed = NothingListedReason(m_run, m_tally);
    if (!listed)
        listed.emplace();
    cellsToRows(*listed);
    m_tally = ByteWordTally();
    m_list.m_rows.reserve(listed->rows.size());
    for (WordCount &row : listed->rows)
        m_list.m_rows.push_back({std::move(row.word), row.frequency, 0, 0.0});
    spreads();
}

void CorpusListing::cellsToRows(const WordListRows &listed)
{
    // The rows of each entry: rowsOf[firstRow[e], firstRow[e + 1]).
    std::vector<std::uint32_t> firstRow(m_tally.size() + 1, 0);
    std::vector<std::uint32_t> rowsOf;
    rowsOf.reserve(listed.entryRows.size());
    for (const auto &[entry, row] : listed.entryRows) {
        ++firstRow[entry + 1];
        rowsOf.push_back(row);
    }
    for (std::size_t entry = 1; entry < firstRow.size(); ++entry)
        firstRow[entry] += firstRow[entry - 1];

    std::vector<std::vector<Cell>> &blocks = m_list.m_cellBlocks;
    blocks.resize(m_entryCells.size());
    std::atomic<std::size_t> taken = 0;
    RunInParts(ParallelParts(blocks.size(), 4), [&](std::size_t) {
        for (std::size_t block = taken++; block < blocks.size(); block = taken++) {
            const std::size_t endFile = block + 1 < m_blockFiles.size() ? m_blockFiles[block + 1]
                                                                        : m_list.m_fileCells.size();
            std::vector<Cell> &rows = blocks[block];
            for (std::size_t file = m_blockFiles[block]; file < endFile; ++file) {
                auto &where = m_list.m_fileCells[file];
                const auto begin = std::uint32_t(rows.size());
                for (std::uint32_t k = where.begin; k < where.end; ++k) {
                    const TextsTally::Cell cell = m_entryCells[block][k];
                    for (std::uint32_t r = firstRow[cell.entry]; r < firstRow[cell.entry + 1]; ++r)
                        rows.push_back({rowsOf[r], cell.frequency});
                }
                // Spellings merged into one row add up.
                std::sort(rows.begin() + begin, rows.end(),
                          [](const Cell &a, const Cell &b) { return a.row < b.row; });
                auto out = rows.begin() + begin;
                for (auto in = out; in != rows.end(); ++in) {
                    if (out != rows.begin() + begin && (out - 1)->row == in->row)
                        (out - 1)->frequency += in->frequency;
                    else
                        *out++ = *in;
                }
                rows.erase(out, rows.end());
                where.begin = begin;
                where.end = std::uint32_t(rows.size());
            }
            rows.shrink_to_fit();
            m_entryCells[block] = {};
        }
    });
}

void CorpusListing::spreads()
{
    std::vector<CorpusWordList::Row> &rows = m_list.m_rows;
    if (rows.empty())
        return;
    // DP = ½ Σ_i |v_i / f − s_i| over every file; a file without the row adds s_i, so that
    // DP = ½ (Σ_i s_i + Σ_{v_i > 0} (|v_i / f − s_i| − s_i)), and Σ_i s_i = 1.
    const std::size_t parts = ParallelParts(m_list.m_fileCells.size(), 1024);
    std::vector<std::vector<double>> sums(parts, std::vector<double>(rows.size()));
    std::vector<std::vector<qint64>> ranges(parts, std::vector<qint64>(rows.size()));
    const double words = double(m_list.m_words);
    RunInParts(parts, [&](std::size_t part) {
        const std::size_t files = m_list.m_fileCells.size();
        for (std::size_t file = files * part / parts; file < files * (part + 1) / parts; ++file) {
            const double share = double(m_list.m_fileWords[file]) / words;
            for (const Cell &cell : m_list.fileCells(qsizetype(file))) {
                const double proportion = double(cell.frequency) / double(rows[cell.row].frequency);
                sums[part][cell.row] += std::abs(proportion - share) - share;
                ++ranges[part][cell.row];
            }
        }
    });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        double sum = 1.0;
        for (std::size_t part = 0; part < parts; ++part) {
            sum += sums[part][row];
            rows[row].range += ranges[part][row];
        }
        // Rounding must not take a word spread exactly as the files below 0.
        rows[row].dispersion = std::clamp(sum / 2.0, 0.0, 1.0);
    }
}

double CorpusWordList::perMillion(qsizetype row) const
{
    return 1e6 * double(m_rows[std::size_t(row)].frequency) / double(m_words);
}

double CorpusWordList::rangePercent(qsizetype row) const
{
    return 100.0 * double(m_rows[std::size_t(row)].range) / double(fileCount());
}

std::span<const Cell> CorpusWordList::fileCells(qsizetype file) const
{
    const FileCells &where = m_fileCells[std::size_t(file)];
    return std::span(m_cellBlocks[where.block]).subspan(where.begin, where.end - where.begin);
}

qint64 CorpusWordList::frequencyIn(qsizetype row, qsizetype file) const
{
    const std::span<const Cell> cells = fileCells(file);
    const auto at
        = std::lower_bound(cells.begin(), cells.end(), std::uint32_t(row),
                           [](const Cell &cell, std::uint32_t r) { return cell.row < r; });
    return at != cells.end() && at->row == std::uint32_t(row) ? at->frequency : 0;
}

std::optional<CorpusWordList> ListCorpus(const WordListRun &run, const ReadCorpus &files,
                                         const RunStep &step, const QLocale &locale)
{
    CorpusListing listing(run, files);
    if (!listing.count(step))
        return std::nullopt;
    listing.list(locale);
    return listing.take();
}
