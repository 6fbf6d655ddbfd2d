#pragma once

#include <QByteArray>
#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QString>

// Replacing a word throughout a text, whole words only. A whole word is judged against eight
// boundary bytes (space ' ( ) , . : ;) and everything works on UTF-8 bytes.

// True for the eight bytes that end a word for a replacement.
bool IsReplaceBoundary(char byte);

// True when the byte at the 1-based position before is a boundary or lies before work, and
// the byte at the 1-based position after is a boundary or lies past the end of work.
bool IsWholeWordAt(QByteArrayView work, qsizetype before, qsizetype after);

// Rebuilds lines for one word and its replacement; the search pattern is prepared once.
class LineReplacer
{
public:
    LineReplacer(const QByteArray &word, const QByteArray &replacement);

    // Appends the rebuilt line to out. The line is searched from left to right: an occurrence
    // whose neighbours are boundaries is replaced, and the search goes on one byte past the
    // occurrence, so replaced text is never searched again and the byte after an occurrence
    // counts as the start of what is left. The line is searched behind one added space, which
    // is dropped again: a word that begins with a space may take it, and then the first
    // character of its replacement goes instead (all the bytes of a character, never part of
    // one). An empty word leaves the line as it is.
    void appendLine(QByteArray &out, QByteArrayView line);

private:
    QByteArray m_replacement;
    QByteArrayMatcher m_matcher;
    QByteArray m_work; // the line behind one space, kept to reuse its memory
};

// The line with the whole-word occurrences of word replaced (see LineReplacer).
QByteArray ReplaceInLine(QByteArrayView line, QByteArrayView word, QByteArrayView replacement);

// Whether "OK" of the Replace dialog rebuilds the text: only for a word that is not empty and
// differs from its replacement; otherwise the text stays exactly as it is.
inline bool ReplacementRebuildsText(const QString &word, const QString &replacement)
{
    return !word.isEmpty() && word != replacement;
}

// Rebuilds every line of the UTF-8 text (lines end at '\n'; a final '\n' starts no further line)
// and returns the rebuilt lines, each followed by '\n'. An empty text has no lines and stays
// empty.
QByteArray ReplaceWholeWordsUtf8(QByteArrayView text, const QByteArray &word,
                                 const QByteArray &replacement);

// The same on a text, through its UTF-8; a leading U+FEFF stays a character of the text.
QString ReplaceWholeWords(const QString &text, const QString &word, const QString &replacement);
