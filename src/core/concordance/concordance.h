#pragma once

#include "core/concordance/occurrence_search.h"
#include "core/corpus/corpus_file.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCollator;

// The orders a concordance's lines can take: the text's own (of a corpus: its files in list
// order, each in its own order), by the first, second or third word to the left of the
// occurrence or to its right, or by the name of the file it stands in.
enum class ConcordanceSort { TextOrder, Left1, Left2, Left3, Right1, Right2, Right3, File };

// The narrowest and widest context a line shows, in characters, and the width it starts with.
inline constexpr int MinimumContextWidth = 20;
inline constexpr int MaximumContextWidth = 200;
inline constexpr int DefaultContextWidth = 50;

// The lines of a concordance: the occurrences of a word or phrase in a text, or in the files of a
// corpus, in text order, with the text they stand in. A line is made from its occurrence when it
// is asked for, so that a concordance of a million lines holds little more than its text and its
// occurrences. Over a corpus an occurrence's start counts through the files as though they were
// joined (CorpusOffsets), and every line stays within its own file: its contexts and the
// neighbouring words of the sorts stop at the file's edges.
class Concordance
{
public:
    Concordance() = default;
    // The text's bytes (RunTextBytes) and the occurrences found in them as the counting finds
    // words.
    Concordance(QByteArray text, const WordCounting &counting, std::vector<Occurrence> occurrences);
    // The files of a corpus and the occurrences found in their texts (OccurrenceSearch::find
    // through the files' texts in this order).
    Concordance(ReadCorpus files, const WordCounting &counting,
                std::vector<Occurrence> occurrences);

    // Whether the lines stand in the files of a corpus, which they name.
    bool overCorpus() const { return m_overCorpus; }
    // The files: of one text, one without a path that holds the text.
    const ReadCorpus &files() const { return m_files; }
    // The text of a concordance of one text.
    const QByteArray &text() const { return m_files.front().text; }
    // The bytes of every text together: where the occurrences' starts end.
    qsizetype bytes() const { return m_offsets.back(); }
    const std::vector<Occurrence> &occurrences() const { return m_occurrences; }
    std::size_t size() const { return m_occurrences.size(); }

    // The file an occurrence stands in (its index in files()), and the file's name as a line
    // shows it (empty for one text).
    std::size_t fileOf(const Occurrence &occurrence) const;
    QString fileName(const Occurrence &occurrence) const;

    // The parts of a line: up to `width` characters of its file's text before the occurrence
    // and after it, and the occurrence itself, each with every line break and tab shown as one
    // space.
    QString left(const Occurrence &occurrence, int width) const;
    QString word(const Occurrence &occurrence) const;
    QString right(const Occurrence &occurrence, int width) const;

    // The occurrences' indices in the order of the sort: by the neighbouring word in the order
    // of the word list's sort by word (the collation, which ignores letter case), no word (at
    // its file's start or end) first; by file: by the files' names under the collation, files
    // of equal names in list order. Ties in text order.
    std::vector<quint32> order(ConcordanceSort sort, const QCollator &collation) const;

    // Where an occurrence starts and ends in its file's text as the text area holds it, in
    // UTF-16 code units (RunTextWord of the bytes before it).
    std::pair<qsizetype, qsizetype> textSpan(const Occurrence &occurrence) const;

private:
    Concordance(ReadCorpus files, bool overCorpus, const WordCounting &counting,
                std::vector<Occurrence> occurrences);

    qsizetype textPosition(std::size_t file, qsizetype byteOffset) const;
    std::vector<quint32> fileOrder(const QCollator &collation) const;

    ReadCorpus m_files{CorpusFile{}};
    bool m_overCorpus = false;
    std::vector<qsizetype> m_offsets{0, 0}; // CorpusOffsets of the files' texts
    WordCounting m_counting;
    std::vector<Occurrence> m_occurrences;
    // Of each file, the UTF-16 length of its text up to every PositionStride bytes, made at the
    // first look.
    mutable std::vector<std::vector<qsizetype>> m_positions;
};

// A concordance and the order its lines are shown in (indices of its occurrences).
struct OrderedConcordance
{
    Concordance concordance;
    std::vector<quint32> order;
};

// The steps that MakeConcordance() reports on a text (or the texts of a corpus) of this many
// bytes.
qint64 ConcordanceSteps(const WordListRun &run, qsizetype textBytes);

// The concordance of the words (SearchedWordsOf the typed text, which SearchedWordsProblem finds
// nothing wrong with) in the text (RunTextBytes), found and matched as the run finds and matches
// its words (OccurrenceSearch), its lines in the order of the sort under the collation
// (Concordance::order). After each stretch of a few megabytes, step(steps done so far) is called;
// when it returns true the making stops and gives nothing. The window and quenby-cli make their
// concordances here alike.
std::optional<OrderedConcordance> MakeConcordance(const WordListRun &run, QByteArray text,
                                                  const SearchedWords &words, ConcordanceSort sort,
                                                  const QCollator &collation,
                                                  const std::function<bool(qint64 done)> &step);
// The same through the files of a corpus, each searched on its own (no phrase runs from one
// file into the next).
std::optional<OrderedConcordance> MakeConcordance(const WordListRun &run, ReadCorpus files,
                                                  const SearchedWords &words, ConcordanceSort sort,
                                                  const QCollator &collation,
                                                  const std::function<bool(qint64 done)> &step);

// The file formats of a concordance's lines: each line holds the line number, the left context,
// the word and the right context (over a corpus, the file's name before them), and ends with
// CR LF; the text is UTF-8 without a BOM.
enum class ConcordanceFormat {
    Tabs,      // joined by one tab, as Copy gives them
    Semicolon, // joined by semicolons as "Save CSV" joins the results; a field that holds a
               // semicolon or a double quote is put in double quotes, its quotes doubled
};

// The lines in the order given, with contexts of `width` characters. After every few thousand
// lines step(lines made so far) is called, when given; when it returns true the making stops
// and nothing is given.
std::optional<QByteArray> ConcordanceBytes(const Concordance &concordance,
                                           const std::vector<quint32> &order, int width,
                                           ConcordanceFormat format,
                                           const std::function<bool(qint64 lines)> &step = {});
