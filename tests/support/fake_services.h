#pragma once

#include "gui/kit/services.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Answers the services as a script says and records what the program asked for.
class FakeServices final : public Services
{
public:
    struct Message
    {
        QString title;
        QString text;
        Icon icon;
    };

    QList<Message> messages;
    QList<QString> errorBoxes;
    ErrorChoice errorAnswer = ErrorChoice::Ok;
    QList<std::optional<QString>> fileAnswers; // in order; none left means the user cancels
    QList<FileDialogRequest> fileDialogs;
    std::optional<QString> clipboard;
    std::optional<QImage> clipboardImage;
    int quitRequests = 0;
    int killRequests = 0;

    void showMessage(const QString &title, const QString &text, Icon icon) override
    {
        messages.append({title, text, icon});
    }

    ErrorChoice showErrorBox(const QString &text) override
    {
        errorBoxes.append(text);
        return errorAnswer;
    }

    // The Yes/No questions asked, in order, and the answer to all of them.
    QStringList questions;
    bool questionAnswer = false;

    bool askYesNo(const QString &question) override
    {
        questions.append(question);
        return questionAnswer;
    }

    std::optional<QString> askFileName(const FileDialogRequest &request) override
    {
        fileDialogs.append(request);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }

    // The answers to the dialogs for several files or a folder, in order; none left means the
    // user cancels. Their requests are recorded with the others in fileDialogs.
    QList<std::optional<QStringList>> fileListAnswers;

    std::optional<QStringList> askFileNames(const FileDialogRequest &request) override
    {
        fileDialogs.append(request);
        return fileListAnswers.isEmpty() ? std::nullopt : fileListAnswers.takeFirst();
    }

    std::optional<QString> clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }
    void setClipboardImage(const QImage &image) override { clipboardImage = image; }

    void quitApplication() override { ++quitRequests; }

    // The real one does not return; here the test sees the request and goes on.
    void killProgram() override { ++killRequests; }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : messages)
            texts.append(message.text);
        return texts;
    }

    // The connectivity answer, how often it was asked, and the addresses opened in order.
    bool connected = true;
    int connectivityQueries = 0;
    QStringList openedAddresses;

    bool isConnected() override
    {
        ++connectivityQueries;
        return connected;
    }

    void openAddress(const QString &address) override { openedAddresses.append(address); }

    // Every document handed to the opener, in order, and whether a viewer takes each: the
    // answers in order, none left means it does.
    QStringList documentRequests;
    QList<bool> documentAnswers;

    bool openDocument(const QString &path) override
    {
        documentRequests.append(path);
        return documentAnswers.isEmpty() || documentAnswers.takeFirst();
    }

    // Every file handed to the text viewer, in order, and whether there is one.
    QStringList textViewerRequests;
    bool textViewer = true;

    bool openAsText(const QString &path) override
    {
        textViewerRequests.append(path);
        return textViewer;
    }
};
