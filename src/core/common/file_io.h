#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

class QFile;
class QIODevice;

// The whole content of a regular file; throws «Unable to open file "path": reason» when it cannot
// be read (OpenFailureReason, or the system's words for a failed read).
QByteArray ReadWholeFile(const QString &path);

enum class ReadOutcome {
    Whole,     // everything up to the end
    Failed,    // the device reported an error (see its errorString())
    Shortened, // the file ended before the size it had when it was opened
};

// How OpenRegularFile went.
enum class OpenOutcome {
    Opened,
    Failed,     // missing or not readable: errno tells why (qt_error_string)
    Folder,     // a folder
    NotRegular, // a named pipe, a device or a socket: reading it may never end
};

// Opens path for reading as file, when it is a regular file (through a symbolic link too). The
// check is made on what was opened, and opening does not wait for a named pipe's writer.
OpenOutcome OpenRegularFile(QFile &file, const QString &path);

// Why a file did not open, in the words the user reads after its name: the system's words for
// the error (errno after a failed OpenRegularFile: "No such file or directory", "Permission
// denied"), "is a folder, not a file" or "is not a regular file".
QString OpenFailureReason(OpenOutcome outcome, int error);

// Reads an open device to its end into bytes, in blocks, calling progress with the number of
// bytes read so far after each. expectedSize is the size of a file when it was opened, or -1 for
// a stream: a file is read up to that size, whatever is appended meanwhile, and a file that ends
// sooner was shortened by another program while it was read.
ReadOutcome ReadToEnd(QIODevice &device, qint64 expectedSize, QByteArray &bytes,
                      const std::function<void(qint64 read)> &progress);

// Reads an open device from where it stands, up to `length` bytes or to its end when length is
// -1, and hands the bytes over in pieces through one buffer of about pieceBytes, reused, instead
// of holding them all: take(piece, read) gets each piece in order with the number of bytes read
// so far. Every piece ends right after a line feed, except the last one; a line longer than the
// buffer makes it grow. expectedBytes is how many bytes a file holds there, or -1 for a stream:
// fewer means another program shortened the file while it was read. To stop, take throws.
ReadOutcome ReadInPieces(QIODevice &device, qint64 length, qint64 expectedBytes,
                         qsizetype pieceBytes,
                         const std::function<void(QByteArrayView piece, qint64 read)> &take);

enum class SaveFailure {
    AccessDenied,  // the file, or its folder, is write-protected
    FolderMissing, // the folder does not exist
    Other,         // anything else: a full disk, a name too long, a folder in the way
};

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failure never leaves a half-written file and an existing file stays as it was. Only where the
// folder refuses a new file and the existing file is writable is the file written in place. A
// file without any write permission is refused as write-protected, also for a user who could
// override that. After a failure errno tells what the system reported (0 for none).
std::optional<SaveFailure> WriteFileAtomically(const QString &path, QByteArrayView bytes);

// Why a save to path failed, in the words the user reads after its name: "Permission denied",
// "No such file or directory", "is a folder, not a file", or the system's words for the error
// (errno as WriteFileAtomically left it: "No space left on device", "File name too long").
QString SaveFailureReason(SaveFailure failure, const QString &path, int error);

// The same; a failure throws «Unable to create file "path": reason» (SaveFailureReason).
void SaveFile(const QString &path, QByteArrayView bytes);
