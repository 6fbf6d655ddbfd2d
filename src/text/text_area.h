#pragma once

#include <QString>

class QPlainTextEdit;

// The text of the text area, its lines joined by line feeds. Unlike toPlainText() it keeps
// every character as typed: a no-break space stays a no-break space.
QString TextAreaContent(const QPlainTextEdit &memo);

// Replaces the text of the text area in one step, as fast as a long text allows.
void SetTextAreaContent(QPlainTextEdit &memo, const QString &text);
