#pragma once

#include <QPoint>

#include <functional>

class QTableView;

// A cell of the results table in grid terms: row 0 is the title row (the view's heading),
// rows from 1 are the data rows.
struct GridCell
{
    int column = 0;
    int row = 0;
};

// The cell at a point of the table (in the table's own coordinates): the heading and the
// border above the first row count as row 0, below the last row as the last row; the border
// before the first column as column 0, right of the last column as the last column.
GridCell GridCellAt(const QTableView &table, QPoint point);

// Makes the cell the table's current cell; for the title row, the same column's cell of the
// first data row.
void MakeCellCurrent(QTableView &table, GridCell cell);

// Calls handler for every mouse button pressed over the table's cells or its heading, with
// the point in the table's coordinates. A right-button press goes to the handler only: the
// table's own handling, which selects cells, is left to the other buttons. The context-menu
// key counts as a right-button press on the centre of the current cell.
void OnGridMouseDown(QTableView &table,
                     std::function<void(Qt::MouseButton button, QPoint point)> handler);
