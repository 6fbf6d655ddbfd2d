#pragma once

#include "core/text/text_file.h"

#include <QByteArrayView>
#include <QString>

// Whether the bytes start as an HTML or XHTML page: after an optional byte-order mark, white
// space, comments and an XML declaration, an HTML doctype or an <html> root element.
bool LooksLikeHtml(QByteArrayView bytes);

// The text a reader sees on an HTML or XHTML page, before FinishDocumentText.
QString HtmlText(QByteArrayView bytes, const TextFileSettings &settings = {});
