#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <optional>

class QMimeData;

// The text area: a plain text editor that takes a dropped file as a request to open it and
// never lets a NUL in. Tab and Shift+Tab move the focus on, Ctrl+Tab types a tab, and
// Ctrl+Enter asks for a word list. It tells the window through its signals, which are sent once the
// drop or the insert has ended, never while the drag's source still waits for it.
class TextAreaWidget : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextAreaWidget(QWidget *parent = nullptr);

    // The bytes every command on the text reads (RunTextBytes of TextAreaContent). Copying a
    // large text out of the area takes long, so they are kept with it: those that Open or
    // Replace made for the text they put in, or else those the first command after a change
    // copied out, until the text changes again.
    QByteArray runBytes();
    // Keeps these bytes for the text the area holds now. Any later change of the text, or
    // another document, drops them.
    void keepRunBytes(QByteArray bytes);
    // The kept bytes, while the text is still the one they were kept for; nullptr otherwise.
    const QByteArray *keptRunBytes() const;

signals:
    // A local file was dropped on the area (the first one of the drop); the path is absolute.
    // The area takes none while it is read-only.
    void fileDropped(const QString &path);
    // Pasted or dropped text held a NUL; it went in cut before the first one.
    void invalidCharactersInserted();
    // Ctrl+Enter: the words of the text are to be listed.
    void listRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Every text pasted (Ctrl+V, the context menu) or dropped as text comes in here.
    void insertFromMimeData(const QMimeData *source) override;

private:
    void dropKeptRunBytes();

    QByteArray m_keptRunBytes;
    QPointer<QTextDocument> m_keptDocument; // the document the bytes were kept for
    QMetaObject::Connection m_keptWatch;

    // The file a drag carries that the area would open, if any.
    std::optional<QString> fileToOpen(const QMimeData *data) const;
};
