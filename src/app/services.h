#pragma once

#include <QString>

// The caption of plain messages and of the general error box.
inline QString ApplicationTitle()
{
    return QStringLiteral("Quenby");
}

// What a test cannot click: modal boxes and ending the program. The application wires Qt
// (QtServices); tests wire a scripted fake that records every box and answers it.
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

    // The general error box with OK and Cancel; the text is complete.
    virtual ErrorChoice showErrorBox(const QString &text) = 0;

    // Asks the application to leave its event loop (File, "Exit").
    virtual void quitApplication() = 0;

    // Ends the program at once, without returning (Cancel in the general error box).
    virtual void killProgram() = 0;
};
