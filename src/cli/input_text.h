#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class ProgressLine;

// An input that cannot be read: the name the user gave and why.
struct InputError
{
    QString name;
    QString cause;
};

// How an input is named in messages: "-" is standard input.
QString InputDisplayName(const QString &name);

// The whole content of an input, read into memory.
class InputBytes
{
public:
    // Reads a file, or "-" for standard input, to its end (a large one showing its progress);
    // throws InputError, also when another program shortens the file while it is read.
    InputBytes(const QString &name, ProgressLine &progress);
    InputBytes(const InputBytes &) = delete;
    InputBytes &operator=(const InputBytes &) = delete;

    QByteArrayView bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The inputs decoded as the window's "Open" decodes a file. One input is the text "Open" puts
// into the text area; several are joined, each ended by a line break.
QString ReadJoinedText(const QStringList &names, ProgressLine &progress);
