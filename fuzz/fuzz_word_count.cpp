// A word list run's count of a text's bytes, in blocks of parallel parts, against a slow
// reference written straight from the definition of a word on the text itself: the same words
// in the same first-seen order, the same counts, the latest spelling, the same filter decisions,
// the same space separated words, and a prefix of the text after a cancel. Also the n-th word.
// Then the count of a file's bytes, in one part and in several, against counting its decoded
// text.
#include "fuzz_support.h"

#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/file_word_count.h"
#include "core/wordlist/word_extraction.h"
#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_list_run.h"

#include <optional>
#include <vector>

namespace {

// The separators, character by character as the definition lists them.
bool Separates(char16_t c, bool digitsToo)
{
    if (c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20)
        return true;
    if ((c >= 0x22 && c <= 0x2C) || c == 0x2E || c == 0x2F || (c >= 0x3A && c <= 0x3F)
        || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7D))
        return true;
    return digitsToo && c >= u'0' && c <= u'9';
}

QStringList ReferenceWords(const QString &text, bool digitsToo)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (Separates(c.unicode(), digitsToo)) {
            if (!word.isEmpty())
                words.append(word);
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString FoldAToZ(const QString &word)
{
    QString folded = word;
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return folded;
}

bool ReferencePasses(const QString &word, const WordListOptions &options)
{
    const qsizetype length = word.toUcs4().size(); // code points; a lone surrogate counts once
    if (options.lengthFilter && (length < options.minimumLength || length > options.maximumLength))
        return false;
    if (!options.vowelFilter)
        return true;
    for (const QChar c : word) {
        if (QStringView(u"aeiouyAEIOUY").contains(c))
            return true;
    }
    return false;
}

struct ReferenceEntry
{
    QString word;
    qint64 frequency;
};

std::vector<ReferenceEntry> ReferenceTally(const QStringList &words,
                                           const std::optional<WordListOptions> &options)
{
    std::vector<ReferenceEntry> tally;
    for (const QString &word : words) {
        bool known = false;
        for (ReferenceEntry &entry : tally) {
            if (FoldAToZ(entry.word) == FoldAToZ(word)) {
                ++entry.frequency;
                entry.word = word;
                known = true;
                break;
            }
        }
        if (!known && (!options || ReferencePasses(word, *options)))
            tally.push_back({word, 1});
    }
    return tally;
}

qsizetype ReferenceSpaceSeparatedWords(const QString &text)
{
    qsizetype count = 0;
    bool inRun = false;
    for (const QChar c : text) {
        const bool divider = c == u' ' || c == u'\r' || c == u'\n';
        if (!divider && !inRun)
            ++count;
        inRun = !divider;
    }
    return count;
}

// The tally's entries as the text's words and their counts.
std::vector<ReferenceEntry> Entries(const ByteWordTally &tally)
{
    std::vector<ReferenceEntry> entries;
    for (const ByteWordTally::Entry &entry : tally.entries())
        entries.push_back({RunTextWord(tally.spelling(entry)), entry.frequency});
    return entries;
}

bool SameEntries(const std::vector<ReferenceEntry> &a, const std::vector<ReferenceEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].word != b[i].word || a[i].frequency != b[i].frequency)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    const bool digitsToo = flags & 1;
    std::optional<WordListOptions> options;
    if (flags & 2) {
        // Field by field: the options that came later keep their defaults.
        options.emplace();
        options->lengthFilter = flags & 4;
        options->minimumLength = input.byte() % 8;
        options->maximumLength = input.byte() % 16;
        options->vowelFilter = flags & 8;
        options->ignoreNumbers = digitsToo;
    }
    const int stopAt = input.byte() % 32; // 0: the run is never cancelled
    const QString text = input.text(flags & 16);
    const SeparatorSet &separators = digitsToo ? WordSeparatorsWithDigits : WordSeparators;

    const QStringList words = ReferenceWords(text, digitsToo);
    const QByteArray runText = RunTextBytes(text);
    FUZZ_CHECK(RunTextWord(runText) == text, "the run's bytes carry the text");

    // A run counts every word; the filter applies when the list is written. Blocks of a few
    // bytes, stopped after block stopAt.
    const WordListRun run = options ? WordListRun::AllWords(*options)
                                    : *WordListRun::SeekList({QStringLiteral("any")});
    const SeparatorSet &runSeparators = run.separators();
    const QStringList runWords = ReferenceWords(text, &runSeparators == &WordSeparatorsWithDigits);
    int steps = 0;
    const WordListCount counted = run.count(
        runText, [&](qsizetype) { return ++steps == stopAt; }, 1 + stopAt % 5);
    FUZZ_CHECK(counted.countedBytes == runText.size()
                   || (counted.countedBytes > 0
                       && runSeparators.contains(char16_t(runText[counted.countedBytes - 1]))),
               "a block ends after a separator");
    const QString prefix = RunTextWord(QByteArrayView(runText).first(counted.countedBytes));
    FUZZ_CHECK(prefix.size() <= text.size() && QStringView(text).first(prefix.size()) == prefix,
               "the count stops at a prefix of the text");
    const QStringList prefixWords
        = ReferenceWords(prefix, &runSeparators == &WordSeparatorsWithDigits);
    const std::vector<ReferenceEntry> entries = Entries(counted.tally);
    FUZZ_CHECK(SameEntries(entries, ReferenceTally(prefixWords, std::nullopt)),
               "entries, order, latest spellings and counts");
    if (options) {
        std::vector<ReferenceEntry> passing;
        for (const ReferenceEntry &entry : entries) {
            if (PassesWordFilter(entry.word, *options))
                passing.push_back(entry);
        }
        FUZZ_CHECK(SameEntries(passing, ReferenceTally(prefixWords, options)),
                   "the filter of the finished tally");
    }
    FUZZ_CHECK(counted.spaceSeparatedWords == ReferenceSpaceSeparatedWords(text),
               "space separated words of the whole text");
    if (stopAt == 0)
        FUZZ_CHECK(prefixWords == runWords, "an uncancelled run counts every word");

    for (const qint64 n : {qint64(0), qint64(1), qint64(words.size()), qint64(words.size()) + 1})
        FUZZ_CHECK(NthWord(text, n, separators)
                       == (n >= 1 && n <= words.size() ? words[n - 1] : QString()),
                   "n-th word");
    FUZZ_CHECK(SpaceSeparatedWordCount(text) == ReferenceSpaceSeparatedWords(text),
               "space separated words");

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = TextAreaText(DecodeTextFile(bytes).text);
    // The file count counts as a run does.
    const WordListCount decodedCount
        = run.count(RunTextBytes(decoded), [](qsizetype) { return false; });
    for (const int parts : {1, 3}) {
        FileWordCount file(run, parts);
        file.addFile(bytes);
        FUZZ_CHECK(SameEntries(Entries(file.tally()), Entries(decodedCount.tally)), "file entries");
        FUZZ_CHECK(file.spaceSeparatedWords() == decodedCount.spaceSeparatedWords,
                   "file space separated words");
        FUZZ_CHECK(file.textEmpty() == decoded.isEmpty(), "file text empty");
    }
    return 0;
}
