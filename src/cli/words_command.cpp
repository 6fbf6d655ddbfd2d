#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "seeklist/seek_file.h"
#include "wordlist/file_word_count.h"
#include "wordlist/results_export.h"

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

QStringList seekItems(const QString &path, ProgressLine &progress)
{
    const QStringList items = SeekEntriesFromBytes(InputBytes(path, progress).bytes());
    if (items.isEmpty())
        throw InputError{path, u"\"Seek List\" is empty"_s};
    return items;
}

} // namespace

QByteArray WordsResult(const WordsRequest &request, ProgressLine &progress)
{
    // The seek list is read before the text, as the window checks it before anything else.
    std::optional<QStringList> seek;
    if (request.seekFile)
        seek = seekItems(*request.seekFile, progress);

    // A seek-list run counts every word under the plain separators.
    const SeparatorSet &separators
        = seek || !request.options.ignoreNumbers ? WordSeparators : WordSeparatorsWithDigits;
    std::optional<WordListOptions> filter;
    if (!seek)
        filter = request.options;
    FileWordCount count(separators, filter);
    for (const QString &name : request.inputs) {
        const InputBytes input(name, progress);
        progress.show(u"counting "_s + InputDisplayName(name), input.bytes().size());
        count.addFile(input.bytes());
    }
    progress.clear();

    // The table as a newly started window holds it, then as the run leaves it: a run over an
    // empty text changes nothing.
    ResultsGrid grid;
    if (!count.textEmpty()) {
        WriteWordList(grid, count.tally(), seek ? &*seek : nullptr, count.spaceSeparatedWords(),
                      request.locale);
    }
    return formatted(grid, request.format);
}
