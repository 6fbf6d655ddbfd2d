// The word scanner, the tally and the counting loop against a slow reference written straight
// from the definition of a word: the same words in the same first-seen order, the same counts,
// the latest spelling, the same filter decisions and the same stop after a cancel. Also the
// n-th word and the count of space separated words. Then the count of a file's bytes, in one
// part and in several, against counting its decoded text.
#include "fuzz_support.h"

#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/file_word_count.h"
#include "core/wordlist/word_extraction.h"
#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_tally.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    const bool digitsToo = flags & 1;
    std::optional<WordListOptions> options;
    if (flags & 2)
        options = WordListOptions{bool(flags & 4), input.byte() % 8, input.byte() % 16,
                                  bool(flags & 8), digitsToo};
    const int stopAt = input.byte() % 32; // 0: the run is never cancelled
    const QString text = input.text(flags & 16);
    const SeparatorSet &separators = digitsToo ? WordSeparatorsWithDigits : WordSeparators;

    const QStringList words = ReferenceWords(text, digitsToo);
    int steps = 0;
    const WordTally tally
        = CountWords(text, separators, options, [&] { return ++steps == stopAt; });
    // The step runs once per request, the empty one at the end included, until it stops the run.
    const qsizetype counted = stopAt > 0 && stopAt <= words.size() + 1 ? stopAt - 1 : words.size();
    FUZZ_CHECK(steps == (stopAt > 0 && stopAt <= words.size() + 1 ? stopAt : words.size() + 1),
               "one step per word request");

    const std::vector<ReferenceEntry> expected = ReferenceTally(words.first(counted), options);
    const std::vector<WordCount> &entries = tally.entries();
    FUZZ_CHECK(entries.size() == expected.size(), "number of entries");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FUZZ_CHECK(entries[i].word == expected[i].word, "entry word and order");
        FUZZ_CHECK(entries[i].frequency == expected[i].frequency, "entry frequency");
        const WordCount *found = tally.find(FoldAToZ(expected[i].word));
        FUZZ_CHECK(found == &entries[i], "lookup with A-Z folded");
    }

    WordScanner scanner(text, separators);
    for (const QString &word : words) {
        FUZZ_CHECK(scanner.next() == word, "scanner word");
        FUZZ_CHECK(scanner.foldedHash() == FoldedWordHash(FoldAToZ(word)), "scanner hash");
    }
    FUZZ_CHECK(scanner.next().isEmpty() && scanner.next().isEmpty(), "scanner end");

    for (const qint64 n : {qint64(0), qint64(1), qint64(words.size()), qint64(words.size()) + 1})
        FUZZ_CHECK(NthWord(text, n, separators)
                       == (n >= 1 && n <= words.size() ? words[n - 1] : QString()),
                   "n-th word");
    FUZZ_CHECK(SpaceSeparatedWordCount(text) == ReferenceSpaceSeparatedWords(text),
               "space separated words");

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = TextAreaText(DecodeTextFile(bytes).text);
    // The file count counts as a run does: "All words" under the options, or a seek-list run.
    const WordListRun run = options ? WordListRun::AllWords(*options)
                                    : *WordListRun::SeekList({QStringLiteral("any")});
    const WordTally decodedTally = run.count(decoded, [] { return false; });
    for (const int parts : {1, 3}) {
        FileWordCount file(run, parts);
        file.addFile(bytes);
        const std::vector<WordCount> &fileEntries = file.tally().entries();
        FUZZ_CHECK(fileEntries.size() == decodedTally.entries().size(), "file entries");
        for (std::size_t i = 0; i < fileEntries.size(); ++i) {
            FUZZ_CHECK(fileEntries[i].word == decodedTally.entries()[i].word, "file entry word");
            FUZZ_CHECK(fileEntries[i].frequency == decodedTally.entries()[i].frequency,
                       "file entry frequency");
        }
        FUZZ_CHECK(file.spaceSeparatedWords() == SpaceSeparatedWordCount(decoded),
                   "file space separated words");
        FUZZ_CHECK(file.textEmpty() == decoded.isEmpty(), "file text empty");
    }
    return 0;
}
