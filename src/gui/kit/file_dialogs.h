#pragma once

#include <QString>

#include <functional>
#include <optional>

class Services;

// The kind of file a command opens or saves: one filter entry and its default extension.
struct FileKind
{
    QString name;      // "Text file"
    QString extension; // "txt", without the dot
};

// The kinds of file the commands open and save.
inline const FileKind TextFileKind{QStringLiteral("Text file"), QStringLiteral("txt")};
inline const FileKind CsvFileKind{QStringLiteral("Excel csv"), QStringLiteral("csv")};
inline const FileKind SeekFileKind{QStringLiteral("Seek file"), QStringLiteral("seek")};

// Asks for a file to open ("Open your file", starting in the executable's folder). On cancel it
// shows "Open file was cancelled" and gives nothing; otherwise the chosen file's full path.
std::optional<QString> AskOpenFileName(Services &services, const FileKind &kind);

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

// A name typed without an extension gets the default one, unless a file of exactly that name
// exists; the result is a full path.
QString WithDefaultExtension(const QString &chosen, const QString &extension);
