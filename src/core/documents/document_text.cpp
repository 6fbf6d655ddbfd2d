#include "core/documents/document_text.h"

#include <algorithm>

namespace {

// What NormalizeDocumentCharacters does with a character.
enum class Change { Keep, Space, Drop, Decompose };

Change ChangeOf(char16_t u)
{
    if (u == u'\t' || u == u'\n' || u == u'\r')
        return Change::Keep;
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) // C0, DEL and C1
        return Change::Drop;
    if (u < 0x80)
        return Change::Keep;
    if (u >= 0xFB00 && u <= 0xFB06)
        return Change::Decompose;
    if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069))
        return Change::Drop;
    return QChar::category(char32_t(u)) == QChar::Separator_Space ? Change::Space : Change::Keep;
}

} // namespace

QString NormalizeDocumentCharacters(QString text)
{
    // Most texts need no change, and are given back without a copy of their own.
    const auto changed = [](QChar c) { return ChangeOf(c.unicode()) != Change::Keep; };
    const auto first = std::find_if(text.cbegin(), text.cend(), changed);
    if (first == text.cend())
        return text;
    QString result;
    result.reserve(text.size());
    result.append(QStringView(text.cbegin(), first));
    for (auto it = first; it != text.cend(); ++it) {
        switch (ChangeOf(it->unicode())) {
        case Change::Keep:
            result += *it;
            break;
        case Change::Space:
            result += u' ';
            break;
        case Change::Drop:
            break;
        case Change::Decompose:
            result += it->decomposition();
            break;
        }
    }
    return result;
}

TextFileContent FinishDocumentText(QString text)
{
    text = NormalizeDocumentCharacters(std::move(text));
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x00AD || (u >= 0x200B && u <= 0x200D) || u == 0x2060 || u == 0xFEFF;
    });
    // The same rules as a text file decoded from UTF-8, so the window and the counter agree;
    // applied in place, so that a document at the limits is never held twice.
    return DecodeUtf8OfText(std::move(text));
}
