/*
 * Turns a CommandError or an allocation failure thrown by a command into the general error box,
 * where Cancel kills the program and Ok carries on. ErrorBoxText adds a final full stop only where
 * the error lacks one, then the two choices.
 */
#include "app/command_guard.h"

#include "app/command_error.h"
#include "app/services.h"

#include <new>

using namespace Qt::StringLiterals;

QString ErrorBoxText(const QString &error)
{
    QString text = error;
    if (!text.endsWith(u'.'))
        text += u'.';
    return text
        + u"\n\nPress Ok to ignore and risk data corruption.\nPress Cancel to kill the program."_s;
}

void RunCommand(Services &services, const std::function<void()> &command)
{
    QString error;
    try {
        command();
        // Returning here skips the box; only the two caught kinds reach it.
        return;
    } catch (const CommandError &e) {
        error = e.text();
    } catch (const std::bad_alloc &) {
        error = u"Out of memory"_s;
    }
    if (services.showErrorBox(ErrorBoxText(error)) == Services::ErrorChoice::Cancel)
        services.killProgram();
}
