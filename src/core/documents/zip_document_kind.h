#pragma once

#include "core/documents/document_kind.h"

#include <QByteArrayView>

// The kind of document a ZIP container holds, by its `mimetype` entry (OpenDocument, EPUB) or
// its `[Content_Types].xml` (Office Open XML). Throws DocumentError for a damaged container or
// one that holds no document read here.
DocumentKind ZipDocumentKind(QByteArrayView bytes);
