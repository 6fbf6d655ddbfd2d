#pragma once

#include "core/wordlist/word_extraction.h"

#include <QStringList>
#include <QStringView>

// The words of a text in order, as the word list reads them: equal lists mean the same words
// with the same counts, wherever the lines break.
inline QStringList WordsOf(QStringView text)
{
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !WordSeparators.contains(text[i].unicode()))
            continue;
        if (i > start)
            words.append(text.sliced(start, i - start).toString());
        start = i + 1;
    }
    return words;
}
