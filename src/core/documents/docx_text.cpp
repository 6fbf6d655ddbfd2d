#include "core/documents/readers.h"

using namespace Qt::StringLiterals;

// Not read yet: the reader comes with its library.
QString DocxText(QByteArrayView, const OpenProgress &)
{
    throw DocumentError(u"this kind of document is not read yet"_s);
}
