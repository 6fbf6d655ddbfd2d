#pragma once

#include <QByteArray>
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

// Reads a whole input, a file or "-" for standard input; throws InputError. A large file shows
// its progress on the progress line.
QByteArray ReadInput(const QString &name, ProgressLine &progress);

// The inputs decoded as the window's "Open" decodes a file and joined as the text area would
// hold them, each ended by a line break.
QString ReadJoinedText(const QStringList &names, ProgressLine &progress);
