#pragma once

#include <QtGlobal>

#include <vector>

// The straight line that fits a Zipf plot best: log10(frequency) = intercept + slope *
// log10(rank), by least squares over every row. A text whose words follow Zipf's law closely has
// a slope near -1.
struct ZipfLine
{
    double slope = 0;
    double intercept = 0;
    bool valid = false; // false for fewer than two rows: no line goes through one point alone
};

// The line for the frequencies of the rows in rank order, the most frequent (rank 1) first.
ZipfLine FitZipfLine(const std::vector<qint64> &frequencies);
