#include "core/wordlist/file_word_count.h"

#include "core/common/text_decoding.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "core/wordlist/word_bytes_count.h"

#include <QStringConverter>

FileWordCount::FileWordCount(const WordListRun &run, int parts)
    : m_run(run)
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
        bytes, m_run.separators(), m_parts > 0 ? m_parts : WordBytesCountParts(bytes.size()));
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
    const WordTally tally = m_run.count(text, [] { return false; });
    for (const WordCount &entry : tally.entries())
        addWord(entry.word.toString(), entry.frequency);
    m_spaceSeparatedWords += SpaceSeparatedWordCount(text);
    m_textEmpty = m_textEmpty && text.isEmpty();
}

void FileWordCount::addWord(QString word, qint64 frequency)
{
    // Whether a word passes depends only on its length and vowels, which every spelling of it
    // shares: filtering the words of a whole file keeps what filtering each new word keeps.
    if (m_run.filter() && !PassesWordFilter(word, *m_run.filter()))
        return;
    m_words.push_back(std::move(word));
    m_tally.add(m_words.back(), frequency);
}
