#pragma once

#include "support/window.h"

#include <QCoreApplication>
#include <QString>

// "Open" with the file chosen, until the window has handled what the open left pending.
inline void OpenInWindow(Window &window, const QString &path)
{
    window.services.fileAnswers.append(path);
    window.form.open();
    QCoreApplication::processEvents();
}
