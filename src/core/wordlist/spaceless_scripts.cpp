/*
 * Decides whether a text is mostly in spaceless scripts by decoding the UTF-8 of its sampled start
 * by hand. ASCII letters and well-formed multibyte letters count toward the letters. Those in the
 * listed scripts are tallied apart.
 */
#include "core/wordlist/spaceless_scripts.h"

#include <QChar>

#include <algorithm>

namespace {

bool InSpacelessScript(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

} // namespace

bool WrittenWithoutSpaces(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const unsigned char *const end = p + std::min(text.size(), SpacelessSampleBytes);
    qint64 letters = 0;
    qint64 spaceless = 0;
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            const unsigned char lower = lead | 0x20;
            letters += lower >= 'a' && lower <= 'z';
            ++p;
            continue;
        }
        const int length = lead >= 0xF8 ? 1
            : lead >= 0xF0              ? 4
            : lead >= 0xE0              ? 3
            : lead >= 0xC0              ? 2
                                        : 1;
        // 0x7F >> length keeps the lead's payload bits: for lead 0xE3, length 3 gives mask 0x0F,
        // leaving 3.
        char32_t c = lead & (0x7F >> length);
        int i = 1;
        for (; i < length && p + i < end && (p[i] & 0xC0) == 0x80; ++i)
            c = (c << 6) | (p[i] & 0x3F);
        // A stray continuation byte, a lead from 0xF8 up, or a sequence broken or cut by the
        // sample's end advances one byte, so the next byte is tried as a lead.
        if (length == 1 || i < length) {
            ++p; // no character starts here
            continue;
        }
        p += length;
        if (QChar::isLetter(c)) {
            ++letters;
            spaceless += InSpacelessScript(c);
        }
    }
    // Strictly more than half: 3 of 6 letters gives 6 > 6, false; an empty sample gives false.
    return spaceless * 2 > letters;
}
