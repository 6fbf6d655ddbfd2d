/*
 * Wraps the services' file dialog for opening and saving files of a kind. It builds the filter and
 * starting folder, reports a cancel as a plain message, and adds the kind's extension to a bare
 * new name. The save helpers ask for the name, run the writer under the wait cursor, and then
 * report the saved path, or a cancel when the writer says it stopped.
 */
#include "gui/kit/file_dialogs.h"

#include "gui/kit/busy_cursor.h"
#include "gui/kit/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> askFileName(Services &services, const FileKind &kind,
                                   FileDialogRequest::Mode mode)
{
    const bool open = mode == FileDialogRequest::Mode::Open;
    // Prepared afresh each time: nothing of an earlier dialog carries over.
    const FileDialogRequest request{
        mode,
        open ? u"Open your file"_s : u"Save your Results file"_s,
        FileDialogFilter(kind, mode),
        open ? QCoreApplication::applicationDirPath() : QDir::currentPath(),
    };
    const std::optional<QString> chosen = services.askFileName(request);
    // A cancelled dialog is reported to the user in both modes before nothing is returned.
    if (!chosen) {
        if (open)
            ShowOpenCancelled(services);
        else
            services.showPlainMessage(u"Save file was cancelled"_s);
        return std::nullopt;
    }
    return WithDefaultExtension(*chosen, kind.extension);
}

} // namespace

QString FileDialogFilter(const FileKind &kind, FileDialogRequest::Mode mode)
{
    // Any mode other than Save counts as opening here. Example: a kind named Text with extension
    // txt and alsoOpened {"*.log"} gives "Text (*.txt *.log)", plus ";;All files (*)" when
    // allFilesToo is set.
    const bool open = mode != FileDialogRequest::Mode::Save;
    QStringList patterns{u"*."_s + kind.extension};
    patterns += open ? kind.alsoOpened : kind.alsoSaved;
    const QString filter = kind.name + u" ("_s + patterns.join(u' ') + u')';
    return open && kind.allFilesToo ? filter + u";;All files (*)"_s : filter;
}

QString WithDefaultExtension(const QString &chosen, const QString &extension)
{
    const QFileInfo file(chosen);
    // The extension is added only to a name with no suffix that does not exist yet, so an existing
    // extensionless file keeps its name. Example: "notes" with extension txt becomes the absolute
    // path of "notes.txt", while "notes.csv" is kept.
    if (file.suffix().isEmpty() && !file.exists())
        return QFileInfo(chosen + u'.' + extension).absoluteFilePath();
    return file.absoluteFilePath();
}

std::optional<QString> AskOpenFileName(Services &services, const FileKind &kind)
{
    return askFileName(services, kind, FileDialogRequest::Mode::Open);
}

std::optional<QString> AskSaveFileName(Services &services, const FileKind &kind)
{
    return askFileName(services, kind, FileDialogRequest::Mode::Save);
}

void ShowOpenCancelled(Services &services)
{
    services.showPlainMessage(u"Open file was cancelled"_s);
}

void ShowFileSaved(Services &services, const QString &path)
{
    services.showPlainMessage(u"File save : "_s + path);
}

void SaveToChosenFile(Services &services, const FileKind &kind,
                      const std::function<void(const QString &path)> &write)
{
    const std::optional<QString> path = AskSaveFileName(services, kind);
    if (!path)
        return;
    {
        // The cursor is restored when the block ends, before the saved message shows. If write
        // throws, the cursor is restored and no saved message appears.
        const BusyCursor busy;
        write(*path);
    }
    ShowFileSaved(services, *path);
}

void SaveToChosenFileUnlessStopped(Services &services, const FileKind &kind,
                                   const std::function<bool(const QString &path)> &write)
{
    const std::optional<QString> path = AskSaveFileName(services, kind);
    if (!path)
        return;
    bool written = false;
    {
        const BusyCursor busy;
        written = write(*path);
    }
    // write returns false when it stopped short, and the save is then reported as cancelled rather
    // than saved.
    if (!written) {
        services.showPlainMessage(u"Save file was cancelled"_s);
        return;
    }
    ShowFileSaved(services, *path);
}
