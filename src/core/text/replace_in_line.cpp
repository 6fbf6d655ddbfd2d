#include "core/text/replace_in_line.h"

#include <QStringDecoder>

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

    bool firstDropped = false;
    const auto moveToDone = [&](QByteArrayView piece) {
        if (!firstDropped && !piece.isEmpty()) {
            piece = piece.sliced(1);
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

QString ReplaceWholeWords(const QString &text, const QString &word, const QString &replacement)
{
    const QByteArray bytes = text.toUtf8();
    const QByteArrayView view(bytes);
    LineReplacer replacer(word.toUtf8(), replacement.toUtf8());
    QByteArray out;
    out.reserve(bytes.size() + 1);
    for (qsizetype start = 0; start < view.size();) {
        qsizetype end = view.indexOf('\n', start);
        if (end < 0)
            end = view.size();
        replacer.appendLine(out, view.sliced(start, end - start));
        out.append('\n');
        start = end + 1;
    }
    // QString::fromUtf8 would drop a byte-order mark at the start of the text; it is text here.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(out);
}
