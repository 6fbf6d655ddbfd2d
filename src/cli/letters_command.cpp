/*
 * Parses the letters command's arguments into a LettersRequest and turns that request into the
 * frequency lines it writes. Parsing starts with only the Letters group selected and then applies
 * the options: --classes clears the selection and adds each group it names, resolved by
 * CharacterGroupOf, while --all selects every group. One option table, built on first use, feeds
 * both the help text and the parser, so both list the same options. The result joins all inputs
 * into one text and passes its run bytes and the selected classes to LetterFrequencyLines, with
 * CRLF line ends.
 */
#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "core/common/line_ends.h"
#include "core/letters/character_classes.h"
#include "core/text/run_text.h"

using namespace Qt::StringLiterals;

namespace {

// The group that a name or character stands for.
std::optional<CharacterGroup> CharacterGroupOf(QStringView item)
{
    // Names are compared exactly and case-sensitively, and before any single-character lookup, so
    // "@" resolves to At here and never reaches the punctuation table.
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
    // Only a single character that is neither a space nor a letter or digit gets this far; "x" or
    // "ab" give no group. The first table row whose characters contain it decides the group.
    for (const CharacterClass &row : CharacterClassTable()) {
        if (row.characters.find(item[0].unicode()) != std::u16string_view::npos)
            return row.group;
    }
    // The --classes handler turns this into a usage error that quotes the item.
    return std::nullopt;
}

const std::vector<CliOption<LettersRequest>> &Options()
{
    // Built once, on the first call, by an immediately invoked lambda; LettersHelp and
    // ParseLetters both use this same vector.
    static const std::vector<CliOption<LettersRequest>> options = [] {
        std::vector<CliOption<LettersRequest>> all;
        all.emplace_back(OptionText{u"classes"_s, u"LIST"_s,
                                    u"the classes to count, separated by commas: letters, digits,\n"
                                    "at, spaces, comma, or a punctuation class by one of its\n"
                                    "characters (default: letters)"_s},
                         [](LettersRequest &r, const GivenOptions &given) {
                             if (given.isSet(u"all"_s))
                                 throw UsageError{u"--all and --classes exclude each other"_s};
                             // Items are separated by commas; the comma's own class is named
                             // "comma".
                             r.classes = {};
                             // Every comma splits, so an empty item, as in "letters,," or a
                             // trailing comma, trims to "", which no name matches and which is
                             // rejected. "letters, digits" gives "letters" and "digits" after
                             // trimming.
                             for (const QString &item : given.value(u"classes"_s).split(u',')) {
                                 const QString name = item.trimmed();
                                 const std::optional<CharacterGroup> group = CharacterGroupOf(name);
                                 if (!group)
                                     throw UsageError{u"--classes: \""_s + name
                                                      + u"\" names no class"_s};
                                 // Items add up: "digits,@" ends with Digits and At selected and
                                 // Letters not, since the selection was cleared above.
                                 Select(r.classes, *group);
                             }
                         });
        all.emplace_back(OptionText{u"all"_s, {}, u"every class"_s},
                         [](LettersRequest &r, const GivenOptions &) { r.classes.fill(true); });
        return all;
    }();
    return options;
}

} // namespace

CommandHelp LettersHelp()
{
    return {u"letters [OPTIONS] [FILE ...]"_s,
            u"the letter frequency lines, as \"Save List as\" writes them"_s,
            OptionTexts(Options())};
}

LettersRequest ParseLetters(const QStringList &arguments)
{
    const GivenOptions given(OptionTexts(Options()), arguments);
    LettersRequest request;
    request.inputs = given.inputs();
    request.output = given.output();
    // The default is set before the options are read, so that --classes (which clears it) and
    // --all (which fills it) override it; with neither option, only letters are counted.
    Select(request.classes, CharacterGroup::Letters); // as the window starts
    ReadOptions(Options(), given, request);
    return request;
}

QByteArray LettersResult(const LettersRequest &request, ProgressLine &progress)
{
    // All inputs are read into one joined text, so the frequencies count the inputs together.
    const QString text = ReadJoinedText(request.inputs, progress);
    return LinesWithCrLf(LetterFrequencyLines(RunTextBytes(text), request.classes));
}
