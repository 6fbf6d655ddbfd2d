#pragma once

#include "core/common/user_error.h"

#include <QString>

// A command that cannot go on throws a CommandError with the text the user sees.
// The guard at the handler boundary (command_guard.h) shows it in the general error box.
class CommandError : public UserError
{
public:
    using UserError::UserError;
};

// «"text" is an invalid integer»: a text read where a whole number is needed.
CommandError InvalidIntegerError(const QString &text);

// «Unable to open file "path"»: a file that cannot be read; with a reason, followed by ": " and
// the reason («…: No such file or directory»).
CommandError UnableToOpenFileError(const QString &path, const QString &reason = {});

// «Unable to create file "path"»: a file that cannot be written; with a reason, as above.
CommandError UnableToCreateFileError(const QString &path, const QString &reason = {});
