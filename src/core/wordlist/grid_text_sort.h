#pragma once

#include "core/wordlist/results_grid.h"

#include <cstddef>
#include <span>
#include <vector>

class QCollator;

// The order in which the sort by word leaves the rows, given each row's rank under the
// collation (rows whose texts compare equal share a rank): the result lists the rows' indices.
//
// The sort compares every row with each row after it and exchanges the two whenever the
// first sorts after the second. That puts the ranks in ascending order; the rows of one rank
// come out in the order of this scan over the rows as they stood: a row of the rank joins the
// back of a queue, a row of a smaller rank moves the queue's front row to its back, and the
// queue at the end is the order. Counting the smaller rows between two rows of the rank makes
// that O(m log m) plus the queue rotations, in place of m(m - 1)/2 comparisons.
std::vector<std::size_t> ExchangeSortOrder(std::span<const int> ranks);

// Sorts the data rows (the title row stays) in ascending order of the column's text under the
// collation, in exactly the order the exchange sort described above gives.
void SortGridText(ResultsGrid &grid, int column, const QCollator &collation);
