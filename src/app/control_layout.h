#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QPushButton;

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

// A push button in Arial 11 px, the pages' small command buttons.
QPushButton *SmallButton(QWidget *parent, const char *name, const QString &caption,
                         const QRect &geometry);

// Sets the keyboard focus order of controls, first to last.
void SetTabOrder(std::initializer_list<QWidget *> controls);

// Colours given as #RRGGBB applied to a control's window or base role.
void SetBackground(QWidget *control, const QColor &colour);
