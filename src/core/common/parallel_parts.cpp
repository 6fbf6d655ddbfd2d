/*
 * Splits a job across threads. ParallelParts picks how many parts from the item count and the
 * cores. RunInParts runs the parts and catches each part's exception in that part's own slot, so
 * every thread has ended before any exception is thrown again.
 */
#include "core/common/parallel_parts.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

std::size_t CoreCount()
{
    // hardware_concurrency may return 0 when the count is unknown, so the result is raised to 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t ParallelParts(std::size_t items, std::size_t minimum)
{
    // For example, 300000 items with a minimum of 65536 give 4 parts, capped at the core count;
    // fewer items than the minimum give 0, which is raised to 1.
    return std::clamp<std::size_t>(items / std::max<std::size_t>(minimum, 1), 1, CoreCount());
}

void RunInParts(std::size_t parts, const std::function<void(std::size_t part)> &work)
{
    std::vector<std::exception_ptr> failures(parts);
    const auto run = [&](std::size_t part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    {
        // The jthreads join when this block ends, so every slot of failures is written before the
        // loop below reads it.
        std::vector<std::jthread> helpers;
        for (std::size_t part = 1; part < parts; ++part)
            helpers.emplace_back(run, part);
        run(0);
    }
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
