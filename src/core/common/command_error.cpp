#include "core/common/command_error.h"

using namespace Qt::StringLiterals;

CommandError InvalidIntegerError(const QString &text)
{
    return CommandError(u'"' + text + u"\" is an invalid integer"_s);
}

CommandError UnableToOpenFileError(const QString &path)
{
    return CommandError(u"Unable to open file \""_s + path + u'"');
}

CommandError UnableToCreateFileError(const QString &path)
{
    return CommandError(u"Unable to create file \""_s + path + u'"');
}
