/*
 * Defines the corpus command: its options, its help, the parse of its arguments into a
 * CorpusRequest, and the run that makes its table. CorpusResult builds the run from the request,
 * reads the corpus files and lists their words. It then writes every row, in the list's own order,
 * as CSV or TSV bytes. Files left out or not read, and a list with nothing in it, are reported as
 * notes on the progress line rather than ending the command.
 */
#include "cli/cli_commands.h"

#include "cli/corpus_inputs.h"
#include "cli/progress_line.h"
#include "cli/word_run_options.h"
#include "core/corpus/corpus_file.h"
#include "core/corpus/corpus_table.h"
#include "core/wordlist/word_list_run.h"

#include <atomic>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

using Option = CliOption<CorpusRequest>;

// The options of corpus: those of the run, which files, the table's columns and format, and
// the locale.
const std::vector<Option> &Options()
{
    // Built once, on first use. The run's options come first, then the corpus's own, then the
    // locale; ReadOptions reads them in this order, so the first of them that fails decides the
    // error.
    static const std::vector<Option> options = [] {
        // Each CliOption<WordRunRequest> converts to a CliOption<CorpusRequest> through the
        // constructor for a derived request.
        std::vector<Option> all(WordRunOptions().begin(), WordRunOptions().end());
        all.emplace_back(
            OptionText{u"no-subfolders"_s, {}, u"read only the files of a folder itself"_s},
            [](CorpusRequest &r, const GivenOptions &) { r.subfolders = false; });
        all.emplace_back(
            OptionText{u"no-file-columns"_s, {}, u"leave out the frequency column of each file"_s},
            [](CorpusRequest &r, const GivenOptions &) { r.fileColumns = false; });
        all.emplace_back(
            OptionText{u"format"_s, u"csv|tsv"_s,
                       u"csv as the corpus window's \"Save CSV\" (default),\n"
                       "tsv as its \"Copy\""_s},
            [](CorpusRequest &r, const GivenOptions &given) {
                // An unknown value throws «--format: "x" is not csv or tsv».
                r.format = given.choice<CorpusTableFormat>(
                    u"format"_s,
                    {{u"csv"_s, CorpusTableFormat::Csv}, {u"tsv"_s, CorpusTableFormat::Tsv}});
            });
        all.emplace_back(LocaleOption());
        return all;
    }();
    return options;
}

} // namespace

CommandHelp CorpusHelp()
{
    return {u"corpus [OPTIONS] PATH ..."_s,
            u"the word list of the files and folders (their texts and\n"
            "documents, in name order) with each word's per million,\n"
            "range, range % and dispersion (DP), and its frequency in\n"
            "each file"_s,
            OptionTexts(Options())};
}

CorpusRequest ParseCorpus(const QStringList &arguments)
{
    const GivenOptions given(OptionTexts(Options()), arguments);
    CorpusRequest request;
    // positional() is used rather than inputs(), so a missing path fails here instead of falling
    // back to standard input.
    request.inputs = given.positional();
    if (request.inputs.isEmpty())
        throw UsageError{u"corpus: a file or folder is missing"_s};
    // --output is checked before any other option is read, so its error comes before theirs.
    request.output = given.output();
    ReadOptions(Options(), given, request);
    return request;
}

QByteArray CorpusResult(const CorpusRequest &request, ProgressLine &progress)
{
    const WordListRun run = RequestedRun(request, progress);
    const ReadCorpus files = ReadCorpusInputs(request.inputs, request.subfolders, progress);
    // The sizes of the files' texts are summed and shown with the counting label.
    qint64 bytes = 0;
    for (const CorpusFile &file : files)
        bytes += file.text.size();
    progress.show(u"counting %1 files"_s.arg(files.size()), bytes);
    // The cancel check always answers false, so the listing is never stopped, and its optional
    // result is dereferenced directly.
    const CorpusWordList list = *ListCorpus(
        run, files, [](qsizetype) { return false; }, request.locale);
    progress.clear();
    if (list.nothingListed())
        progress.note(*list.nothingListed());

    // One column name per file, in the order the files were read.
    QStringList names;
    for (const CorpusFile &file : files)
        names.append(file.name());
    // An identity order writes the rows as the list holds them, with no sort; e.g. three rows give
    // 0, 1, 2.
    std::vector<std::size_t> order(list.rows().size());
    std::iota(order.begin(), order.end(), 0);
    return *CorpusTableBytes(list, names, order, request.format, request.fileColumns,
                             request.locale);
}
