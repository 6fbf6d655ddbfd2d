/*
 * Builds the texts that command errors show the user: a fixed sentence with the path in quotes,
 * and a reason appended after ": " only when one is given.
 */
#include "core/common/command_error.h"

using namespace Qt::StringLiterals;

CommandError InvalidIntegerError(const QString &text)
{
    return CommandError(u'"' + text + u"\" is an invalid integer"_s);
}

namespace {

CommandError FileError(const QString &sentence, const QString &path, const QString &reason)
{
    const QString text = sentence + u" \""_s + path + u'"';
    // ("Unable to open file", "a.txt", "") gives «Unable to open file "a.txt"»; with a reason X it
    // gives «…"a.txt": X».
    return CommandError(reason.isEmpty() ? text : text + u": "_s + reason);
}

} // namespace

CommandError UnableToOpenFileError(const QString &path, const QString &reason)
{
    return FileError(u"Unable to open file"_s, path, reason);
}

CommandError UnableToCreateFileError(const QString &path, const QString &reason)
{
    return FileError(u"Unable to create file"_s, path, reason);
}
