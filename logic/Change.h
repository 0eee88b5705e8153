#pragma once

#include "RegionalSettings.h"
#include "TillLimitError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace athletics {

struct TChangeBreakdown {
    double change = 0.0;
    std::int32_t rands = 0;
    std::int32_t fifties = 0;
    std::int32_t twenties = 0;
    std::int32_t tens = 0;
};

// Splits tendered - amountDue into whole rands and 50c, 20c and 10c coins; 1 to 9
// leftover cents are paid with one more 10c coin. Throws TillLimitError when the change
// is not finite or its whole rands do not fit a 32-bit integer.
TChangeBreakdown BreakDownChange(double tendered, double amountDue);

// " ", the change, then a line for each of rands and coins that is above zero.
std::vector<std::string> ChangeLines(const TChangeBreakdown& breakdown,
                                     const TRegionalSettings& settings);

} // namespace athletics
