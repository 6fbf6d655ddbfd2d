#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QImage;

// The caption of plain messages and of the general error box.
inline QString ApplicationTitle()
{
    return QStringLiteral("Quenby");
}

// A file dialog as a command prepares it afresh for one use.
struct FileDialogRequest
{
    enum class Mode {
        Open,
        Save,
        OpenSeveral, // existing files, one or more
        Folder,      // an existing folder; the filter plays no part
    };

    Mode mode;
    QString title;
    QString filter; // in Qt's form: "Text file (*.txt)", entries joined by ";;", the first chosen
    QString folder; // where the dialog starts
};

// What a test cannot click: modal boxes, file dialogs, the clipboard and ending the program. The
// application wires Qt (QtServices); tests wire a scripted fake that records every box and answers
// it.
class Services
{
public:
    enum class Icon { None, Information, Warning, Critical };
    enum class ErrorChoice { Ok, Cancel };

    virtual ~Services() = default;

    // A modal box with one OK button.
    virtual void showMessage(const QString &title, const QString &text, Icon icon) = 0;

    // A plain message: the program's caption, no icon, one OK button.
    void showPlainMessage(const QString &text)
    {
        showMessage(ApplicationTitle(), text, Icon::None);
    }

    // The general error box with OK and Cancel; the text is complete. Escape and closing the box
    // answer OK: only Cancel itself (a click, or Alt+C) answers Cancel.
    virtual ErrorChoice showErrorBox(const QString &text) = 0;

    // A question with Yes and No, No the default; Escape and closing the box answer No.
    virtual bool askYesNo(const QString &question) = 0;

    // Whether ending the program now would lose anything the user made (a text, results, a
    // list); the window that holds them says so. Without a check there is always something.
    void setLossCheck(std::function<bool()> check) { m_lossCheck = std::move(check); }
    bool somethingToLose() const { return !m_lossCheck || m_lossCheck(); }

    // The file name the user chose, as the dialog gives it; nothing when the user cancels.
    virtual std::optional<QString> askFileName(const FileDialogRequest &request) = 0;

    // The files (OpenSeveral) or the folder (Folder) the user chose; nothing when the user
    // cancels.
    virtual std::optional<QStringList> askFileNames(const FileDialogRequest &request) = 0;
    // The clipboard's text; nothing when it holds no text.
    virtual std::optional<QString> clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
    // Puts a picture on the clipboard (as PNG, among the forms the platform offers).
    virtual void setClipboardImage(const QImage &image) = 0;

    // Asks the application to leave its event loop (File, "Exit").
    virtual void quitApplication() = 0;

    // Ends the program at once, without returning (Cancel in the general error box).
    virtual void killProgram() = 0;

    // Whether the computer has an internet connection, answered without any network traffic.
    virtual bool isConnected() = 0;

    // Opens a web address in the default browser, a separate program that is not waited for.
    // The address is handed over whole; no shell interprets it.
    virtual void openAddress(const QString &address) = 0;

    // Opens a local document with the program registered for its type, a separate program that is
    // not waited for. False when no program took it (the file is missing or no viewer is
    // registered for its type).
    virtual bool openDocument(const QString &path) = 0;

    // Opens a local file with the desktop's default text viewer (the program registered for
    // plain text), whatever the file's own type. False when the file is missing or there is no
    // such viewer.
    virtual bool openAsText(const QString &path) = 0;

private:
    std::function<bool()> m_lossCheck;
};
