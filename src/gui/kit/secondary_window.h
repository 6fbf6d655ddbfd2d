#pragma once

#include <QKeySequence>
#include <QWidget>

class QShortcut;

// A window of its own beside the main window (the concordance, the chart), not modal. Screen
// readers announce it as a window, as they do the main window, with its title as its name
// (a plain widget would be an unnamed panel to them), and Escape or the platform's Close keys
// (Ctrl+W) close it.
class SecondaryWindow : public QWidget
{
    Q_OBJECT

public:
    SecondaryWindow(const QString &title, QWidget *parent);

protected:
    // A shortcut of the window for a standard command (Copy, Save), with every key sequence the
    // platform binds to it; it acts wherever the focus is in the window, except where the
    // control with the focus takes the keys itself (a text box takes Copy).
    QShortcut *addShortcut(QKeySequence::StandardKey key);
};
