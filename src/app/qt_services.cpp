/*
 * Implements Services with Qt: modal boxes and file dialogs parented to the owner widget,
 * clipboard access, quitting, immediate exit, and calls passed on to the platform's web and viewer
 * helpers. Each box blocks in exec() and then turns the clicked button back into a Services
 * answer. Both file dialogs save the process's working directory before exec() and restore it
 * afterwards, so the directory a dialog visits never becomes the program's. Until setOwner is
 * called, m_owner is null and the boxes open without a parent.
 */
#include "app/qt_services.h"

#include "gui/web/web_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Maps a Services icon to its Qt icon; None, and any value outside the enum, falls through to
// NoIcon.
QMessageBox::Icon toQt(Services::Icon icon)
{
    switch (icon) {
    case Services::Icon::Information:
        return QMessageBox::Information;
    case Services::Icon::Warning:
        return QMessageBox::Warning;
    case Services::Icon::Critical:
        return QMessageBox::Critical;
    case Services::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// With a single OK button the outcome of exec() carries no choice, so it is not read.
void QtServices::showMessage(const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, m_owner);
    box.exec();
}

// Only a click on Cancel itself returns Cancel; OK, Enter, Escape and the close button all return
// Ok, and the caller treats Cancel as the request to end the program.
Services::ErrorChoice QtServices::showErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, m_owner);
    box.setDefaultButton(QMessageBox::Ok);
    // Dismissing the box, as one does a message, goes on: Escape and the title bar's close
    // button answer OK. Cancel ends the program, so only Cancel itself answers it.
    box.setEscapeButton(QMessageBox::Ok);
    // The ampersands give the two buttons Alt-key mnemonics.
    box.button(QMessageBox::Ok)->setText(u"&OK"_s);
    box.button(QMessageBox::Cancel)->setText(u"&Cancel"_s);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Cancel) ? ErrorChoice::Cancel
                                                                  : ErrorChoice::Ok;
}

// No is both the default and the escape button, so Enter on the untouched box, Escape or closing
// it all answer false; only a click on Yes returns true.
bool QtServices::askYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

// Serves both Open and Save with one path. Because of AnyFile and DontConfirmOverwrite, the dialog
// neither checks that the name exists nor asks before replacing it; the caller's read or write
// meets those cases. Returns nothing when the dialog is rejected or nothing is selected, else the
// first selected path.
std::optional<QString> QtServices::askFileName(const FileDialogRequest &request)
{
    // Whatever the dialog does to the working directory, the program keeps its own.
    const QString workingDirectory = QDir::currentPath();
    QFileDialog dialog(m_owner, request.title, request.folder, request.filter);
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open dialogs take a name that does not exist too: reading it then fails with its error.
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing name is accepted without any overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The filter shows its name ("Text file") without its pattern list.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Restored right after exec(), before the selection is read, whether the dialog was accepted
    // or not.
    QDir::setCurrent(workingDirectory);
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

// Folder mode picks one directory and lists folders only; every other mode picks one or more
// existing files. Returns the whole selection, or nothing when rejected or empty.
std::optional<QStringList> QtServices::askFileNames(const FileDialogRequest &request)
{
    const QString workingDirectory = QDir::currentPath();
    QFileDialog dialog(m_owner, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const bool folder = request.mode == FileDialogRequest::Mode::Folder;
    dialog.setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFiles);
    if (folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QDir::setCurrent(workingDirectory);
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// Nothing when the clipboard has no data or no text, so a caller can tell an absent text from an
// empty one.
std::optional<QString> QtServices::clipboardText()
{
    const QMimeData *content = QGuiApplication::clipboard()->mimeData();
    if (!content || !content->hasText())
        return std::nullopt;
    return content->text();
}

void QtServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtServices::setClipboardImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

void QtServices::quitApplication()
{
    QApplication::quit();
}

// _Exit ends the process at once: no destructors, no atexit handlers and no stream flushing run,
// so nothing unsaved is written.
void QtServices::killProgram()
{
    std::_Exit(EXIT_FAILURE);
}

bool QtServices::isConnected()
{
    return InternetConnected();
}

void QtServices::openAddress(const QString &address)
{
    OpenInBrowser(address);
}

// The result is the helper's own answer, passed on unchanged, as in openAsText.
bool QtServices::openDocument(const QString &path)
{
    return OpenWithRegisteredViewer(path);
}

bool QtServices::openAsText(const QString &path)
{
    return OpenWithTextViewer(path);
}
