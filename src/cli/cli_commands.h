#pragma once

#include "cli/cli_option.h"
#include "cli/cli_request.h"

#include <QByteArray>

class ProgressLine;

// The commands of quenby-cli, each in a file of its own with its options: what the help says of
// it, the parse of its arguments (after its name) into its request, which throws UsageError, and
// its result, computed as the window would write it after the same run, reading the inputs on
// the way (which throws InputError).

// The results table of a word list run in the requested format.
CommandHelp WordsHelp();
WordsRequest ParseWords(const QStringList &arguments);
QByteArray WordsResult(const WordsRequest &request, ProgressLine &progress);

// The concordance lines of the word or phrase in the requested order and format, as the
// window's "Save" writes them.
CommandHelp KwicHelp();
KwicRequest ParseKwic(const QStringList &arguments);
QByteArray KwicResult(const KwicRequest &request, ProgressLine &progress);

// The word list of a corpus of files and folders, as the corpus window's Save CSV or Copy
// writes it; the files left out or not read are named on standard error.
CommandHelp CorpusHelp();
CorpusRequest ParseCorpus(const QStringList &arguments);
QByteArray CorpusResult(const CorpusRequest &request, ProgressLine &progress);

// The letter frequency lines, each ended by CR LF.
CommandHelp LettersHelp();
LettersRequest ParseLetters(const QStringList &arguments);
QByteArray LettersResult(const LettersRequest &request, ProgressLine &progress);

// The text after the replacement, as "Save Text as" writes it.
CommandHelp ReplaceHelp();
ReplaceRequest ParseReplace(const QStringList &arguments);
QByteArray ReplaceResult(const ReplaceRequest &request, ProgressLine &progress);

// The commands in the order of the help.
struct CliCommand
{
    QString name;
    CommandHelp (*help)();
    CliRequest (*parse)(const QStringList &arguments);
};
const std::vector<CliCommand> &CliCommands();
