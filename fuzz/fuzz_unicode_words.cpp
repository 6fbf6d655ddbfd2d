// Unicode words, found by a run's count in blocks of a few bytes counted in parallel parts and by
// one scan of the whole text, against ICU's own segmentation of the whole text in one pass
// (tests/support/icu_words.h): the same words in the same order, and the same tally however the
// text is cut, for words and for phrases.
#include "fuzz_support.h"

#include "core/text/run_text.h"
#include "core/wordlist/word_bytes_count.h"
#include "core/wordlist/word_list_run.h"
#include "core/wordlist/word_scan.h"
#include "support/icu_words.h"

#include <iterator>

namespace {

// Characters each rule of the word boundaries turns on: letters and digits of several scripts,
// the joiners inside words (apostrophes, points, commas, colons, underscores, hyphens), blanks,
// sentence ends, combining marks, format characters and joiners, emoji, regional indicators,
// ideographs, kana and Thai for the dictionaries, a NUL and a lone surrogate.
constexpr char32_t Alphabet[] = {
    'a',    'B',    'z',     '1',     '9',    '_',    '\'',   '.',    ',',     ':',
    ';',    '-',    ' ',     '\n',    '\r',   '\t',   '!',    '(',    '"',     0x2019,
    0x2010, 0x00E9, 0x0301,  0x200D,  0x2060, 0x00AD, 0x6771, 0x4EAC, 0x306F,  0x306E,
    0x30AB, 0x30FC, 0x0E20,  0x0E32,  0x0E29, 0x0E44, 0x3002, 0xFF01, 0xFF1F,  0x3001,
    0xFF0C, 0x3000, 0x1F600, 0x1F1E9, 0x05D0, 0x0663, 0xFF1A, 0x00A0, 0x1D400, 0x2160,
    0x00BD, 0x0000, 0xD800,  0x6587,  0x672C, 0x0E01,
};

QString AlphabetText(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        const char32_t c = Alphabet[std::uint8_t(byte) % std::size(Alphabet)];
        if (c > 0xFFFF) {
            text.append(QChar(QChar::highSurrogate(c)));
            text.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text.append(QChar(char16_t(c)));
        }
    }
    return text;
}

QStringList TallyRows(const ByteWordTally &tally)
{
    QStringList rows;
    for (const ByteWordTally::Entry &entry : tally.entries())
        rows.append(RunTextWord(tally.spelling(entry)) + u'|' + QString::number(entry.frequency));
    return rows;
}

struct Collected
{
    QStringList words;
    void word(const unsigned char *start, std::size_t length)
    {
        words.append(RunTextWord(QByteArrayView(start, qsizetype(length))));
    }
    void blockDone() { }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    const bool numbersLeftOut = flags & 1;
    const int phraseWords = 1 + (flags >> 1) % 3; // 1 to 3
    const qsizetype blockBytes = 1 + input.byte() % 16;
    const QString text = flags & 8 ? input.text(true) : AlphabetText(input.rest());
    const QByteArray bytes = RunTextBytes(text);

    WordCounting counting;
    counting.unicodeWords = true;
    counting.numbersLeftOut = numbersLeftOut;
    Collected scanned;
    const PartScan part = ScanPartWords(bytes, 0, bytes.size(), WordScan(counting), scanned);
    FUZZ_CHECK(part.stop == bytes.size(), "the run's bytes hold no NUL");
    FUZZ_CHECK(scanned.words == IcuWords(text, numbersLeftOut), "the words ICU gives");
    FUZZ_CHECK(part.unicodeWords == scanned.words.size(), "the words found are counted");

    WordListOptions options;
    options.unicodeWords = true;
    options.ignoreNumbers = numbersLeftOut;
    options.phraseWords = phraseWords;
    const WordListRun run = WordListRun::AllWords(options);
    const QStringList whole = TallyRows(CountWordBytes(bytes, run.counting(), 1).tally);
    const WordListCount inBlocks = run.count(
        bytes, [](qsizetype) { return false; }, blockBytes);
    FUZZ_CHECK(inBlocks.countedBytes == bytes.size(), "every block counted");
    FUZZ_CHECK(TallyRows(inBlocks.tally) == whole, "blocks and parts count as one pass");
    // Phrases too: the words a part reads on into belong to the next part's count.
    FUZZ_CHECK(inBlocks.unicodeWords == scanned.words.size(), "blocks count every word once");
    const WordBytesCount inParts = CountWordBytes(bytes, run.counting(), 3);
    FUZZ_CHECK(TallyRows(inParts.tally) == whole, "three parts count as one");
    FUZZ_CHECK(inParts.unicodeWords == scanned.words.size(), "parts count every word once");
    return 0;
}
