#include "core/text/text_area_text.h"

QString TextAreaText(QString text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case u'\r':
        case 0x2028:
        case 0x2029:
        case 0xFDD0:
        case 0xFDD1:
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

void AppendFileText(QString &joined, const QString &text)
{
    joined += text;
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        joined += u'\n';
}
