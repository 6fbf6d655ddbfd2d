#pragma once

#include "core/common/user_error.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Output that cannot be written: «where: why».
class OutputError : public UserError
{
public:
    OutputError(const QString &name, const QString &cause)
        : UserError(name + QStringLiteral(": ") + cause)
    {
    }
};

// Writes the result to the file (through a temporary file renamed over it, so that a failure
// never leaves a half-written file and an existing file stays as it was) or, without a file,
// to standard output. Throws OutputError.
void WriteResult(const std::optional<QString> &path, QByteArrayView bytes);
