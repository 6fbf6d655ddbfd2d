#pragma once

#include "core/documents/opened_file.h"

#include <QByteArrayView>
#include <QString>

// The text of each kind of document, before FinishDocumentText. Each throws DocumentError with
// a short reason for a document it cannot read, and calls progress (which may be empty) as it
// goes through the document's parts or pages.
QString DocxText(QByteArrayView bytes, const OpenProgress &progress);
QString OdtText(QByteArrayView bytes, const OpenProgress &progress);
// The same for a flat OpenDocument text: the XML of an .odt's parts in one file.
QString FlatOdtText(QByteArrayView bytes, const OpenProgress &progress);
QString EpubText(QByteArrayView bytes, const OpenProgress &progress);
// PdfText reads the pages through Poppler in reading order, page after page, each line of a page
// one line of the text, and calls progress after each page. A word split by a hyphen at the end
// of a line comes joined, with JoinedHyphenMark (line_end_hyphens.h) where the hyphen was.
QString PdfText(QByteArrayView bytes, const OpenProgress &progress);

// Loads the PDF reader module (pdf_module.h) now, as PdfText does the first time it runs: for a
// process that can read no library once it starts reading.
void LoadPdfReader();
