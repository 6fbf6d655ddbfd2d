#pragma once

#include "core/common/user_error.h"
#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/word_bytes_count.h"
#include "core/wordlist/word_list_run.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// A file that could not be read to its end: why, for the user.
class FileReadError : public UserError
{
public:
    using UserError::UserError;
};

// Counts the words of text files, joined in order, as a word list run counts them once the
// text area holds the files' text: each file decoded as "Open" decodes it and ended by a line
// break. Most files are counted on their bytes, on every core, without a decoded copy of the
// text; a file with a byte-order mark, or with characters that the text area holds as line
// breaks, or one that is not UTF-8 in a run of Unicode words, is decoded and counted as a whole.
class FileWordCount
{
public:
    // Counts as the run counts; the run's write() filters the words. parts = 0 picks the number
    // of parts by the size.
    explicit FileWordCount(const WordListRun &run, int parts = 0);
    FileWordCount(const FileWordCount &) = delete;
    FileWordCount &operator=(const FileWordCount &) = delete;

    // Counts one more file, given by its bytes.
    void addFile(QByteArrayView bytes);

    // Counts one more text file, read from its path in pieces: one stretch of it per part, each
    // read through a buffer of its own and counted on its own thread, so that the file is never
    // held whole (getting the memory for a large file from the system takes longer than reading
    // it). progress(read) tells the bytes read so far, on the calling thread. Returns false, with
    // nothing counted, for a file that must be counted whole by addFile: one with a byte-order
    // mark, or with characters that the text area takes as line breaks, one that is not UTF-8 in
    // a run of Unicode words, and every file of a run of phrases. Throws FileReadError when the
    // file cannot be read, or is shortened while it is read; one that grows meanwhile is counted up
    // to its size when opened. pieceBytes sets how much of a stretch is read at a time.
    bool addFileInPieces(const QString &path, const std::function<void(qint64 read)> &progress,
                         qsizetype pieceBytes = 8 << 20);

    // The words of all files so far, as RunTextBytes of the joined text: latest spellings,
    // first-seen order, as one run counts them.
    const ByteWordTally &tally() const { return m_tally; }

    // SpaceSeparatedWordCount of the joined text.
    qint64 spaceSeparatedWords() const { return m_spaceSeparatedWords; }

    // Whether the joined text is empty, in which case a run changes nothing.
    bool textEmpty() const { return m_textEmpty; }

    // The start of the joined text's bytes, up to SpacelessSampleBytes of it: what
    // WordListRun::suggestsUnicodeWords() reads. Decoded files are held as RunTextBytes, the
    // others as they were read.
    const QByteArray &textStart() const { return m_textStart; }

private:
    void addCount(WordBytesCount &&count);
    void addDecoded(QByteArrayView bytes);
    int parts(qsizetype bytes) const;
    void keepStart(QByteArrayView bytes);

    const WordListRun m_run;
    int m_parts;
    ByteWordTally m_tally;
    qint64 m_spaceSeparatedWords = 0;
    bool m_textEmpty = true;
    QByteArray m_textStart;
};
