#include "core/wordlist/word_extraction.h"

#include "core/wordlist/space_separated_runs.h"

QString NthWord(QStringView text, qint64 n, const SeparatorSet &separators)
{
    if (n < 1)
        return {};
    WordScanner scanner(text, separators);
    QStringView word;
    for (qint64 i = 0; i < n; ++i) {
        word = scanner.next();
        if (word.isEmpty())
            return {};
    }
    return word.toString();
}

QStringView WordScanner::next()
{
    const char16_t *const data = m_text.utf16();
    const qsizetype size = m_text.size();
    qsizetype i = m_position;
    while (i < size && m_separators.contains(data[i]))
        ++i;
    const qsizetype start = i;
    FoldedHasher hasher;
    while (i < size && !m_separators.contains(data[i])) {
        hasher.add(data[i]);
        ++i;
    }
    m_position = i;
    m_hash = hasher.value();
    return m_text.sliced(start, i - start);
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
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}
