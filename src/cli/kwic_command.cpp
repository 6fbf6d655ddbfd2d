/*
 * Defines the kwic command: its options, its help, the parse into a KwicRequest, and the run that
 * writes the concordance. Parsing follows a fixed order: first the run's options, then the typed
 * word checked against the run's counting, then kwic's own options, then checks across options,
 * and the locale last. KwicResult reads either one joined text or a corpus of separate files. It
 * makes the ordered concordance and writes its bytes; an empty concordance is noted, not treated
 * as an error.
 */
#include "cli/cli_commands.h"

#include "cli/corpus_inputs.h"
#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "cli/word_run_options.h"
#include "core/text/run_text.h"

#include <QCollator>

using namespace Qt::StringLiterals;

namespace {

using Option = CliOption<KwicRequest>;

// The options of kwic's own, read after those of the run and the check of the typed word; the
// locale comes after them.
const std::vector<Option> &OwnOptions()
{
    // Built once, on first use. This order is the order ReadOptions reads in, so it decides which
    // error shows first.
    static const std::vector<Option> options = [] {
        std::vector<Option> own;
        own.emplace_back(
            OptionText{u"width"_s, u"N"_s,
                       u"characters of context on each side (%1 to %2, default %3)"_s.arg(
                           QString::number(MinimumContextWidth),
                           QString::number(MaximumContextWidth),
                           QString::number(DefaultContextWidth))},
            [](KwicRequest &r, const GivenOptions &given) {
                // The value must be a decimal integer within the bounds, both inclusive, and is
                // narrowed to int only after that check.
                const qint64 width = given.number(u"width"_s);
                if (width < MinimumContextWidth || width > MaximumContextWidth)
                    throw UsageError{u"--width: give %1 to %2"_s.arg(MinimumContextWidth)
                                         .arg(MaximumContextWidth)};
                r.width = int(width);
            });
        own.emplace_back(OptionText{u"sort"_s, u"ORDER"_s,
                                    u"position (text order, default), or by the first, second or\n"
                                    "third word to the left (L1, L2, L3) or right (R1, R2, R3);\n"
                                    "with --corpus also file (by file name, then position)"_s},
                         [](KwicRequest &r, const GivenOptions &given) {
                             // Names are matched exactly as given, so l1 is refused and only L1 is
                             // accepted. The value file is accepted here; its need for --corpus is
                             // checked once every option has been read.
                             r.sort = given.choice<ConcordanceSort>(
                                 u"sort"_s,
                                 {{u"position"_s, ConcordanceSort::TextOrder},
                                  {u"L1"_s, ConcordanceSort::Left1},
                                  {u"L2"_s, ConcordanceSort::Left2},
                                  {u"L3"_s, ConcordanceSort::Left3},
                                  {u"R1"_s, ConcordanceSort::Right1},
                                  {u"R2"_s, ConcordanceSort::Right2},
                                  {u"R3"_s, ConcordanceSort::Right3},
                                  {u"file"_s, ConcordanceSort::File}});
                         });
        own.emplace_back(OptionText{u"format"_s, u"txt|csv"_s,
                                    u"txt: fields joined by a tab (default); csv: by semicolons"_s},
                         [](KwicRequest &r, const GivenOptions &given) {
                             // An unknown value throws «--format: "x" is not txt or csv».
                             r.format = given.choice<ConcordanceFormat>(
                                 u"format"_s,
                                 {{u"txt"_s, ConcordanceFormat::Tabs},
                                  {u"csv"_s, ConcordanceFormat::Semicolon}});
                         });
        // With this flag, the positional arguments after WORD are corpus paths, each searched on
        // its own, rather than texts joined into one.
        own.emplace_back(OptionText{u"corpus"_s,
                                    {},
                                    u"the FILEs are the files and folders (with their subfolders)\n"
                                    "of a corpus: each file searched on its own, each line\n"
                                    "with its file's name first"_s},
                         [](KwicRequest &r, const GivenOptions &) { r.corpus = true; });
        return own;
    }();
    return options;
}

// Every option kwic takes, as the parser knows them.
std::vector<OptionText> AllOptionTexts()
{
    // The parser must know every option at once, the locale option included even though OwnOptions
    // leaves it out; otherwise a given locale would be rejected as an undefined option.
    std::vector<OptionText> texts = OptionTexts(WordRunOptions());
    for (const OptionText &text : OptionTexts(OwnOptions()))
        texts.push_back(text);
    texts.push_back(LocaleOption().text);
    return texts;
}

} // namespace

CommandHelp KwicHelp()
{
    // The options of words apply too: the help lists them there.
    return {u"kwic WORD [OPTIONS] [FILE ...]"_s,
            u"every occurrence of WORD (a word or a phrase) with its\n"
            "line number and context, as the concordance's \"Save\"\n"
            "writes them; WORD is found as a words run with the same\n"
            "options counts it (the options of words apply); with\n"
            "--corpus, through each file of a corpus on its own"_s,
            OptionTexts(OwnOptions())};
}

KwicRequest ParseKwic(const QStringList &arguments)
{
    const GivenOptions given(AllOptionTexts(), arguments);
    // The first positional argument is WORD; without it nothing else is parsed.
    if (given.positional().isEmpty())
        throw UsageError{u"kwic takes a WORD"_s};
    KwicRequest request;
    const QString typed = given.positional().front();
    // inputs(1) steps over WORD; when no FILE is left it falls back to "-", e.g. `kwic the` reads
    // standard input.
    request.inputs = given.inputs(1);
    request.output = given.output();
    // Reading through WordRunRequest fills the shared base part of the request first. The word's
    // search depends on those settings, so they must be in place before the word is checked.
    ReadOptions<WordRunRequest>(WordRunOptions(), given, request);
    // The word's words are found as the run finds them.
    request.words = SearchedWordsOf(typed, WordListRun::CountingOf(SettingsOf(request)));
    // A typed word that the run's counting cannot look for is refused with the checker's reason,
    // before kwic's own options are read.
    if (const std::optional<QString> problem = SearchedWordsProblem(request.words))
        throw UsageError{u"kwic: \""_s + typed + u"\": "_s + *problem};
    ReadOptions(OwnOptions(), given, request);
    // These checks come only after every own option is read, since --sort and --corpus may stand
    // in either order on the line.
    if (request.sort == ConcordanceSort::File && !request.corpus)
        throw UsageError{u"--sort file: give --corpus"_s};
    // With --corpus, a path after WORD is required, because inputs(1) would otherwise have
    // supplied standard input.
    if (request.corpus && given.positional().size() < 2)
        throw UsageError{u"kwic --corpus takes the files or folders of the corpus"_s};
    // The locale is read last and outside ReadOptions, since OwnOptions does not hold it.
    if (given.isSet(LocaleOption().text.name))
        LocaleOption().read(request, given);
    return request;
}

QByteArray KwicResult(const KwicRequest &request, ProgressLine &progress)
{
    const WordListRun run = RequestedRun(request, progress);
    // The collation follows the requested locale and is handed to the concordance along with the
    // sort.
    const QCollator collation = WordCollation(request.locale);
    // The cancel check never stops the search.
    const auto never = [](qint64) { return false; };
    std::optional<OrderedConcordance> made;
    if (request.corpus) {
        // A corpus for kwic is always gathered with subfolders, and each file keeps its own text
        // for the search.
        ReadCorpus corpus = ReadCorpusInputs(request.inputs, true, progress);
        // The files' text sizes are summed and shown with the searching label.
        qsizetype bytes = 0;
        for (const CorpusFile &file : corpus)
            bytes += file.text.size();
        progress.show(u"searching"_s, bytes);
        made = MakeConcordance(run, std::move(corpus), request.words, request.sort, collation,
                               never);
    } else {
        // Without --corpus, the inputs are joined into one text and turned into the run's bytes
        // before the search.
        QByteArray text = RunTextBytes(ReadJoinedText(request.inputs, progress));
        progress.show(u"searching"_s, text.size());
        made = MakeConcordance(run, std::move(text), request.words, request.sort, collation, never);
    }
    progress.clear();
    // An empty concordance still has its bytes written; only a note reports that nothing was
    // found.
    if (made->concordance.size() == 0)
        progress.note(u"no occurrence of \""_s + request.words.phrase + u"\" in the "_s
                      + (request.corpus ? u"corpus"_s : u"text"_s));
    // made holds a value here, since both branches above assign it.
    return *ConcordanceBytes(made->concordance, made->order, request.width, request.format);
}
