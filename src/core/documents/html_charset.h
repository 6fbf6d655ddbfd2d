#pragma once

#include "core/text/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The character set a page declares for itself within its first 1024 bytes: the encoding of an
// XML declaration at the very start (an XHTML page is an XML document), else the first
// <meta charset="..."> or <meta http-equiv="Content-Type" content="...; charset=..."> that a
// browser's prescan finds, skipping comments and the attributes of other tags. The label in
// lower case without surrounding white space; empty when the page declares none.
QByteArray DeclaredHtmlCharset(QByteArrayView bytes);

// The characters of an HTML page. A byte-order mark decides; else the declared character set
// when it names one Qt reads (labels of Latin-1, ASCII and Windows-1252 read as Windows-1252 and
// labels of UTF-16 as UTF-8, as browsers read them); else the rules of a text file: valid UTF-8
// is UTF-8 and anything else the ANSI code page of settings. Line ends and NULs stay as they are.
QString DecodeHtmlBytes(QByteArrayView bytes, const TextFileSettings &settings);
