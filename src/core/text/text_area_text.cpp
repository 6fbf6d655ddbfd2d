#include "core/text/text_area_text.h"

#include <algorithm>

namespace {

bool IsHeldAsLineEnd(QChar c)
{
    switch (c.unicode()) {
    case u'\r':
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return true;
    default:
        return false;
    }
}

} // namespace

QString TextAreaText(QString text)
{
    // A text without such characters is given back as it is, without a copy of its own.
    if (std::none_of(text.cbegin(), text.cend(), IsHeldAsLineEnd))
        return text;
    for (QChar &c : text) {
        if (IsHeldAsLineEnd(c))
            c = u'\n';
    }
    return text;
}

void AppendFileText(QString &joined, const QString &text)
{
    joined += text;
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        joined += u'\n';
}
