#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QAction;
class QMenu;

// The windows are laid out at fixed pixel positions. These helpers create a control with its
// designer name (which tests find it by) and place it.

// Arial at a character height in pixels (fontconfig maps Arial to Liberation Sans).
QFont ArialFont(int pixelSize, bool bold = false);

template<class Control, class... Args>
Control *PlaceControl(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A control in the pages' smaller regular font, Arial 11 px: their command buttons, text boxes
// and lists.
template<class Control, class... Args>
Control *SmallControl(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *control = PlaceControl<Control>(parent, name, geometry, std::forward<Args>(args)...);
    control->setFont(ArialFont(11));
    return control;
}

// Adds an entry with its designer name to a menu.
QAction *AddMenuEntry(QMenu *menu, const char *name, const QString &caption);

// Sets the keyboard focus order of controls, first to last.
void SetTabOrder(std::initializer_list<QWidget *> controls);

// Sets the keyboard focus order of the controls that Tab reaches in a window or page in reading
// order: line by line from the top (controls whose tops are less than half a line apart are on
// one line), each line from the left. The parts of a compound control (a combo box's edit
// field, a list's scroll bars) are not controls of their own.
void SetReadingTabOrder(QWidget *container);

// Fixes a control's colours: the background of its window, base and button roles, and with it
// the colour of its text, so that a desktop theme of other colours (a dark one) cannot put its
// own text colour on the fixed background.
void SetColours(QWidget *control, const QColor &background, const QColor &text = Qt::black);
