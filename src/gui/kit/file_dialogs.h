#pragma once

#include "gui/kit/services.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The kind of file a command opens or saves: one filter entry and its default extension.
struct FileKind
{
    QString name;             // "Text file"
    QString extension;        // "txt", without the dot
    QStringList alsoOpened;   // further patterns the open dialog lists: "*.docx"
    QStringList alsoSaved;    // further patterns the save dialog lists: "*.svg"
    bool allFilesToo = false; // the open dialog offers "All files (*)" after the kind's entry
};

// The kinds of file the commands open and save. "Open" also reads the documents whose text it
// can take (recognised by their content and name, core/documents/document_kind.h); its dialog
// lists them with the text files, under the one name.
inline const FileKind TextFileKind{
    QStringLiteral("Text file"),
    QStringLiteral("txt"),
    {QStringLiteral("*.docx"), QStringLiteral("*.odt"), QStringLiteral("*.fodt"),
     QStringLiteral("*.epub"), QStringLiteral("*.pdf"), QStringLiteral("*.html"),
     QStringLiteral("*.htm"), QStringLiteral("*.xhtml")},
    {},
    true,
};
inline const FileKind CsvFileKind{QStringLiteral("Excel csv"), QStringLiteral("csv"), {}, {}};
inline const FileKind SeekFileKind{QStringLiteral("Seek file"), QStringLiteral("seek"), {}, {}};
// The concordance's lines: CSV, or tab-separated text in a file named *.txt.
inline const FileKind ConcordanceFileKind{
    QStringLiteral("Excel csv or text"), QStringLiteral("csv"), {}, {QStringLiteral("*.txt")}};
// A chart's picture: PNG, or SVG in a file named *.svg.
inline const FileKind PictureFileKind{
    QStringLiteral("PNG or SVG picture"), QStringLiteral("png"), {}, {QStringLiteral("*.svg")}};

// The filter of a dialog in Qt's form: "Text file (*.txt)", with the further patterns of
// alsoOpened to open and of alsoSaved to save; to open, followed by ";;All files (*)" where the
// kind offers it, so that a text named otherwise can be chosen.
QString FileDialogFilter(const FileKind &kind, FileDialogRequest::Mode mode);

// Asks for a file to open ("Open your file", starting in the executable's folder). On cancel it
// shows "Open file was cancelled" (ShowOpenCancelled) and gives nothing; otherwise the chosen
// file's full path.
std::optional<QString> AskOpenFileName(Services &services, const FileKind &kind);

// Tells the user that opening a file was cancelled: "Open file was cancelled".
void ShowOpenCancelled(Services &services);

// Asks for a file to save to ("Save your Results file", starting in the working directory). On
// cancel it shows "Save file was cancelled" and gives nothing; otherwise the full path.
std::optional<QString> AskSaveFileName(Services &services, const FileKind &kind);

// Confirms a save: "File save : " and the full path.
void ShowFileSaved(Services &services, const QString &path);

// A save command: asks for the file name (AskSaveFileName), stops there on cancel, writes the
// file with write under the busy cursor and confirms the save. A write that fails throws, and
// then nothing is confirmed.
void SaveToChosenFile(Services &services, const FileKind &kind,
                      const std::function<void(const QString &path)> &write);

// The same for a write that may be stopped (a long one, run as a long run of progress): write
// returns false when it was stopped before it wrote anything, and then the user is told "Save
// file was cancelled" in place of the confirmation.
void SaveToChosenFileUnlessStopped(Services &services, const FileKind &kind,
                                   const std::function<bool(const QString &path)> &write);

// A name typed without an extension gets the default one, unless a file of exactly that name
// exists; the result is a full path.
QString WithDefaultExtension(const QString &chosen, const QString &extension);
