// The commands of the results table on a table of 100,000 rows, through the buttons' handlers
// of the Word List page on the offscreen platform: the sorts and "Copy to Clip".
#include "bench_support.h"

#include "app/qt_services.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/run_progress.h"
#include "gui/wordlist/word_list_page.h"

#include <QApplication>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int RowCount = 100'000;

// How the words of the table are made.
enum class Words {
    Distinct,  // 100,000 different words
    CaseTies,  // 10,000 words, each in ten spellings that differ only in letter case
    TwoGroups, // "b" and "a" by turns in every letter case: two groups of 50,000 equal rows
};

QString RandomWord(QRandomGenerator &random)
{
    QString word;
    const int length = random.bounded(3, 11);
    for (int i = 0; i < length; ++i)
        word += QChar(u'a' + random.bounded(26));
    return word;
}

// Every letter of the word in upper case where the bit of `pattern` says so.
QString Spelling(const QString &word, int pattern)
{
    QString spelled = word;
    for (qsizetype i = 0; i < spelled.size(); ++i) {
        if (pattern & (1 << (i % 8)))
            spelled[i] = spelled[i].toUpper();
    }
    return spelled;
}

// A table of the words in the order made, with random frequencies, shares and ranks.
ResultsGrid MakeTable(Words words)
{
    QRandomGenerator random(20261217);
    ResultsGrid grid;
    grid.setRowCount(RowCount + 1);
    std::vector<QString> base;
    for (int i = 0; i < RowCount; ++i) {
        QString word;
        switch (words) {
        case Words::Distinct:
            word = RandomWord(random) + QString::number(i);
            break;
        case Words::CaseTies:
            if (i % 10 == 0)
                base.push_back(RandomWord(random));
            word = Spelling(base.back(), i % 10);
            break;
        case Words::TwoGroups:
            word = Spelling(i % 2 == 0 ? u"b"_s : u"a"_s, i / 2);
            break;
        }
        const int frequency = random.bounded(1, 1000);
        grid.rows()[std::size_t(i + 1)]
            = {word, QString::number(frequency),
               FormatShare(frequency / 1e5, QLocale().decimalPoint()), QString::number(i + 1)};
    }
    return grid;
}

// The page with its table, shown as a user sees it.
struct Page
{
    QtServices services;
    QProgressBar bar;
    QPushButton cancel;
    RunProgress progress{&bar, &cancel, [] { return false; }};
    WordListPage page{services, progress, {}};

    explicit Page(Words words)
        : table(MakeTable(words))
    {
        page.show();
        QCoreApplication::processEvents();
    }

    void restore()
    {
        page.results()->update([this](ResultsGrid &grid) { grid = table; });
        QCoreApplication::processEvents();
    }

    const ResultsGrid table;
};

// A click's handler on the table as the run left it, until the view has caught up.
void BM_Command(benchmark::State &state, Words words, void (WordListPage::*handler)())
{
    Page page(words);
    for (auto _ : state) {
        state.PauseTiming();
        page.restore();
        state.ResumeTiming();
        (page.page.*handler)();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(page.page.results()->rowCount());
}

BENCHMARK_CAPTURE(BM_Command, sort_by_word_distinct, Words::Distinct, &WordListPage::sortByWord)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Command, sort_by_word_case_ties, Words::CaseTies, &WordListPage::sortByWord)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Command, sort_by_word_two_groups, Words::TwoGroups, &WordListPage::sortByWord)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Command, sort_by_frequency, Words::Distinct, &WordListPage::sortByFrequency)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The clipboard of the offscreen platform keeps the text in the process.
BENCHMARK_CAPTURE(BM_Command, copy_to_clip, Words::Distinct, &WordListPage::copyResults)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
