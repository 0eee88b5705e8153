// The POSIX reader of the regional settings: fetches the locale's raw values with
// localeconv(), in UTF-8, and leaves every rule to MapRegionalSettings.
#include "RegionalSettings.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

namespace athletics {

namespace {

std::string Field(const char* value) {
    return value != nullptr ? value : "";
}

// The character set of the locale set for `category`: that of the same locale's character
// part, which may be another than the process's (LC_CTYPE), as in LC_CTYPE=de_DE.UTF-8 with
// LC_MONETARY=de_DE@euro, whose texts are ISO-8859-15. LC_CTYPE is set to that locale for the
// asking and set back, as the start does with every category (newlocale() would leave the
// process's locale alone, but glibc's leaks its copy of LOCPATH on every call).
std::string CharacterSetOf(int category) {
    const std::string name = Field(std::setlocale(category, nullptr));
    const std::string characters = Field(std::setlocale(LC_CTYPE, nullptr));
    if (name.empty() || name == characters) {
        return Field(nl_langinfo(CODESET));
    }
    if (std::setlocale(LC_CTYPE, name.c_str()) == nullptr) {
        return {};
    }
    std::string characterSet = Field(nl_langinfo(CODESET));
    std::setlocale(LC_CTYPE, characters.c_str());
    return characterSet;
}

// A text of the locale in UTF-8; empty, as if the locale had none, when it cannot be converted.
std::string Utf8(const std::string& text, const std::string& characterSet) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || characterSet == "UTF-8") {
        return text;
    }
    const iconv_t converter = iconv_open("UTF-8", characterSet.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    // No character of another set takes more than four bytes in UTF-8.
    std::string converted(4 * text.size(), '\0');
    std::string input = text;
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = converted.data();
    std::size_t outLeft = converted.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) {
        return {};
    }
    converted.resize(converted.size() - outLeft);
    return converted;
}

} // namespace

TRegionalSettings ReadRegionalSettings() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr) {
        return {};
    }
    // Each text in the character set of the locale of its own category.
    const std::string numbers = CharacterSetOf(LC_NUMERIC);
    const std::string money = CharacterSetOf(LC_MONETARY);
    TPlatformRegionalValues values;
    values.decimalSeparator = Utf8(Field(conventions->decimal_point), numbers);
    values.thousandSeparator = Utf8(Field(conventions->thousands_sep), numbers);
    values.monetaryThousandSeparator = Utf8(Field(conventions->mon_thousands_sep), money);
    values.currencySymbol = Utf8(Field(conventions->currency_symbol), money);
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
    // The categories are tried one by one, in the C library's order, to find the one whose
    // locale failed; LC_ALL overrides each category's own variable, which overrides LANG.
    // Besides POSIX's six, glibc has six of its own.
    struct TCategory {
        int category;
        const char* variable;
    };
    static constexpr TCategory kCategories[] = {
        {LC_CTYPE, "LC_CTYPE"},
        {LC_NUMERIC, "LC_NUMERIC"},
        {LC_TIME, "LC_TIME"},
        {LC_COLLATE, "LC_COLLATE"},
        {LC_MONETARY, "LC_MONETARY"},
        {LC_MESSAGES, "LC_MESSAGES"},
#ifdef LC_PAPER
        {LC_PAPER, "LC_PAPER"},
#endif
#ifdef LC_NAME
        {LC_NAME, "LC_NAME"},
#endif
#ifdef LC_ADDRESS
        {LC_ADDRESS, "LC_ADDRESS"},
#endif
#ifdef LC_TELEPHONE
        {LC_TELEPHONE, "LC_TELEPHONE"},
#endif
#ifdef LC_MEASUREMENT
        {LC_MEASUREMENT, "LC_MEASUREMENT"},
#endif
#ifdef LC_IDENTIFICATION
        {LC_IDENTIFICATION, "LC_IDENTIFICATION"},
#endif
    };
    const char* variable = nullptr;
    for (const TCategory& category : kCategories) {
        if (std::setlocale(category.category, "") != nullptr) {
            continue;
        }
        for (const char* name : {"LC_ALL", category.variable, "LANG"}) {
            const char* value = std::getenv(name);
            if (value != nullptr && *value != '\0') {
                variable = name;
                break;
            }
        }
        break;
    }
    std::setlocale(LC_ALL, before.c_str());
    const std::string numeric = Field(std::setlocale(LC_NUMERIC, nullptr));
    const std::string monetary = Field(std::setlocale(LC_MONETARY, nullptr));
    const std::string instead = "numbers and money follow \"" + numeric +
                                (monetary == numeric ? "" : "\" and \"" + monetary) + "\" instead";
    if (variable == nullptr) {
        return "cannot set the locale the environment names; " + instead;
    }
    return "cannot set the locale \"" + Field(std::getenv(variable)) + "\" (" + variable + "); " +
           instead;
}

} // namespace athletics
