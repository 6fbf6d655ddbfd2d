/*
 * Fits the least-squares line through the points (log10 rank, log10 frequency), with ranks 1, 2, …
 * in vector order. Means are taken first, then centred sums give the slope, and the intercept
 * follows from the means.
 */
#include "core/chart/zipf_fit.h"

#include <cmath>

ZipfLine FitZipfLine(const std::vector<qint64> &frequencies)
{
    const std::size_t n = frequencies.size();
    if (n < 2)
        return {};
    double sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sumX += std::log10(double(i + 1));
        sumY += std::log10(double(frequencies[i]));
    }
    const double meanX = sumX / double(n);
    const double meanY = sumY / double(n);
    // Centred sums: many rows of nearly the same rank logarithm lose no precision.
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = std::log10(double(i + 1)) - meanX;
        sxx += dx * dx;
        sxy += dx * (std::log10(double(frequencies[i])) - meanY);
    }
    ZipfLine line;
    // sxx is positive for two or more rows, because the ranks differ. Frequencies {100, 10} give
    // meanX ≈ 0.1505 and meanY = 1.5, so sxx ≈ 0.0453 and sxy ≈ -0.1505: the slope is about -3.32
    // and the intercept 2.
    line.slope = sxy / sxx;
    line.intercept = meanY - line.slope * meanX;
    line.valid = true;
    return line;
}
