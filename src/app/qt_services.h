/*
 * Declares the Qt implementation of Services; its only state is the owner widget that parents
 * every box and dialog, set with setOwner and not owned by this class.
 */
#pragma once

#include "gui/kit/services.h"

class QWidget;

// The services as Qt provides them; boxes are owned by the main window.
class QtServices final : public Services
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }

    void showMessage(const QString &title, const QString &text, Icon icon) override;
    ErrorChoice showErrorBox(const QString &text) override;
    bool askYesNo(const QString &question) override;
    std::optional<QString> askFileName(const FileDialogRequest &request) override;
    std::optional<QStringList> askFileNames(const FileDialogRequest &request) override;
    std::optional<QString> clipboardText() override;
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QImage &image) override;
    void quitApplication() override;
    // Marked [[noreturn]] because the implementation calls _Exit.
    [[noreturn]] void killProgram() override;
    bool isConnected() override;
    void openAddress(const QString &address) override;
    bool openDocument(const QString &path) override;
    bool openAsText(const QString &path) override;

private:
    // Not owned; null until setOwner, and it must stay alive while any box or dialog uses it.
    QWidget *m_owner = nullptr;
};
