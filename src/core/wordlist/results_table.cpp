/*
 * Presents the results grid as a Qt table model whose row r is grid row r + 1, so the grid's title
 * row never shows as a row. Every change of the grid goes through update, which wraps it in a
 * model reset.
 */
#include "core/wordlist/results_table.h"

void ResultsTable::update(const std::function<void(ResultsGrid &)> &change)
{
    beginResetModel();
    struct EndReset
    {
        ResultsTable *table;
        // endResetModel runs in the destructor, so a change that throws still ends the reset begun
        // above.
        ~EndReset() { table->endResetModel(); }
    } endReset{this};
    change(m_grid);
}

int ResultsTable::rowCount(const QModelIndex &parent) const
{
    // The title row is not a model row: a grid of 500 rows shows 499.
    return parent.isValid() ? 0 : int(m_grid.RowCount() - 1);
}

int ResultsTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ResultsGrid::ColumnCount;
}

QVariant ResultsTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_grid.cell(index.column(), index.row() + 1);
    return {};
}

QVariant ResultsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < ResultsGrid::ColumnCount
        && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return ResultsColumnCaptions()[std::size_t(section)];
    return QAbstractTableModel::headerData(section, orientation, role);
}
