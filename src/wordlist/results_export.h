#pragma once

#include "wordlist/results_grid.h"

#include <QString>
#include <QStringList>

// One line per row of the table, the title row's own cells first: the four cells of the row
// joined by the separator, with none before the first cell or after the last.
QStringList ResultsLines(const ResultsGrid &grid, QStringView separator);

// The table as the clipboard gets it: cells joined by one tab, every row ended by CR LF.
QString ResultsClipboardText(const ResultsGrid &grid);
