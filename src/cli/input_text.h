#pragma once

#include "core/common/user_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class ProgressLine;

// An input that cannot be read: «name: cause», the name as the user gave it.
class InputError : public UserError
{
public:
    InputError(const QString &name, const QString &cause)
        : UserError(name + QStringLiteral(": ") + cause)
    {
    }
};

// How an input is named in messages: "-" is standard input.
QString InputDisplayName(const QString &name);

// The name by which an input's kind is told (document_kind.h): none for standard input.
QString InputFileName(const QString &name);

// The whole content of an input, read into memory.
class InputBytes
{
public:
    // Reads a file up to its size when opened, or "-" for standard input to its end (a large
    // one showing its progress); throws InputError for a file that is not a regular file, and
    // when another program shortens the file while it is read.
    InputBytes(const QString &name, ProgressLine &progress);
    InputBytes(const InputBytes &) = delete;
    InputBytes &operator=(const InputBytes &) = delete;

    QByteArrayView bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// An input's text as UTF-8 when the input is a document by its content and name
// (core/documents/document_kind.h), so that the word count reads the document's text; nothing
// for a text file, whose own bytes are read. The document is read by the reader process
// (core/documents/reader_process.h). Throws InputError with the reason for a document that
// cannot be read.
std::optional<QByteArray> DocumentTextBytes(const QString &name, const InputBytes &input);

// Throws InputError "looks like a binary file, not a text" for an input that is no document and
// whose bytes (or their start) LooksBinary, as the window's "Open" refuses it.
void RefuseBinary(const QString &name, QByteArrayView bytes);

// The inputs decoded as the window's "Open" decodes a file. One input is the text "Open" puts
// into the text area; several are joined, each ended by a line break.
QString ReadJoinedText(const QStringList &names, ProgressLine &progress);
