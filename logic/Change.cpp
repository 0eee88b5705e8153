/*
 * Splits the difference between tendered and due into whole rands and 50c, 20c and 10c coins, then
 * words the result as text lines. BreakDownChange takes the largest coin first and hands the
 * remainder on; ChangeLines only formats the breakdown it is given.
 */
#include "Change.h"

#include "NumberText.h"

#include <cmath>
#include <limits>

namespace athletics {

namespace {

// Rounds to the nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double value) {
    // The fraction is never negative, even below zero: -2.5 gives floor -3 and fraction 0.5, and
    // so -2.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

TChangeBreakdown BreakDownChange(double tendered, double amountDue) {
    TChangeBreakdown breakdown;
    breakdown.change = tendered - amountDue;
    const double rands = std::trunc(breakdown.change);
    // Checked before the cast, which is undefined out of range; NaN passes both comparisons, hence
    // isfinite.
    if (!std::isfinite(breakdown.change) ||
        rands < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rands > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        throw TillLimitError("The amount is too large for the till");
    }
    breakdown.rands = static_cast<std::int32_t>(rands);
    // A change of 13.87 leaves 87 cents: one 50c, one 20c, one 10c and 7 over. 0.999 rounds to 100
    // cents, given as two 50c, not a rand.
    auto cents = static_cast<std::int32_t>(RoundHalfEven((breakdown.change - rands) * 100.0));
    breakdown.fifties = cents / 50;
    cents %= 50;
    breakdown.twenties = cents / 20;
    cents %= 20;
    breakdown.tens = cents / 10;
    // Leftover cents earn one more 10c; negative remainders add none.
    if (cents % 10 > 0) {
        ++breakdown.tens;
    }
    return breakdown;
}

std::vector<std::string> ChangeLines(const TChangeBreakdown& breakdown,
                                     const TRegionalSettings& settings) {
    std::vector<std::string> lines = {" ", "Change : \t" + MoneyText(breakdown.change, settings)};
    const auto addCount = [&](const char* label, std::int32_t count) {
        if (count > 0) {
            lines.push_back(std::string(label) + "\t" + CountText(count, settings));
        }
    };
    addCount("Rands : ", breakdown.rands);
    addCount("50c coins : ", breakdown.fifties);
    addCount("20c coins : ", breakdown.twenties);
    addCount("10c coins : ", breakdown.tens);
    return lines;
}

} // namespace athletics
