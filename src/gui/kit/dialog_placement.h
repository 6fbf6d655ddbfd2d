#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog with a designed screen position goes: at that position when the whole
// dialog fits on one of the screens (their available areas); otherwise beside the main
// window on the main window's screen: right of it, else left of it, else as near to its right
// as that screen allows. Without screens the designed position stands.
QPoint DialogPosition(QPoint designed, QSize dialog, const QRect &mainWindow,
                      const QList<QRect> &screens);
