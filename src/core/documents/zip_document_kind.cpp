#include "core/documents/zip_document_kind.h"

#include "core/documents/opened_file.h"

using namespace Qt::StringLiterals;

// Not read yet: the reader comes with its library.
DocumentKind ZipDocumentKind(QByteArrayView)
{
    throw DocumentError(u"this kind of document is not read yet"_s);
}
