/*
 * Parses command-line arguments. The first one names a command or asks for help or the version;
 * otherwise the entry of the command table with that name parses the remaining arguments. A
 * missing or unknown command throws UsageError.
 */
#include "cli/cli_request.h"

#include "cli/cli_commands.h"

using namespace Qt::StringLiterals;

std::vector<OptionText> CommonOptions()
{
    return {
        {u"output"_s, u"FILE"_s,
         u"write to FILE instead of standard output; the file is\n"
         "replaced only once the whole result is written"_s},
        {u"help"_s, {}, u"show this help"_s, u"h"_s},
    };
}

OptionText VersionOption()
{
    return {u"version"_s, {}, u"show the version"_s};
}

const std::vector<CliCommand> &CliCommands()
{
    // Built once, on the first call; each entry pairs a command name with its help text and a
    // parser that turns that command's result into a CliRequest.
    static const std::vector<CliCommand> commands{
        {u"words"_s, WordsHelp, [](const QStringList &a) -> CliRequest { return ParseWords(a); }},
        {u"kwic"_s, KwicHelp, [](const QStringList &a) -> CliRequest { return ParseKwic(a); }},
        {u"corpus"_s, CorpusHelp,
         [](const QStringList &a) -> CliRequest { return ParseCorpus(a); }},
        {u"letters"_s, LettersHelp,
         [](const QStringList &a) -> CliRequest { return ParseLetters(a); }},
        {u"replace"_s, ReplaceHelp,
         [](const QStringList &a) -> CliRequest { return ParseReplace(a); }},
    };
    return commands;
}

CliRequest ParseCliArguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw UsageError{u"a command is missing"_s};
    const QString &command = arguments.front();
    // Help is recognized in three spellings here, and the version only as "--version".
    if (command == u"--help"_s || command == u"-h"_s || command == u"help"_s)
        return HelpRequest{};
    if (command == u"--"_s + VersionOption().name)
        return VersionRequest{};
    const QStringList rest = arguments.mid(1);
    // "--" ends the options: what follows is a word or a file name, even "--help".
    const QStringList options = rest.mid(0, rest.indexOf(u"--"_s));
    if (options.contains(u"--help"_s) || options.contains(u"-h"_s))
        return HelpRequest{};
    for (const CliCommand &known : CliCommands()) {
        // The parser receives every argument after the command, including "--" and what follows
        // it.
        if (known.name == command)
            return known.parse(rest);
    }
    throw UsageError{u"\""_s + command + u"\" is not a command"_s};
}
