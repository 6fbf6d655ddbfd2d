#pragma once

#include <QString>

class QPlainTextEdit;

// The text of the text area, its lines joined by line feeds. Unlike toPlainText() it keeps
// every character as typed: a no-break space stays a no-break space.
QString TextAreaContent(const QPlainTextEdit &memo);
