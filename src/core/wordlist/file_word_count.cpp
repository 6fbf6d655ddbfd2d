#include "core/wordlist/file_word_count.h"

#include "core/common/file_io.h"
#include "core/common/parallel_parts.h"
#include "core/common/text_decoding.h"
#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/spaceless_scripts.h"

#include <QFile>
#include <QStringConverter>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Thrown to stop reading a file in pieces: it must be counted whole.
struct CountWhole
{
};

// Where the stretches of a file start that are counted at the same time: the first at the
// start, each other right after the first line feed at or past its share of the size, so that
// no line is cut. Where no line feed follows, no further stretch starts.
std::vector<qint64> StretchStarts(QFile &file, qint64 size, int parts)
{
    constexpr qint64 SearchBytes = 64 * 1024;
    std::vector<qint64> starts{0};
    for (int k = 1; k < parts; ++k) {
        qint64 at = std::max(size * k / parts, starts.back());
        if (!file.seek(at))
            break;
        qint64 start = -1;
        for (QByteArray block; start < 0 && !(block = file.read(SearchBytes)).isEmpty();
             at += block.size()) {
            if (const qsizetype lineFeed = block.indexOf('\n'); lineFeed >= 0)
                start = at + lineFeed + 1;
        }
        if (start < 0 || start >= size)
            break;
        if (start > starts.back())
            starts.push_back(start);
    }
    return starts;
}

} // namespace

FileWordCount::FileWordCount(const WordListRun &run, int parts)
    : m_run(run)
    , m_parts(parts)
    , m_tally(run.counting().matching)
{
}

void FileWordCount::addFile(QByteArrayView bytes)
{
    // A byte-order mark may name an encoding that is not ASCII-compatible. Unicode words are
    // found in the text's characters: bytes that are not UTF-8 are decoded first.
    if (QStringConverter::encodingForData(bytes)
        || (m_run.counting().unicodeWords && !bytes.isValidUtf8())) {
        addDecoded(bytes);
        return;
    }
    WordBytesCount count = CountWordBytes(bytes, m_run.counting(), parts(bytes.size()));
    if (count.validUtf8 && count.utf8LineBreaks) {
        addDecoded(bytes);
        return;
    }
    keepStart(bytes);
    addCount(std::move(count));
}

bool FileWordCount::addFileInPieces(const QString &path,
                                    const std::function<void(qint64 read)> &progress,
                                    qsizetype pieceBytes)
{
    if (m_run.counting().phraseWords > 1)
        return false; // a phrase may run on across the place where a stretch would start
    QFile first(path);
    if (!first.open(QIODevice::ReadOnly))
        throw FileReadError(first.errorString());
    if (QStringConverter::encodingForData(first.read(4)))
        return false; // a byte-order mark may name an encoding that is not ASCII-compatible
    const qint64 size = first.size();
    const std::vector<qint64> starts = StretchStarts(first, size, parts(size));
    const std::size_t stretches = starts.size();

    std::vector<WordBytesCount> counts(stretches);
    QByteArray start; // of the file, from the first stretch
    std::atomic<bool> countWhole = false;
    std::atomic<qint64> readSoFar = 0;
    RunInParts(stretches, [&](std::size_t k) {
        try {
            QFile own(path);
            QFile &file = k == 0 ? first : own;
            if (k > 0 && !own.open(QIODevice::ReadOnly))
                throw FileReadError(own.errorString());
            if (!file.seek(starts[k]))
                throw FileReadError(file.errorString());
            const bool last = k + 1 == stretches;
            const qint64 expected = (last ? size : starts[k + 1]) - starts[k];
            const WordCounting counting = m_run.counting();
            WordPiecesCounter counter(counting);
            qint64 reported = 0;
            const auto take = [&](QByteArrayView piece, qint64 read) {
                if (countWhole)
                    throw CountWhole{};
                counter.add(piece);
                if (k == 0 && start.size() < SpacelessSampleBytes)
                    start.append(
                        piece.first(std::min(piece.size(), SpacelessSampleBytes - start.size())));
                const WordBytesCount &soFar = counter.result();
                if ((soFar.validUtf8 && soFar.utf8LineBreaks)
                    || (counting.unicodeWords && !soFar.validUtf8)) {
                    countWhole = true;
                    throw CountWhole{};
                }
                readSoFar += read - std::exchange(reported, read);
                if (k == 0 && progress)
                    progress(readSoFar);
            };
            // Each stretch, the last too, ends where it ended when the file was opened: a file
            // that grows meanwhile is counted up to that size.
            switch (ReadInPieces(file, expected, expected, pieceBytes, take)) {
            case ReadOutcome::Whole:
                break;
            case ReadOutcome::Failed:
                throw FileReadError(file.errorString());
            case ReadOutcome::Shortened:
                throw FileReadError(u"changed while being read"_s);
            }
            counts[k] = counter.take();
        } catch (const CountWhole &) {
            countWhole = true;
        }
    });
    if (countWhole)
        return false;
    WordBytesCount file = std::move(counts[0]);
    for (std::size_t k = 1; k < stretches; ++k)
        AppendWordBytesCount(file, std::move(counts[k]));
    if (file.validUtf8 && file.utf8LineBreaks)
        return false;
    keepStart(start);
    addCount(std::move(file));
    return true;
}

void FileWordCount::addCount(WordBytesCount &&count)
{
    if (count.validUtf8) {
        m_tally.append(std::move(count.tally));
    } else {
        // A file that is not UTF-8 is read in the ANSI code page, byte by byte.
        const qint64 before = m_tally.occurrences();
        for (const ByteWordTally::Entry &entry : count.tally.entries())
            m_tally.add(RunTextBytes(DecodeAnsi(count.tally.spelling(entry))), entry.frequency,
                        before + entry.latest);
    }
    m_spaceSeparatedWords += count.spaceSeparatedWords;
    m_textEmpty = m_textEmpty && count.textBytes == 0;
}

void FileWordCount::addDecoded(QByteArrayView bytes)
{
    const QByteArray text = RunTextBytes(TextAreaText(DecodeTextFile(bytes).text));
    keepStart(text);
    WordBytesCount count = CountWordBytes(text, m_run.counting(), parts(text.size()));
    m_tally.append(std::move(count.tally));
    m_spaceSeparatedWords += count.spaceSeparatedWords;
    m_textEmpty = m_textEmpty && text.isEmpty();
}

int FileWordCount::parts(qsizetype bytes) const
{
    return m_parts > 0 ? m_parts : WordBytesCountParts(bytes, m_run.counting());
}

void FileWordCount::keepStart(QByteArrayView bytes)
{
    const qsizetype room = SpacelessSampleBytes - m_textStart.size();
    if (room > 0)
        m_textStart.append(bytes.first(std::min(bytes.size(), room)));
}
