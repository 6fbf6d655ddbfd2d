/*
 * Builds a command's parser from the common options and the command's own definitions, then reads
 * values out of it. Every failure becomes a UsageError whose text names the option. The
 * constructor parses once; the other methods only query the parsed state held in m_parser.
 */
#include "cli/cli_option.h"

#include "cli/cli_request.h"
#include "core/common/command_error.h"
#include "core/common/decimal_integer.h"

using namespace Qt::StringLiterals;

GivenOptions::GivenOptions(const std::vector<OptionText> &options, const QStringList &arguments)
{
    // With ParseAsLongOptions, a single dash before a word reads as a long option, so -output is
    // taken like --output and not as a bundle of one-letter flags.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The common options come first, then the command's own; the parser knows them all as one set.
    std::vector<OptionText> every = CommonOptions();
    every.insert(every.end(), options.begin(), options.end());
    for (const OptionText &option : every) {
        QStringList names{option.name};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        // The description is left empty because the help text is built from OptionText.help by the
        // usage code, not by the parser.
        m_parser.addOption(QCommandLineOption(names, QString(), option.value));
    }
    // The parser expects the program's name first.
    if (!m_parser.parse(QStringList{u"quenby-cli"_s} + arguments))
        throw UsageError{m_parser.errorText()};
}

qint64 GivenOptions::number(const QString &name) const
{
    try {
        // A CommandError from the decimal parse is thrown again with the option in front, e.g.
        // «--width: why».
        return ParseDecimalInteger(value(name));
    } catch (const CommandError &error) {
        throw UsageError{u"--"_s + name + u": "_s + error.text()};
    }
}

qsizetype GivenOptions::choiceIndex(const QString &name, const QStringList &names) const
{
    const QString given = value(name);
    const qsizetype at = names.indexOf(given);
    if (at < 0) {
        // Builds the list for the message: one name stands alone, and several read "a, b or c";
        // e.g. {txt, csv} gives "txt or csv".
        const QString listed = names.size() < 2
            ? names.join(QString())
            : names.first(names.size() - 1).join(u", "_s) + u" or "_s + names.last();
        throw UsageError{u"--%1: \"%2\" is not %3"_s.arg(name, given, listed)};
    }
    return at;
}

QStringList GivenOptions::inputs(qsizetype skip) const
{
    // When nothing is left after skip, standard input is read; kwic passes 1 to step over WORD.
    QStringList names = positional().mid(skip);
    if (names.isEmpty())
        names.append(u"-"_s);
    return names;
}

std::optional<QString> GivenOptions::output() const
{
    if (!isSet(u"output"_s))
        return std::nullopt;
    const QString path = value(u"output"_s);
    // Covers --output given with an empty value, such as --output=, which names no file.
    if (path.isEmpty())
        throw UsageError{u"--output needs a file name"_s};
    return path;
}
