/*
 * Shows a failed command's error in the general error box and lets the user go on or end the
 * program. RunCommand catches a UserError, std::bad_alloc or other std::exception and builds the
 * box text with ErrorBoxText. On Cancel it asks EndNowQuestion only when there is something to
 * lose.
 */
#include "gui/kit/command_guard.h"

#include "core/common/user_error.h"
#include "gui/kit/services.h"

#include <exception>
#include <new>

using namespace Qt::StringLiterals;

QString ErrorBoxText(const QString &error)
{
    QString text = error;
    // A full stop is added only when missing: "Out of memory" gets one.
    if (!text.endsWith(u'.'))
        text += u'.';
    return text
        + u"\n\nPress Ok to ignore and risk data corruption.\nPress Cancel to kill the program."_s;
}

QString EndNowQuestion()
{
    return u"End Quenby now? The text and results are lost."_s;
}

void RunCommand(Services &services, const std::function<void()> &command)
{
    QString error;
    try {
        command();
        return;
    } catch (const UserError &e) {
        error = e.text();
    } catch (const std::bad_alloc &) {
        error = u"Out of memory"_s;
    } catch (const std::exception &e) {
        // For example a std::system_error when a thread cannot start.
        error = QString::fromLocal8Bit(e.what());
    }
    // Any choice but Cancel lets the program go on after the failed command.
    if (services.showErrorBox(ErrorBoxText(error)) != Services::ErrorChoice::Cancel)
        return;
    if (!services.somethingToLose() || services.askYesNo(EndNowQuestion()))
        services.killProgram();
}
