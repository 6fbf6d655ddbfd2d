#pragma once

#include "core/wordlist/results_grid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One line per row of the table, the title row's own cells first: the four cells of the row
// joined by the separator, with none before the first cell or after the last.
QStringList ResultsLines(const ResultsGrid &grid, QStringView separator);

// The table as the clipboard gets it: cells joined by one tab, every row ended by CR LF.
QString ResultsClipboardText(const ResultsGrid &grid);

// The text results file (cells joined by two tabs) and the CSV results file (cells joined by
// one semicolon): every row, title row first, each ended by CR LF, in UTF-8 without a BOM.
QByteArray ResultsTxtBytes(const ResultsGrid &grid);
QByteArray ResultsCsvBytes(const ResultsGrid &grid);

// Write a results file (the bytes given, or the table in one of the two formats) in place of any
// file of that name; a failed save leaves an existing file as it was. Failures throw a
// CommandError: "Access denied" for a write-protected file or folder, "Invalid filename" for a
// folder that does not exist, «Unable to create file "path"» for anything else (a name too long
// for the file system, a full disk, a folder of that name).
void SaveResultsFile(const QString &path, QByteArrayView bytes);
void WriteGridTxt(const ResultsGrid &grid, const QString &path);
void WriteGridCsv(const ResultsGrid &grid, const QString &path);
