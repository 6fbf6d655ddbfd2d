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

// The characters of a document's text as a reader sees them, one character for what the page
// shows as one: every space separator (Unicode's Zs: U+00A0 no-break space, U+1680, U+2000 to
// U+200A, U+202F, U+205F, U+3000) becomes an ASCII space, so that it parts words as a space does;
// the Latin ligatures U+FB00 to U+FB06 become their letters (ﬁ → fi) by their compatibility
// mapping; control characters other than tab, CR and LF (C0, DEL and C1, which come from glyphs
// without a Unicode mapping) and the bidirectional marks, embeddings, overrides and isolates
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) are dropped. Everything else stays.
// Applying it twice changes nothing more. Text files keep their characters: it is for documents.
QString NormalizeDocumentCharacters(QString text);

// The text of a document as the text area holds it. Readers give each paragraph, heading, list
// item and table row as one line, table cells separated by a tab; a tab in the document is a tab
// and a line break in the document is a line break. This applies NormalizeDocumentCharacters,
// drops soft hyphens and zero-width characters (U+00AD, U+200B to U+200D, U+2060, U+FEFF), makes
// every line end one LF and ends the last line with one, as a text file's are.
TextFileContent FinishDocumentText(QString text);
