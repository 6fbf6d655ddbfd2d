/*
 * Tests ReplaceFoundWords, which rewrites a run text by replacing what a word-list run finds, and
 * ReplacesFoundWords, which tells whether a run is one that can do this. Each row builds a run of
 * all words with unicodeWords set and the row's phrase length. It turns the text into run bytes
 * with RunTextBytes, replaces, and reads the result back with RunTextWord. A last test checks that
 * a progress callback returning true stops the replace with no result.
 */
#include "core/text/replace_found_words.h"
#include "core/text/run_text.h"
#include "core/wordlist/word_list_run.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Replace as a run of Unicode words finds its words: what its concordance finds, and nothing
// else of the text.
class TestReplaceFoundWords : public QObject
{
    Q_OBJECT

private slots:
    void replacesWhatTheRunFinds_data();
    void replacesWhatTheRunFinds();
    void stopsWhenAsked();
};

void TestReplaceFoundWords::replacesWhatTheRunFinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    // The number of words in a phrase the run counts; 1 for single words.
    QTest::addColumn<int>("phraseWords"); // of the run
    QTest::addColumn<QString>("expected");

    // There are no spaces, yet the run's word splitting finds 東京 on its own twice, while 東京湾 stays
    // as one longer word.
    QTest::newRow("a word in a clause without spaces")
        << u"我住在東京。東京很大，東京湾也很大。"_s << u"東京"_s << u"大阪"_s << 1
        << u"我住在大阪。大阪很大，東京湾也很大。"_s;
    // "cats" and "cat's" are words of their own, so only the lone "cat" is replaced.
    QTest::newRow("inside longer words it stays")
        << u"cats cat cat's"_s << u"cat"_s << u"dog"_s << 1 << u"cats dog cat's"_s;
    QTest::newRow("an apostrophe inside a word")
        << u"I don't, don't."_s << u"don't"_s << u"do not"_s << 1 << u"I do not, do not."_s;
    // "The", "the" and "THE" are all one word of the list, so all three are replaced.
    QTest::newRow("A to Z in either case, as the list merges them")
        << u"The cat, the THE"_s << u"the"_s << u"a"_s << 1 << u"a cat, a a"_s;
    QTest::newRow("line ends stay as they were")
        << u"the\n\nthe"_s << u"the"_s << u"a"_s << 1 << u"a\n\na"_s;
    // With two-word phrases, "new york" is replaced twice and the trailing lone "new" stays.
    QTest::newRow("a phrase") << u"new york, new york new"_s << u"new york"_s << u"NY"_s << 2
                              << u"NY, NY new"_s;
    // "a a a" holds two overlapping "a a"; only the first is replaced, leaving "X a".
    QTest::newRow("phrases that overlap: the first of them")
        << u"a a a"_s << u"a a"_s << u"X"_s << 2 << u"X a"_s;
    // Numbers do not count as words here, so "2011" is never found and the text stays.
    QTest::newRow("a number is no word where numbers are ignored")
        << u"2011 and 2011"_s << u"2011"_s << u"X"_s << 1 << u"2011 and 2011"_s;
    // "..." holds no word at all, so nothing matches.
    QTest::newRow("no word to look for")
        << u"the ... end"_s << u"..."_s << u"X"_s << 1 << u"the ... end"_s;
}

void TestReplaceFoundWords::replacesWhatTheRunFinds()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(int, phraseWords);
    QFETCH(QString, expected);

    WordListOptions options;
    options.unicodeWords = true;
    options.phraseWords = phraseWords;
    const WordListRun run = WordListRun::AllWords(options);
    // ReplaceFoundWords is used only with a run that ReplacesFoundWords accepts.
    QVERIFY(ReplacesFoundWords(run));
    const std::optional<QByteArray> replaced
        = ReplaceFoundWords(RunTextBytes(text), run, word, replacement);
    // An empty optional means the replace stopped; here every row must finish.
    QVERIFY(replaced);
    QCOMPARE(RunTextWord(*replaced), expected);
}

void TestReplaceFoundWords::stopsWhenAsked()
{
    WordListOptions options;
    options.unicodeWords = true;
    const WordListRun run = WordListRun::AllWords(options);
    // A run with default options, without unicodeWords, is not accepted.
    QVERIFY(!ReplacesFoundWords(WordListRun::AllWords({})));
    qint64 total = 0;
    const std::optional<QByteArray> replaced
        = ReplaceFoundWords("the cat", run, u"cat"_s, u"dog"_s, [&](qint64, qint64 steps) {
              total = steps;
              return true;
          });
    QVERIFY(!replaced);
    // The last step count seen is 7, as many as the bytes of "the cat".
    QCOMPARE(total, 7);
}

// No application object is made; the tested functions need none.
QTEST_APPLESS_MAIN(TestReplaceFoundWords)
#include "tst_replace_found_words.moc"
