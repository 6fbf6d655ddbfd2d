/*
 * Extends the plain text editor with its own keys, a cache of the text's run bytes, file drops and
 * pasting without NULs. The cache is three fields kept together: the bytes, the document they
 * belong to, and a connection to that document's contentsChange that clears them. Drops and pastes
 * go through to QPlainTextEdit unless they carry a local file or a NUL, and the signals those
 * cases cause are queued.
 */
#include "gui/text/text_area_widget.h"

#include "core/text/run_text.h"
#include "gui/text/text_area.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

TextAreaWidget::TextAreaWidget(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab and Shift+Tab lead out of the area, as out of every other control; Ctrl+Tab types a
    // tab (keyPressEvent).
    setTabChangesFocus(true);
}

void TextAreaWidget::keyPressEvent(QKeyEvent *event)
{
    // Example: Ctrl with keypad Enter arrives as Control|Keypad and is masked to Control, so it
    // matches the Ctrl+Return check.
    const Qt::KeyboardModifiers modifiers
        = event->modifiers() & ~Qt::KeypadModifier; // Enter of the keypad is Enter
    // Only Ctrl alone counts, so Ctrl+Shift+Tab still reaches QPlainTextEdit. On a read-only area
    // the key is taken anyway, so it neither types a tab nor moves the focus.
    if (event->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier) {
        if (!isReadOnly())
            insertPlainText(u"\t"_s);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::ControlModifier) {
        event->accept();
        emit listRequested();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QByteArray TextAreaWidget::runBytes()
{
    // Two calls with no change between them copy the text out once; the second call returns the
    // kept bytes.
    if (const QByteArray *kept = keptRunBytes())
        return *kept;
    QByteArray bytes = RunTextBytes(TextAreaContent(*this));
    keepRunBytes(bytes);
    return bytes;
}

void TextAreaWidget::keepRunBytes(QByteArray bytes)
{
    dropKeptRunBytes();
    m_keptRunBytes = std::move(bytes);
    // The document is recorded as well, because a document swapped in later does not send the old
    // one's contentsChange.
    m_keptDocument = document();
    // Any change of the contents, typed, pasted, undone or formatted, ends what was kept.
    m_keptWatch = connect(document(), &QTextDocument::contentsChange, this,
                          &TextAreaWidget::dropKeptRunBytes);
}

const QByteArray *TextAreaWidget::keptRunBytes() const
{
    return m_keptDocument && m_keptDocument == document() ? &m_keptRunBytes : nullptr;
}

void TextAreaWidget::dropKeptRunBytes()
{
    // This is also called by that same connection, so it stops the watch, and later edits cost
    // nothing until bytes are kept again.
    disconnect(m_keptWatch);
    m_keptRunBytes = QByteArray();
    m_keptDocument = nullptr;
}

std::optional<QString> TextAreaWidget::fileToOpen(const QMimeData *data) const
{
    if (isReadOnly() || !data || !data->hasUrls())
        return std::nullopt;
    // Non-local URLs are skipped: a drag that carries a web link and then a file opens the file.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return std::nullopt;
}

void TextAreaWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!fileToOpen(event->mimeData())) {
        QPlainTextEdit::dragEnterEvent(event);
        return;
    }
    // The file is read, never moved away from where it lies.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TextAreaWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!fileToOpen(event->mimeData())) {
        QPlainTextEdit::dragMoveEvent(event);
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TextAreaWidget::dropEvent(QDropEvent *event)
{
    const std::optional<QString> file = fileToOpen(event->mimeData());
    if (!file) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Opening handles events while it reads: it starts after the drop has ended.
    QMetaObject::invokeMethod(
        this, [this, path = *file] { emit fileDropped(path); }, Qt::QueuedConnection);
}

void TextAreaWidget::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    const bool cut = CutAtNul(text);
    PrepareWrapForInsert(*this, text);
    if (!cut) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Only the cut text is passed on; any other format the source carried is left out.
    QMimeData kept;
    kept.setText(text);
    QPlainTextEdit::insertFromMimeData(&kept);
    QMetaObject::invokeMethod(
        this, [this] { emit invalidCharactersInserted(); }, Qt::QueuedConnection);
}
