/*
 * Shared support for the benchmark programs: it finds the data folder, loads and caches one text
 * at a time, writes a Chinese text of at least 10 MB, and measures resident memory from
 * /proc/self/status, with getrusage as a fallback. StartPeakMemory must come before
 * ReportPeakMemory in each benchmark. It resets the high-water mark and records in
 * s_peakIsPerBenchmark whether that worked, and ReportPeakMemory reads that flag to choose between
 * the per-benchmark peak and the whole-process peak. RunBenchmarks removes --data= before Google
 * Benchmark parses the arguments, and frees the cached text after the run.
 */
#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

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
    // A function-local static, read from the environment once on first use, so that RunBenchmarks
    // can overwrite it from --data= before any benchmark asks for a path.
    static QString folder = qEnvironmentVariable("QUENBY_BENCH_DATA");
    return folder;
}

struct LoadedText
{
    // The name as passed to LoadBenchText, compared on the next call to decide whether the cached
    // text can be reused.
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
        // Requiring ':' right after the name stops a name from matching a longer field that shares
        // its prefix. Example: "VmRSS:\t  12345 kB" with name "VmRSS" gives nameLength 5 and
        // line[5] == ':'. strtod skips the blanks, stops at " kB", and returns 12345, so the
        // result is 12641280 bytes.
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
    // The write counts only if fclose also succeeds, because the buffered "5" reaches the kernel
    // only when the file is flushed on close.
    return std::fclose(file) == 0 && written;
}

// False when the reset failed, in which case VmHWM still holds the peak since the process started.
bool s_peakIsPerBenchmark = false;

benchmark::Counter MemoryCounter(double bytes)
{
    return benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

// Paragraphs of everyday Chinese prose, written for these benchmarks: sentences of a few clauses,
// the punctuation of Chinese text, a number or two and a Latin name.
constexpr char16_t ChineseParagraphs[]
    = u"今天早上天气很好，阳光照在小城的街道上。我和朋友约好八点在车站见面，然后一起去城外的山上走"
      u"走。"
      u"路上有很多人在跑步、骑自行车，还有几位老人在公园里打太极拳。\n"
      u"我们先在一家小店吃了早饭。老板是一位很热情的阿姨，她说这家店已经开了三十多年，"
      u"每天早上五点就开始包包子。包子很大，味道也很好，我们每个人都吃了两个，还喝了一碗豆浆。\n"
      u"上山的路不太难走，但是天气越来越热。走到半山腰的时候，我们坐在一棵大树下休息，"
      u"看着山下的河流和田野。朋友说，小时候他常常跟爷爷来这里钓鱼，那时候河水比现在清多了。\n"
      u"中午我们到了山顶。山顶上有一座小庙，庙前有一块石头，上面写着这座山的历史。"
      u"我们在那里拍了很多照片，又给家里人打了电话，告诉他们我们一切都好！\n"
      u"下午回到城里以后，我们去了新开的图书馆。图书馆很安静，书也很多，有历史、文学、科学，"
      u"还有不少外国作家的书，比如Dickens和Tolstoy的小说。我借了三本书，打算这个月看完。\n"
      u"晚上回家的路上下起了小雨。我没有带伞，只好在一家书店门口等雨停。"
      u"书店的老板请我进去坐一会儿，还给我倒了一杯热茶。我们聊了很久，他问我：“你最喜欢哪本书？”\n"
      u"回到家已经九点多了。我给自己做了一碗面条，一边吃一边看新闻。新闻里说，明天会更冷，"
      u"大家出门的时候要多穿衣服。我想，今天真是很有意思的一天，下个周末还要再去一次。\n"
      u"\n";

} // namespace

QString ChineseTextPath(benchmark::State &state)
{
    static QTemporaryDir folder;
    // The lambda runs once per process, so every later call returns the same path, or the same
    // empty string. The static QTemporaryDir keeps the file until the process exits.
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("chinese.txt"));
        const QByteArray paragraphs = QString::fromUtf16(ChineseParagraphs).toUtf8();
        QFile out(file);
        if (!folder.isValid() || !out.open(QIODevice::WriteOnly))
            return QString();
        // Whole copies of the paragraphs are written until at least 10,000,000 bytes are out. A
        // short write gives up with an empty path.
        for (qint64 written = 0; written < 10'000'000; written += paragraphs.size()) {
            if (out.write(paragraphs) != paragraphs.size())
                return QString();
        }
        return file;
    }();
    // When writing failed, every benchmark that asks is skipped, not only the first.
    if (path.isEmpty())
        state.SkipWithError("the Chinese text cannot be written");
    return path;
}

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
    // The old text is freed before the new one is read, so two large texts are never held at once.
    // On failure, nothing stays cached.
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
        // On Linux ru_maxrss is in kilobytes, hence the factor of 1024.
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
        // i > 0 skips the program name. A later --data= replaces an earlier one and the
        // environment variable.
        if (i > 0 && std::strncmp(argv[i], Option, std::strlen(Option)) == 0)
            DataFolder() = QString::fromLocal8Bit(argv[i] + std::strlen(Option));
        else
            arguments.push_back(argv[i]);
    }
    // Words are sorted as for a user in American English, so that the figures do not depend
    // on the locale of the machine that runs the benchmarks.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    int count = int(arguments.size());
    // count leaves out the null terminator that Initialize expects after the last argument, as in
    // a real argv.
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Frees the cached text while main's locals, such as QApplication, still exist. The static
    // would otherwise be destroyed only after main returns.
    CurrentText().reset();
    return 0;
}
