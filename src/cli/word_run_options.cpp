/*
 * Defines the options of a word list run that the words and kwic commands share, and turns a
 * parsed request into the run. Each handler writes into the request's WordListOptions or into its
 * list names, and some handlers reject combinations by checking which other options were given.
 * WordRunOptions builds the table once. RequestedRun reads the seek list or the stop lists first,
 * picks the run with WordListRun::Chosen, throws InputError when no run comes back, and reports
 * unmatchable entries through the progress line, all before any text is read.
 */
#include "cli/word_run_options.h"

#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "core/seeklist/seek_file.h"
#include "core/wordlist/phrase_count.h"
#include "core/wordlist/run_notes.h"
#include "core/wordlist/word_list_run.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Option = CliOption<WordRunRequest>;

// The options that only an "All words" run takes.
const QStringList AllWordsOnly{
    u"min"_s,    u"max"_s,  u"exact"_s, u"no-length-filter"_s, u"keep-numbers"_s,
    u"vowels"_s, u"stop"_s, u"case"_s,  u"phrase-words"_s,     u"min-frequency"_s};

std::vector<Option> Options()
{
    // Default-constructed options supply the defaults printed in the help texts, so the help stays
    // in step with WordListOptions.
    const WordListOptions defaults;
    std::vector<Option> options;
    options.emplace_back(OptionText{u"min"_s, u"N"_s,
                                    u"ignore words with less than N characters (default %1)"_s.arg(
                                        defaults.minimumLength)},
                         [](WordRunRequest &r, const GivenOptions &given) {
                             r.options.minimumLength = given.number(u"min"_s);
                         });
    options.emplace_back(OptionText{u"max"_s, u"N"_s,
                                    u"ignore words with more than N characters (default %1)"_s.arg(
                                        defaults.maximumLength)},
                         [](WordRunRequest &r, const GivenOptions &given) {
                             r.options.maximumLength = given.number(u"max"_s);
                         });
    options.emplace_back(
        OptionText{u"exact"_s, u"N"_s, u"list only words of exactly N characters"_s},
        [](WordRunRequest &r, const GivenOptions &given) {
            // As "List only words with": the length filter on, both bounds the
            // one length.
            r.options.minimumLength = r.options.maximumLength = given.number(u"exact"_s);
            // --exact 5 sets both bounds to 5 and turns the filter on, so only 5-character words
            // pass; --min and --max only move the bounds.
            r.options.lengthFilter = true;
        });
    options.emplace_back(OptionText{u"no-length-filter"_s, {}, u"list words of any length"_s},
                         [](WordRunRequest &r, const GivenOptions &given) {
                             // Turning the filter off would undo what --exact relies on, so the
                             // two options are refused together.
                             if (given.isSet(u"exact"_s))
                                 throw UsageError{
                                     u"--exact and --no-length-filter exclude each other"_s};
                             r.options.lengthFilter = false;
                         });
    options.emplace_back(
        OptionText{
            u"keep-numbers"_s, {}, u"count numbers too (by default digits separate words)"_s},
        [](WordRunRequest &r, const GivenOptions &) { r.options.ignoreNumbers = false; });
    options.emplace_back(
        OptionText{u"vowels"_s, {}, u"ignore words without a, e, i, o, u or y"_s},
        [](WordRunRequest &r, const GivenOptions &) { r.options.vowelFilter = true; });
    options.emplace_back(
        OptionText{u"stop"_s, u"LIST"_s,
                   u"leave out the words of this list (letter case ignored); with\n"
                   "phrases, the phrases that begin or end with one; may be\n"
                   "given more than once"_s},
        [](WordRunRequest &r, const GivenOptions &given) {
            // values returns every --stop given, so repeating the option adds lists; RequestedRun
            // merges them.
            r.stopFiles = given.values(u"stop"_s);
        });
    options.emplace_back(OptionText{u"case"_s, u"ascii|unicode|exact"_s,
                                    u"which spellings are one word: A to Z merged (default),\n"
                                    "merged in every alphabet, or every spelling apart"_s},
                         [](WordRunRequest &r, const GivenOptions &given) {
                             // The three spellings map one to one onto LetterCase; ascii, the
                             // first, is the default the help names.
                             r.options.letterCase = given.choice<LetterCase>(
                                 u"case"_s,
                                 {{u"ascii"_s, LetterCase::MergeAsciiLetters},
                                  {u"unicode"_s, LetterCase::MergeEveryAlphabet},
                                  {u"exact"_s, LetterCase::KeepApart}});
                         });
    options.emplace_back(
        OptionText{u"phrase-words"_s, u"N"_s,
                   u"list phrases of N words (2 to %1) instead of words\n"
                   "(default %2); the length and vowel filters apply to words"_s.arg(
                       QString::number(MaximumPhraseWords), QString::number(defaults.phraseWords))},
        [](WordRunRequest &r, const GivenOptions &given) {
            r.options.phraseWords = int(given.number(u"phrase-words"_s));
            // The check accepts 1 as well as the 2-to-maximum range that the help names.
            if (r.options.phraseWords < 1 || r.options.phraseWords > MaximumPhraseWords)
                throw UsageError{u"--phrase-words: give 1 to %1"_s.arg(MaximumPhraseWords)};
        });
    options.emplace_back(OptionText{u"min-frequency"_s, u"N"_s,
                                    u"leave out the rows less frequent than N (default %1)"_s.arg(
                                        defaults.minimumFrequency)},
                         [](WordRunRequest &r, const GivenOptions &given) {
                             r.options.minimumFrequency = given.number(u"min-frequency"_s);
                             // 0 and negative values are refused; 1 keeps every row.
                             if (r.options.minimumFrequency < 1)
                                 throw UsageError{u"--min-frequency: give 1 or more"_s};
                         });
    // What a word is: also of a seek-list run.
    options.emplace_back(
        OptionText{u"unicode-words"_s,
                   {},
                   u"find words by Unicode's word boundaries, in every script:\n"
                   "\"don't\" and \"3.14\" are one word, \"world!\" is \"world\",\n"
                   "Chinese, Japanese and Thai fall into their words; with\n"
                   "--keep-numbers off, words without a letter are left out"_s},
        [](WordRunRequest &r, const GivenOptions &) { r.options.unicodeWords = true; });
    options.emplace_back(
        OptionText{u"seek"_s, u"LIST"_s,
                   u"list only the words of this seek list (no filters apply;\n"
                   "--unicode-words does)"_s},
        [](WordRunRequest &r, const GivenOptions &given) {
            // --seek refuses any option of AllWordsOnly and names the first one found in that
            // list's order: given with --stop and --min, it reports --min.
            const auto filter = std::ranges::find_if(
                AllWordsOnly, [&](const QString &name) { return given.isSet(name); });
            if (filter != AllWordsOnly.end())
                throw UsageError{u"--"_s + *filter + u" does not apply to --seek"_s};
            // Having a seek file is what makes the run a seek-list run: SettingsOf passes
            // seekFile.has_value() as the first setting.
            r.seekFile = given.value(u"seek"_s);
        });
    return options;
}

} // namespace

const std::vector<CliOption<WordRunRequest>> &WordRunOptions()
{
    // Options() builds a new vector on every call; this static copy keeps the returned reference
    // valid and the handlers built only once.
    static const std::vector<Option> options = Options();
    return options;
}

const CliOption<WordRunRequest> &LocaleOption()
{
    // Static, so the returned reference stays valid; the commands copy the option into their own
    // tables.
    static const Option option(
        OptionText{u"locale"_s, u"NAME"_s,
                   u"locale of the share's decimal separator and of the\n"
                   "order of words (default: the system's)"_s},
        [](WordRunRequest &r, const GivenOptions &given) {
            const QString name = given.value(u"locale"_s);
            r.locale = QLocale(name);
            // An unknown name gives the C locale.
            if (r.locale.language() == QLocale::C && name != u"C"_s && name != u"POSIX"_s)
                throw UsageError{u"--locale: \""_s + name + u"\" is not a known locale"_s};
        });
    return option;
}

RunSettings SettingsOf(const WordRunRequest &request)
{
    // The third member, the seek items, is left empty; RequestedRun fills it from the file.
    return {request.seekFile.has_value(), request.options, {}};
}

WordListRun RequestedRun(const WordRunRequest &request, ProgressLine &progress)
{
    // A list named on the command line: a file, or an installed sample list by its name.
    const auto entries = [&](const QString &name) {
        // FindSeekFile resolves the name to a file or an installed list, and reading through
        // InputBytes with progress shows a line for a large list.
        return SeekEntriesFromBytes(InputBytes(FindSeekFile(name), progress).bytes());
    };
    RunSettings settings = SettingsOf(request);
    if (request.seekFile) {
        // Stop lists are not read with a seek list; --seek's handler has already refused --stop.
        settings.seekItems = entries(*request.seekFile);
    } else {
        // The stop lists are read as seek lists; several leave out the words of all of them.
        for (const QString &name : request.stopFiles)
            settings.options.stopWords += entries(name);
    }
    const std::optional<WordListRun> run = WordListRun::Chosen(settings);
    if (!run)
        throw InputError{*request.seekFile, WordListRun::EmptySeekListText()};
    if (const std::optional<QString> warning = UnmatchableEntriesWarning(*run))
        progress.note(*warning);
    return *run;
}
