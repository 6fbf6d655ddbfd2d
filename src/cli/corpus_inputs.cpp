#include "cli/corpus_inputs.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "core/common/parallel_parts.h"

#include <atomic>

using namespace Qt::StringLiterals;

ReadCorpus ReadCorpusInputs(const QStringList &paths, bool subfolders, ProgressLine &progress)
{
    const CorpusPaths collected = CollectCorpusPaths(paths, subfolders);
    for (const LeftOutFile &file : collected.leftOut)
        progress.note(u"%1: left out: %2"_s.arg(file.path, file.reason));
    // Several files are read at once, each into its own place.
    std::vector<CorpusFile> read(std::size_t(collected.files.size()));
    std::atomic<std::size_t> next = 0;
    RunInParts(ParallelParts(read.size(), 64), [&](std::size_t) {
        for (std::size_t file = next++; file < read.size(); file = next++) {
            read[file] = ReadCorpusFile(collected.files[qsizetype(file)]);
            // The decoding leaves room for the longest encoding; the texts are kept to the end.
            read[file].text.squeeze();
        }
    });
    ReadCorpus corpus;
    for (CorpusFile &file : read) {
        if (file.isRead())
            corpus.push_back(std::move(file));
        else
            progress.note(u"%1: not read: %2"_s.arg(file.path, file.refusal));
    }
    if (corpus.empty())
        throw InputError(u"corpus"_s, u"no file could be read"_s);
    return corpus;
}
