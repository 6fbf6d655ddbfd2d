#include "core/wordlist/phrase_count.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Whether a separator breaks a phrase.
bool BreaksPhrase(unsigned char c)
{
    return c == '.' || c == '!' || c == '?' || c == ';' || c == ':';
}

// The words of the phrase being put together since the last break, the oldest first.
class PhraseWords
{
public:
    struct Word
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    explicit PhraseWords(int size)
        : m_size(size)
    {
    }

    void clear() { m_count = 0; }
    void push(Word word)
    {
        if (m_count == m_size)
            std::move(m_words.begin() + 1, m_words.begin() + m_size, m_words.begin());
        else
            ++m_count;
        m_words[std::size_t(m_count - 1)] = word;
    }
    bool full() const { return m_count == m_size; }
    bool empty() const { return m_count == 0; }
    const Word &oldest() const { return m_words.front(); }

    // The words joined by one space.
    void join(const unsigned char *text, std::string &phrase) const
    {
        phrase.clear();
        for (int i = 0; i < m_count; ++i) {
            if (i > 0)
                phrase += ' ';
            const Word &word = m_words[std::size_t(i)];
            phrase.append(reinterpret_cast<const char *>(text + word.start),
                          std::size_t(word.length));
        }
    }

private:
    std::array<Word, MaximumPhraseWords> m_words{};
    int m_size;
    int m_count = 0;
};

} // namespace

void CountPhrasePart(QByteArrayView bytes, qsizetype from, qsizetype to, const ByteTable &kind,
                     int words, ByteWordTally &tally, PartCount &result)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    PhraseWords phrase(words);
    std::string joined;
    bool afterDivider = from == 0 || DividesSpaceSeparatedWords(data[from - 1]);
    bool broken = false;       // a break since the last word
    bool lineEndBlank = false; // a line break since the last word, and only blanks after it

    qsizetype i = from;
    while (i < size) {
        const unsigned char c = data[i];
        const unsigned char k = kind[c];
        if (k & NulByte) {
            if (i < to)
                result.nul = i;
            break;
        }
        // Past the part's end only the phrases that begin in it are read on.
        if (i >= to && (phrase.empty() || phrase.oldest().start >= to))
            break;
        if (k & WordByte) {
            qsizetype j = i + 1;
            while (j < size && (kind[data[j]] & WordByte))
                ++j;
            if (i < to && afterDivider)
                ++result.spaceSeparatedWords;
            afterDivider = false;
            if (broken)
                phrase.clear();
            broken = data[j - 1] == '!';
            lineEndBlank = false;
            phrase.push({i, j - i});
            if (phrase.full() && phrase.oldest().start < to) {
                phrase.join(data, joined);
                const QByteArrayView key(joined.data(), qsizetype(joined.size()));
                tally.count(joined.data(), joined.size(), ByteWordTally::Hash(key),
                            ByteWordTally::Head(key));
            }
            i = j;
            continue;
        }
        if (i < to) {
            if (afterDivider && !(k & DividerByte))
                ++result.spaceSeparatedWords;
            afterDivider = k & DividerByte;
        }
        if (c == '\n' || c == '\r') {
            if (lineEndBlank)
                broken = true; // a blank line
            lineEndBlank = true;
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
                ++i; // CR LF is one line break
                if (i < to)
                    afterDivider = true;
            }
        } else if (c != ' ' && c != '\t') {
            lineEndBlank = false;
            if (BreaksPhrase(c))
                broken = true;
        }
        ++i;
    }
    result.validUtf8 = bytes.sliced(from, to - from).isValidUtf8();
    result.utf8LineBreaks = result.validUtf8
        && HasUtf8LineBreaks(data + from, data + (result.nul >= 0 ? result.nul : to));
}
