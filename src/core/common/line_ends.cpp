/*
 * Splits text into lines at CR LF, LF or CR, and turns lines back into UTF-8 bytes with each line
 * ended by CR LF.
 */
#include "core/common/line_ends.h"

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        // A CR followed directly by an LF is one line end, so "a\r\nb" gives two lines, not a
        // third empty one between them.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last line end makes a final line: "a\n" gives one line and "" gives
    // none.
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

QByteArray LinesWithCrLf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
