/*
 * Turns presses on a QTableView, and its context-menu key, into one handler call with a button and
 * a point in the table's coordinates, and maps such points to grid cells. OnGridMouseDown puts one
 * filter on the table, its viewport and its heading's viewport; the filter is a child of the
 * table, so it goes when the table goes. GridCellAt and MakeCellCurrent share one row numbering:
 * model row r is grid row r + 1, and grid row 0 is the heading.
 */
#include "gui/wordlist/results_right_click.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>

namespace {

class MouseDownFilter final : public QObject
{
public:
    MouseDownFilter(QTableView &table, std::function<void(Qt::MouseButton, QPoint)> handler)
        : QObject(&table)
        , m_table(table)
        , m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Presses arrive at the viewports; one that the table sees was passed up from them.
        if (event->type() == QEvent::MouseButtonPress && watched != &m_table) {
            auto *press = static_cast<QMouseEvent *>(event);
            const QPoint point
                = static_cast<QWidget *>(watched)->mapTo(&m_table, press->position().toPoint());
            m_handler(press->button(), point);
            // Eating the right press keeps the view from changing its selection; other buttons
            // carry on to the view.
            return press->button() == Qt::RightButton;
        }
        // Only a keyboard context menu with a current cell is taken; a mouse one falls through,
        // its press was handled already.
        if (event->type() == QEvent::ContextMenu && watched == &m_table
            && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard
            && m_table.currentIndex().isValid()) {
            const QRect cell = m_table.visualRect(m_table.currentIndex());
            // visualRect is in viewport coordinates, hence the mapTo.
            m_handler(Qt::RightButton, m_table.viewport()->mapTo(&m_table, cell.center()));
            return true;
        }
        return false;
    }

private:
    QTableView &m_table;
    std::function<void(Qt::MouseButton, QPoint)> m_handler;
};

} // namespace

GridCell GridCellAt(const QTableView &table, QPoint point)
{
    const QAbstractItemModel *model = table.model();
    // Moves the point into the viewport's frame, which columnAt and rowAt read.
    const QPoint inCells = point - table.viewport()->pos();
    GridCell cell;
    cell.column = table.columnAt(inCells.x());
    if (cell.column < 0)
        cell.column = inCells.x() < 0 ? 0 : std::max(0, model->columnCount() - 1);
    // A point above the cells (heading or border, y < 0) keeps row 0. With 5 data rows a point
    // below them gives rowAt −1, so row 5, the last grid row.
    if (inCells.y() >= 0) {
        const int dataRow = table.rowAt(inCells.y());
        cell.row = dataRow < 0 ? model->rowCount() : dataRow + 1;
    }
    return cell;
}

void MakeCellCurrent(QTableView &table, GridCell cell)
{
    // Grid row 3 is model row 2; rows 0 and 1 both give model row 0. With no rows the index is
    // invalid and the current cell stays.
    const QModelIndex index = table.model()->index(std::max(cell.row, 1) - 1, cell.column);
    if (index.isValid())
        table.setCurrentIndex(index);
}

void OnGridMouseDown(QTableView &table,
                     std::function<void(Qt::MouseButton button, QPoint point)> handler)
{
    auto *filter = new MouseDownFilter(table, std::move(handler));
    table.installEventFilter(filter);
    table.viewport()->installEventFilter(filter);
    // The heading's presses come in too; GridCellAt gives them row 0.
    table.horizontalHeader()->viewport()->installEventFilter(filter);
}
