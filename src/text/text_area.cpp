#include "text/text_area.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString TextAreaContent(const QPlainTextEdit &memo)
{
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void SetTextAreaContent(QPlainTextEdit &memo, const QString &text)
{
    // QPlainTextEdit lays out lines only as they are shown, but two things make it lay out every
    // line of a long text at once, which costs seconds and hundreds of megabytes:
    // - the widest line it remembers: laying out a narrower first line makes it search all lines
    //   for the new widest one. An emptied area starts from no width.
    // - the scroll bar appearing: the narrower viewport is a new width for every line. Shown
    //   before the text comes, it stays; the usual rule then hides it again if not needed.
    // The document takes the text directly: the editor's own setPlainText() would then set the
    // character format of the whole text once more.
    memo.clear();
    const Qt::ScrollBarPolicy policy = memo.verticalScrollBarPolicy();
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.document()->setPlainText(text);
    memo.setVerticalScrollBarPolicy(policy);
    memo.moveCursor(QTextCursor::Start);
}
