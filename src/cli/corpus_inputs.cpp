/*
 * Gathers the corpus paths and notes each path left out and each file not read, with its reason.
 * Only the files that were read are kept, in their order.
 */
#include "cli/corpus_inputs.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"

using namespace Qt::StringLiterals;

ReadCorpus ReadCorpusInputs(const QStringList &paths, bool subfolders, ProgressLine &progress)
{
    const CorpusPaths collected = CollectCorpusPaths(paths, subfolders);
    for (const LeftOutFile &file : collected.leftOut)
        progress.note(u"%1: left out: %2"_s.arg(file.path, file.reason));
    std::vector<CorpusFile> read
        = ReadCorpusFiles({collected.files.constData(), std::size_t(collected.files.size())});
    ReadCorpus corpus;
    corpus.reserve(read.size());
    for (CorpusFile &file : read) {
        if (file.isRead())
            corpus.push_back(std::move(file));
        else
            progress.note(u"%1: not read: %2"_s.arg(file.path, file.refusal));
    }
    // The command stops only when no file at all was read.
    if (corpus.empty())
        throw InputError(u"corpus"_s, u"no file could be read"_s);
    return corpus;
}
