#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "core/documents/document_kind.h"
#include "core/seeklist/seek_file.h"
#include "core/wordlist/file_word_count.h"
#include "core/wordlist/results_export.h"

#include <QFile>
#include <QFileInfo>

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

WordListRun RequestedRun(const WordsRequest &request, ProgressLine &progress)
{
    if (!request.seekFile) {
        // The stop lists are read as seek lists; several leave out the words of all of them.
        WordListOptions options = request.options;
        for (const QString &path : request.stopFiles)
            options.stopWords += SeekEntriesFromBytes(InputBytes(path, progress).bytes());
        return WordListRun::AllWords(options);
    }
    const QString &path = *request.seekFile;
    const std::optional<WordListRun> run = WordListRun::SeekList(
        SeekEntriesFromBytes(InputBytes(path, progress).bytes()), request.options.unicodeWords);
    if (!run)
        throw InputError{path, WordListRun::EmptySeekListText()};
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
        || file.isSequential() || IsDocumentStart(file.read(DocumentSniffBytes), name))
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
        count.addFile(document ? QByteArrayView(*document) : input.bytes());
    }
    progress.clear();
    if (run.suggestsUnicodeWords(count.textStart()))
        progress.note(u"the text seems to be written without spaces between its words:"
                      " --unicode-words finds them"_s);

    // The table as a newly started window holds it, then as the run leaves it: a run over an
    // empty text changes nothing.
    ResultsGrid grid;
    if (!count.textEmpty())
        run.write(grid, count.tally(), count.spaceSeparatedWords(), request.locale);
    return formatted(grid, request.format);
}
