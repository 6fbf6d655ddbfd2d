#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "cli/word_run_options.h"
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

// The options of words: those of the run, the format, and the locale.
const std::vector<CliOption<WordsRequest>> &Options()
{
    static const std::vector<CliOption<WordsRequest>> options = [] {
        std::vector<CliOption<WordsRequest>> all(WordRunOptions().begin(), WordRunOptions().end());
        all.emplace_back(OptionText{u"format"_s, u"txt|csv|tsv"_s,
                                    u"txt as \"Save TXT\" (default), csv as \"Save CSV\",\n"
                                    "tsv as \"Copy to Clip\""_s},
                         [](WordsRequest &r, const GivenOptions &given) {
                             r.format
                                 = given.choice<ResultsFormat>(u"format"_s,
                                                               {{u"txt"_s, ResultsFormat::Txt},
                                                                {u"csv"_s, ResultsFormat::Csv},
                                                                {u"tsv"_s, ResultsFormat::Tsv}});
                         });
        all.emplace_back(LocaleOption());
        return all;
    }();
    return options;
}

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

CommandHelp WordsHelp()
{
    return {u"words [OPTIONS] [FILE ...]"_s, u"the word list, most frequent word first"_s,
            OptionTexts(Options())};
}

WordsRequest ParseWords(const QStringList &arguments)
{
    const GivenOptions given(OptionTexts(Options()), arguments);
    WordsRequest request;
    request.inputs = given.inputs();
    request.output = given.output();
    ReadOptions(Options(), given, request);
    return request;
}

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
    // empty text changes nothing. A run that lists nothing says why, as the window's status;
    // otherwise a text that seems written without spaces gets the hint of the window's status.
    ResultsGrid grid;
    std::optional<QString> reason;
    if (!count.textEmpty()) {
        run.write(grid, count.tally(), count.spaceSeparatedWords(), request.locale);
        reason = NothingListedReason(run, count.tally());
    }
    if (reason)
        progress.note(*reason);
    else if (run.suggestsUnicodeWords(count.textStart()))
        progress.note(u"the text seems to be written without spaces between its words:"
                      " --unicode-words finds them"_s);
    return formatted(grid, request.format);
}
