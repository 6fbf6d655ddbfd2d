#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text's bytes as the commands on the text read them (a word list run counts them, the letter
// count tallies them, Replace rebuilds them, Save writes them): the text in UTF-8, with the two
// things UTF-8 cannot carry through a byte count written as byte sequences that UTF-8 never
// uses, so that every character keeps its own bytes and every word its spelling:
// - U+0000 as C0 80 (the byte count ends a text at a zero byte),
// - a lone surrogate as its three bytes ED A0 80 to ED BF BF (UTF-8 has no form for it).
// Both are bytes from 0x80 up, word bytes like every non-ASCII character. A text without them
// is plain UTF-8. A leading U+FEFF is a character of the text, never dropped.
QByteArray RunTextBytes(QStringView text);

// The text of bytes that RunTextBytes gave, or of any stretch of them cut between characters
// (a word): RunTextWord(RunTextBytes(text)) == text.
QString RunTextWord(QByteArrayView bytes);
