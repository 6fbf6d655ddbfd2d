#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

// The lines of a file's text: a line ends at CR LF, at a lone LF or at a lone CR; a line end at
// the very end gives no extra empty line, and an empty text has no lines.
QStringList SplitLines(QStringView text);

// The lines as a file holds them: UTF-8, every line (the last too) followed by CR LF.
QByteArray LinesWithCrLf(const QStringList &lines);
