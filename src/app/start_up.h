#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Services;
class MainWindow;

// The file named on the command line, as a full path: the first argument after the program's
// name. Qt has taken its own arguments (-platform, -style, ...) out of the list by then.
std::optional<QString> FileArgument(const QStringList &arguments);

// Shows the main window and, once the event loop runs, opens the file named on the command line
// as "Open" does (MainWindow::openFile, inside the command guard): its text, or the usual error box
// over the shown window.
void ShowMainWindow(MainWindow &window, Services &services, const QStringList &arguments);
