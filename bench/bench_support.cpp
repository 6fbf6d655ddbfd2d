#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

QString &DataFolder()
{
    static QString folder = qEnvironmentVariable("QUENBY_BENCH_DATA");
    return folder;
}

struct LoadedText
{
    QString fileName;
    BenchText text;
};

// The one text in memory.
std::unique_ptr<LoadedText> &CurrentText()
{
    static std::unique_ptr<LoadedText> current;
    return current;
}

// A "Name:  value kB" line of /proc/self/status, in bytes.
std::optional<double> ProcStatusBytes(const char *name)
{
    std::FILE *file = std::fopen("/proc/self/status", "r");
    if (!file)
        return std::nullopt;
    std::optional<double> bytes;
    const std::size_t nameLength = std::strlen(name);
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, name, nameLength) == 0 && line[nameLength] == ':') {
            bytes = std::strtod(line + nameLength + 1, nullptr) * 1024.0;
            break;
        }
    }
    std::fclose(file);
    return bytes;
}

bool ResetHighWaterMark()
{
    // Writing 5 sets the peak resident size back to the current one (Linux 4.0 and later).
    std::FILE *file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool written = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && written;
}

bool s_peakIsPerBenchmark = false;

benchmark::Counter MemoryCounter(double bytes)
{
    return benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

} // namespace

QString BenchFilePath(benchmark::State &state, const char *fileName)
{
    if (DataFolder().isEmpty()) {
        state.SkipWithError("no text data: run scripts/bench.sh, or set QUENBY_BENCH_DATA "
                            "or pass --data=DIR");
        return QString();
    }
    const QString path = QDir(DataFolder()).filePath(QString::fromUtf8(fileName));
    if (!QFileInfo(path).isFile()) {
        const std::string message
            = "missing text " + path.toStdString() + ": run scripts/bench.sh to prepare it";
        state.SkipWithError(message.c_str());
        return QString();
    }
    return path;
}

const BenchText *LoadBenchText(benchmark::State &state, const char *fileName)
{
    const QString name = QString::fromUtf8(fileName);
    std::unique_ptr<LoadedText> &current = CurrentText();
    if (current && current->fileName == name)
        return &current->text;
    current.reset();

    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the text");
        return nullptr;
    }
    auto loaded = std::make_unique<LoadedText>();
    loaded->fileName = name;
    {
        const QByteArray utf8 = file.readAll();
        loaded->text.utf8Bytes = utf8.size();
        loaded->text.text = QString::fromUtf8(utf8);
    }
    current = std::move(loaded);
    return &current->text;
}

void StartPeakMemory(benchmark::State &state)
{
    s_peakIsPerBenchmark = ResetHighWaterMark();
    if (const std::optional<double> resident = ProcStatusBytes("VmRSS"))
        state.counters["start_rss"] = MemoryCounter(*resident);
}

void ReportPeakMemory(benchmark::State &state)
{
    std::optional<double> peak = ProcStatusBytes("VmHWM");
    if (!s_peakIsPerBenchmark || !peak) {
        // Without a reset only the peak of the whole process so far is known.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peak = double(usage.ru_maxrss) * 1024.0;
        state.SetLabel("peak_rss since process start");
    }
    state.counters["peak_rss"] = MemoryCounter(*peak);
}

int RunBenchmarks(int argc, char **argv)
{
    std::vector<char *> arguments;
    for (int i = 0; i < argc; ++i) {
        constexpr const char *Option = "--data=";
        if (i > 0 && std::strncmp(argv[i], Option, std::strlen(Option)) == 0)
            DataFolder() = QString::fromLocal8Bit(argv[i] + std::strlen(Option));
        else
            arguments.push_back(argv[i]);
    }
    // Words are sorted as for a user in American English, so that the figures do not depend
    // on the locale of the machine that runs the benchmarks.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CurrentText().reset();
    return 0;
}
