#include "gui/text/text_area.h"

#include "core/text/run_text.h"

#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <memory>

namespace {

// Lines wrap at word boundaries where they can. To find one, Qt searches the whole of a run
// without a space for every screen line it lays out, so a run of a million characters (a file
// without a single space) would take hours to show. Runs far wider than the area, which no
// reader reads as a word, are broken anywhere instead, and laying them out takes linear time.
constexpr qsizetype LongestWrappedRun = 1000;

// Follows the runs without a space through a text that comes in pieces.
class RunWatch
{
public:
    // Whether the text so far, ending with piece, holds a run too long to wrap at a word.
    bool tooLong(QStringView piece)
    {
        for (const QChar c : piece) {
            m_run = c.isSpace() ? 0 : m_run + 1;
            if (m_run > LongestWrappedRun)
                return true;
        }
        return false;
    }

private:
    qsizetype m_run = 0;
};

bool HasUnwrappableRun(QStringView text)
{
    return RunWatch().tooLong(text);
}

// A fill slice aims at this time: short enough for the window to stay smooth between slices,
// long enough that the work each insert brings (the view's scroll range) stays small.
constexpr qint64 SliceNanoseconds = 8'000'000;
constexpr qsizetype FirstSliceLength = 64 * 1024;
constexpr qsizetype ShortestSlice = 4 * 1024;

// Where a slice of the text's bytes from at that should end near wanted ends: at the end of the
// line that holds wanted. Lines go in whole: text added to a line already in the area makes Qt
// lay the line out again at once, and slices of a long line would add up to a square of its
// length. A line end is a byte of its own, so a slice never cuts a character.
qsizetype SliceEnd(QByteArrayView bytes, qsizetype at, qsizetype wanted)
{
    if (wanted >= bytes.size())
        return bytes.size();
    const qsizetype lineEnd = bytes.indexOf('\n', std::max(at, wanted - 1));
    return lineEnd < 0 ? bytes.size() : lineEnd + 1;
}

// The text area's next document: empty, laid out as plain text, with the settings of the
// current one.
QTextDocument *FreshDocumentLike(const QTextDocument &current, QObject *owner)
{
    auto *document = new QTextDocument(owner);
    auto *layout = new QPlainTextDocumentLayout(document);
    if (const auto *currentLayout
        = qobject_cast<const QPlainTextDocumentLayout *>(current.documentLayout()))
        layout->setCursorWidth(currentLayout->cursorWidth());
    document->setDocumentLayout(layout);
    document->setDefaultFont(current.defaultFont());
    document->setDefaultTextOption(current.defaultTextOption());
    document->setDocumentMargin(current.documentMargin());
    return document;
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

bool FillTextArea(QPlainTextEdit &memo, QByteArrayView bytes,
                  const std::function<bool(qint64 filled, qint64 total)> &sliceDone,
                  qsizetype sliceLength)
{
    // The new document takes the area's place while it is still empty, and the text goes into
    // it there. Swapping in a filled document instead would make the area lay out every line
    // of it at once (QPlainTextEdit::setDocument does), which takes seconds and a QTextLayout
    // for each line of a long text. QPlainTextEdit lays out lines only as they are shown, but
    // two more things would make it lay out every line at once:
    // - the widest line it remembers: laying out a narrower first line makes it search all lines
    //   for the new widest one. A fresh document starts from no width.
    // - the scroll bar appearing: the narrower viewport is a new width for every line. Shown
    //   before the text comes, it stays; the usual rule then hides it again if not needed.
    QTextDocument *previous = memo.document();
    QObject *owner = previous->parent();
    const QTextCursor previousCursor = memo.textCursor();
    const int previousScroll = memo.verticalScrollBar()->value();
    const QTextOption::WrapMode previousWrap = memo.wordWrapMode();
    const Qt::ScrollBarPolicy policy = memo.verticalScrollBarPolicy();

    // Out of the area's ownership, the previous document survives the swap: it comes back on
    // a stop and is deleted after a fill.
    QTextDocument *document = FreshDocumentLike(*previous, owner);
    document->setUndoRedoEnabled(false);
    std::unique_ptr<QTextDocument> kept(previous);
    previous->setParent(nullptr);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setDocument(document);
    memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const auto restore = [&] {
        memo.setWordWrapMode(previousWrap);
        previous->setParent(owner);
        kept.release();
        memo.setDocument(previous); // deletes the new document, which the area owns
        memo.setTextCursor(previousCursor);
        memo.verticalScrollBar()->setValue(previousScroll);
        memo.setVerticalScrollBarPolicy(policy);
    };
    bool stopped = false;
    try {
        // Set as a whole first, the empty document takes the state a set text leaves (modified,
        // no undo history); the slices then add to it.
        document->setPlainText(QString());
        QTextCursor cursor(document);
        RunWatch runs;
        bool wrapAnywhere = false;
        qsizetype length = sliceLength > 0 ? sliceLength : FirstSliceLength;
        QElapsedTimer clock;
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype end = SliceEnd(bytes, at, std::min(bytes.size(), at + length));
            const QString slice = RunTextWord(bytes.sliced(at, end - at));
            if (!wrapAnywhere && runs.tooLong(slice)) {
                memo.setWordWrapMode(QTextOption::WrapAnywhere);
                wrapAnywhere = true;
            }
            clock.start();
            cursor.insertText(slice);
            at = end;
            if (sliceLength <= 0) {
                const qint64 took = std::max<qint64>(clock.nsecsElapsed(), 1);
                length = std::clamp<qsizetype>(qsizetype(double(length) * SliceNanoseconds / took),
                                               ShortestSlice, 2 * length);
            }
            if (sliceDone(at, bytes.size())) {
                stopped = true;
                break;
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    if (stopped) {
        restore();
        return false;
    }
    document->setUndoRedoEnabled(true);
    memo.setVerticalScrollBarPolicy(policy);
    memo.moveCursor(QTextCursor::Start);
    return true;
}

void PrepareWrapForInsert(QPlainTextEdit &memo, QStringView inserted)
{
    if (HasUnwrappableRun(inserted))
        memo.setWordWrapMode(QTextOption::WrapAnywhere);
}

bool CutAtNul(QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul < 0)
        return false;
    text.truncate(nul);
    return true;
}
