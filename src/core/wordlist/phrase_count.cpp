#include "core/wordlist/phrase_count.h"

#include "core/wordlist/texts_tally.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace {

// Puts the words that the scan finds together into phrases and counts those that begin in the
// part. As the word count does, the phrases that end in a block of the scan are hashed first and
// their places in the tally's index fetched ahead, then counted when the block is done; a tally
// of phrases outgrows the cache, so their entries and spellings are fetched ahead too. The tally
// is a ByteWordTally or a TextsTally.
template<class Tally> class PhraseSink
{
public:
    PhraseSink(Tally &tally, int words, const unsigned char *partEnd,
               const unsigned char *readableEnd, bool wideSentenceEnds)
        : m_tally(tally)
        , m_window(words, wideSentenceEnds)
        , m_partEnd(partEnd)
        , m_readableEnd(readableEnd)
    {
    }

    void word(const unsigned char *start, std::size_t length)
    {
        if (m_window.add(start, length) && m_window.first().start < m_partEnd)
            phraseFound();
    }

    void blockDone()
    {
        for (const Phrase &phrase : m_batch.phrases())
            m_tally.prefetchEntry(phrase.hash);
        for (const Phrase &phrase : m_batch.phrases())
            m_tally.prefetchSpelling(phrase.hash);
        count(m_batch);
    }

    // Whether a phrase that begins in the part waits for words after its end.
    bool waiting() const { return m_window.count() > 0 && m_window.first().start < m_partEnd; }

private:
    struct Phrase
    {
        const unsigned char *start; // in the text, or null for one joined in the batch
        std::size_t offset;         // in the batch's joined phrases
        std::size_t length;
        std::uint64_t hash;
    };
    // The phrases that end in one block: at most every second byte of a block ends a word.
    struct Batch
    {
        std::array<Phrase, ScanBlockBytes / 2> found{};
        std::size_t count = 0;
        std::string joined;

        std::span<const Phrase> phrases() const { return {found.data(), count}; }
        const unsigned char *key(const Phrase &phrase) const
        {
            return phrase.start
                ? phrase.start
                : reinterpret_cast<const unsigned char *>(joined.data()) + phrase.offset;
        }
    };
    // The place of the phrase's words joined by one space: where the text has them so, or a
    // copy joined in the batch, followed by eight bytes to read ahead into.
    void phraseFound()
    {
        Batch &into = m_batch;
        const int size = m_window.size();
        const PhraseWindow::Word &first = m_window.first();
        const PhraseWindow::Word &last = m_window.word(size - 1);
        Phrase phrase{first.start, 0, std::size_t(last.start + last.length - first.start), 0};
        if (!m_window.joinedBySpaces()) {
            phrase.start = nullptr;
            phrase.offset = into.joined.size();
            m_window.appendPhrase(into.joined);
            phrase.length = into.joined.size() - phrase.offset;
            into.joined.append(8, '\0');
        }
        const unsigned char *key = into.key(phrase);
        phrase.hash = !phrase.start
                || std::size_t(m_readableEnd - key) >= ((phrase.length + 7) & ~std::size_t(7))
            ? ByteWordTally::HashReadingAhead(key, phrase.length)
            : ByteWordTally::Hash(QByteArrayView(key, qsizetype(phrase.length)));
        m_tally.prefetch(phrase.hash);
        into.found[into.count++] = phrase;
    }

    void count(Batch &done)
    {
        for (const Phrase &phrase : done.phrases()) {
            const unsigned char *key = done.key(phrase);
            const std::uint64_t head = !phrase.start || std::size_t(m_readableEnd - key) >= 8
                ? ByteWordTally::HeadReadingAhead(key, phrase.length)
                : ByteWordTally::Head(QByteArrayView(key, qsizetype(phrase.length)));
            m_tally.count(reinterpret_cast<const char *>(key), phrase.length, phrase.hash, head);
        }
        done.count = 0;
        done.joined.clear();
    }

    Tally &m_tally;
    PhraseWindow m_window;
    const unsigned char *m_partEnd;
    const unsigned char *m_readableEnd;
    Batch m_batch;
};

} // namespace

template<class Tally>
void CountPhrasePart(QByteArrayView bytes, qsizetype from, qsizetype to, const WordScan &scan,
                     int words, Tally &tally, PartCount &result)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *const end = data + bytes.size();
    PhraseSink<Tally> sink(tally, words, data + to, end, scan.unicode());
    const PartScan part = ScanPartWords(bytes, from, to, scan, sink);
    result.spaceSeparatedWords += part.spaceSeparatedWords;
    result.unicodeWords += part.unicodeWords;
    if (part.stop < to) {
        result.nul = part.stop;
    } else {
        // The phrases that begin in the part read on into the text after it, word by word.
        ScanWordsOn(bytes, to, scan, sink, [&] { return sink.waiting(); });
    }
    sink.blockDone();
    // ASCII needs no further look; what follows a NUL was not looked at.
    const qsizetype checkFrom = part.nonAscii ? from : part.stop;
    result.validUtf8 = bytes.sliced(checkFrom, to - checkFrom).isValidUtf8();
    result.utf8LineBreaks
        = part.nonAscii && result.validUtf8 && HasUtf8LineBreaks(data + from, data + part.stop);
}

template void CountPhrasePart(QByteArrayView, qsizetype, qsizetype, const WordScan &, int,
                              ByteWordTally &, PartCount &);
template void CountPhrasePart(QByteArrayView, qsizetype, qsizetype, const WordScan &, int,
                              TextsTally &, PartCount &);
