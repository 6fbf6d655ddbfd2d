/*
 * Chooses a dialog's top-left from its designed position, the main window's frame and the screens'
 * available areas. The designed rectangle stands when one screen holds it whole. Otherwise spots
 * right and then left of the main window are tried on that window's screen, and last the
 * right-hand spot is clamped into it.
 */
#include "gui/kit/dialog_placement.h"

#include <algorithm>

namespace {

bool FitsOnOne(const QRect &frame, const QList<QRect> &screens)
{
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QRect &screen) { return screen.contains(frame); });
}

QRect ScreenOf(const QRect &mainWindow, const QList<QRect> &screens)
{
    for (const QRect &screen : screens) {
        if (screen.contains(mainWindow.center()))
            return screen;
    }
    // A main window whose centre is on no screen falls back to the first screen; an empty list
    // never reaches here.
    return screens.first();
}

} // namespace

QPoint DialogPosition(QPoint designed, QSize dialog, const QRect &mainWindow,
                      const QList<QRect> &screens)
{
    if (screens.isEmpty() || FitsOnOne(QRect(designed, dialog), screens))
        return designed;
    const QRect screen = ScreenOf(mainWindow, screens);
    const QRect right(QPoint(mainWindow.right() + 1, mainWindow.top()), dialog);
    if (screen.contains(right))
        return right.topLeft();
    const QRect left(QPoint(mainWindow.left() - dialog.width(), mainWindow.top()), dialog);
    if (screen.contains(left))
        return left.topLeft();
    // The upper bound is never below the screen's left edge, so a dialog wider than the screen
    // sits at that edge. Example: screen x 0..1919, dialog 600 wide, right spot at 1500: clamped
    // to 1320.
    const int x = std::clamp(right.left(), screen.left(),
                             std::max(screen.left(), screen.right() + 1 - dialog.width()));
    const int y = std::clamp(right.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - dialog.height()));
    return {x, y};
}
