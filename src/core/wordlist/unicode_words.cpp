#include "core/wordlist/unicode_words.h"

#include "core/wordlist/ascii_stretches.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// The words a batch gathers before next() returns it.
constexpr std::size_t BatchWords = 256;
// A piece longer than this (one without a place to cut it) is segmented on its UTF-8 bytes
// in place instead of a UTF-16 copy.
constexpr std::ptrdiff_t CopiedPieceBytes = 1 << 20;
// ICU counts positions in 32 bits: a piece without any place to cut it is cut here anyway.
constexpr std::ptrdiff_t LongestPieceBytes = 1 << 30;

// The code point at p, U+FFFD for ill-formed bytes.
UChar32 CodePointAt(const unsigned char *p, const unsigned char *end)
{
    int32_t i = 0;
    UChar32 c;
    U8_NEXT(p, i, int32_t(std::min<std::ptrdiff_t>(end - p, 4)), c);
    return c < 0 ? 0xFFFD : c;
}

// Whether a character joins the one before it under every rule (Unicode's word break rule WB4).
bool JoinsBefore(UChar32 c)
{
    const int breakKind = u_getIntPropertyValue(c, UCHAR_WORD_BREAK);
    return breakKind == U_WB_EXTEND || breakKind == U_WB_FORMAT || breakKind == U_WB_ZWJ;
}

bool IsLetter(UChar32 c)
{
    return u_isUAlphabetic(c);
}

// Whether the word [start, end) ends in a letter, marks after it aside.
bool EndsInLetter(const unsigned char *start, const unsigned char *end)
{
    while (end > start) {
        // Back to the lead byte of the last character, then forward over it.
        const unsigned char *lead = end - 1;
        while (lead > start && end - lead < 4 && (*lead & 0xC0) == 0x80)
            --lead;
        int32_t i = 0;
        UChar32 c;
        U8_NEXT(lead, i, int32_t(end - lead), c);
        if (c < 0 || lead + i != end)
            return false; // ill-formed
        if (!(U_GET_GC_MASK(c) & U_GC_M_MASK))
            return IsLetter(c);
        end = lead;
    }
    return false;
}

bool HoldsLetter(const unsigned char *start, const unsigned char *end)
{
    const int32_t length = int32_t(end - start);
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(start, i, length, c);
        if (c >= 0 && IsLetter(c))
            return true;
    }
    return false;
}

[[noreturn]] void ThrowIcuError(UErrorCode status)
{
    if (status == U_MEMORY_ALLOCATION_ERROR)
        throw std::bad_alloc();
    throw std::runtime_error(std::string("Unicode word boundaries: ") + u_errorName(status));
}

// ICU loads its dictionary of Chinese and Japanese words when a text first needs it, and cuts
// that first text otherwise than the same text later ("ーー文" is one word the first time, "ーー"
// and "文" after). Cutting a word of ideographs once, before any text, makes every text of the
// process, and of every process, cut the same way.
void LoadIdeographDictionary()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        static constexpr char16_t Ideographs[] = u"東京";
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator *breaks = ubrk_open(UBRK_WORD, "", Ideographs, 2, &status);
        if (U_FAILURE(status))
            return; // the finder's own iterator reports the failure
        while (ubrk_next(breaks) != UBRK_DONE) { }
        ubrk_close(breaks);
    });
}

// Where the search for stretches goes on after a stretch: on, or it stops after the stretch or
// before it.
enum class Taken { On, StopAfter, StopBefore };

// What findStretches() takes: each stretch that is one word goes into the batch, the others are
// gathered into a range for ICU, which ends before the next word (whose words come after the
// range's) or once it is large; the search stops there, or when the batch is full.
struct Taking
{
    std::vector<FoundWord> &found;
    const unsigned char *rangeFrom = nullptr; // null while the range holds nothing
    const unsigned char *rangeTo = nullptr;
    bool high = false; // the range holds a byte from 0x80 up

    Taken take(const Stretch &stretch)
    {
        switch (stretch.kind) {
        case Stretch::NoWord:
            return Taken::On;
        case Stretch::Ranged:
            if (!rangeFrom)
                rangeFrom = stretch.start;
            rangeTo = stretch.end;
            high = high || stretch.high;
            return rangeTo - rangeFrom < PieceBytes ? Taken::On : Taken::StopAfter;
        case Stretch::Word:
            break;
        }
        if (rangeFrom)
            return Taken::StopBefore;
        found.push_back({stretch.word, stretch.length});
        return found.size() < BatchWords ? Taken::On : Taken::StopAfter;
    }
};

} // namespace

const unsigned char *UnicodeWordCut(const unsigned char *at, const unsigned char *end)
{
    for (const unsigned char *p = at; p < end; ++p) {
        const unsigned char c = *p;
        if (StretchBytes[c] == Blank)
            return p + 1;
        // 。 is E3 80 82, ！ EF BC 81, ？ EF BC 9F: like a blank, no rule joins them to anything
        // but the combining characters after them.
        if ((c == 0xE3 || c == 0xEF) && end - p >= 3) {
            const bool sentenceEnd = (c == 0xE3 && p[1] == 0x80 && p[2] == 0x82)
                || (c == 0xEF && p[1] == 0xBC && (p[2] == 0x81 || p[2] == 0x9F));
            if (sentenceEnd && (p + 3 == end || !JoinsBefore(CodePointAt(p + 3, end))))
                return p + 3;
        }
    }
    return end;
}

bool IsWideSentenceEnd(const unsigned char *p, const unsigned char *end)
{
    if (end - p < 3)
        return false;
    if (p[0] == 0xE3)
        return p[1] == 0x80 && p[2] == 0x82; // 。
    if (p[0] != 0xEF)
        return false;
    // ！ ？ ； ： ． are EF BC 81, 9F, 9B, 9A, 8E; ｡ is EF BD A1.
    if (p[1] == 0xBC)
        return p[2] == 0x81 || p[2] == 0x9F || p[2] == 0x9B || p[2] == 0x9A || p[2] == 0x8E;
    return p[1] == 0xBD && p[2] == 0xA1;
}

void UnicodeWordFinder::Closer::operator()(UBreakIterator *breaks) const
{
    ubrk_close(breaks);
}

void UnicodeWordFinder::Closer::operator()(UText *text) const
{
    utext_close(text);
}

UnicodeWordFinder::UnicodeWordFinder(bool numbersLeftOut)
    : m_numbersLeftOut(numbersLeftOut)
{
    LoadIdeographDictionary();
    // The root locale: the same words whatever the user's language.
    UErrorCode status = U_ZERO_ERROR;
    m_breaks.reset(ubrk_open(UBRK_WORD, "", nullptr, 0, &status));
    if (U_FAILURE(status))
        ThrowIcuError(status);
    m_found.reserve(BatchWords + 1);
}

UnicodeWordFinder::~UnicodeWordFinder() = default;

void UnicodeWordFinder::start(const unsigned char *p, const unsigned char *end)
{
    m_p = p;
    m_end = end;
    m_rangeFrom = m_rangeTo = nullptr;
    m_pieceOpen = false;
    m_found.clear();
}

std::span<const FoundWord> UnicodeWordFinder::next()
{
    m_found.clear();
    while (m_found.size() < BatchWords) {
        if (m_pieceOpen)
            findInPiece();
        else if (m_rangeFrom < m_rangeTo)
            openPiece();
        else if (m_p < m_end)
            findStretches();
        else
            break;
    }
    return m_found;
}

void UnicodeWordFinder::findStretches()
{
    Taking taking{m_found};
    const unsigned char *p = m_p;
    Stretch stretch;
    Taken taken = Taken::On;
    while (p < m_end && taken == Taken::On) {
        if (std::size_t(m_end - p) >= WindowBytes) {
            const StretchMasks masks = StretchMasksOf(p);
            unsigned at = 0;
            while (taken == Taken::On
                   && NextWindowStretch(p, masks, at, m_numbersLeftOut, stretch)) {
                taken = taking.take(stretch);
                at = unsigned((taken == Taken::StopBefore ? stretch.start : stretch.end) - p);
            }
            p += at;
            if (at > 0 || taken != Taken::On)
                continue;
            // A stretch of WindowBytes or more starts at p: taken byte by byte.
        }
        if (!NextByteStretch(p, m_end, m_numbersLeftOut, stretch))
            break;
        taken = taking.take(stretch);
        if (taken == Taken::StopBefore)
            p = stretch.start;
    }
    m_p = p;
    m_rangeFrom = taking.rangeFrom;
    m_rangeTo = taking.rangeTo;
    m_nonAscii = m_nonAscii || taking.high;
}

// Hands ICU the next piece of the range: all of it, or up to the first place to cut it past
// PieceBytes.
void UnicodeWordFinder::openPiece()
{
    const unsigned char *const from = m_rangeFrom;
    const unsigned char *to = m_rangeTo;
    if (to - from > 2 * PieceBytes)
        to = UnicodeWordCut(from + PieceBytes, to);
    if (to - from > LongestPieceBytes) {
        to = from + LongestPieceBytes;
        while ((*to & 0xC0) == 0x80) // not inside a character
            --to;
    }
    m_rangeFrom = to;

    UErrorCode status = U_ZERO_ERROR;
    m_pieceStart = from;
    m_pieceCopied = to - from <= CopiedPieceBytes;
    if (m_pieceCopied) {
        // A UTF-16 copy, which ICU segments faster than UTF-8 in place, and the byte of each of
        // its units.
        m_units.clear();
        m_unitBytes.clear();
        const int32_t length = int32_t(to - from);
        for (int32_t i = 0; i < length;) {
            const int32_t at = i;
            UChar32 c = from[i];
            if (c < 0x80) {
                ++i;
            } else {
                U8_NEXT(from, i, length, c);
                if (c < 0)
                    c = 0xFFFD;
            }
            if (c <= 0xFFFF) {
                m_units.push_back(char16_t(c));
                m_unitBytes.push_back(at);
            } else {
                m_units.push_back(U16_LEAD(c));
                m_units.push_back(U16_TRAIL(c));
                m_unitBytes.push_back(at);
                m_unitBytes.push_back(at);
            }
        }
        m_unitBytes.push_back(length);
        ubrk_setText(m_breaks.get(), m_units.data(), int32_t(m_units.size()), &status);
    } else {
        m_text.reset(utext_openUTF8(m_text.release(), reinterpret_cast<const char *>(from),
                                    to - from, &status));
        if (U_SUCCESS(status))
            ubrk_setUText(m_breaks.get(), m_text.get(), &status);
    }
    if (U_FAILURE(status))
        ThrowIcuError(status);
    m_boundary = ubrk_first(m_breaks.get());
    m_pendingStart = m_pendingEnd = nullptr;
    m_pieceOpen = true;
}

// Takes the word segments of the open piece that ICU gives next, until the batch is full or the
// piece ends.
void UnicodeWordFinder::findInPiece()
{
    UBreakIterator *const breaks = m_breaks.get();
    const auto byteAt = [&](int32_t boundary) {
        return m_pieceStart + (m_pieceCopied ? m_unitBytes[std::size_t(boundary)] : boundary);
    };
    while (m_found.size() < BatchWords) {
        const int32_t boundary = ubrk_next(breaks);
        if (boundary == UBRK_DONE) {
            addPending();
            m_pieceOpen = false;
            return;
        }
        if (ubrk_getRuleStatus(breaks) >= UBRK_WORD_NONE_LIMIT)
            addSegment(byteAt(m_boundary), byteAt(boundary));
        m_boundary = boundary;
    }
}

// A word segment: it joins the one before when one hyphen-minus or U+2010 hyphen (E2 80 90)
// stands between them with a letter on either side.
void UnicodeWordFinder::addSegment(const unsigned char *start, const unsigned char *end)
{
    if (m_pendingEnd) {
        const unsigned char *const gap = m_pendingEnd;
        const bool hyphen = (start - gap == 1 && gap[0] == '-')
            || (start - gap == 3 && gap[0] == 0xE2 && gap[1] == 0x80 && gap[2] == 0x90);
        if (hyphen && EndsInLetter(m_pendingStart, m_pendingEnd)
            && IsLetter(CodePointAt(start, end))) {
            m_pendingEnd = end;
            return;
        }
        addPending();
    }
    m_pendingStart = start;
    m_pendingEnd = end;
}

void UnicodeWordFinder::addPending()
{
    if (!m_pendingEnd)
        return;
    if (!m_numbersLeftOut || HoldsLetter(m_pendingStart, m_pendingEnd))
        m_found.push_back({m_pendingStart, std::size_t(m_pendingEnd - m_pendingStart)});
    m_pendingStart = m_pendingEnd = nullptr;
}
