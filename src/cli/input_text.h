#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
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

// The whole content of an input. A file is mapped into memory rather than copied: the system
// holds its pages once, and counting starts without a pass of its own over the file.
class InputBytes
{
public:
    // Opens a file, or "-" for standard input, which is read to its end (a large one showing
    // its progress); throws InputError.
    InputBytes(const QString &name, ProgressLine &progress);
    InputBytes(const InputBytes &) = delete;
    InputBytes &operator=(const InputBytes &) = delete;

    QByteArrayView bytes() const { return m_bytes; }

private:
    QFile m_file;
    QByteArray m_read;      // the bytes of an input that is not mapped
    QByteArrayView m_bytes; // the mapped file, or m_read
};

// The inputs decoded as the window's "Open" decodes a file and joined as the text area would
// hold them, each ended by a line break.
QString ReadJoinedText(const QStringList &names, ProgressLine &progress);
