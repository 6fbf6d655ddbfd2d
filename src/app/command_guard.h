#pragma once

#include <QString>

#include <functional>

class Services;

// The text of the general error box for an error text.
QString ErrorBoxText(const QString &error);

// Runs a command; a CommandError it throws is shown in the general error box, whose Cancel
// ends the program. No exception leaves this function, so none crosses the event loop.
void RunCommand(Services &services, const std::function<void()> &command);
