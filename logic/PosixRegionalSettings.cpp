// The POSIX reader of the regional settings: fetches the locale's raw values with
// localeconv() and leaves every rule to MapRegionalSettings.
#include "RegionalSettings.h"

#include <clocale>

namespace athletics {

namespace {

std::string Field(const char* value) {
    return value != nullptr ? value : "";
}

} // namespace

TRegionalSettings ReadRegionalSettings() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr) {
        return {};
    }
    TPlatformRegionalValues values;
    values.decimalSeparator = Field(conventions->decimal_point);
    values.thousandSeparator = Field(conventions->thousands_sep);
    values.monetaryThousandSeparator = Field(conventions->mon_thousands_sep);
    values.currencySymbol = Field(conventions->currency_symbol);
    values.positiveMoneyPattern =
        PosixPositiveMoneyPattern(conventions->p_cs_precedes, conventions->p_sep_by_space);
    values.negativeMoneyPattern = PosixNegativeMoneyPattern(
        conventions->n_sign_posn, conventions->n_cs_precedes, conventions->n_sep_by_space);
    return MapRegionalSettings(values);
}

} // namespace athletics
