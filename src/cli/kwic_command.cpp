#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "core/text/run_text.h"

#include <QCollator>

using namespace Qt::StringLiterals;

QByteArray KwicResult(const KwicRequest &request, ProgressLine &progress)
{
    const WordListRun run = RequestedRun(request.words, progress);
    // The parser made sure that the word holds one to MaximumPhraseWords words.
    const SearchedWords searched = SearchedWordsOf(request.word, run.counting());

    QByteArray text = RunTextBytes(ReadJoinedText(request.words.inputs, progress));
    const OccurrenceSearch search(run, {searched.phrase}, searched.count);
    progress.show(u"searching"_s, text.size());
    std::vector<std::vector<Occurrence>> found = *search.find(text, [](qint64) { return false; });
    progress.clear();

    if (found.front().empty())
        progress.note(u"no occurrence of \""_s + request.word + u"\" in the text"_s);
    const Concordance concordance(std::move(text), run.counting(), std::move(found.front()));
    return *ConcordanceBytes(concordance,
                             concordance.order(request.sort, WordCollation(request.words.locale)),
                             request.width, request.format);
}
