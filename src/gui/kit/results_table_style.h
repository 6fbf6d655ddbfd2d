#pragma once

class QColor;
class QTableView;

// The look the results tables share: white rows alternating with alternateBase, black text
// whatever the desktop theme, each row on one line, no row numbers and no corner button, rows
// of a fixed height, and a green header whose captions neither sort nor light up. What differs
// between the tables (row height, column widths and how they resize) stays with each table.
void StyleResultsTable(QTableView *table, const QColor &alternateBase);
