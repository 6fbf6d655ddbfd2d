#include "core/wordlist/word_list_run.h"

using namespace Qt::StringLiterals;

WordListRun WordListRun::AllWords(const WordListOptions &options)
{
    WordListRun run;
    run.m_separators = options.ignoreNumbers ? &WordSeparatorsWithDigits : &WordSeparators;
    run.m_filter = options;
    return run;
}

std::optional<WordListRun> WordListRun::SeekList(const QStringList &items)
{
    if (items.isEmpty())
        return std::nullopt;
    WordListRun run;
    run.m_seekItems = items;
    return run;
}

QString WordListRun::EmptySeekListText()
{
    return u"\"Seek List\" is empty"_s;
}

WordTally WordListRun::count(QStringView text, const RunStep &step) const
{
    return CountWords(text, separators(), m_filter, step);
}

bool WordListRun::write(ResultsGrid &grid, const WordTally &tally, qint64 shareBase,
                        const QLocale &locale) const
{
    return WriteWordList(grid, tally, seekItems(), shareBase, locale);
}
