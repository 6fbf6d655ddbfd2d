#pragma once

#include "support/file_bytes.h"
#include "support/window.h"

#include <QTemporaryDir>

// A temporary folder for the files a test writes, opens and saves.
struct TestFolder
{
    QTemporaryDir folder;

    // The path of a file in the folder.
    QString path(const QString &name) const { return folder.filePath(name); }

    // Writes a file into the folder and gives its path.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        if (!WriteFileBytes(file, bytes))
            qFatal("cannot write the test file");
        return file;
    }
};

// The shown window beside a temporary folder; the window goes before its folder.
struct WindowWithFiles : TestFolder, Window
{
};
