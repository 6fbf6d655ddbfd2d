#include "core/wordlist/file_word_count.h"

#include "core/common/text_decoding.h"
#include "core/text/run_text.h"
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
    WordBytesCount count = CountWordBytes(bytes, m_run.separators(), parts(bytes.size()));
    const bool utf8 = count.validUtf8;
    if (utf8 && count.utf8LineBreaks) {
        addDecoded(bytes);
        return;
    }
    if (utf8) {
        addTally(std::move(count.tally));
    } else {
        // A file that is not UTF-8 is read in the ANSI code page, byte by byte.
        for (const ByteWordTally::Entry &entry : count.tally.entries())
            m_tally.add(RunTextBytes(DecodeAnsi(count.tally.spelling(entry))), entry.frequency);
    }
    m_spaceSeparatedWords += count.spaceSeparatedWords;
    m_textEmpty = m_textEmpty && count.textBytes == 0;
}

void FileWordCount::addDecoded(QByteArrayView bytes)
{
    const QByteArray text = RunTextBytes(TextAreaText(DecodeTextFile(bytes).text));
    WordBytesCount count = CountWordBytes(text, m_run.separators(), parts(text.size()));
    addTally(std::move(count.tally));
    m_spaceSeparatedWords += count.spaceSeparatedWords;
    m_textEmpty = m_textEmpty && text.isEmpty();
}

void FileWordCount::addTally(ByteWordTally &&tally)
{
    if (m_tally.size() == 0)
        m_tally = std::move(tally);
    else
        m_tally.append(tally);
}

int FileWordCount::parts(qsizetype bytes) const
{
    return m_parts > 0 ? m_parts : WordBytesCountParts(bytes);
}
