/*
 * Builds the CommandError for text that is not an integer, quoting it.
 */
#include "app/command_error.h"

using namespace Qt::StringLiterals;

CommandError InvalidIntegerError(const QString &text)
{
    return CommandError(u'"' + text + u"\" is an invalid integer"_s);
}
