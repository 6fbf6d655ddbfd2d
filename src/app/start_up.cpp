#include "app/start_up.h"

#include "app/tform1.h"
#include "gui/kit/command_guard.h"

#include <QFileInfo>
#include <QTimer>

std::optional<QString> FileArgument(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    return QFileInfo(arguments[1]).absoluteFilePath();
}

void ShowMainWindow(TForm1 &form, Services &services, const QStringList &arguments)
{
    form.show();
    const std::optional<QString> path = FileArgument(arguments);
    if (!path)
        return;
    QTimer::singleShot(0, &form, [&form, &services, file = *path] {
        RunCommand(services, [&] { form.openFile(file); });
    });
}
