#include "core/documents/html_text.h"

// Not read yet: the reader comes with its library.
bool LooksLikeHtml(QByteArrayView)
{
    return false;
}

QString HtmlText(QByteArrayView, const TextFileSettings &)
{
    return {};
}
