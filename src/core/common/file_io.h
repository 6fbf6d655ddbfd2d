#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The whole content of a file; throws «Unable to open file "path"» when it cannot be read.
QByteArray ReadWholeFile(const QString &path);

enum class SaveFailure {
    AccessDenied,  // the file, or its folder, is write-protected
    FolderMissing, // the folder does not exist
    Other,         // anything else: a full disk, a name too long, a folder in the way
};

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failure never leaves a half-written file and an existing file stays as it was. A file without
// any write permission is refused as write-protected, also for a user who could override that.
std::optional<SaveFailure> WriteFileAtomically(const QString &path, QByteArrayView bytes);

// The same; a failure throws «Unable to create file "path"».
void SaveFile(const QString &path, QByteArrayView bytes);
