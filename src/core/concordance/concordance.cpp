#include "core/concordance/concordance.h"

#include "core/common/parallel_parts.h"
#include "core/text/run_text.h"
#include "core/wordlist/collation_keys.h"
#include "core/wordlist/word_scan.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype PositionStride = 64 * 1024;

bool ContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The UTF-16 code units of the bytes: one for each character, two for one beyond U+FFFF (a
// lead byte from F0 up). A lone surrogate's three bytes (RunTextBytes) are one.
qsizetype Utf16Length(QByteArrayView bytes)
{
    qsizetype units = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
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
    if (format == ConcordanceFormat::Semicolon && (field.contains(u';') || field.contains(u'"'))) {
        line += u'"';
        line += QString(field).replace(u"\""_s, u"\"\""_s);
        line += u'"';
        return;
    }
    line += field;
}

} // namespace

Concordance::Concordance(QByteArray text, const WordCounting &counting,
                         std::vector<Occurrence> occurrences)
    : m_text(std::move(text))
    , m_counting(counting)
    , m_occurrences(std::move(occurrences))
{
}

QString Concordance::left(const Occurrence &occurrence, int width) const
{
    qsizetype at = occurrence.start;
    for (int characters = 0; at > 0 && characters < width;) {
        --at;
        if (!ContinuationByte(m_text[at]))
            ++characters;
    }
    return Shown(QByteArrayView(m_text).sliced(at, occurrence.start - at));
}

QString Concordance::word(const Occurrence &occurrence) const
{
    return Shown(QByteArrayView(m_text).sliced(occurrence.start, occurrence.length));
}

QString Concordance::right(const Occurrence &occurrence, int width) const
{
    const qsizetype from = occurrence.start + qsizetype(occurrence.length);
    qsizetype at = from;
    for (int characters = 0; at < m_text.size() && characters < width; ++characters) {
        ++at;
        while (at < m_text.size() && ContinuationByte(m_text[at]))
            ++at;
    }
    return Shown(QByteArrayView(m_text).sliced(from, at - from));
}

std::vector<quint32> Concordance::order(ConcordanceSort sort, const QCollator &collation) const
{
    std::vector<quint32> order(m_occurrences.size());
    std::iota(order.begin(), order.end(), quint32(0));
    if (sort == ConcordanceSort::TextOrder)
        return order;
    const bool before = sort == ConcordanceSort::Left1 || sort == ConcordanceSort::Left2
        || sort == ConcordanceSort::Left3;
    const int k = before ? int(sort) - int(ConcordanceSort::Left1) + 1
                         : int(sort) - int(ConcordanceSort::Right1) + 1;

    // Each distinct neighbour is keyed once; no neighbour is word 0 and sorts first.
    const WordScan scan(m_counting);
    NeighbourWords neighbours(m_text, scan);
    std::unordered_map<std::string_view, quint32> ids{{std::string_view(), 0}};
    std::vector<quint32> idOf(m_occurrences.size());
    for (std::size_t i = 0; i < m_occurrences.size(); ++i) {
        const Occurrence &occurrence = m_occurrences[i];
        const std::string_view word = before
            ? neighbours.wordBefore(occurrence.start, k)
            : neighbours.wordAfter(occurrence.start + qsizetype(occurrence.length), k);
        idOf[i] = ids.try_emplace(word, quint32(ids.size())).first->second;
    }
    std::vector<QString> words(ids.size());
    for (const auto &[word, id] : ids)
        words[id] = RunTextWord(QByteArrayView(word.data(), qsizetype(word.size())));
    std::vector<const QString *> keyed;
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
        if (i == 0 || keys[byKey[i - 1]].compare(keys[byKey[i]]) != 0)
            ++current;
        rank[byKey[i] + 1] = current;
    }
    for (quint32 &id : idOf)
        id = rank[id];
    StableSortInParts(order, 1 << 16, [&](quint32 a, quint32 b) { return idOf[a] < idOf[b]; });
    return order;
}

qsizetype Concordance::textPosition(qsizetype byteOffset) const
{
    if (m_positions.empty()) {
        m_positions.push_back(0);
        for (qsizetype at = 0; at + PositionStride <= m_text.size(); at += PositionStride)
            m_positions.push_back(m_positions.back()
                                  + Utf16Length(QByteArrayView(m_text).sliced(at, PositionStride)));
    }
    const qsizetype stride = byteOffset / PositionStride;
    const qsizetype from = stride * PositionStride;
    return m_positions[std::size_t(stride)]
        + Utf16Length(QByteArrayView(m_text).sliced(from, byteOffset - from));
}

qint64 ConcordanceSteps(const WordListRun &run, qsizetype textBytes)
{
    return OccurrenceSearch(run, {}, 1).steps(textBytes);
}

std::optional<OrderedConcordance> MakeConcordance(const WordListRun &run, QByteArray text,
                                                  const SearchedWords &words, ConcordanceSort sort,
                                                  const QCollator &collation,
                                                  const std::function<bool(qint64 done)> &step)
{
    const OccurrenceSearch search(run, {words.phrase}, words.count);
    std::optional<std::vector<std::vector<Occurrence>>> found = search.find(text, step);
    if (!found)
        return std::nullopt;
    OrderedConcordance made{Concordance(std::move(text), run.counting(), std::move(found->front())),
                            {}};
    made.order = made.concordance.order(sort, collation);
    return made;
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
        if (step && ++made % 4096 == 0 && step(made))
            return std::nullopt;
        const Occurrence &occurrence = concordance.occurrences()[index];
        line.clear();
        line += QString::number(occurrence.line);
        line += separator;
        AppendField(line, concordance.left(occurrence, width), format);
        line += separator;
        AppendField(line, concordance.word(occurrence), format);
        line += separator;
        AppendField(line, concordance.right(occurrence, width), format);
        line += u"\r\n";
        bytes += line.toUtf8();
    }
    return bytes;
}
