#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <optional>

class QMimeData;

// The text area: a plain text editor that takes a dropped file as a request to open it and
// never lets a NUL in. It tells the window through its signals, which are sent once the drop or
// the insert has ended, never while the drag's source still waits for it.
class TextAreaWidget : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextAreaWidget(QWidget *parent = nullptr);

signals:
    // A local file was dropped on the area (the first one of the drop); the path is absolute.
    // The area takes none while it is read-only.
    void fileDropped(const QString &path);
    // Pasted or dropped text held a NUL; it went in cut before the first one.
    void invalidCharactersInserted();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Every text pasted (Ctrl+V, the context menu) or dropped as text comes in here.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // The file a drag carries that the area would open, if any.
    std::optional<QString> fileToOpen(const QMimeData *data) const;
};
