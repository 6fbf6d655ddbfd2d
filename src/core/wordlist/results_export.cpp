#include "core/wordlist/results_export.h"

#include "core/common/command_error.h"
#include "core/common/file_io.h"
#include "core/common/line_ends.h"

using namespace Qt::StringLiterals;

QStringList ResultsLines(const ResultsGrid &grid, QStringView separator)
{
    QStringList lines;
    lines.reserve(grid.RowCount());
    for (const ResultsGrid::Row &row : grid.rows()) {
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
    if (grid.RowCount() > 0)
        text += lineEnd;
    return text;
}

QByteArray ResultsTxtBytes(const ResultsGrid &grid)
{
    return LinesWithCrLf(ResultsLines(grid, u"\t\t"));
}

QByteArray ResultsCsvBytes(const ResultsGrid &grid)
{
    return LinesWithCrLf(ResultsLines(grid, u";"));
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
    throw UnableToCreateFileError(path);
}

void WriteGridTxt(const ResultsGrid &grid, const QString &path)
{
    SaveResultsFile(path, ResultsTxtBytes(grid));
}

void WriteGridCsv(const ResultsGrid &grid, const QString &path)
{
    SaveResultsFile(path, ResultsCsvBytes(grid));
}
