#include "cli/cli_request.h"

#include "core/common/command_error.h"
#include "core/common/decimal_integer.h"
#include "core/wordlist/phrase_count.h"

#include <QCommandLineParser>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QCommandLineOption valueOption(const QString &name, const QString &valueName)
{
    return QCommandLineOption(name, QString(), valueName);
}

// Parses the options, the subcommand's name excluded; the positional arguments stay in the
// parser.
void parse(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{u"h"_s, u"help"_s}));
    parser.addOption(valueOption(u"output"_s, u"FILE"_s));
    // The parser expects the program's name first.
    if (!parser.parse(QStringList{u"quenby-cli"_s} + arguments))
        throw UsageError{parser.errorText()};
}

qint64 number(const QCommandLineParser &parser, const QString &option)
{
    try {
        return ParseDecimalInteger(parser.value(option));
    } catch (const CommandError &error) {
        throw UsageError{u"--"_s + option + u": "_s + error.text()};
    }
}

std::optional<QString> output(const QCommandLineParser &parser)
{
    if (!parser.isSet(u"output"_s))
        return std::nullopt;
    const QString path = parser.value(u"output"_s);
    if (path.isEmpty())
        throw UsageError{u"--output needs a file name"_s};
    return path;
}

QStringList inputs(const QCommandLineParser &parser, qsizetype skip = 0)
{
    QStringList names = parser.positionalArguments().mid(skip);
    if (names.isEmpty())
        names.append(u"-"_s);
    return names;
}

// The options of a word list run, which the words and kwic commands share.
void addWordOptions(QCommandLineParser &parser)
{
    for (const QString &name :
         {u"min"_s, u"max"_s, u"exact"_s, u"phrase-words"_s, u"min-frequency"_s})
        parser.addOption(valueOption(name, u"N"_s));
    parser.addOption(valueOption(u"stop"_s, u"FILE"_s));
    parser.addOption(valueOption(u"case"_s, u"CASE"_s));
    for (const QString &name :
         {u"no-length-filter"_s, u"keep-numbers"_s, u"vowels"_s, u"unicode-words"_s})
        parser.addOption(QCommandLineOption(name));
    parser.addOption(valueOption(u"seek"_s, u"FILE"_s));
    parser.addOption(valueOption(u"format"_s, u"FORMAT"_s));
    parser.addOption(valueOption(u"locale"_s, u"NAME"_s));
}

// The run, the inputs (the positional arguments after the first `skip`) and the output that the
// word options ask for; the format is the command's own, and the locale is read by readLocale().
WordsRequest readWordOptions(const QCommandLineParser &parser, qsizetype skip = 0)
{
    const QStringList filterOptions{
        u"min"_s,    u"max"_s,  u"exact"_s, u"no-length-filter"_s, u"keep-numbers"_s,
        u"vowels"_s, u"stop"_s, u"case"_s,  u"phrase-words"_s,     u"min-frequency"_s};
    WordsRequest request;
    request.inputs = inputs(parser, skip);
    request.output = output(parser);
    if (parser.isSet(u"seek"_s)) {
        const auto filter = std::ranges::find_if(
            filterOptions, [&](const QString &name) { return parser.isSet(name); });
        if (filter != filterOptions.end())
            throw UsageError{u"--"_s + *filter + u" does not apply to --seek"_s};
        request.seekFile = parser.value(u"seek"_s);
    }
    WordListOptions &options = request.options;
    if (parser.isSet(u"min"_s))
        options.minimumLength = number(parser, u"min"_s);
    if (parser.isSet(u"max"_s))
        options.maximumLength = number(parser, u"max"_s);
    if (parser.isSet(u"exact"_s)) {
        // As "List only words with": the length filter on, both bounds the one length.
        options.minimumLength = options.maximumLength = number(parser, u"exact"_s);
        options.lengthFilter = true;
    }
    if (parser.isSet(u"no-length-filter"_s)) {
        if (parser.isSet(u"exact"_s))
            throw UsageError{u"--exact and --no-length-filter exclude each other"_s};
        options.lengthFilter = false;
    }
    options.ignoreNumbers = !parser.isSet(u"keep-numbers"_s);
    options.vowelFilter = parser.isSet(u"vowels"_s);
    // What a word is: also of a seek-list run.
    options.unicodeWords = parser.isSet(u"unicode-words"_s);
    request.stopFiles = parser.values(u"stop"_s);
    if (parser.isSet(u"case"_s)) {
        const QString letterCase = parser.value(u"case"_s);
        if (letterCase == u"ascii"_s)
            options.letterCase = LetterCase::MergeAsciiLetters;
        else if (letterCase == u"unicode"_s)
            options.letterCase = LetterCase::MergeEveryAlphabet;
        else if (letterCase == u"exact"_s)
            options.letterCase = LetterCase::KeepApart;
        else
            throw UsageError{u"--case: \""_s + letterCase + u"\" is not ascii, unicode or exact"_s};
    }
    if (parser.isSet(u"phrase-words"_s)) {
        options.phraseWords = int(number(parser, u"phrase-words"_s));
        if (options.phraseWords < 1 || options.phraseWords > MaximumPhraseWords)
            throw UsageError{u"--phrase-words: give 1 to %1"_s.arg(MaximumPhraseWords)};
    }
    if (parser.isSet(u"min-frequency"_s)) {
        options.minimumFrequency = number(parser, u"min-frequency"_s);
        if (options.minimumFrequency < 1)
            throw UsageError{u"--min-frequency: give 1 or more"_s};
    }
    return request;
}

// The locale of the shares and of the order of words; read after the format, whose errors come
// first.
void readLocale(const QCommandLineParser &parser, WordsRequest &request)
{
    if (parser.isSet(u"locale"_s)) {
        const QString name = parser.value(u"locale"_s);
        request.locale = QLocale(name);
        // An unknown name gives the C locale.
        if (request.locale.language() == QLocale::C && name != u"C"_s && name != u"POSIX"_s)
            throw UsageError{u"--locale: \""_s + name + u"\" is not a known locale"_s};
    }
}

WordsRequest parseWords(const QStringList &arguments)
{
    QCommandLineParser parser;
    addWordOptions(parser);
    parse(parser, arguments);

    WordsRequest request = readWordOptions(parser);
    if (parser.isSet(u"format"_s)) {
        const QString format = parser.value(u"format"_s);
        if (format == u"txt"_s)
            request.format = ResultsFormat::Txt;
        else if (format == u"csv"_s)
            request.format = ResultsFormat::Csv;
        else if (format == u"tsv"_s)
            request.format = ResultsFormat::Tsv;
        else
            throw UsageError{u"--format: \""_s + format + u"\" is not txt, csv or tsv"_s};
    }
    readLocale(parser, request);
    return request;
}

KwicRequest parseKwic(const QStringList &arguments)
{
    QCommandLineParser parser;
    addWordOptions(parser);
    parser.addOption(valueOption(u"width"_s, u"N"_s));
    parser.addOption(valueOption(u"sort"_s, u"ORDER"_s));
    parse(parser, arguments);
    if (parser.positionalArguments().isEmpty())
        throw UsageError{u"kwic takes a WORD"_s};

    KwicRequest request;
    request.word = parser.positionalArguments().front();
    request.words = readWordOptions(parser, 1);
    // The word's words are found as the run finds them: with --seek between the plain
    // separators, or by Unicode's word boundaries.
    WordCounting counting;
    if (!request.words.seekFile)
        counting = WordListRun::AllWords(request.words.options).counting();
    counting.unicodeWords = request.words.options.unicodeWords;
    const int words = SearchedWordsOf(request.word, counting).count;
    if (words == 0)
        throw UsageError{u"kwic: \""_s + request.word + u"\" holds no word"_s};
    if (words > MaximumPhraseWords)
        throw UsageError{u"kwic: a phrase holds at most %1 words"_s.arg(MaximumPhraseWords)};
    if (parser.isSet(u"width"_s)) {
        const qint64 width = number(parser, u"width"_s);
        if (width < MinimumContextWidth || width > MaximumContextWidth)
            throw UsageError{
                u"--width: give %1 to %2"_s.arg(MinimumContextWidth).arg(MaximumContextWidth)};
        request.width = int(width);
    }
    if (parser.isSet(u"sort"_s)) {
        static const std::pair<QString, ConcordanceSort> sorts[] = {
            {u"position"_s, ConcordanceSort::TextOrder}, {u"L1"_s, ConcordanceSort::Left1},
            {u"L2"_s, ConcordanceSort::Left2},           {u"L3"_s, ConcordanceSort::Left3},
            {u"R1"_s, ConcordanceSort::Right1},          {u"R2"_s, ConcordanceSort::Right2},
            {u"R3"_s, ConcordanceSort::Right3},
        };
        const QString sort = parser.value(u"sort"_s);
        const auto found
            = std::ranges::find_if(sorts, [&](const auto &s) { return s.first == sort; });
        if (found == std::end(sorts))
            throw UsageError{u"--sort: \""_s + sort
                             + u"\" is not position, L1, L2, L3, R1, R2 or R3"_s};
        request.sort = found->second;
    }
    if (parser.isSet(u"format"_s)) {
        const QString format = parser.value(u"format"_s);
        if (format == u"txt"_s)
            request.format = ConcordanceFormat::Tabs;
        else if (format == u"csv"_s)
            request.format = ConcordanceFormat::Semicolon;
        else
            throw UsageError{u"--format: \""_s + format + u"\" is not txt or csv"_s};
    }
    readLocale(parser, request.words);
    return request;
}

// The group that a name or character stands for.
std::optional<CharacterGroup> characterGroup(QStringView item)
{
    static const std::pair<QString, CharacterGroup> names[] = {
        {u"letters"_s, CharacterGroup::Letters}, {u"digits"_s, CharacterGroup::Digits},
        {u"at"_s, CharacterGroup::At},           {u"@"_s, CharacterGroup::At},
        {u"spaces"_s, CharacterGroup::Spaces},   {u"comma"_s, CharacterGroup::Comma},
    };
    for (const auto &[name, group] : names) {
        if (item == name)
            return group;
    }
    // A punctuation class by one of its characters.
    if (item.size() != 1 || item[0] == u' ' || item[0].isLetterOrNumber())
        return std::nullopt;
    for (const CharacterClass &row : CharacterClassTable()) {
        if (row.characters.find(item[0].unicode()) != std::u16string_view::npos)
            return row.group;
    }
    return std::nullopt;
}

LettersRequest parseLetters(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(valueOption(u"classes"_s, u"LIST"_s));
    parser.addOption(QCommandLineOption(u"all"_s));
    parse(parser, arguments);

    LettersRequest request;
    request.inputs = inputs(parser);
    request.output = output(parser);
    if (parser.isSet(u"all"_s)) {
        if (parser.isSet(u"classes"_s))
            throw UsageError{u"--all and --classes exclude each other"_s};
        request.classes.fill(true);
    } else if (parser.isSet(u"classes"_s)) {
        // Items are separated by commas; the comma's own class is named "comma".
        for (const QString &item : parser.value(u"classes"_s).split(u',')) {
            const QString name = item.trimmed();
            const std::optional<CharacterGroup> group = characterGroup(name);
            if (!group)
                throw UsageError{u"--classes: \""_s + name + u"\" names no class"_s};
            Select(request.classes, *group);
        }
    } else {
        Select(request.classes, CharacterGroup::Letters); // as the window starts
    }
    return request;
}

ReplaceRequest parseReplace(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(u"unicode-words"_s));
    parse(parser, arguments);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2 || positional.size() > 3)
        throw UsageError{u"replace takes WORD, REPLACEMENT and at most one FILE"_s};
    return {positional[0], positional[1], inputs(parser, 2), output(parser),
            parser.isSet(u"unicode-words"_s)};
}

} // namespace

CliRequest ParseCliArguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw UsageError{u"a command is missing"_s};
    const QString &command = arguments.front();
    if (command == u"--help"_s || command == u"-h"_s || command == u"help"_s)
        return HelpRequest{};
    if (command == u"--version"_s)
        return VersionRequest{};
    const QStringList rest = arguments.mid(1);
    // "--" ends the options: what follows is a word or a file name, even "--help".
    const QStringList options = rest.mid(0, rest.indexOf(u"--"_s));
    if (options.contains(u"--help"_s) || options.contains(u"-h"_s))
        return HelpRequest{};
    if (command == u"words"_s)
        return parseWords(rest);
    if (command == u"kwic"_s)
        return parseKwic(rest);
    if (command == u"letters"_s)
        return parseLetters(rest);
    if (command == u"replace"_s)
        return parseReplace(rest);
    throw UsageError{u"\""_s + command + u"\" is not a command"_s};
}
