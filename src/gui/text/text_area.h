#pragma once

#include <QString>
#include <QStringView>

class QPlainTextEdit;

// The text of the text area, its lines joined by line feeds. Unlike toPlainText() it keeps
// every character as typed: a no-break space stays a no-break space.
QString TextAreaContent(const QPlainTextEdit &memo);

// Replaces the text of the text area in one step, as fast as a long text allows.
void SetTextAreaContent(QPlainTextEdit &memo, const QString &text);

// Before text is inserted: a text with a run of characters far too long for a word makes the
// area break lines anywhere, so that showing it takes linear time (SetTextAreaContent decides
// the same for a whole new text).
void PrepareWrapForInsert(QPlainTextEdit &memo, QStringView inserted);
