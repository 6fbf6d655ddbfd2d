#include "text/text_area.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString TextAreaContent(const QPlainTextEdit &memo)
{
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}
