#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// The options of quenby-cli's commands, each defined once: how it is named, what it takes, what
// the help says of it and how it is read. The parser and the help are both made from these
// definitions.

// How an option shows on the command line and in the help.
struct OptionText
{
    QString name;  // given as --name
    QString value; // what follows it, as the help names it ("N", "FILE.seek"); empty for a flag
    // The help's lines, joined by line feeds. A default is written from the constant that the
    // program uses, never typed again.
    QString help;
    QString shortName = {}; // given as -shortName too
};

// The options of every command, which the parser of each knows: --output and --help.
std::vector<OptionText> CommonOptions();
// --version, which stands alone in place of a command.
OptionText VersionOption();

// The options given on a command line, parsed by the definitions of a command's options and the
// options of every command (--output, --help).
class GivenOptions
{
public:
    // Parses the arguments after the command's name. Throws UsageError for an option that is not
    // defined and for a value that is missing.
    GivenOptions(const std::vector<OptionText> &options, const QStringList &arguments);

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList values(const QString &name) const { return m_parser.values(name); }
    // The option's value as a decimal integer; throws UsageError («--name: why»).
    qint64 number(const QString &name) const;
    // What the option's value names among the choices (name, what it stands for), listed in the
    // order the error names them; throws UsageError («--name: "value" is not a, b or c»).
    template<class T>
    T choice(const QString &name, std::initializer_list<std::pair<QString, T>> choices) const
    {
        QStringList names;
        for (const auto &[choiceName, meaning] : choices)
            names.append(choiceName);
        return std::data(choices)[choiceIndex(name, names)].second;
    }

    QStringList positional() const { return m_parser.positionalArguments(); }
    // The positional arguments after the first `skip`, or standard input ("-") when there are
    // none.
    QStringList inputs(qsizetype skip = 0) const;
    // The file of --output, if given; throws UsageError when it names none.
    std::optional<QString> output() const;

private:
    qsizetype choiceIndex(const QString &name, const QStringList &names) const;

    QCommandLineParser m_parser;
};

// An option of a command: how it shows, and how it is read into the command's request when it is
// given.
template<class Request> struct CliOption
{
    using Reader = std::function<void(Request &request, const GivenOptions &given)>;

    CliOption(OptionText text, Reader read)
        : text(std::move(text))
        , read(std::move(read))
    {
    }

    // An option of a request that this command's request extends (the options of a word list
    // run, which the words and kwic commands share).
    template<class Base>
    requires(std::derived_from<Request, Base> && !std::same_as<Request, Base>)
        CliOption(const CliOption<Base> &option)
        : text(option.text)
        , read(option.read)
    {
    }

    OptionText text;
    Reader read;
};

template<class Request>
std::vector<OptionText> OptionTexts(const std::vector<CliOption<Request>> &options)
{
    std::vector<OptionText> texts;
    for (const CliOption<Request> &option : options)
        texts.push_back(option.text);
    return texts;
}

// Reads the options that are given into the request, in the order of the definitions: the first
// that fails throws its UsageError.
template<class Request>
void ReadOptions(const std::vector<CliOption<Request>> &options, const GivenOptions &given,
                 Request &request)
{
    for (const CliOption<Request> &option : options) {
        if (given.isSet(option.text.name))
            option.read(request, given);
    }
}

// What the help says of a command: how it is called, what it gives, and its options.
struct CommandHelp
{
    QString synopsis; // "words [OPTIONS] [FILE ...]"
    QString summary;  // lines joined by line feeds
    std::vector<OptionText> options;
};
