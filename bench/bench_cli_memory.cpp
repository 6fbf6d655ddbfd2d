// The memory quenby-cli and the document reader it starts take for a large input, as a multiple
// of the text: a .docx at the document limits (its document part 512 MiB), counted by `words`,
// and the big text counted by `letters`. A run's memory is sampled every few
// milliseconds over quenby-cli and the processes it starts, added up (peak_rss_sum), and set
// against the text's UTF-8 size (peak_per_text_byte); the time is the whole run's.
#include "bench_support.h"

#include "core/documents/document_text.h"
#include "documents/document_packages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The resident bytes of a process and of everything it started, as /proc tells them now.
double TreeResidentBytes(pid_t root)
{
    QHash<pid_t, QList<pid_t>> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[pid_t(fields[1].toInt())].append(pid_t(entry.toInt()));
    }
    double bytes = 0;
    QList<pid_t> todo{root};
    while (!todo.isEmpty()) {
        const pid_t pid = todo.takeLast();
        todo += children.value(pid);
        QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
        if (statm.open(QIODevice::ReadOnly))
            bytes += statm.readAll().split(' ').value(1).toDouble() * double(getpagesize());
    }
    return bytes;
}

// Runs quenby-cli with the arguments, its output thrown away, and gives the peak of the memory
// of it and the processes it starts, added up.
double RunCli(const QStringList &arguments)
{
    const QByteArray cli
        = QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/quenby-cli"));
    QList<QByteArray> owned{cli};
    for (const QString &argument : arguments)
        owned.append(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, cli.constData(), &actions, nullptr, argv.data(), environ) != 0)
        qFatal("quenby-cli cannot be started");
    posix_spawn_file_actions_destroy(&actions);

    std::atomic<bool> running = true;
    double peak = 0;
    std::thread sampler([&] {
        while (running) {
            peak = std::max(peak, TreeResidentBytes(pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    int status = 0;
    waitpid(pid, &status, 0);
    running = false;
    sampler.join();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("quenby-cli failed");
    return peak;
}

void Report(benchmark::State &state, double peak, qint64 textBytes)
{
    state.SetBytesProcessed(state.iterations() * textBytes);
    state.counters["peak_rss_sum"]
        = benchmark::Counter(peak, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["peak_per_text_byte"] = peak / double(textBytes);
}

// A .docx of the book's lines, one paragraph each, repeated until its document part is as large
// as a part may be (512 MiB; about 300 MiB of text). Zipped once, into the folder.
QString DocxAtTheLimit(benchmark::State &state, const QTemporaryDir &folder, qint64 &textBytes)
{
    const BenchText *book = LoadBenchText(state, "book.txt");
    if (!book)
        return {};
    QByteArray body;
    textBytes = 0;
    for (const QString &line : book->text.split(u'\n', Qt::SkipEmptyParts)) {
        body += "<w:p><w:r><w:t xml:space=\"preserve\">" + line.toHtmlEscaped().toUtf8()
            + "</w:t></w:r></w:p>";
        textBytes += line.toUtf8().size() + 1;
    }
    // As many copies as the document part holds within the limit of a part.
    const int copies = int((DocumentLimits::maxPartBytes - 4096) / body.size());
    textBytes *= copies;
    const QString path = folder.filePath(QStringLiteral("limit.docx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(Docx(body.repeated(copies)));
    return path;
}

void BM_WordsOfDocxAtTheLimit(benchmark::State &state)
{
    const QTemporaryDir folder;
    qint64 textBytes = 0;
    const QString path = DocxAtTheLimit(state, folder, textBytes);
    if (path.isEmpty())
        return;
    double peak = 0;
    for (auto _ : state)
        peak = RunCli({QStringLiteral("words"), path});
    Report(state, peak, textBytes);
}

void BM_LettersOfBigText(benchmark::State &state)
{
    const QString path = BenchFilePath(state, "big.txt");
    if (path.isEmpty())
        return;
    double peak = 0;
    for (auto _ : state)
        peak = RunCli({QStringLiteral("letters"), path});
    Report(state, peak, QFileInfo(path).size());
}

BENCHMARK(BM_WordsOfDocxAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LettersOfBigText)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
