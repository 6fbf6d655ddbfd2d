#include "cli/cli_output.h"

#include "core/common/command_error.h"
#include "core/wordlist/results_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

void WriteResult(const std::optional<QString> &path, QByteArrayView bytes)
{
    if (path) {
        // The output file is saved as the window saves a results file, with the same errors.
        try {
            SaveResultsFile(*path, bytes);
        } catch (const CommandError &error) {
            throw OutputError{*path, error.text()};
        }
        return;
    }
    if (std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size())
        || std::fflush(stdout) != 0)
        throw OutputError{u"standard output"_s, QString::fromLocal8Bit(std::strerror(errno))};
}
