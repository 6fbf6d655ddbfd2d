#pragma once

#include "core/common/user_error.h"
#include "core/concordance/concordance.h"
#include "core/corpus/corpus_table.h"
#include "core/letters/character_classes.h"
#include "core/wordlist/word_list_builder.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the command line asks for, once parsed and checked.

// The three ways the window hands out a results table.
enum class ResultsFormat {
    Txt, // "Save TXT": cells joined by two tabs
    Csv, // "Save CSV": cells joined by semicolons
    Tsv, // "Copy to Clip": cells joined by one tab
};

struct HelpRequest
{
};

struct VersionRequest
{
};

// What a word list run reads from the command line: the settings of an "All words" run, or the
// seek list instead; the words and kwic commands share it.
struct WordRunRequest
{
    WordListOptions options;
    std::optional<QString> seekFile; // a seek-list run instead of an "All words" run
    QStringList stopFiles;           // "*.seek" files of the words left out
    QLocale locale;
    QStringList inputs;
    std::optional<QString> output;
};

struct WordsRequest : WordRunRequest
{
    ResultsFormat format = ResultsFormat::Txt;
};

// The concordance of a word or phrase as the window's "Save" writes it.
struct KwicRequest : WordRunRequest
{
    SearchedWords words; // of the typed word, which can be looked for
    int width = DefaultContextWidth;
    ConcordanceSort sort = ConcordanceSort::TextOrder;
    ConcordanceFormat format = ConcordanceFormat::Tabs;
    // The inputs are the files and folders of a corpus, each file searched on its own.
    bool corpus = false;
};

// The word list of a corpus as the corpus window's Save CSV (or Copy) writes it.
struct CorpusRequest : WordRunRequest
{
    bool subfolders = true;
    bool fileColumns = true;
    CorpusTableFormat format = CorpusTableFormat::Csv;
};

struct LettersRequest
{
    ClassSelection classes{};
    QStringList inputs;
    std::optional<QString> output;
};

struct ReplaceRequest
{
    QString word;
    QString replacement;
    QStringList inputs;
    std::optional<QString> output;
    // The word's occurrences as a run of Unicode words finds them, not the classic whole words.
    bool unicodeWords = false;
};

using CliRequest = std::variant<HelpRequest, VersionRequest, WordsRequest, KwicRequest,
                                CorpusRequest, LettersRequest, ReplaceRequest>;

// A command line that asks for nothing the program does: the text says what is wrong.
class UsageError : public UserError
{
public:
    using UserError::UserError;
};

// Parses the arguments after the program name; throws UsageError. No input names "-", which
// stands for standard input.
CliRequest ParseCliArguments(const QStringList &arguments);

// The text of --help, made from the commands' definitions.
QString CliUsageText();
