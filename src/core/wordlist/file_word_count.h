#pragma once

#include "core/wordlist/word_list_run.h"
#include "core/wordlist/word_tally.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Counts the words of text files, joined in order, as a word list run counts them once the
// text area holds the files' text: each file decoded as "Open" decodes it and ended by a line
// break. Most files are counted on their bytes, on every core, without a decoded copy of the
// text; a file with a byte-order mark, or with characters that the text area holds as line
// breaks, is decoded and counted as a whole.
class FileWordCount
{
public:
    // Counts as the run counts: in an "All words" run only the words that pass its filter are
    // kept, in a seek-list run every word. parts = 0 picks the number of parts by the size.
    explicit FileWordCount(const WordListRun &run, int parts = 0);
    FileWordCount(const FileWordCount &) = delete;
    FileWordCount &operator=(const FileWordCount &) = delete;

    // Counts one more file, given by its bytes.
    void addFile(QByteArrayView bytes);

    // The words of all files so far: latest spellings, first-seen order, as one run gives them.
    const WordTally &tally() const { return m_tally; }

    // SpaceSeparatedWordCount of the joined text.
    qint64 spaceSeparatedWords() const { return m_spaceSeparatedWords; }

    // Whether the joined text is empty, in which case a run changes nothing.
    bool textEmpty() const { return m_textEmpty; }

private:
    void addDecoded(QByteArrayView bytes);
    void addWord(QString word, qint64 frequency);

    const WordListRun m_run;
    int m_parts;
    std::vector<QString> m_words; // the spellings the tally's views point into
    WordTally m_tally;
    qint64 m_spaceSeparatedWords = 0;
    bool m_textEmpty = true;
};
