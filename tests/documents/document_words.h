#pragma once

#include "core/wordlist/word_extraction.h"

#include <QStringList>
#include <QStringView>

// The words of a text in order, as the word list reads them: equal lists mean the same words
// with the same counts, wherever the lines break.
inline QStringList WordsOf(QStringView text)
{
    QStringList words;
    WordScanner scanner(text, WordSeparators);
    for (QStringView word = scanner.next(); !word.isEmpty(); word = scanner.next())
        words.append(word.toString());
    return words;
}
