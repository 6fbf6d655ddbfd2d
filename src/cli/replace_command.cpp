#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "core/text/replace_in_line.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"

QByteArray ReplaceResult(const ReplaceRequest &request, ProgressLine &progress)
{
    QString text = ReadJoinedText(request.inputs, progress);
    if (ReplacementRebuildsText(request.word, request.replacement))
        text = TextAreaText(ReplaceWholeWords(text, request.word, request.replacement));
    return EncodeTextFile(text);
}
