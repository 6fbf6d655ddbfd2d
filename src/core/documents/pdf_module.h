#pragma once

#include "core/documents/opened_file.h"

#include <QByteArrayView>
#include <QString>

// The PDF reader is a module of its own (libquenby_pdf.so), loaded the first time a PDF is
// opened: Poppler and the many libraries it needs in turn (NSS, TIFF, fonts …) cost every start
// of the programs about nine milliseconds when linked in, and most texts are no PDFs.
// pdf_text.cpp is the module, pdf_loader.cpp loads it; this is what the two share.

// What the module's entry gives back: the text, or why there is none. Nothing is thrown across
// the module's boundary.
struct PdfModuleResult
{
    enum class Outcome { Read, Unreadable, Cancelled };
    Outcome outcome = Outcome::Unreadable;
    QString textOrReason; // the text when read, the reason when unreadable
};

// The module's entry: puts into result the text of a PDF as PdfText (readers.h) describes it.
using PdfModuleEntry
    = void (*)(QByteArrayView bytes, const OpenProgress &progress, PdfModuleResult &result);
inline constexpr char PdfModuleEntryName[] = "QuenbyPdfText";
inline constexpr char PdfModuleFileName[] = "libquenby_pdf.so";
