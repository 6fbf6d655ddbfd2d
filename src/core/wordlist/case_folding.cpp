#include "core/wordlist/case_folding.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <vector>

QString FoldCase(const QString &word)
{
    static_assert(sizeof(UChar) == sizeof(char16_t));
    const auto *source = reinterpret_cast<const UChar *>(word.utf16());
    // Full folding makes a character at most three: room for all, and the length it needs else.
    std::vector<UChar> folded(std::size_t(word.size()) * 3 + 1);
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(folded.data(), int32_t(folded.size()), source,
                                         int32_t(word.size()), U_FOLD_CASE_DEFAULT, &error);
    if (U_FAILURE(error))
        return word.toCaseFolded(); // beyond ICU's reach: Qt's simple folding
    return QString(reinterpret_cast<const QChar *>(folded.data()), length);
}
