#include "core/wordlist/collation_keys.h"

#include "core/common/parallel_parts.h"

#include <iterator>

namespace {

// A collator that sorts as the given one does, for another thread.
QCollator CollatorLike(const QCollator &collation)
{
    QCollator copy(collation.locale());
    copy.setCaseSensitivity(collation.caseSensitivity());
    copy.setNumericMode(collation.numericMode());
    copy.setIgnorePunctuation(collation.ignorePunctuation());
    return copy;
}

} // namespace

std::vector<QCollatorSortKey> CollationSortKeys(const std::vector<const QString *> &texts,
                                                const QCollator &collation)
{
    // A key takes about half a microsecond; a part of a few thousand is worth a thread.
    const std::size_t parts = ParallelParts(texts.size(), 4096);
    std::vector<std::vector<QCollatorSortKey>> partKeys(parts);
    RunInParts(parts, [&](std::size_t part) {
        const QCollator own = part == 0 ? collation : CollatorLike(collation);
        const std::size_t end = texts.size() * (part + 1) / parts;
        std::vector<QCollatorSortKey> &keys = partKeys[part];
        keys.reserve(end - texts.size() * part / parts);
        for (std::size_t i = texts.size() * part / parts; i < end; ++i)
            keys.push_back(own.sortKey(*texts[i]));
    });
    std::vector<QCollatorSortKey> keys = std::move(partKeys[0]);
    keys.reserve(texts.size());
    for (std::size_t part = 1; part < parts; ++part)
        keys.insert(keys.end(), std::make_move_iterator(partKeys[part].begin()),
                    std::make_move_iterator(partKeys[part].end()));
    return keys;
}
