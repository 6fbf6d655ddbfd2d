#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "core/text/replace_in_line.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"

using namespace Qt::StringLiterals;

CommandHelp ReplaceHelp()
{
    return {u"replace WORD REPLACEMENT [FILE]"_s,
            u"the text with the whole-word occurrences of WORD replaced,\n"
            "as \"Search and Replace\" rebuilds it"_s,
            {}};
}

ReplaceRequest ParseReplace(const QStringList &arguments)
{
    const GivenOptions given({}, arguments);
    const QStringList positional = given.positional();
    if (positional.size() < 2 || positional.size() > 3)
        throw UsageError{u"replace takes WORD, REPLACEMENT and at most one FILE"_s};
    return {positional[0], positional[1], given.inputs(2), given.output()};
}

QByteArray ReplaceResult(const ReplaceRequest &request, ProgressLine &progress)
{
    QString text = ReadJoinedText(request.inputs, progress);
    if (ReplacementRebuildsText(request.word, request.replacement))
        text = TextAreaText(ReplaceWholeWords(text, request.word, request.replacement));
    return EncodeTextFile(text);
}
