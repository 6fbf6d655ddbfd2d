/*
 * Sorts a results grid's data rows by one column's text into the order an exchange sort would
 * leave, without its quadratic comparisons. SortGridText gathers the column's texts below the
 * title row, CollationRanks turns them into dense ranks through sort keys, and ExchangeSortOrder
 * replays the sort on those ranks with a Fenwick tree of placed rows and one rotating queue per
 * rank.
 */
#include "core/wordlist/grid_text_sort.h"

#include "core/wordlist/collation_keys.h"

#include <QCollator>

#include <algorithm>
#include <deque>
#include <numeric>

namespace {

// Counts of marked positions before a position (a Fenwick tree).
class PositionCounts
{
public:
    // Slot 0 stays unused: tree index i stands for position i - 1, so size + 1 slots hold every
    // position.
    explicit PositionCounts(std::size_t size)
        : m_tree(size + 1, 0)
    {
    }

    void mark(std::size_t position)
    {
        // i & (~i + 1) is i's lowest set bit; adding it climbs through each range holding the
        // position, e.g. position 2 in a size of 8 updates indices 3, 4 and 8.
        for (std::size_t i = position + 1; i < m_tree.size(); i += i & (~i + 1))
            ++m_tree[i];
    }

    // The number of marked positions before this one.
    std::size_t countBefore(std::size_t position) const
    {
        std::size_t count = 0;
        // Subtracting the lowest set bit walks disjoint ranges: countBefore(6) sums indices 6 and
        // 4, covering positions 4–5 and 0–3.
        for (std::size_t i = position; i > 0; i -= i & (~i + 1))
            count += m_tree[i];
        return count;
    }

private:
    std::vector<std::size_t> m_tree;
};

// Moves the front row to the back `steps` times, going the shorter way round.
void Rotate(std::deque<std::size_t> &queue, std::size_t steps)
{
    if (queue.size() < 2)
        return;
    const std::size_t forward = steps % queue.size();
    // Six rows and 4 steps: forward is 4, over half, so two back-to-front moves give the same
    // order.
    if (forward <= queue.size() / 2) {
        for (std::size_t i = 0; i < forward; ++i) {
            queue.push_back(queue.front());
            queue.pop_front();
        }
    } else {
        for (std::size_t i = forward; i < queue.size(); ++i) {
            queue.push_front(queue.back());
            queue.pop_back();
        }
    }
}

// The rank of each text under the collation: 0 for the smallest, equal texts share a rank.
std::vector<int> CollationRanks(const std::vector<const QString *> &texts,
                                const QCollator &collation)
{
    const std::vector<QCollatorSortKey> keys = CollationSortKeys(texts, collation);

    std::vector<std::size_t> byKey(texts.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(),
              [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t i = 0; i < byKey.size(); ++i) {
        // Adjacent keys are compared so equal texts share a rank and ranks stay dense from 0.
        if (i > 0 && keys[byKey[i - 1]].compare(keys[byKey[i]]) != 0)
            ++rank;
        ranks[byKey[i]] = rank;
    }
    return ranks;
}

} // namespace

std::vector<std::size_t> ExchangeSortOrder(std::span<const int> ranks)
{
    // The positions of each rank, ascending.
    const int rankCount = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
    std::vector<std::vector<std::size_t>> positions(static_cast<std::size_t>(rankCount));
    for (std::size_t i = 0; i < ranks.size(); ++i)
        positions[std::size_t(ranks[i])].push_back(i);

    std::vector<std::size_t> order;
    order.reserve(ranks.size());
    PositionCounts smaller(ranks.size()); // the rows of the ranks already placed
    std::size_t smallerTotal = 0;
    std::deque<std::size_t> queue;
    for (const std::vector<std::size_t> &group : positions) {
        queue.clear();
        std::size_t smallerBefore = 0;
        for (const std::size_t position : group) {
            // Positions ascend, so count never falls below smallerBefore; the difference is the
            // smaller rows between this row and the previous one of its rank.
            const std::size_t count = smaller.countBefore(position);
            Rotate(queue, count - smallerBefore);
            smallerBefore = count;
            queue.push_back(position);
        }
        Rotate(queue, smallerTotal - smallerBefore);
        order.insert(order.end(), queue.begin(), queue.end());

        // Marked only after the group is placed, so rows of one rank never count as smaller than
        // each other.
        for (const std::size_t position : group)
            smaller.mark(position);
        smallerTotal += group.size();
    }
    return order;
}

void SortGridText(ResultsGrid &grid, int column, const QCollator &collation)
{
    std::vector<ResultsGrid::Row> &rows = grid.rows();
    // Row 0 is the title, so fewer than three rows leave at most one data row.
    if (rows.size() < 3)
        return;
    std::vector<const QString *> texts;
    texts.reserve(rows.size() - 1);
    for (std::size_t row = 1; row < rows.size(); ++row)
        texts.push_back(&rows[row][column]);
    grid.reorderDataRows(ExchangeSortOrder(CollationRanks(texts, collation)));
}
