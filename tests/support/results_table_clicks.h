#pragma once

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTest>

// Clicks on the results table and its right-click menu as a user makes them.

// A right-button press on a cell of the table; grid row 0 is the heading.
inline void RightClickCell(QTableView *table, int column, int gridRow)
{
    if (gridRow == 0) {
        QTest::mousePress(table->horizontalHeader()->viewport(), Qt::RightButton, {},
                          {table->columnViewportPosition(column) + 5, 5});
        return;
    }
    const QModelIndex index = table->model()->index(gridRow - 1, column);
    QTest::mousePress(table->viewport(), Qt::RightButton, {}, table->visualRect(index).center());
}

// A click on an entry of the open menu; false when the menu is not open or the entry is not
// one of its own.
[[nodiscard]] inline bool ChooseEntry(QMenu *menu, QAction *entry)
{
    if (!entry || !menu->actions().contains(entry) || !menu->isVisible())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    return !menu->isVisible();
}

// The same, the entry found by its object name.
[[nodiscard]] inline bool ChooseEntry(QMenu *menu, const QString &entry)
{
    return ChooseEntry(menu, menu->findChild<QAction *>(entry));
}
