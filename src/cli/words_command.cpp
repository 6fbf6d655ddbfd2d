#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "core/documents/document_kind.h"
#include "core/seeklist/seek_file.h"
#include "core/text/text_file.h"
#include "core/wordlist/file_word_count.h"
#include "core/wordlist/results_export.h"
#include "core/wordlist/run_notes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QByteArray formatted(const ResultsGrid &grid, ResultsFormat format)
{
    switch (format) {
    case ResultsFormat::Csv:
        return ResultsCsvBytes(grid);
    case ResultsFormat::Tsv:
        return ResultsClipboardText(grid).toUtf8();
    case ResultsFormat::Txt:
        break;
    }
    return ResultsTxtBytes(grid);
}

} // namespace

namespace {

// The entries of a seek or stop list named on the command line: a file, or an installed sample
// list by its name (FindSeekFile).
QStringList ListEntries(const QString &name, ProgressLine &progress)
{
    return SeekEntriesFromBytes(InputBytes(FindSeekFile(name), progress).bytes());
}

std::optional<WordListRun> ListedRun(const WordsRequest &request, ProgressLine &progress)
{
    if (!request.seekFile) {
        // The stop lists are read as seek lists; several leave out the words of all of them.
        WordListOptions options = request.options;
        for (const QString &name : request.stopFiles)
            options.stopWords += ListEntries(name, progress);
        return WordListRun::AllWords(options);
    }
    return WordListRun::SeekList(ListEntries(*request.seekFile, progress),
                                 request.options.unicodeWords);
}

} // namespace

WordListRun RequestedRun(const WordsRequest &request, ProgressLine &progress)
{
    const std::optional<WordListRun> run = ListedRun(request, progress);
    if (!run)
        throw InputError{*request.seekFile, WordListRun::EmptySeekListText()};
    if (const std::optional<QString> warning = UnmatchableEntriesWarning(*run))
        progress.note(*warning);
    return *run;
}

namespace {

// Counts a text file as it is read, without holding it whole (FileWordCount::addFileInPieces).
// False, with nothing counted, for an input that is not a file that can be opened, for a
// document, and for a file that must be counted whole: those are read whole.
bool CountInPieces(FileWordCount &count, const QString &name, ProgressLine &progress)
{
    QFile file(name);
    if (name == u"-"_s || !QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)
        || file.isSequential())
        return false;
    const QByteArray start = file.read(std::max<qint64>(DocumentSniffBytes, BinarySniffBytes));
    if (IsDocumentStart(start, name) || LooksBinary(start))
        return false;
    file.close();
    const QString counting = u"counting "_s + InputDisplayName(name);
    try {
        return count.addFileInPieces(name, [&](qint64 read) { progress.show(counting, read); });
    } catch (const FileReadError &error) {
        throw InputError{InputDisplayName(name), error.text()};
    }
}

} // namespace

QByteArray WordsResult(const WordsRequest &request, ProgressLine &progress)
{
    const WordListRun run = RequestedRun(request, progress);
    FileWordCount count(run);
    for (const QString &name : request.inputs) {
        if (CountInPieces(count, name, progress))
            continue;
        const InputBytes input(name, progress);
        progress.show(u"counting "_s + InputDisplayName(name), input.bytes().size());
        const std::optional<QByteArray> document = DocumentTextBytes(name, input);
        if (!document)
            RefuseBinary(name, input.bytes());
        count.addFile(document ? QByteArrayView(*document) : input.bytes());
    }
    progress.clear();

    // The table as a newly started window holds it, then as the run leaves it: a run over an
    // empty text changes nothing. A run that lists nothing says why, as the window's status.
    ResultsGrid grid;
    if (!count.textEmpty()) {
        run.write(grid, count.tally(), count.spaceSeparatedWords(), request.locale);
        if (const std::optional<QString> reason = NothingListedReason(run, count.tally()))
            progress.note(*reason);
    }
    return formatted(grid, request.format);
}
