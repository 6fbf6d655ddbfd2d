#include "wordlist/word_tally.h"

namespace {

constexpr char16_t foldAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c | 0x20) : c;
}

} // namespace

std::size_t FoldedWordHash::operator()(QStringView word) const noexcept
{
    // FNV-1a over the folded code units: cheap for the short keys words are.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const QChar c : word) {
        hash ^= foldAsciiLetter(c.unicode());
        hash *= 0x100000001b3ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool FoldedWordEqual::operator()(QStringView a, QStringView b) const noexcept
{
    if (a.size() != b.size())
        return false;
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (pa[i] != pb[i] && foldAsciiLetter(pa[i]) != foldAsciiLetter(pb[i]))
            return false;
    }
    return true;
}

bool WordTally::countAgain(QStringView word)
{
    const auto found = m_index.find(word);
    if (found == m_index.end())
        return false;
    WordCount &entry = m_entries[found->second];
    ++entry.frequency;
    entry.word = word;
    return true;
}

void WordTally::add(QStringView word)
{
    m_index.emplace(word, m_entries.size());
    m_entries.push_back({word, 1});
}

const WordCount *WordTally::find(QStringView word) const
{
    const auto found = m_index.find(word);
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}
