#include "core/text/replace_in_line.h"

#include "core/text/run_text.h"

#include <algorithm>

bool IsReplaceBoundary(char byte)
{
    switch (byte) {
    case ' ':
    case '\'':
    case '(':
    case ')':
    case ',':
    case '.':
    case ':':
    case ';':
        return true;
    default:
        return false;
    }
}

namespace {

// The bytes of the character that starts the bytes: a lead byte with the continuation bytes it
// announces, or one byte where no such sequence starts.
qsizetype FirstCharacterBytes(QByteArrayView bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const qsizetype length = lead >= 0xF8 ? 1
        : lead >= 0xF0                    ? 4
        : lead >= 0xE0                    ? 3
        : lead >= 0xC0                    ? 2
                                          : 1;
    if (length > bytes.size())
        return 1;
    for (qsizetype i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

bool IsWholeWordAt(QByteArrayView work, qsizetype before, qsizetype after)
{
    const bool leftEdge = before < 1 || IsReplaceBoundary(work[before - 1]);
    const bool rightEdge = after > work.size() || IsReplaceBoundary(work[after - 1]);
    return leftEdge && rightEdge;
}

LineReplacer::LineReplacer(const QByteArray &word, const QByteArray &replacement)
    : m_replacement(replacement)
    , m_matcher(word)
{
}

void LineReplacer::appendLine(QByteArray &out, QByteArrayView line)
{
    const qsizetype n = m_matcher.pattern().size();
    if (n == 0) {
        out.append(line);
        return;
    }
    // work is the line behind one space; done goes straight to out, without its first byte.
    m_work.resize(0);
    m_work.append(' ');
    m_work.append(line);
    const QByteArrayView work(m_work);

    // The first character of done is dropped: the added space, or where the word took that
    // space, the first character of what stands in its place, never part of one.
    bool firstDropped = false;
    const auto moveToDone = [&](QByteArrayView piece) {
        if (!firstDropped && !piece.isEmpty()) {
            piece = piece.sliced(FirstCharacterBytes(piece));
            firstDropped = true;
        }
        out.append(piece);
    };

    qsizetype left = 0; // where what is left of work starts; positions move, bytes stay
    for (qsizetype found; (found = m_matcher.indexIn(work, left)) >= 0;) {
        const qsizetype p = found - left + 1; // 1-based within what is left
        const qsizetype past = found + n;     // the byte after the occurrence
        const qsizetype next = std::min(past + 1, work.size());
        if (IsWholeWordAt(work.sliced(left), p - 1, p + n)) {
            moveToDone(work.sliced(left, found - left));
            moveToDone(m_replacement);
            moveToDone(work.sliced(past, next - past));
        } else {
            moveToDone(work.sliced(left, next - left));
        }
        left = next;
    }
    moveToDone(work.sliced(left));
}

QByteArray ReplaceInLine(QByteArrayView line, QByteArrayView word, QByteArrayView replacement)
{
    LineReplacer replacer(word.toByteArray(), replacement.toByteArray());
    QByteArray out;
    replacer.appendLine(out, line);
    return out;
}

QByteArray ReplaceWholeWordsUtf8(QByteArrayView text, const QByteArray &word,
                                 const QByteArray &replacement)
{
    LineReplacer replacer(word, replacement);
    QByteArray out;
    out.reserve(text.size() + 1);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        replacer.appendLine(out, text.sliced(start, end - start));
        out.append('\n');
        start = end + 1;
    }
    return out;
}

QString ReplaceWholeWords(const QString &text, const QString &word, const QString &replacement)
{
    return RunTextWord(ReplaceWholeWordsUtf8(text.toUtf8(), word.toUtf8(), replacement.toUtf8()));
}
