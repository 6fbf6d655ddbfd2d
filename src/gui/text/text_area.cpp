#include "gui/text/text_area.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Lines wrap at word boundaries where they can. To find one, Qt searches the whole of a run
// without a space for every screen line it lays out, so a run of a million characters (a file
// without a single space) would take hours to show. Runs far wider than the area, which no
// reader reads as a word, are broken anywhere instead, and laying them out takes linear time.
constexpr qsizetype LongestWrappedRun = 1000;

bool HasUnwrappableRun(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWrappedRun)
            return true;
    }
    return false;
}

} // namespace

QString TextAreaContent(const QPlainTextEdit &memo)
{
    // Both a new paragraph (Enter) and a line break inside one (Shift+Enter) end a line.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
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
    memo.setWordWrapMode(HasUnwrappableRun(text) ? QTextOption::WrapAnywhere
                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const Qt::ScrollBarPolicy policy = memo.verticalScrollBarPolicy();
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.document()->setPlainText(text);
    memo.setVerticalScrollBarPolicy(policy);
    memo.moveCursor(QTextCursor::Start);
}

void PrepareWrapForInsert(QPlainTextEdit &memo, QStringView inserted)
{
    if (HasUnwrappableRun(inserted))
        memo.setWordWrapMode(QTextOption::WrapAnywhere);
}
