#pragma once

#include "cli/cli_option.h"
#include "cli/cli_request.h"

class ProgressLine;
class WordListRun;

// The options of a word list run, which the words and kwic commands share, and the run they ask
// for.

// The options of the run in the order of the help: the filters, letter case and phrases, what a
// word is, and the seek list. A command reads them before its own.
const std::vector<CliOption<WordRunRequest>> &WordRunOptions();

// --locale, which a command reads after its own options: their errors come first.
const CliOption<WordRunRequest> &LocaleOption();

// The settings of the run the request asks for, the seek list's items not read yet.
RunSettings SettingsOf(const WordRunRequest &request);

// The run the request asks for. The seek list (or the stop lists) are read before the text, as
// the window checks them before anything else: throws InputError.
WordListRun RequestedRun(const WordRunRequest &request, ProgressLine &progress);
