/*
 * Takes the first argument after the program name as an absolute path and defers its opening to
 * the event loop.
 */
#include "app/start_up.h"

#include "app/main_window.h"
#include "gui/kit/command_guard.h"

#include <QFileInfo>
#include <QTimer>

std::optional<QString> FileArgument(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    return QFileInfo(arguments[1]).absoluteFilePath();
}

void ShowMainWindow(MainWindow &window, Services &services, const QStringList &arguments)
{
    window.show();
    const std::optional<QString> path = FileArgument(arguments);
    if (!path)
        return;
    // A zero-delay single shot: window and services are captured by reference and must outlive it;
    // the path is copied.
    QTimer::singleShot(0, &window, [&window, &services, file = *path] {
        RunCommand(services, [&] { window.openFile(file); });
    });
}
