#include "wordlist/file_word_count.h"

#include "app/text_decoding.h"
#include "text/text_area_text.h"
#include "text/text_file.h"
#include "wordlist/word_bytes_count.h"

#include <QStringConverter>

FileWordCount::FileWordCount(const SeparatorSet &separators,
                             const std::optional<WordListOptions> &filter, int parts)
    : m_separators(separators)
    , m_filter(filter)
    , m_parts(parts)
{
}

void FileWordCount::addFile(QByteArrayView bytes)
{
    // A byte-order mark may name an encoding that is not ASCII-compatible.
    if (QStringConverter::encodingForData(bytes)) {
        addDecoded(bytes);
        return;
    }
    const WordBytesCount count = CountWordBytes(
        bytes, m_separators, m_parts > 0 ? m_parts : WordBytesCountParts(bytes.size()));
    const bool utf8 = count.validUtf8;
    if (utf8 && count.utf8LineBreaks) {
        addDecoded(bytes);
        return;
    }
    // A file that is not UTF-8 is read in the ANSI code page, byte by byte.
    for (const ByteWordTally::Entry &entry : count.tally.entries()) {
        const QByteArrayView spelling = count.tally.spelling(entry);
        addWord(utf8 ? QString::fromUtf8(spelling) : DecodeAnsi(spelling), entry.frequency);
    }
    m_spaceSeparatedWords += count.spaceSeparatedWords;
    m_textEmpty = m_textEmpty && count.textBytes == 0;
}

void FileWordCount::addDecoded(QByteArrayView bytes)
{
    const QString text = TextAreaText(DecodeTextFile(bytes).text);
    const WordTally tally = CountWords(text, m_separators, m_filter, [] { return false; });
    for (const WordCount &entry : tally.entries())
        addWord(entry.word.toString(), entry.frequency);
    m_spaceSeparatedWords += SpaceSeparatedWordCount(text);
    m_textEmpty = m_textEmpty && text.isEmpty();
}

void FileWordCount::addWord(QString word, qint64 frequency)
{
    // Whether a word passes depends only on its length and vowels, which every spelling of it
    // shares: filtering the words of a whole file keeps what filtering each new word keeps.
    if (m_filter && !PassesWordFilter(word, *m_filter))
        return;
    m_words.push_back(std::move(word));
    m_tally.add(m_words.back(), frequency);
}
