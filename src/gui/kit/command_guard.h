#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Services;

// The text of the general error box for an error text.
QString ErrorBoxText(const QString &error);

// The question Cancel in the general error box asks before the program ends.
QString EndNowQuestion();

// Runs a command; a CommandError it throws, running out of memory or any other standard
// exception is shown in the general error box. Its Cancel ends the program, once the user has
// answered Yes to EndNowQuestion() where there is something to lose (Services::somethingToLose).
// No exception leaves this function, so none crosses the event loop.
void RunCommand(Services &services, const std::function<void()> &command);

// Connects a signal to a handler that runs inside the command guard: every handler of a control
// is connected this way, so none can forget the guard. The handler takes the first arguments of
// the signal, or none.
template<typename Sender, typename Signal, typename Receiver, typename... Args>
void ConnectCommand(Services &services, const Sender *sender, Signal signal, Receiver *receiver,
                    void (Receiver::*handler)(Args...))
{
    QObject::connect(sender, signal, receiver, [&services, receiver, handler](Args... args) {
        RunCommand(services, [&] { (receiver->*handler)(args...); });
    });
}
