#include "cli/cli_request.h"

#include "cli/cli_commands.h"

using namespace Qt::StringLiterals;

namespace {

// The column where the help of an option starts, and of a command after its synopsis.
constexpr qsizetype HelpColumn = 28;
constexpr qsizetype SummaryColumn = 32;

// The lines of a text, the first after a head padded to `column` characters and the others
// indented to HelpColumn; a head too long for the column stands on a line of its own.
QString Aligned(const QString &head, const QString &text, qsizetype column)
{
    QString lines = head;
    if (head.size() + 2 > column)
        lines += u'\n' + QString(HelpColumn, u' ');
    else
        lines += QString(column - head.size(), u' ');
    lines += QString(text).replace(u"\n"_s, u"\n"_s + QString(HelpColumn, u' '));
    return lines + u'\n';
}

QString OptionLines(const OptionText &option)
{
    QString head
        = option.shortName.isEmpty() ? u"      --"_s : u"  -"_s + option.shortName + u", --"_s;
    head += option.name;
    if (!option.value.isEmpty())
        head += u' ' + option.value;
    return Aligned(head, option.help, HelpColumn);
}

QString CommandLines(const CommandHelp &command)
{
    const QString head = u"  "_s + command.synopsis;
    QString lines = Aligned(head, command.summary, SummaryColumn);
    for (const OptionText &option : command.options)
        lines += OptionLines(option);
    return lines;
}

} // namespace

QString CliUsageText()
{
    QString text = uR"(Usage: quenby-cli COMMAND [OPTIONS] [FILE ...]
Word and letter statistics of a text, as the Quenby window computes them.

The FILEs are read as the window's "Open" reads a text file and joined in order, each
ended by a line break. No FILE, or "-", reads standard input. A LIST is a "*.seek"
file; one not found as given is looked up among the sample lists installed with
Quenby, by name with or without ".seek" (english-function-words).

Commands:
)"_s;
    for (const CliCommand &command : CliCommands())
        text += CommandLines(command.help());
    text += u"\nOptions of every command:\n"_s;
    for (const OptionText &option : CommonOptions())
        text += OptionLines(option);
    text += OptionLines(VersionOption());
    text
        += u"\nExit status: 0 on success, 1 on a usage error, 2 when an input or output fails.\n"_s;
    return text;
}
