/*
 * Helpers for the fixed-layout windows: a pixel-sized Arial font, colours fixed across the palette
 * roles, tab orders given explicitly or worked out from positions, and named menu entries.
 * SetReadingTabOrder collects the container's focusable controls and sorts them by top. It groups
 * those whose tops are close into lines, then sorts line by line from the left and chains
 * setTabOrder along that order.
 */
#include "gui/kit/control_layout.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPalette>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

QFont ArialFont(int pixelSize, bool bold)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetColours(QWidget *control, const QColor &background, const QColor &text)
{
    QPalette palette = control->palette();
    // Setting Window, Base and Button together covers the backgrounds of plain widgets, text
    // fields and buttons. Auto fill makes the widget paint that background itself.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        // The first control only becomes the previous one and each later one is placed right after
        // it, so a list of one control, or of none, sets nothing.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SetReadingTabOrder(QWidget *container)
{
    constexpr int HalfLine = 10;
    // A part of a compound control, or a control of a window of its own.
    const auto partOfOther = [container](const QWidget *widget) {
        // Top-level children (dialogs, popups) and anything inside a combo box, spin box or scroll
        // area are skipped. The walk stops at the container, so the container's own ancestors
        // never count.
        if (widget->isWindow())
            return true;
        for (const QWidget *above = widget->parentWidget(); above && above != container;
             above = above->parentWidget()) {
            if (above->isWindow() || qobject_cast<const QComboBox *>(above)
                || qobject_cast<const QAbstractSpinBox *>(above)
                || qobject_cast<const QAbstractScrollArea *>(above))
                return true;
        }
        return false;
    };
    struct Placed
    {
        QWidget *control;
        QPoint topLeft;
    };
    std::vector<Placed> controls;
    for (QWidget *widget : container->findChildren<QWidget *>()) {
        // Only widgets that accept Tab focus count. Positions are in the container's coordinates,
        // so controls inside nested widgets compare with each other.
        if ((widget->focusPolicy() & Qt::TabFocus) && !partOfOther(widget))
            controls.push_back({widget, widget->mapTo(container, QPoint(0, 0))});
    }
    // Sorting by top first makes neighbours in the vector the pairs compared when lines are
    // formed.
    std::stable_sort(controls.begin(), controls.end(), [](const Placed &a, const Placed &b) {
        return a.topLeft.y() < b.topLeft.y();
    });
    // Lines: a control joins the line of the one before when its top is close enough.
    std::vector<int> lineOf(controls.size(), 0);
    for (std::size_t i = 1; i < controls.size(); ++i)
        lineOf[i] = controls[i].topLeft.y() - controls[i - 1].topLeft.y() < HalfLine ? lineOf[i - 1]
                                                                                     : int(i);
    std::vector<std::size_t> order(controls.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Within a line, controls with equal x keep their top order because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (lineOf[a] != lineOf[b])
            return lineOf[a] < lineOf[b];
        return controls[a].topLeft.x() < controls[b].topLeft.x();
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls[order[i - 1]].control, controls[order[i]].control);
}

QAction *AddMenuEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    // The object name is what the entry is looked up by.
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
