// The POSIX reader of the regional settings: fetches the locale's raw values with
// localeconv() and leaves every rule to MapRegionalSettings.
#include "RegionalSettings.h"

#include <clocale>
#include <cstdlib>
#include <string>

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

std::string LocaleFallbackNotice() {
    const std::string before = Field(std::setlocale(LC_ALL, nullptr));
    if (std::setlocale(LC_ALL, "") != nullptr) {
        std::setlocale(LC_ALL, before.c_str());
        return {};
    }
    // The categories are tried one by one, in the order of POSIX's list, to find the locale
    // that failed; LC_ALL overrides each category's own variable, which overrides LANG.
    struct TCategory {
        int category;
        const char* variable;
    };
    static constexpr TCategory kCategories[] = {
        {LC_CTYPE, "LC_CTYPE"},     {LC_COLLATE, "LC_COLLATE"}, {LC_MONETARY, "LC_MONETARY"},
        {LC_NUMERIC, "LC_NUMERIC"}, {LC_TIME, "LC_TIME"},       {LC_MESSAGES, "LC_MESSAGES"}};
    std::string variable = "LANG";
    for (const TCategory& category : kCategories) {
        if (std::setlocale(category.category, "") == nullptr) {
            for (const char* name : {"LC_ALL", category.variable, "LANG"}) {
                const char* value = std::getenv(name);
                if (value != nullptr && *value != '\0') {
                    variable = name;
                    break;
                }
            }
            break;
        }
    }
    std::setlocale(LC_ALL, before.c_str());
    const char* value = std::getenv(variable.c_str());
    const std::string numeric = Field(std::setlocale(LC_NUMERIC, nullptr));
    const std::string monetary = Field(std::setlocale(LC_MONETARY, nullptr));
    return "cannot set the locale \"" + Field(value) + "\" (" + variable +
           "); numbers and money follow \"" + numeric +
           (monetary == numeric ? "" : "\" and \"" + monetary) + "\" instead";
}

} // namespace athletics
