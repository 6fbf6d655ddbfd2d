/*
 * Measures a text held as UTF-16: finds its n-th word between separators, and counts
 * space-separated runs, vowels and code points.
 */
#include "core/wordlist/word_extraction.h"

#include "core/wordlist/space_separated_runs.h"

QString NthWord(QStringView text, qint64 n, const SeparatorSet &separators)
{
    qsizetype i = 0;
    // Each round skips separators, then takes the run that follows; an empty run means the text
    // ended before word n. With n below 1 the loop never runs and the result is empty.
    for (qint64 word = 1; n >= 1; ++word) {
        while (i < text.size() && separators.contains(text[i].unicode()))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !separators.contains(text[i].unicode()))
            ++i;
        if (start == i)
            break;
        if (word == n)
            return text.sliced(start, i - start).toString();
    }
    return {};
}

qsizetype SpaceSeparatedWordCount(QStringView text)
{
    return SpaceSeparatedRuns(text.utf16(), text.utf16() + text.size(), true);
}

qsizetype VowelCount(QStringView word)
{
    qsizetype count = 0;
    for (const QChar c : word) {
        switch (c.unicode()) {
        case u'a':
        case u'e':
        case u'i':
        case u'o':
        case u'u':
        case u'y':
        case u'A':
        case u'E':
        case u'I':
        case u'O':
        case u'U':
        case u'Y':
            ++count;
            break;
        default:
            break;
        }
    }
    return count;
}

qsizetype CharacterCount(QStringView text)
{
    qsizetype count = text.size();
    // Starts from the code-unit count and takes one off for each high-low pair, so "a😀" of 3 units
    // gives 2; an unpaired surrogate counts as one.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}
