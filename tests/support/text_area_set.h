#pragma once

#include "gui/text/text_area.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

// Sets the text of the text area in one step, blocking, with the rules FillTextArea follows so
// that a long text is not laid out whole: the reference that a fill must equal, and the quick
// way for tests and benchmarks to give the area a text.
inline void SetTextAreaContent(QPlainTextEdit &memo, const QString &text)
{
    memo.clear();
    memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    PrepareWrapForInsert(memo, text);
    const Qt::ScrollBarPolicy policy = memo.verticalScrollBarPolicy();
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.document()->setPlainText(text);
    memo.setVerticalScrollBarPolicy(policy);
    memo.moveCursor(QTextCursor::Start);
}
