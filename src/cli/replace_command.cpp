/*
 * Parses the replace command (WORD, REPLACEMENT and an optional FILE) and produces the rebuilt
 * text. The inputs are read as one text. When ReplacementRebuildsText says no rebuild is needed,
 * the text is returned only re-encoded. Otherwise the occurrences are replaced either by
 * ReplaceWholeWords or, with --unicode-words, through an "All words" run that finds them. Both
 * paths pass the result through TextAreaText before EncodeTextFile.
 */
#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "core/text/replace_found_words.h"
#include "core/text/replace_in_line.h"
#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/word_list_run.h"

using namespace Qt::StringLiterals;

namespace {

const std::vector<CliOption<ReplaceRequest>> &Options()
{
    static const std::vector<CliOption<ReplaceRequest>> options{
        {OptionText{u"unicode-words"_s,
                    {},
                    u"replace the occurrences that kwic --unicode-words finds\n"
                    "(whole Unicode words, A to Z in either case); the rest of\n"
                    "the text stays as it is"_s},
         [](ReplaceRequest &r, const GivenOptions &) { r.unicodeWords = true; }},
    };
    return options;
}

} // namespace

CommandHelp ReplaceHelp()
{
    return {u"replace WORD REPLACEMENT [FILE]"_s,
            u"the text with the whole-word occurrences of WORD replaced,\n"
            "as \"Search and Replace\" rebuilds it"_s,
            OptionTexts(Options())};
}

ReplaceRequest ParseReplace(const QStringList &arguments)
{
    const GivenOptions given(OptionTexts(Options()), arguments);
    const QStringList positional = given.positional();
    // With two positionals there is no FILE; a third one, the FILE, stands at index 2, the index
    // given.inputs is passed.
    if (positional.size() < 2 || positional.size() > 3)
        throw UsageError{u"replace takes WORD, REPLACEMENT and at most one FILE"_s};
    ReplaceRequest request{positional[0], positional[1], given.inputs(2), given.output()};
    ReadOptions(Options(), given, request);
    return request;
}

QByteArray ReplaceResult(const ReplaceRequest &request, ProgressLine &progress)
{
    QString text = ReadJoinedText(request.inputs, progress);
    // No rebuild needed: the text goes out as it was read, only encoded.
    if (!ReplacementRebuildsText(request.word, request.replacement))
        return EncodeTextFile(text);
    if (request.unicodeWords) {
        // As the window replaces a word of the results of an "All words" run with Unicode words
        // and the other settings at their defaults.
        WordListOptions options;
        options.unicodeWords = true;
        // The replacement works on the run bytes of the text, so RunTextWord turns the replaced
        // bytes back into a string before TextAreaText.
        const QByteArray replaced = *ReplaceFoundWords(
            RunTextBytes(text), WordListRun::AllWords(options), request.word, request.replacement);
        text = TextAreaText(RunTextWord(replaced));
    } else {
        // Without --unicode-words, the whole-word replacement works directly on the joined text.
        text = TextAreaText(ReplaceWholeWords(text, request.word, request.replacement));
    }
    return EncodeTextFile(text);
}
