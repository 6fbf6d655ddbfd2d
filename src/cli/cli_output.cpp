#include "cli/cli_output.h"

#include "app/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

void WriteResult(const std::optional<QString> &path, QByteArrayView bytes)
{
    if (path) {
        if (const std::optional<SaveFailure> failure = WriteFileAtomically(*path, bytes)) {
            switch (*failure) {
            case SaveFailure::AccessDenied:
                throw OutputError{*path, u"Access denied"_s};
            case SaveFailure::FolderMissing:
                throw OutputError{*path, u"Invalid filename"_s};
            case SaveFailure::Other:
                break;
            }
            throw OutputError{*path, u"Unable to create file \""_s + *path + u'"'};
        }
        return;
    }
    if (std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size())
        || std::fflush(stdout) != 0)
        throw OutputError{u"standard output"_s, QString::fromLocal8Bit(std::strerror(errno))};
}
