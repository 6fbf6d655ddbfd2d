#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// The number of processor cores, at least one.
std::size_t CoreCount();

// How many parts a job of `items` is split into: one per core, each of at least `minimum` items
// (a thread costs more than a short part saves), and at least one part.
std::size_t ParallelParts(std::size_t items, std::size_t minimum);

// Runs work(0) to work(parts - 1) at the same time, part 0 on the calling thread and each other
// on a thread of its own, and returns once every part has ended. An exception from a part is
// thrown again here after all have ended (that of the first part that threw).
void RunInParts(std::size_t parts, const std::function<void(std::size_t part)> &work);

// Sorts as std::stable_sort does, in parts of at least `minimum` items at the same time: each
// part is sorted on its own, then the sorted parts are merged in turn.
template<class T, class Less>
void StableSortInParts(std::vector<T> &items, std::size_t minimum, Less less)
{
    const std::size_t parts = ParallelParts(items.size(), minimum);
    const auto bound = [&](std::size_t part) {
        return items.begin() + std::ptrdiff_t(items.size() * part / parts);
    };
    RunInParts(parts,
               [&](std::size_t part) { std::stable_sort(bound(part), bound(part + 1), less); });
    for (std::size_t part = 1; part < parts; ++part)
        std::inplace_merge(items.begin(), bound(part), bound(part + 1), less);
}
