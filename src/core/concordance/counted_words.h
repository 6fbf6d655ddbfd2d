#pragma once

#include "core/wordlist/word_bytes_count.h"
#include "core/wordlist/word_scan.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

// The words of a text as a word list run finds them, for the commands that look for words
// rather than count them (the concordance, the dispersion of words). Every way of finding words
// goes through ScanCountedWords, so that what these commands find is what the run counts.

// Hands the words of the bytes, as a count with this scan finds them, to sink.word(start,
// length) in text order, and calls sink.blockDone() now and then after them; the text ends at
// its first NUL. The bytes are a whole text, or a stretch of one that StretchEnd() cut: a sink
// may be given the stretches of one text one after another, and then sees the words of the
// whole text. Phrases are the sink's own business: it is given words. Returns false when a NUL
// ended the text.
template<class Sink> bool ScanCountedWords(QByteArrayView bytes, const WordScan &scan, Sink &sink)
{
    return ScanPartWords(bytes, 0, bytes.size(), scan, sink).stop == bytes.size();
}

// Where a stretch of the text that starts at `from` ends when it should end near `wanted`:
// right after the first line feed from `wanted` on, if one comes within 64 KiB, which no word
// spans; otherwise at the first place from `wanted` on where the scan may cut the text
// (WordScan::cutAfter), or at the end of the text.
inline qsizetype StretchEnd(QByteArrayView bytes, qsizetype wanted, const WordScan &scan)
{
    if (wanted >= bytes.size())
        return bytes.size();
    constexpr qsizetype LineSearch = 64 * 1024;
    const qsizetype searched = std::min(bytes.size() - wanted, LineSearch);
    if (const void *lineFeed = std::memchr(bytes.data() + wanted, '\n', std::size_t(searched)))
        return static_cast<const char *>(lineFeed) - bytes.data() + 1;
    return scan.cutAfter(bytes, wanted);
}
