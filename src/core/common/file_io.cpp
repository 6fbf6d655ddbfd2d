#include "core/common/file_io.h"

#include "core/common/command_error.h"
#include "core/common/large_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The mode bits themselves: the "user" permissions say what this user may do, which for an
// administrator includes writing read-only files.
constexpr QFileDevice::Permissions AnyWrite
    = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

bool writeProtected(const QFileInfo &file)
{
    return !file.isWritable() || !(file.permissions() & AnyWrite);
}

SaveFailure failureFor(const QFileInfo &target)
{
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return SaveFailure::FolderMissing;
    if (writeProtected(folder) || (target.exists() && writeProtected(target)))
        return SaveFailure::AccessDenied;
    return SaveFailure::Other;
}

} // namespace

QByteArray ReadWholeFile(const QString &path)
{
    QFile file;
    const OpenOutcome outcome = OpenRegularFile(file, path);
    if (outcome != OpenOutcome::Opened)
        throw UnableToOpenFileError(path, OpenFailureReason(outcome, errno));
    QByteArray bytes;
    if (ReadToEnd(file, file.size(), bytes, [](qint64) {}) == ReadOutcome::Failed)
        throw UnableToOpenFileError(path, file.errorString());
    return bytes;
}

QString OpenFailureReason(OpenOutcome outcome, int error)
{
    switch (outcome) {
    case OpenOutcome::Folder:
        return u"is a folder, not a file"_s;
    case OpenOutcome::NotRegular:
        return u"is not a regular file"_s;
    case OpenOutcome::Opened:
    case OpenOutcome::Failed:
        break;
    }
    return qt_error_string(error);
}

OpenOutcome OpenRegularFile(QFile &file, const QString &path)
{
    // Without O_NONBLOCK, opening a named pipe waits until something writes to it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenOutcome::Failed;
    struct stat status;
    OpenOutcome outcome = OpenOutcome::Opened;
    if (::fstat(fd, &status) != 0)
        outcome = OpenOutcome::Failed;
    else if (S_ISDIR(status.st_mode))
        outcome = OpenOutcome::Folder;
    else if (!S_ISREG(status.st_mode))
        outcome = OpenOutcome::NotRegular;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
             || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        outcome = OpenOutcome::Failed;
    if (outcome != OpenOutcome::Opened) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return outcome;
}

ReadOutcome ReadToEnd(QIODevice &device, qint64 expectedSize, QByteArray &bytes,
                      const std::function<void(qint64 read)> &progress)
{
    constexpr qint64 BlockBytes = 4 << 20;
    bytes.clear();
    if (expectedSize > 0) {
        bytes.reserve(expectedSize);
        PreferLargePages(bytes.data(), bytes.capacity());
    }
    qint64 total = 0;
    for (;;) {
        // A file is read up to its size when it was opened: one that keeps growing would
        // otherwise never end.
        const qint64 block
            = expectedSize >= 0 ? std::min(BlockBytes, expectedSize - total) : BlockBytes;
        if (block == 0)
            break;
        bytes.resize(total + block);
        const qint64 read = device.read(bytes.data() + total, block);
        if (read < 0) {
            bytes.clear();
            return ReadOutcome::Failed;
        }
        total += read;
        bytes.truncate(total);
        if (read == 0)
            break;
        progress(total);
    }
    return expectedSize >= 0 && total < expectedSize ? ReadOutcome::Shortened : ReadOutcome::Whole;
}

ReadOutcome ReadInPieces(QIODevice &device, qint64 length, qint64 expectedBytes,
                         qsizetype pieceBytes,
                         const std::function<void(QByteArrayView piece, qint64 read)> &take)
{
    QByteArray buffer(std::max<qsizetype>(pieceBytes, 1), Qt::Uninitialized);
    PreferLargePages(buffer.data(), buffer.size());
    qsizetype held = 0; // bytes at the start of the buffer not handed over yet: part of a line
    qint64 total = 0;
    for (;;) {
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2);
        qint64 wanted = buffer.size() - held;
        if (length >= 0)
            wanted = std::min(wanted, length - total);
        const qint64 read = wanted > 0 ? device.read(buffer.data() + held, wanted) : 0;
        if (read < 0)
            return ReadOutcome::Failed;
        if (read == 0)
            break;
        // Only the new bytes are searched for the last line feed: those before hold none.
        const qsizetype found = QByteArrayView(buffer.constData() + held, read).lastIndexOf('\n');
        held += read;
        total += read;
        if (found < 0)
            continue;
        const qsizetype lineEnd = held - read + found;
        take(QByteArrayView(buffer.constData(), lineEnd + 1), total);
        held -= lineEnd + 1;
        std::memmove(buffer.data(), buffer.constData() + lineEnd + 1, std::size_t(held));
    }
    if (held > 0)
        take(QByteArrayView(buffer.constData(), held), total);
    return expectedBytes >= 0 && total < expectedBytes ? ReadOutcome::Shortened
                                                       : ReadOutcome::Whole;
}

std::optional<SaveFailure> WriteFileAtomically(const QString &path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    if (target.exists() && writeProtected(target)) {
        errno = EACCES;
        return SaveFailure::AccessDenied;
    }
    std::optional<SaveFailure> failure;
    int error = 0;
    {
        QSaveFile file(path);
        // Where the folder refuses the temporary file but the file itself may be written, the
        // file is written in place: the only way to save there, though not proof against a
        // failure midway.
        file.setDirectWriteFallback(true);
        // An uncommitted save file removes its temporary file when it goes. The bytes are
        // flushed before the commit: Qt 6.4's commit() ignores a write that fails while it
        // flushes (a full disk) and would put an empty file in place of the old one.
        errno = 0;
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()
            || !file.commit()) {
            error = errno;
            failure = failureFor(target);
        }
    }
    // What the save file did on its way out does not hide the error met.
    errno = error;
    return failure;
}

QString SaveFailureReason(SaveFailure failure, const QString &path, int error)
{
    switch (failure) {
    case SaveFailure::AccessDenied:
        return qt_error_string(EACCES);
    case SaveFailure::FolderMissing:
        return qt_error_string(ENOENT);
    case SaveFailure::Other:
        break;
    }
    if (QFileInfo(path).isDir())
        return u"is a folder, not a file"_s;
    // Qt may refuse a name before the system sees it.
    if (error == 0 && QFile::encodeName(QFileInfo(path).fileName()).size() > NAME_MAX)
        error = ENAMETOOLONG;
    return error != 0 ? qt_error_string(error) : u"the file could not be written"_s;
}

void SaveFile(const QString &path, QByteArrayView bytes)
{
    if (const std::optional<SaveFailure> failure = WriteFileAtomically(path, bytes))
        throw UnableToCreateFileError(path, SaveFailureReason(*failure, path, errno));
}
