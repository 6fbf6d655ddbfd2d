#pragma once

#include "core/wordlist/folded_hash.h"
#include "core/wordlist/word_index.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// A word tally over the bytes of a text in an ASCII-compatible encoding (UTF-8 or a single-byte
// code page): words match with the bytes of A to Z folded to one case, every other byte must
// match exactly, which is the A-Z-folded matching of the decoded words; or, kept apart, every
// byte must match. The tally owns its words, so the text it counted may go: each entry keeps
// the spelling of its latest occurrence and where that occurrence stands among all the
// occurrences counted, and the entries stay in the order their words were first counted.
class ByteWordTally
{
public:
    // How the bytes of two words must match for the words to be one.
    enum class Matching {
        FoldAsciiLetters, // A to Z folded to one case
        Exact,
    };

    struct Entry
    {
        std::uint32_t start = 0;  // of the spelling in spellings()
        std::uint32_t length = 0; // in bytes
        qint64 frequency = 0;
        // The latest occurrence, numbered from 1 among all the occurrences the tally counted.
        qint64 latest = 0;
    };

    explicit ByteWordTally(Matching matching = Matching::FoldAsciiLetters)
        : m_matching(matching)
    {
    }

    Matching matching() const { return m_matching; }

    // The hash that count() expects: the bytes eight at a time, bit 5 set in each (which folds
    // A to Z, and makes a few more words collide harmlessly), mixed by multiplication.
    static std::uint64_t Hash(QByteArrayView word);

    // The same hash, for a word that readable memory follows up to its next multiple of eight
    // bytes: the last bytes are read in one load, without a loop.
    static std::uint64_t HashReadingAhead(const unsigned char *word, std::size_t length)
    {
        std::uint64_t h = hashStart(length);
        std::size_t i = 0;
        for (; i + 8 <= length; i += 8)
            h = hashStep(h, load(word + i), ~std::uint64_t(0));
        if (i < length)
            h = hashStep(h, load(word + i), (std::uint64_t(1) << (8 * (length - i))) - 1);
        return hashEnd(h);
    }

    // The first eight bytes of a word, or all of a shorter one in the low bits: count() takes
    // it so that a word seen again as spelled before is settled without reading its spelling.
    static std::uint64_t Head(QByteArrayView word);
    // The same, for a word that readable memory follows up to eight bytes from its start.
    static std::uint64_t HeadReadingAhead(const unsigned char *word, std::size_t length)
    {
        return length >= 8 ? load(word) : load(word) & ((std::uint64_t(1) << (8 * length)) - 1);
    }

    // Counts the word once: a known word gains one and takes this spelling, a new one is added.
    void count(const char *word, std::size_t length, std::uint64_t hash, std::uint64_t head)
    {
        add(word, length, hash, head, 1);
    }
    // The same, giving the number of the word's entry in entries().
    std::size_t countEntry(const char *word, std::size_t length, std::uint64_t hash,
                           std::uint64_t head)
    {
        return add(word, length, hash, head, 1);
    }

    // Starts fetching where count() looks the word of this hash up, to have it in the cache
    // when count() comes to it.
    void prefetch(std::uint64_t hash) const { m_index.prefetch(hash); }
    // The next steps for a large tally, each once the one before has had time: the entry that
    // most likely holds the word (once its index slot is in the cache), then that entry's
    // spelling (once the entry is).
    void prefetchEntry(std::uint64_t hash) const
    {
        if (const std::size_t entry = m_index.likelyEntry(hash); entry != WordIndex::NotFound)
            Prefetch(&m_records[entry]);
    }
    void prefetchSpelling(std::uint64_t hash) const
    {
        if (const std::size_t entry = m_index.likelyEntry(hash); entry != WordIndex::NotFound)
            Prefetch(m_spellings.data() + m_records[entry].start);
    }

    // Adds occurrences of a word counted after those counted so far: a known word gains them
    // and takes this spelling, a new one is added. The latest of them is the last occurrence
    // counted so far, or the one given (numbered as entries() numbers them).
    void add(QByteArrayView word, qint64 frequency, qint64 latest = 0)
    {
        add(word.data(), std::size_t(word.size()), Hash(word), Head(word), frequency, latest);
    }

    // The entry of the word, matched as count() matches words, or nothing.
    std::optional<Entry> find(QByteArrayView word) const;
    // The same entry's number in entries(), or nothing.
    std::optional<std::size_t> indexOf(QByteArrayView word) const;
    // The entry of that number.
    Entry entry(std::size_t index) const
    {
        const Record &record = m_records[index];
        return {record.start, record.length, record.frequency, record.latest};
    }

    // Adds the entries of a tally of the text that follows this tally's text: their
    // occurrences and latest spellings come after this tally's. An empty tally takes the later
    // one whole.
    void append(ByteWordTally &&later);
    // The same, giving for each entry of the later tally (in its entries() order) the number of
    // the entry of this tally that now holds its word.
    std::vector<std::uint32_t> appendMapped(ByteWordTally &&later);

    // The entries in the order their words were first counted.
    std::vector<Entry> entries() const;
    std::size_t size() const { return m_records.size(); }
    // All the occurrences counted: the sum of the frequencies.
    qint64 occurrences() const { return m_occurrences; }
    QByteArrayView spelling(const Entry &entry) const
    {
        return QByteArrayView(m_spellings.data() + entry.start, qsizetype(entry.length));
    }

private:
    static void Prefetch(const void *address)
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(address);
#else
        (void)address;
#endif
    }

    static std::uint64_t load(const unsigned char *bytes)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static std::uint64_t hashStart(std::size_t length)
    {
        return 0x9E3779B97F4A7C15ull ^ length;
    }
    // Eight bytes of the word, the first in the low bits; mask keeps those of the word.
    static std::uint64_t hashStep(std::uint64_t h, std::uint64_t bytes, std::uint64_t mask)
    {
        h = (h ^ ((bytes | 0x2020202020202020ull) & mask)) * 0xff51afd7ed558ccdull;
        return h ^ (h >> 32);
    }
    static std::uint64_t hashEnd(std::uint64_t h)
    {
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }

    enum class Match { Different, Folded, Same };
    Match compare(const char *a, const char *b, std::size_t length) const
    {
        Match match = Match::Same;
        for (std::size_t i = 0; i < length; ++i) {
            if (a[i] == b[i])
                continue;
            if (m_matching == Matching::Exact
                || FoldAsciiLetter(char16_t(static_cast<unsigned char>(a[i])))
                    != FoldAsciiLetter(char16_t(static_cast<unsigned char>(b[i]))))
                return Match::Different;
            match = Match::Folded;
        }
        return match;
    }

    // An entry as a repeated word needs it: entries are numbered in first-seen order, so the
    // records of the frequent words lie close together and stay in the cache.
    struct Record
    {
        std::uint64_t head = 0; // of the latest spelling
        qint64 frequency = 0;
        std::uint32_t start = 0; // of the latest spelling in m_spellings
        std::uint32_t length = 0;
        qint64 latest = 0; // the latest occurrence
    };

    // latest is where the word's latest occurrence stands; 0 for the last occurrence counted.
    // Gives the number of the entry that holds the word.
    std::size_t add(const char *word, std::size_t length, std::uint64_t hash, std::uint64_t head,
                    qint64 frequency, qint64 latest = 0)
    {
        m_occurrences += frequency;
        if (latest == 0)
            latest = m_occurrences;
        Match match = Match::Different;
        const auto probe = m_index.find(hash, [&](std::size_t entry) {
            const Record &record = m_records[entry];
            if (record.length != length)
                return false;
            if (record.head == head && length <= 8) {
                match = Match::Same;
                return true;
            }
            match = compare(m_spellings.data() + record.start, word, length);
            return match != Match::Different;
        });
        if (probe.entry == WordIndex::NotFound) {
            insert(probe.slot, hash, word, length, head, frequency, latest);
            return m_records.size() - 1;
        }
        Record &record = m_records[probe.entry];
        record.frequency += frequency;
        record.latest = latest;
        // Equal under folding means equal in length: a new spelling fits in place.
        if (match == Match::Folded) {
            std::memcpy(m_spellings.data() + record.start, word, length);
            record.head = head;
        }
        return probe.entry;
    }

    void insert(std::size_t slot, std::uint64_t hash, const char *word, std::size_t length,
                std::uint64_t head, qint64 frequency, qint64 latest);

    Matching m_matching;
    std::vector<Record> m_records;
    std::string m_spellings;
    WordIndex m_index;
    qint64 m_occurrences = 0;
};
