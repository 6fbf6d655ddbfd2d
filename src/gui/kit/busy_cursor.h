#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the wait cursor while a command works on a long text without returning to the event
// loop (opening, saving or rewriting a text of many megabytes takes seconds), and puts the
// usual cursor back however the command ends.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyCursor)
};
