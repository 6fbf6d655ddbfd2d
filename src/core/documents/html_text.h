#pragma once

#include "core/text/text_file.h"

#include <QByteArrayView>
#include <QString>

// Whether the bytes start as an HTML or XHTML page: after an optional byte-order mark, white
// space, comments and an XML declaration, an HTML doctype or an <html> root element.
bool LooksLikeHtml(QByteArrayView bytes);

// Whether the first DocumentSniffBytes of the bytes hold markup: a start tag ("<p>", "<td
// class=x>", "<br/>"), an end tag, a comment, a doctype or an XML declaration. What a file named
// as a web page must hold to be read as one.
bool HoldsMarkup(QByteArrayView bytes);

// The text a reader sees on an HTML or XHTML page, before FinishDocumentText: lines joined by
// line feeds. The page is decoded as DecodeHtmlBytes (html_charset.h) decodes it and parsed by
// libxml2's HTML parser, which reads XHTML too and never reaches for the network.
// - Left out: the head, script, style, template, noscript, iframe, noembed, noframes, datalist,
//   audio, video and canvas content, ruby parentheses (rp), and every element that carries the
//   `hidden` attribute. No style sheet is applied, so text hidden by CSS is read.
// - Runs of white space (space, tab, line feed, form feed) become one space, and none is kept at
//   the start or end of a line; in pre, listing, xmp, plaintext and textarea white space and line
//   breaks stay, but for a line feed right after the start tag.
// - Each block (p, div, h1 to h6, li, dt, dd, blockquote, section, table, ...) is a line of its
//   own, and an empty one is no line; <br> ends a line, an empty one too.
// - A table row (tr) is one line, its cells (td, th) separated by a tab; a block inside a cell is
//   set off by a space, so the row stays one line. A row of only empty cells is no line.
// Throws DocumentError for a page over DocumentLimits::maxPartBytes.
QString HtmlText(QByteArrayView bytes, const TextFileSettings &settings = {});
