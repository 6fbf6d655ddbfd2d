#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "core/text/replace_found_words.h"
#include "core/text/replace_in_line.h"
#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/word_list_run.h"

QByteArray ReplaceResult(const ReplaceRequest &request, ProgressLine &progress)
{
    QString text = ReadJoinedText(request.inputs, progress);
    if (!ReplacementRebuildsText(request.word, request.replacement))
        return EncodeTextFile(text);
    if (request.unicodeWords) {
        // As the window replaces a word of the results of an "All words" run with Unicode words
        // and the other settings at their defaults.
        WordListOptions options;
        options.unicodeWords = true;
        const QByteArray replaced = *ReplaceFoundWords(
            RunTextBytes(text), WordListRun::AllWords(options), request.word, request.replacement);
        text = TextAreaText(RunTextWord(replaced));
    } else {
        text = TextAreaText(ReplaceWholeWords(text, request.word, request.replacement));
    }
    return EncodeTextFile(text);
}
