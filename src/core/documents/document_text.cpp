#include "core/documents/document_text.h"

TextFileContent FinishDocumentText(QString text)
{
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x00AD || (u >= 0x200B && u <= 0x200D) || u == 0x2060 || u == 0xFEFF;
    });
    // The same rules as a text file decoded from UTF-8, so the window and the counter agree;
    // applied in place, so that a document at the limits is never held twice.
    return DecodeUtf8OfText(std::move(text));
}
