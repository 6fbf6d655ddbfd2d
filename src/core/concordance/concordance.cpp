/*
 * Builds a concordance. An OccurrenceSearch finds a phrase in one text or in a corpus, and the
 * texts are kept with the occurrences it found. The occurrences are ordered by text order, file
 * name or a neighbouring word, then written as lines of file, line number, left context, word and
 * right context. Occurrence starts are offsets into all the files taken end to end. fileOf maps a
 * start back to its file, and the other methods subtract that file's offset to work on the file's
 * own bytes. UTF-16 positions are computed on demand from a table per file.
 */
#include "core/concordance/concordance.h"

#include "core/common/parallel_parts.h"
#include "core/text/run_text.h"
#include "core/wordlist/collation_keys.h"
#include "core/wordlist/word_scan.h"

#include <QCollator>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

// textPosition stores the UTF-16 count at every 64 KB of bytes, so each lookup counts at most 64
// KB.
constexpr qsizetype PositionStride = 64 * 1024;

bool ContinuationByte(char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The UTF-16 code units of the bytes: one for each character, two for one beyond U+FFFF (a
// lead byte from F0 up). A lone surrogate's three bytes (RunTextBytes) are one.
qsizetype Utf16Length(QByteArrayView bytes)
{
    qsizetype units = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // For example, C3 A9 ("é") gives 1 unit, and F0 9F 98 80 gives 2, both from its lead byte.
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return units;
}

// A stretch of the text as a line shows it: every line break and tab one space.
QString Shown(QByteArrayView bytes)
{
    QString text = RunTextWord(bytes);
    for (QChar &c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    }
    return text;
}

// Appends a field of a line, in double quotes when the format needs them.
void AppendField(QString &line, const QString &field, ConcordanceFormat format)
{
    // Only the semicolon format quotes, and only a field holding ';' or '"'. Inner quotes are
    // doubled, so a"b becomes "a""b".
    if (format == ConcordanceFormat::Semicolon && (field.contains(u';') || field.contains(u'"'))) {
        line += u'"';
        line += QString(field).replace(u"\""_s, u"\"\""_s);
        line += u'"';
        return;
    }
    line += field;
}

// The texts of the files, as the search goes through them.
std::vector<QByteArrayView> TextsOf(const ReadCorpus &files)
{
    std::vector<QByteArrayView> texts;
    texts.reserve(files.size());
    for (const CorpusFile &file : files)
        texts.emplace_back(file.text);
    return texts;
}

// The concordance of the words through the texts, which `source` (a text, or the files of a
// corpus) holds and hands on to the concordance.
template<class Source>
std::optional<OrderedConcordance>
MakeOrdered(const WordListRun &run, Source source, const std::vector<QByteArrayView> &texts,
            const SearchedWords &words, ConcordanceSort sort, const QCollator &collation,
            const std::function<bool(qint64 done)> &step)
{
    const OccurrenceSearch search(run, {words.phrase}, words.count);
    // found holds one list for each phrase searched; here there is one phrase, taken by front()
    // below.
    std::optional<std::vector<std::vector<Occurrence>>> found = search.find(texts, step);
    if (!found)
        return std::nullopt;
    // The search reads views of source's bytes before source moves into the concordance. Moving a
    // QByteArray keeps its buffer, so the occurrences still match the held text.
    OrderedConcordance made{
        Concordance(std::move(source), run.counting(), std::move(found->front())), {}};
    // The order is computed from the texts the concordance now holds.
    made.order = made.concordance.order(sort, collation);
    return made;
}

} // namespace

// A lone text becomes a corpus of one unnamed file with overCorpus false, so fileName is empty and
// ConcordanceBytes writes no file column.
Concordance::Concordance(QByteArray text, const WordCounting &counting,
                         std::vector<Occurrence> occurrences)
    : Concordance(ReadCorpus{CorpusFile{{}, {}, {}, std::move(text)}}, false, counting,
                  std::move(occurrences))
{
}

Concordance::Concordance(ReadCorpus files, const WordCounting &counting,
                         std::vector<Occurrence> occurrences)
    : Concordance(std::move(files), true, counting, std::move(occurrences))
{
}

Concordance::Concordance(ReadCorpus files, bool overCorpus, const WordCounting &counting,
                         std::vector<Occurrence> occurrences)
    : m_files(std::move(files))
    , m_overCorpus(overCorpus)
    , m_offsets(CorpusOffsets(TextsOf(m_files)))
    , m_counting(counting)
    , m_occurrences(std::move(occurrences))
{
    // The empty file at offset 0 gives fileOf and the context methods a file to land on.
    if (m_files.empty()) { // a corpus of no file: no text, no line
        m_files.emplace_back();
        m_offsets.push_back(0);
    }
}

std::size_t Concordance::fileOf(const Occurrence &occurrence) const
{
    // The last file that starts at or before the occurrence: an empty file starts where the
    // next one does and holds none.
    const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end() - 1, occurrence.start);
    return std::size_t(after - m_offsets.begin()) - 1;
}

QString Concordance::fileName(const Occurrence &occurrence) const
{
    return m_overCorpus ? m_files[fileOf(occurrence)].name() : QString();
}

// Steps back from the occurrence, counting each byte that is not a continuation byte, until width
// characters or the start of the text. The slice therefore never starts inside a character. For
// example, width 3 before "aéb" walks b, A9, C3, a and takes "aéb".
QString Concordance::left(const Occurrence &occurrence, int width) const
{
    const std::size_t file = fileOf(occurrence);
    const QByteArray &text = m_files[file].text;
    const qsizetype start = occurrence.start - m_offsets[file];
    qsizetype at = start;
    for (int characters = 0; at > 0 && characters < width;) {
        --at;
        if (!ContinuationByte(text[at]))
            ++characters;
    }
    return Shown(QByteArrayView(text).sliced(at, start - at));
}

QString Concordance::word(const Occurrence &occurrence) const
{
    const std::size_t file = fileOf(occurrence);
    return Shown(QByteArrayView(m_files[file].text)
                     .sliced(occurrence.start - m_offsets[file], occurrence.length));
}

// Each step passes one character and its continuation bytes, stopping after width characters or at
// the end of the text. Width counts code points, not UTF-16 units.
QString Concordance::right(const Occurrence &occurrence, int width) const
{
    const std::size_t file = fileOf(occurrence);
    const QByteArray &text = m_files[file].text;
    const qsizetype from = occurrence.start - m_offsets[file] + qsizetype(occurrence.length);
    qsizetype at = from;
    for (int characters = 0; at < text.size() && characters < width; ++characters) {
        ++at;
        while (at < text.size() && ContinuationByte(text[at]))
            ++at;
    }
    return Shown(QByteArrayView(text).sliced(from, at - from));
}

std::vector<quint32> Concordance::fileOrder(const QCollator &collation) const
{
    // Each file's rank among the files by name; equal names keep their list order.
    std::vector<QString> names;
    for (const CorpusFile &file : m_files)
        names.push_back(m_overCorpus ? file.name() : QString());
    std::vector<const QString *> keyed;
    for (const QString &name : names)
        keyed.push_back(&name);
    const std::vector<QCollatorSortKey> keys = CollationSortKeys(keyed, collation);
    std::vector<quint32> byName(keys.size());
    std::iota(byName.begin(), byName.end(), quint32(0));
    // Stable, so files with equal names keep their list order. Unlike neighbour ranks, each file
    // still gets its own rank, so their occurrences do not mix.
    std::stable_sort(byName.begin(), byName.end(),
                     [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<quint32> rank(m_files.size());
    for (std::size_t i = 0; i < byName.size(); ++i)
        rank[byName[i]] = quint32(i);
    std::vector<quint32> rankOf(m_occurrences.size());
    // One rank per occurrence, so the sort's comparison is two array reads.
    for (std::size_t i = 0; i < m_occurrences.size(); ++i)
        rankOf[i] = rank[fileOf(m_occurrences[i])];
    return rankOf;
}

std::vector<quint32> Concordance::order(ConcordanceSort sort, const QCollator &collation) const
{
    std::vector<quint32> order(m_occurrences.size());
    std::iota(order.begin(), order.end(), quint32(0));
    // The search's order is text order, so no sort is needed.
    if (sort == ConcordanceSort::TextOrder)
        return order;
    if (sort == ConcordanceSort::File) {
        const std::vector<quint32> rankOf = fileOrder(collation);
        // Stable, so occurrences within one file keep their text order.
        StableSortInParts(order, 1 << 16,
                          [&](quint32 a, quint32 b) { return rankOf[a] < rankOf[b]; });
        return order;
    }
    const bool before = sort == ConcordanceSort::Left1 || sort == ConcordanceSort::Left2
        || sort == ConcordanceSort::Left3;
    // This relies on Left1 to Left3 and Right1 to Right3 being consecutive in the enum: Left2
    // gives k = 2, Right3 gives k = 3.
    const int k = before ? int(sort) - int(ConcordanceSort::Left1) + 1
                         : int(sort) - int(ConcordanceSort::Right1) + 1;

    // Each distinct neighbour is keyed once; no neighbour is word 0 and sorts first. The
    // occurrences come file by file: each file's neighbours are found in its own text.
    const WordScan scan(m_counting);
    std::unique_ptr<NeighbourWords> neighbours;
    std::size_t file = 0;
    // The string_view keys point into the file texts that m_files holds, so they stay valid while
    // this method runs.
    std::unordered_map<std::string_view, quint32> ids{{std::string_view(), 0}};
    std::vector<quint32> idOf(m_occurrences.size());
    for (std::size_t i = 0; i < m_occurrences.size(); ++i) {
        const Occurrence &occurrence = m_occurrences[i];
        if (!neighbours || fileOf(occurrence) != file) {
            file = fileOf(occurrence);
            // The neighbour finder is rebuilt only when the file changes.
            neighbours = std::make_unique<NeighbourWords>(m_files[file].text, scan);
        }
        const qsizetype start = occurrence.start - m_offsets[file];
        const std::string_view word = before
            ? neighbours->wordBefore(start, k)
            : neighbours->wordAfter(start + qsizetype(occurrence.length), k);
        // The id argument is read before the insertion, so a new word gets the next id and a
        // repeated word keeps its own: "the", "cat", "the" give 1, 2, 1.
        idOf[i] = ids.try_emplace(word, quint32(ids.size())).first->second;
    }
    std::vector<QString> words(ids.size());
    for (const auto &[word, id] : ids)
        words[id] = RunTextWord(QByteArrayView(word.data(), qsizetype(word.size())));
    std::vector<const QString *> keyed;
    // Word 0 gets no key, so keys[j] belongs to word j + 1; hence rank[byKey[i] + 1] below.
    for (std::size_t id = 1; id < words.size(); ++id)
        keyed.push_back(&words[id]);
    const std::vector<QCollatorSortKey> keys = CollationSortKeys(keyed, collation);

    // Ranks of the neighbours: words the collation holds equal share one.
    std::vector<quint32> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), quint32(0));
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<quint32> rank(words.size(), 0);
    quint32 current = 0;
    for (std::size_t i = 0; i < byKey.size(); ++i) {
        // Ranks start at 1, leaving 0 for no neighbour. Under a collation that ignores case,
        // "Cat", "cat" and "dog" rank 1, 1 and 2.
        if (i == 0 || keys[byKey[i - 1]].compare(keys[byKey[i]]) != 0)
            ++current;
        rank[byKey[i] + 1] = current;
    }
    for (quint32 &id : idOf)
        id = rank[id];
    // Stable, so occurrences with equal neighbours keep text order.
    StableSortInParts(order, 1 << 16, [&](quint32 a, quint32 b) { return idOf[a] < idOf[b]; });
    return order;
}

// Builds a file's table on its first call; entry s is the UTF-16 count before byte s × 65536.
// Because Utf16Length counts lead bytes, the counts add up correctly even when a 64 KB boundary
// splits a character. Example: byte 150000 uses entry 2 plus the count of bytes 131072 to 149999.
qsizetype Concordance::textPosition(std::size_t file, qsizetype byteOffset) const
{
    if (m_positions.empty())
        m_positions.resize(m_files.size());
    std::vector<qsizetype> &positions = m_positions[file];
    const QByteArrayView text = m_files[file].text;
    if (positions.empty()) {
        positions.push_back(0);
        // Only whole strides get an entry. An offset in the last partial stride, or at an exact
        // multiple up to the text size, still finds its entry.
        for (qsizetype at = 0; at + PositionStride <= text.size(); at += PositionStride)
            positions.push_back(positions.back() + Utf16Length(text.sliced(at, PositionStride)));
    }
    const qsizetype stride = byteOffset / PositionStride;
    const qsizetype from = stride * PositionStride;
    return positions[std::size_t(stride)] + Utf16Length(text.sliced(from, byteOffset - from));
}

std::pair<qsizetype, qsizetype> Concordance::textSpan(const Occurrence &occurrence) const
{
    const std::size_t file = fileOf(occurrence);
    const qsizetype start = occurrence.start - m_offsets[file];
    // The start and end are in UTF-16 units of the file's own text, not of the whole corpus.
    return {textPosition(file, start), textPosition(file, start + qsizetype(occurrence.length))};
}

qint64 ConcordanceSteps(const WordListRun &run, qsizetype textBytes)
{
    // The step count comes from a search built with no phrase, sized for textBytes.
    return OccurrenceSearch(run, {}, 1).steps(textBytes);
}

std::optional<OrderedConcordance> MakeConcordance(const WordListRun &run, QByteArray text,
                                                  const SearchedWords &words, ConcordanceSort sort,
                                                  const QCollator &collation,
                                                  const std::function<bool(qint64 done)> &step)
{
    // The view is taken before text moves. The QByteArray move keeps the buffer, so the view still
    // points at the bytes the concordance holds.
    const std::vector<QByteArrayView> texts{text};
    return MakeOrdered(run, std::move(text), texts, words, sort, collation, step);
}

std::optional<OrderedConcordance> MakeConcordance(const WordListRun &run, ReadCorpus files,
                                                  const SearchedWords &words, ConcordanceSort sort,
                                                  const QCollator &collation,
                                                  const std::function<bool(qint64 done)> &step)
{
    const std::vector<QByteArrayView> texts = TextsOf(files);
    return MakeOrdered(run, std::move(files), texts, words, sort, collation, step);
}

std::optional<QByteArray> ConcordanceBytes(const Concordance &concordance,
                                           const std::vector<quint32> &order, int width,
                                           ConcordanceFormat format,
                                           const std::function<bool(qint64 lines)> &step)
{
    const QChar separator = format == ConcordanceFormat::Tabs ? u'\t' : u';';
    QByteArray bytes;
    QString line;
    qint64 made = 0;
    for (const quint32 index : order) {
        // step is called every 4096 lines, with the number of lines reached; when it returns true
        // the bytes are dropped and nullopt is returned. An empty step is never called.
        if (step && ++made % 4096 == 0 && step(made))
            return std::nullopt;
        const Occurrence &occurrence = concordance.occurrences()[index];
        line.clear();
        // The file column appears only for a corpus, so a lone text's lines start with the line
        // number.
        if (concordance.overCorpus()) {
            AppendField(line, concordance.fileName(occurrence), format);
            line += separator;
        }
        // The line number is never quoted: it has no separator or quote in it.
        line += QString::number(occurrence.line);
        line += separator;
        AppendField(line, concordance.left(occurrence, width), format);
        line += separator;
        AppendField(line, concordance.word(occurrence), format);
        line += separator;
        AppendField(line, concordance.right(occurrence, width), format);
        line += u"\r\n";
        // Each line is turned to UTF-8 whole, after its CR LF, and added to the bytes.
        bytes += line.toUtf8();
    }
    return bytes;
}
