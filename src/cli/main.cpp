// quenby-cli: the word list, the concordance, the corpus's word list, the letter frequency lines
// and search and replace of the Quenby window, for files and pipes.
#include "cli/cli_commands.h"
#include "cli/cli_output.h"
#include "cli/input_text.h"
#include "cli/progress_line.h"
#include "core/common/user_error.h"

#include <QCoreApplication>

#include <exception>

#include <climits>
#include <cstdio>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

enum ExitStatus { Success = 0, UsageFailure = 1, InputOutputFailure = 2 };

void printError(const QString &text)
{
    std::fputs((u"quenby-cli: "_s + text + u'\n').toLocal8Bit().constData(), stderr);
}

QByteArray result(const CliRequest &request, ProgressLine &progress)
{
    if (const auto *words = std::get_if<WordsRequest>(&request))
        return WordsResult(*words, progress);
    if (const auto *kwic = std::get_if<KwicRequest>(&request))
        return KwicResult(*kwic, progress);
    if (const auto *corpus = std::get_if<CorpusRequest>(&request))
        return CorpusResult(*corpus, progress);
    if (const auto *letters = std::get_if<LettersRequest>(&request))
        return LettersResult(*letters, progress);
    return ReplaceResult(std::get<ReplaceRequest>(request), progress);
}

std::optional<QString> outputPath(const CliRequest &request)
{
    return std::visit(
        [](const auto &r) -> std::optional<QString> {
            if constexpr (requires { r.output; })
                return r.output;
            else
                return std::nullopt;
        },
        request);
}

// quenby-cli runs once and ends: the memory it frees is better kept for what it allocates next
// than handed back to the system and asked for again, since every page the system hands out
// costs a page fault when first touched (on virtual machines, several microseconds each). So the
// buffers of up to 32 MiB come from the heap, which is never trimmed: a 100 MB text's word list
// takes a tenth less time.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    KeepFreedMemory();
    const QCoreApplication application(argc, argv);
    CliRequest request;
    try {
        request = ParseCliArguments(QCoreApplication::arguments().mid(1));
    } catch (const UsageError &error) {
        printError(error.text());
        printError(u"Try 'quenby-cli --help'."_s);
        return UsageFailure;
    }
    if (std::holds_alternative<HelpRequest>(request)) {
        std::fputs(CliUsageText().toLocal8Bit().constData(), stdout);
        return Success;
    }
    if (std::holds_alternative<VersionRequest>(request)) {
        std::puts(
            "quenby-cli " QUENBY_VERSION "\n"
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.");
        return Success;
    }

    try {
        ProgressLine progress;
        const QByteArray bytes = result(request, progress);
        progress.clear();
        WriteResult(outputPath(request), bytes);
    } catch (const UserError &error) {
        printError(error.text());
        return InputOutputFailure;
    } catch (const std::bad_alloc &) {
        printError(u"out of memory"_s);
        return InputOutputFailure;
    } catch (const std::exception &error) {
        // For example a std::system_error when a counting thread cannot start.
        printError(QString::fromLocal8Bit(error.what()));
        return InputOutputFailure;
    }
    return Success;
}
