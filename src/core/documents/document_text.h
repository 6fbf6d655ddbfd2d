#pragma once

#include "core/text/text_file.h"

#include <QString>
#include <QtGlobal>

// The limits that keep a hostile document from taking the memory: no part of a container is
// decompressed beyond maxPartBytes, and all parts together stay within maxDocumentBytes.
// A document over either limit is refused with DocumentError before it is read further.
namespace DocumentLimits {
inline constexpr qint64 maxPartBytes = qint64(512) << 20;
inline constexpr qint64 maxDocumentBytes = qint64(1) << 30;
} // namespace DocumentLimits

// The text of a document as the text area holds it. Readers give each paragraph, heading, list
// item and table row as one line, table cells separated by a tab; a tab in the document is a tab
// and a line break in the document is a line break. This drops soft hyphens and zero-width
// characters (U+00AD, U+200B to U+200D, U+2060, U+FEFF), makes every line end one LF, ends the
// last line with one, and ends the text before a NUL, as a text file's is.
TextFileContent FinishDocumentText(QString text);
