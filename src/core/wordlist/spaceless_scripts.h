#pragma once

#include <QByteArrayView>

// Whether a text seems written without spaces between its words, so that the classic words
// (between the separators) are whole clauses of it: more than half the letters of its start
// stand in Han, Hiragana, Katakana, Thai, Lao, Khmer or Myanmar script. Only the first
// SpacelessSampleBytes of the text's bytes (UTF-8, RunTextBytes) are read, so that the look
// costs a run of a long text next to nothing; bytes that are not UTF-8 are no letters.
bool WrittenWithoutSpaces(QByteArrayView text);

inline constexpr qsizetype SpacelessSampleBytes = 1 << 20;
