#pragma once

#include "core/wordlist/results_grid.h"

#include <QAbstractTableModel>

#include <functional>

// The results table as a model: the view's rows are the data rows of the grid (grid row r is
// model row r - 1); the title row's own cells stay in the grid and the header shows the
// column captions.
class ResultsTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    const ResultsGrid &grid() const { return m_grid; }

    // Runs a change of the grid and tells the views. When the change throws, views are told
    // all the same and the exception goes on to the caller.
    void update(const std::function<void(ResultsGrid &)> &change);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    ResultsGrid m_grid;
};
