#pragma once

// A reference for Unicode words, apart from Quenby's scan: ICU's word break iterator over the
// whole text in UTF-16, in one pass, with the rules Quenby adds written straight from their
// definition.

#include <QString>
#include <QStringList>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace IcuReference {

struct Breaks
{
    void operator()(UBreakIterator *breaks) const { ubrk_close(breaks); }
};

// The code points of text[from, to).
inline std::vector<char32_t> CodePoints(const QString &text, qsizetype from, qsizetype to)
{
    std::vector<char32_t> points;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < to && text[i + 1].isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            points.push_back(text[i].unicode());
        }
    }
    return points;
}

inline bool IsLetter(char32_t c)
{
    return u_isUAlphabetic(UChar32(c));
}

} // namespace IcuReference

// The words of the text: the segments ICU marks as letters, kana, ideographs or numbers. Two of
// them with one hyphen-minus or U+2010 hyphen between them and a letter on both sides (combining
// marks after the first one's last letter aside) are one word; with numbers left out, a word
// that holds no letter is dropped.
inline QStringList IcuWords(const QString &text, bool numbersLeftOut)
{
    using namespace IcuReference;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, Breaks> breaks(
        ubrk_open(UBRK_WORD, "", reinterpret_cast<const char16_t *>(text.utf16()),
                  int32_t(text.size()), &status));
    if (U_FAILURE(status))
        qFatal("ICU: %s", u_errorName(status));
    struct Segment
    {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Segment> words;
    for (int32_t start = ubrk_first(breaks.get()), end = ubrk_next(breaks.get()); end != UBRK_DONE;
         start = end, end = ubrk_next(breaks.get())) {
        if (ubrk_getRuleStatus(breaks.get()) < UBRK_WORD_NONE_LIMIT)
            continue;
        if (!words.empty() && start - words.back().end == 1
            && (text[start - 1] == u'-' || text[start - 1] == u'\u2010')) {
            std::vector<char32_t> before = CodePoints(text, words.back().start, words.back().end);
            while (!before.empty() && (U_GET_GC_MASK(UChar32(before.back())) & U_GC_M_MASK))
                before.pop_back();
            const std::vector<char32_t> after = CodePoints(text, start, end);
            if (!before.empty() && IsLetter(before.back()) && IsLetter(after.front())) {
                words.back().end = end;
                continue;
            }
        }
        words.push_back({start, end});
    }
    QStringList result;
    for (const Segment &word : words) {
        const std::vector<char32_t> points = CodePoints(text, word.start, word.end);
        if (!numbersLeftOut || std::any_of(points.begin(), points.end(), IsLetter))
            result.append(text.sliced(word.start, word.end - word.start));
    }
    return result;
}
