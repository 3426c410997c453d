/*
 * Adds up and compares the months in 64 bits, and narrows only the result to int, through
 * saturate.
 */
#include "model/center/annual_report.h"

#include "data/saturate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace kelvaro {

int AnnualReport::getYearProfit() const {
    return saturate(std::accumulate(profits.begin(), profits.end(), std::int64_t{0}));
}

int AnnualReport::getMaxAmount() const {
    std::int64_t largest = 0;
    // Widened before abs, because the lowest int has no positive counterpart in int.
    for (const std::int64_t profit : profits) {
        largest = std::max(largest, std::abs(profit));
    }
    return saturate(largest);
}

} // namespace kelvaro
