// The one place that reads the POSIX locale; another platform puts its own reader here.
#include "RegionalSettings.h"

#include <clocale>

namespace athletics {

namespace {

// Negative patterns by n_sign_posn (0-4), then by (n_cs_precedes, n_sep_by_space):
// (0,0) (0,1) (1,0) (1,1).
constexpr int kNegativePatterns[5][4] = {
    {4, 15, 0, 14}, {5, 8, 1, 9}, {7, 10, 3, 11}, {6, 13, 1, 9}, {7, 10, 2, 12},
};

bool IsFlag(char value) {
    return value == 0 || value == 1;
}

} // namespace

TRegionalSettings ReadRegionalSettings() {
    TRegionalSettings settings;
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->currency_symbol == nullptr ||
        conventions->currency_symbol[0] == '\0') {
        return settings;
    }
    settings.currencySymbol = conventions->currency_symbol;
    if (conventions->decimal_point != nullptr && conventions->decimal_point[0] != '\0') {
        settings.decimalSeparator = conventions->decimal_point;
    }
    if (conventions->thousands_sep != nullptr && conventions->thousands_sep[0] != '\0') {
        settings.thousandSeparator = conventions->thousands_sep;
    } else {
        settings.thousandSeparator =
            conventions->mon_thousands_sep != nullptr ? conventions->mon_thousands_sep : "";
    }
    if (IsFlag(conventions->p_cs_precedes) && IsFlag(conventions->p_sep_by_space)) {
        settings.positiveMoneyPattern =
            (conventions->p_cs_precedes != 0 ? 0 : 1) + 2 * conventions->p_sep_by_space;
    }
    const char signPosition = conventions->n_sign_posn;
    if (signPosition >= 0 && signPosition <= 4 && IsFlag(conventions->n_cs_precedes) &&
        IsFlag(conventions->n_sep_by_space)) {
        settings.negativeMoneyPattern =
            kNegativePatterns[static_cast<int>(signPosition)]
                             [2 * conventions->n_cs_precedes + conventions->n_sep_by_space];
    }
    return settings;
}

} // namespace athletics
