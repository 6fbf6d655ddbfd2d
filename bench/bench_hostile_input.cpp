// Files no one would write on purpose, through the main window on the offscreen platform: each
// is opened with "Open" (or "Open Seek List"), listed with "<< List! >>" and counted with
// "<< Count! >>". Reported per file: the time of each step, the longest stretch of a run
// without handling events (what Cancel has to wait for at most) and the peak resident memory.
// The files are made afresh in a temporary folder; no data folder is needed.
#include "bench_support.h"
#include "support/window.h"

#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/run_progress.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Writes the file once, block by block, and returns its path.
QString MakeFile(const QString &name, qint64 size, const std::function<QByteArray(qint64)> &block)
{
    const QString path = Folder().filePath(name);
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (qint64 written = 0; written < size;) {
        const QByteArray bytes = block(written);
        file.write(bytes.constData(), std::min<qint64>(bytes.size(), size - written));
        written += bytes.size();
    }
    return path;
}

constexpr qint64 MB = 1'000'000;

// 100 MB without a single separator: one giant word.
QString GiantWord()
{
    return MakeFile(u"giant.txt"_s, 100 * MB, [](qint64) { return QByteArray(MB, 'x'); });
}

// Ten million one-letter words, a to z in turn, twenty to a line.
QString OneLetterWords()
{
    QByteArray block;
    for (int i = 0; i < 26 * 20; ++i) {
        block += char('a' + i % 26);
        block += i % 20 == 19 ? '\n' : ' ';
    }
    return MakeFile(u"letters.txt"_s, 20 * MB, [&](qint64) { return block; });
}

// Random bytes; the first NUL stands nine tenths in, so the text is cut there.
QString RandomBytes()
{
    return MakeFile(u"binary.bin"_s, 10 * MB, [](qint64 at) {
        QByteArray block(MB, Qt::Uninitialized);
        QRandomGenerator random(quint32(at / MB) + 1);
        for (char &byte : block)
            byte = char(at < 9 * MB ? 1 + random.bounded(255) : random.bounded(256));
        return block;
    });
}

// Words of text that is not UTF-8: cut-off sequences, stray continuation bytes, 0xFF.
QString InvalidUtf8()
{
    QByteArray block;
    const QByteArray pieces[] = {"caf\xc3",           "\xa9t\xa9", "\xff\xfe", "na\xefve",
                                 "\xc3\xa9t\xc3\xa9", "\xe2\x80",  "\x80\x9f", "ok"};
    for (int i = 0; block.size() < MB; ++i) {
        block += pieces[i * 5 % 8];
        block += i % 10 == 9 ? "\r\n" : " ";
    }
    return MakeFile(u"invalid.txt"_s, 100 * MB, [&](qint64) { return block; });
}

// A seek list of 100,000 entries.
QString LongSeekList()
{
    QByteArray list;
    for (int i = 0; i < 100'000; ++i)
        list += "w" + QByteArray::number(i * 7919 % 100'000) + "\r\n";
    return MakeFile(u"long.seek"_s, list.size(), [&](qint64) { return list; });
}

// A text of two million words with every tenth seek word in it.
QString SeekText()
{
    QByteArray block;
    for (int i = 0; block.size() < MB; ++i)
        block += "W" + QByteArray::number(i * 10 % 100'000) + " other words here\n";
    return MakeFile(u"seek.txt"_s, 10 * MB, [&](qint64) { return block; });
}

// Runs the step and returns its wall-clock time in seconds, pending events handled after it.
double Timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

// A word list run, timed, with the longest stretch between two rounds of event handling.
void TimedRun(benchmark::State &state, Window &window)
{
    QElapsedTimer sinceEvents;
    qint64 longestPause = 0;
    window.form.runProgress().setStepObserver(
        [&](qint64) { longestPause = std::max(longestPause, sinceEvents.restart()); });
    sinceEvents.start();
    state.counters["run_s"] = Timed([&] { window.wordListPage()->listWords(); });
    state.counters["longest_pause_ms"] = double(longestPause);
    state.counters["rows"] = window.wordListPage()->results()->rowCount();
    window.form.runProgress().setStepObserver({});
}

// Open the text file, list all words (length filter as given), count every class.
void BM_HostileText(benchmark::State &state, QString (*makeFile)(), bool lengthFilter)
{
    const QString path = makeFile();
    for (auto _ : state) {
        Window window;
        StartPeakMemory(state);
        state.counters["open_s"] = Timed([&] {
            window.services.fileAnswers.append(path);
            window.form.open();
        });
        Child<QCheckBox>(window.allWordsPage(), "CheckBox1")->setChecked(lengthFilter);
        TimedRun(state, window);
        window.letterPage()->selectAll();
        state.counters["count_s"] = Timed([&] { window.letterPage()->count(); });
        ReportPeakMemory(state);
        if (!window.services.errorBoxes.isEmpty())
            state.SkipWithError("a command reported an error");
    }
}

// Open the long seek list and run the seek-list mode over a text.
void BM_HostileSeekList(benchmark::State &state)
{
    const QString list = LongSeekList();
    const QString text = SeekText();
    for (auto _ : state) {
        Window window;
        StartPeakMemory(state);
        state.counters["open_s"] = Timed([&] {
            window.services.fileAnswers.append(list);
            Child<QPushButton>(window.seekListPage(), "Button1")->click();
        });
        window.services.fileAnswers.append(text);
        window.form.open();
        Child<QRadioButton>(window.wordListPage(), "RadioButton2")->setChecked(true);
        TimedRun(state, window);
        ReportPeakMemory(state);
        if (Child<QListWidget>(window.seekListPage(), "ListBox1")->count() != 100'000)
            state.SkipWithError("the seek list did not open whole");
        if (!window.services.errorBoxes.isEmpty())
            state.SkipWithError("a command reported an error");
    }
}

void Register(const char *name, QString (*makeFile)(), bool lengthFilter)
{
    benchmark::RegisterBenchmark(name, BM_HostileText, makeFile, lengthFilter)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register("BM_Hostile/giant_word_100MB", GiantWord, false);
    Register("BM_Hostile/one_letter_words_10M", OneLetterWords, false);
    Register("BM_Hostile/random_bytes_10MB", RandomBytes, false);
    Register("BM_Hostile/invalid_utf8_100MB", InvalidUtf8, true);
    benchmark::RegisterBenchmark("BM_Hostile/seek_list_100k", BM_HostileSeekList)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
    return RunBenchmarks(argc, argv);
}
