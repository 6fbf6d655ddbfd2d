#include "cli/cli_commands.h"

#include "cli/input_text.h"
#include "core/common/line_ends.h"
#include "core/letters/character_classes.h"
#include "core/text/run_text.h"

QByteArray LettersResult(const LettersRequest &request, ProgressLine &progress)
{
    const QString text = ReadJoinedText(request.inputs, progress);
    return LinesWithCrLf(LetterFrequencyLines(RunTextBytes(text), request.classes));
}
