/*
 * Turns a ResultsGrid into text lines for export and into clipboard text.
 */
#include "wordlist/results_export.h"

using namespace Qt::StringLiterals;

QStringList ResultsLines(const ResultsGrid &grid, QStringView separator)
{
    QStringList lines;
    lines.reserve(grid.RowCount());
    for (const ResultsGrid::Row &row : grid.rows()) {
        // The first cell starts the line with no separator, so each row is expected to have at
        // least one cell.
        QString line = row[0];
        for (std::size_t column = 1; column < row.size(); ++column) {
            line += separator;
            line += row[column];
        }
        lines.append(std::move(line));
    }
    return lines;
}

QString ResultsClipboardText(const ResultsGrid &grid)
{
    const QString lineEnd = u"\r\n"_s;
    QString text = ResultsLines(grid, u"\t").join(lineEnd);
    // Every row, including the last, ends with CR LF. Rows "a","b" and "c","d" give
    // "a\tb\r\nc\td\r\n", and an empty grid gives an empty string.
    if (grid.RowCount() > 0)
        text += lineEnd;
    return text;
}
