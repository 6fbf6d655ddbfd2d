/*
 * Turns the results grid into text for export. RowsText and AppendRow join every row's cells with
 * a separator, and the clipboard, text and CSV outputs differ only in that separator and in
 * whether the text is then encoded as UTF-8. ResultsLines gives the rows as separate lines with no
 * line ends. SaveResultsFile writes the bytes through WriteFileAtomically and turns each failure
 * kind into the error the caller sees.
 */
#include "core/wordlist/results_export.h"

#include "core/common/command_error.h"
#include "core/common/file_io.h"

using namespace Qt::StringLiterals;

namespace {

// Appends the row's cells joined by the separator.
void AppendRow(QString &text, const ResultsGrid::Row &row, QStringView separator)
{
    // The first cell has no separator before it; a Row is a fixed array of ColumnCount cells, so
    // row[0] always exists.
    text += row[0];
    for (std::size_t column = 1; column < row.size(); ++column) {
        text += separator;
        text += row[column];
    }
}

// Every row, the title row first, joined by the separator and followed by CR LF, in one text
// whose size is known before it is written: a long table is joined without growing it.
QString RowsText(const ResultsGrid &grid, QStringView separator)
{
    qsizetype size = 0;
    for (const ResultsGrid::Row &row : grid.rows()) {
        for (const QString &cell : row)
            size += cell.size() + separator.size();
        // A row holds one separator fewer than cells but ends with CR LF, so the last separator
        // counted is swapped for the two line-end characters; e.g. four 3-character cells joined
        // by a tab give 4 * 4 + 2 - 1 = 17.
        size += 2 - separator.size();
    }
    QString text;
    text.reserve(size);
    for (const ResultsGrid::Row &row : grid.rows()) {
        AppendRow(text, row, separator);
        text += u"\r\n";
    }
    return text;
}

} // namespace

QStringList ResultsLines(const ResultsGrid &grid, QStringView separator)
{
    QStringList lines;
    lines.reserve(grid.RowCount());
    for (const ResultsGrid::Row &row : grid.rows()) {
        QString line;
        AppendRow(line, row, separator);
        lines.append(std::move(line));
    }
    return lines;
}

QString ResultsClipboardText(const ResultsGrid &grid)
{
    return RowsText(grid, u"\t");
}

QByteArray ResultsTxtBytes(const ResultsGrid &grid)
{
    return RowsText(grid, u"\t\t").toUtf8();
}

QByteArray ResultsCsvBytes(const ResultsGrid &grid)
{
    return RowsText(grid, u";").toUtf8();
}

void SaveResultsFile(const QString &path, QByteArrayView bytes)
{
    const std::optional<SaveFailure> failure = WriteFileAtomically(path, bytes);
    if (!failure)
        return;
    switch (*failure) {
    case SaveFailure::AccessDenied:
        throw CommandError(u"Access denied"_s);
    case SaveFailure::FolderMissing:
        throw CommandError(u"Invalid filename"_s);
    case SaveFailure::Other:
        break;
    }
    // Other, and any failure the switch does not name, ends here; errno is read as it stands after
    // WriteFileAtomically returns.
    throw UnableToCreateFileError(path, SaveFailureReason(*failure, path, errno));
}

void WriteGridTxt(const ResultsGrid &grid, const QString &path)
{
    SaveResultsFile(path, ResultsTxtBytes(grid));
}

void WriteGridCsv(const ResultsGrid &grid, const QString &path)
{
    SaveResultsFile(path, ResultsCsvBytes(grid));
}
