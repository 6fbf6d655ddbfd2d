#pragma once

#include "core/wordlist/results_grid.h"

#include <QStringList>

// The results table's rows as text, one "word|frequency|share|rank" line each.

inline QString RowText(const ResultsGrid::Row &row)
{
    return QStringList(row.begin(), row.end()).join(u'|');
}

// The data rows: every row below the title row.
inline QStringList DataRows(const ResultsGrid &grid)
{
    QStringList rows;
    for (qsizetype r = 1; r < grid.RowCount(); ++r)
        rows.append(RowText(grid.rows()[std::size_t(r)]));
    return rows;
}

// Every row, the title row first.
inline QStringList AllRows(const ResultsGrid &grid)
{
    QStringList rows;
    for (const ResultsGrid::Row &row : grid.rows())
        rows.append(RowText(row));
    return rows;
}
