// The line rebuild against a slow reference that follows the replace rule step by step on whole
// copies of the line, and against what the rule promises: no occurrence of the word is left
// standing between boundaries, and the rebuild ends even when the replacement holds the word.
// The whole-text rebuild is checked line by line against the same reference.
#include "fuzz_support.h"

#include "core/text/replace_in_line.h"

#include <algorithm>

namespace {

bool Boundary(char byte)
{
    return QByteArrayView(" '(),.:;").contains(byte);
}

// The word at the 1-based position p of work has boundaries (or the ends of work) around it.
bool WholeAt(const QByteArray &work, qsizetype before, qsizetype after)
{
    return (before < 1 || Boundary(work[before - 1]))
        && (after > work.size() || Boundary(work[after - 1]));
}

QByteArray ReferenceReplace(const QByteArray &line, const QByteArray &word,
                            const QByteArray &replacement)
{
    const qsizetype n = word.size();
    const qsizetype m = replacement.size();
    QByteArray work = ' ' + line;
    QByteArray done;
    for (;;) {
        const qsizetype p = work.indexOf(word) + 1;
        if (p == 0)
            break;
        qsizetype moved;
        if (WholeAt(work, p - 1, p + n)) {
            work = work.left(p - 1) + replacement + work.mid(p - 1 + n);
            moved = std::min(p + m, work.size());
        } else {
            moved = std::min(p + n, work.size());
        }
        done += work.left(moved);
        work = work.mid(moved);
    }
    // The first character goes: the added space, or a lead byte with the continuation bytes it
    // announces.
    const QByteArray rebuilt = done + work;
    if (rebuilt.isEmpty())
        return rebuilt;
    const auto lead = std::uint8_t(rebuilt[0]);
    const int announced = lead >= 0xF8 ? 1
        : lead >= 0xF0                 ? 4
        : lead >= 0xE0                 ? 3
        : lead >= 0xC0                 ? 2
                                       : 1;
    int dropped = 1;
    while (dropped < announced && dropped < rebuilt.size()
           && (std::uint8_t(rebuilt[dropped]) & 0xC0) == 0x80)
        ++dropped;
    return rebuilt.mid(dropped < announced ? 1 : dropped);
}

// Some occurrence of the word in the text has boundaries or the text's ends on both sides.
bool HasWholeOccurrence(const QByteArray &text, const QByteArray &word)
{
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (WholeAt(text, at, at + word.size() + 1))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int wordLength = input.byte() % 8;
    const int replacementLength = input.byte() % 8;
    const QByteArray rest = input.rest();
    const QByteArray word = rest.left(wordLength);
    const QByteArray replacement = rest.mid(word.size(), replacementLength);
    const QByteArray line = rest.mid(word.size() + replacement.size());

    const QByteArray rebuilt = ReplaceInLine(line, word, replacement);
    if (word.isEmpty()) {
        FUZZ_CHECK(rebuilt == line, "an empty word changes nothing");
        return 0;
    }
    FUZZ_CHECK(rebuilt == ReferenceReplace(line, word, replacement), "the rule step by step");

    // When the word has no boundary byte in it and the replacement does not bring it back, no
    // whole occurrence survives: each one is either replaced or lost its boundaries.
    if (!std::any_of(word.begin(), word.end(), Boundary) && !replacement.contains(word))
        FUZZ_CHECK(!HasWholeOccurrence(rebuilt, word), "no whole occurrence left");

    // The whole text: lines end at LF, and every rebuilt line gets one.
    const QString text = QString::fromUtf8(line);
    const QString textWord = QString::fromUtf8(word);
    const QString textReplacement = QString::fromUtf8(replacement);
    QByteArray expected;
    const QByteArray textBytes = text.toUtf8();
    for (qsizetype start = 0; start < textBytes.size();) {
        qsizetype end = textBytes.indexOf('\n', start);
        if (end < 0)
            end = textBytes.size();
        expected += ReferenceReplace(textBytes.mid(start, end - start), textWord.toUtf8(),
                                     textReplacement.toUtf8());
        expected += '\n';
        start = end + 1;
    }
    // A word that begins with a space may take the space put before the line: the replacement
    // then loses its first character, never part of one, so the text's bytes stay whole
    // characters (the text holds what the rule makes, in UTF-8).
    FUZZ_CHECK(ReplaceWholeWords(text, textWord, textReplacement).toUtf8() == expected,
               "the whole text line by line");
    return 0;
}
