#pragma once

#include "cli/cli_request.h"

#include <QByteArray>

class ProgressLine;
class WordListRun;

// Each command computes its result as the window would write it after the same run, reading
// its inputs on the way (which throws InputError).

// The run the request describes. The seek list (or the stop lists) are read before the text, as
// the window checks them before anything else.
WordListRun RequestedRun(const WordsRequest &request, ProgressLine &progress);

// The results table of a word list run in the requested format.
QByteArray WordsResult(const WordsRequest &request, ProgressLine &progress);

// The concordance lines of the word or phrase in the requested order and format, as the
// window's "Save" writes them.
QByteArray KwicResult(const KwicRequest &request, ProgressLine &progress);

// The letter frequency lines, each ended by CR LF.
QByteArray LettersResult(const LettersRequest &request, ProgressLine &progress);

// The text after the replacement, as "Save Text as" writes it.
QByteArray ReplaceResult(const ReplaceRequest &request, ProgressLine &progress);
