#include "NumberReading.h"
#include "NumberText.h"
#include "RegionalSettings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace athletics {
namespace {

// The locales the cases need, compiled with localedef into a folder of the test's own, so
// that nothing depends on which locales the machine has. Each is made on first use.
class LocaleFolder {
public:
    LocaleFolder() {
        char folderTemplate[] = "/tmp/athletics-locales-XXXXXX";
        if (mkdtemp(folderTemplate) != nullptr) {
            folder_ = folderTemplate;
        }
        setenv("LOCPATH", folder_.c_str(), 1);
    }

    ~LocaleFolder() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
    }

    // "de_DE.UTF-8" is compiled from de_DE in UTF-8, "de_DE.ISO-8859-15@euro" from
    // de_DE@euro in ISO-8859-15; "C" needs nothing.
    void Need(const std::string& locale) {
        if (locale.empty() || locale == "C" || !made_.insert(locale).second) {
            return;
        }
        const std::size_t dot = locale.find('.');
        const std::size_t at = std::min(locale.find('@'), locale.size());
        const std::string source = locale.substr(0, dot) + locale.substr(at);
        const std::string characterSet = locale.substr(dot + 1, at - dot - 1);
        const std::string command = "localedef -c -i " + source + " -f " + characterSet + " " +
                                    (folder_ / locale).string() + " >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
        ASSERT_TRUE(std::filesystem::exists(folder_ / locale))
            << "localedef could not make " << locale
            << " (Debian's locales package has its sources)";
    }

private:
    std::filesystem::path folder_;
    std::set<std::string> made_;
};

LocaleFolder& Locales() {
    static LocaleFolder folder;
    return folder;
}

// Every variable that chooses a locale: LC_ALL, LANG, LANGUAGE and each category's own,
// glibc's six beside POSIX's.
const char* const kLocaleVariables[] = {
    "LC_ALL",  "LANG",       "LANGUAGE",     "LC_CTYPE",       "LC_NUMERIC",
    "LC_TIME", "LC_COLLATE", "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",
    "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

void UnsetLocaleVariables() {
    for (const char* variable : kLocaleVariables) {
        unsetenv(variable);
    }
}

// A locale the user names but the machine lacks is reported by the locale and the variable
// it came from; one that can be set gives no notice. The process keeps its locale.
struct FallbackCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string notice;
};

std::ostream& operator<<(std::ostream& out, const FallbackCase& c) {
    return out << c.name;
}

class LocaleFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(LocaleFallback, NamesTheLocaleThatCannotBeSet) {
    Locales().Need("de_DE.UTF-8");
    UnsetLocaleVariables();
    for (const auto& [variable, value] : GetParam().environment) {
        setenv(variable.c_str(), value.c_str(), 1);
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(LocaleFallbackNotice(), GetParam().notice);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    UnsetLocaleVariables();
}

// A missing locale in any one category, beside a LANG that can be set, is blamed on that
// category's variable.
std::vector<FallbackCase> OneCategoryMissing() {
    std::vector<FallbackCase> cases;
    for (const char* variable : kLocaleVariables) {
        const std::string name = variable;
        if (name.rfind("LC_", 0) != 0 || name == "LC_ALL") {
            continue;
        }
        cases.push_back({name + "_missing",
                         {{"LANG", "de_DE.UTF-8"}, {name, "xx_YY.UTF-8"}},
                         "cannot set the locale \"xx_YY.UTF-8\" (" + name +
                             "); numbers and money follow \"C\" instead"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Categories, LocaleFallback, ::testing::ValuesIn(OneCategoryMissing()),
                         [](const ::testing::TestParamInfo<FallbackCase>& info) {
                             return info.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(
    Environments, LocaleFallback,
    ::testing::Values(
        FallbackCase{"nothing_set", {}, ""},
        FallbackCase{"installed", {{"LC_ALL", "de_DE.UTF-8"}}, ""},
        FallbackCase{"all_missing",
                     {{"LC_ALL", "de_AT.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                     "cannot set the locale \"de_AT.UTF-8\" (LC_ALL); numbers and money follow "
                     "\"C\" instead"},
        // LC_ALL overrides the categories' own variables, which are then not to blame.
        FallbackCase{"all_missing_over_the_categories",
                     {{"LC_ALL", "de_AT.UTF-8"},
                      {"LC_CTYPE", "de_DE.UTF-8"},
                      {"LC_MONETARY", "de_DE.UTF-8"},
                      {"LANG", "de_DE.UTF-8"}},
                     "cannot set the locale \"de_AT.UTF-8\" (LC_ALL); numbers and money follow "
                     "\"C\" instead"},
        FallbackCase{"lang_missing",
                     {{"LANG", "xx_YY.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
                     "cannot set the locale \"xx_YY.UTF-8\" (LANG); numbers and money follow "
                     "\"C\" instead"},
        FallbackCase{"money_missing",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "de_AT.UTF-8"}},
                     "cannot set the locale \"de_AT.UTF-8\" (LC_MONETARY); numbers and money "
                     "follow \"C\" instead"},
        // No LANG: the category's own variable is named, never an empty LANG.
        FallbackCase{"measurement_alone_missing",
                     {{"LC_MEASUREMENT", "xx_YY.UTF-8"}},
                     "cannot set the locale \"xx_YY.UTF-8\" (LC_MEASUREMENT); numbers and money "
                     "follow \"C\" instead"}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

// The environment the desk starts in: LC_ALL, or LC_NUMERIC and LC_MONETARY apart.
struct EnvironmentCase {
    const char* name;
    std::string all;
    std::string numeric;
    std::string monetary;
    std::string decimal;
    std::string positive; // money text of 1234.5
    std::string negative; // money text of -1234.5
};

std::ostream& operator<<(std::ostream& out, const EnvironmentCase& c) {
    return out << c.name;
}

// Reads the settings as the desk does at start: setlocale(LC_ALL, "") from the environment
// given, then the reader; empty values are left unset.
TRegionalSettings
SettingsFrom(const std::vector<std::pair<const char*, std::string>>& environment) {
    for (const auto& [variable, locale] : environment) {
        Locales().Need(locale);
    }
    UnsetLocaleVariables();
    for (const auto& [variable, locale] : environment) {
        if (!locale.empty()) {
            setenv(variable, locale.c_str(), 1);
        }
    }
    EXPECT_NE(std::setlocale(LC_ALL, ""), nullptr);
    TRegionalSettings settings = ReadRegionalSettings();
    std::setlocale(LC_ALL, "C");
    UnsetLocaleVariables();
    return settings;
}

class RegionalSettingsFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    static TRegionalSettings SettingsFrom(const EnvironmentCase& c) {
        return athletics::SettingsFrom(
            {{"LC_ALL", c.all}, {"LC_NUMERIC", c.numeric}, {"LC_MONETARY", c.monetary}});
    }
};

TEST_P(RegionalSettingsFromEnvironment, ReadsNumbersAndMoney) {
    const EnvironmentCase& c = GetParam();
    const TRegionalSettings settings = SettingsFrom(c);
    EXPECT_EQ(settings.decimalSeparator, c.decimal);
    EXPECT_NE(settings.thousandSeparator, settings.decimalSeparator);
    EXPECT_EQ(MoneyText(1234.5, settings), c.positive);
    EXPECT_EQ(MoneyText(-1234.5, settings), c.negative);
    // The till's default price, written with the decimal separator, reads back.
    EXPECT_EQ(ReadRealNumber("18" + settings.decimalSeparator + "50", settings), 18.5);
}

const std::string kEuro = "\xE2\x82\xAC";
// U+202F, the narrow no-break space that groups thousands in fr_FR, nn_NO and uk_UA.
const std::string kNarrowSpace = "\xE2\x80\xAF";
// U+20AB, the dong sign.
const std::string kDong = "\xE2\x82\xAB";

INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalSettingsFromEnvironment,
    ::testing::Values(
        EnvironmentCase{"C", "C", "", "", ".", "R 1,234.50", "R -1,234.50"},
        EnvironmentCase{"en_ZA", "en_ZA.UTF-8", "", "", ".", "R1,234.50", "-R1,234.50"},
        EnvironmentCase{"de_DE", "de_DE.UTF-8", "", "", ",", "1.234,50 " + kEuro,
                        "-1.234,50 " + kEuro},
        EnvironmentCase{"fr_FR", "fr_FR.UTF-8", "", "", ",", "1" + kNarrowSpace + "234,50 " + kEuro,
                        "-1" + kNarrowSpace + "234,50 " + kEuro},
        // The symbol is spaced apart from a positive amount but not from a negative one
        // (p_sep_by_space 1, n_sep_by_space 0, the sign before the symbol).
        EnvironmentCase{"nn_NO", "nn_NO.UTF-8", "", "", ",", "kr 1" + kNarrowSpace + "234,50",
                        "-kr1" + kNarrowSpace + "234,50"},
        // p_sep_by_space 2 is outside the table and keeps the default pattern;
        // n_sep_by_space 1 puts a space between the amount and the symbol after it.
        EnvironmentCase{"uk_UA", "uk_UA.UTF-8", "", "", ",",
                        "\xD0\xB3\xD1\x80\xD0\xBD. 1" + kNarrowSpace + "234,50",
                        "-1" + kNarrowSpace + "234,50 \xD0\xB3\xD1\x80\xD0\xBD."},
        // The symbol follows a positive amount and comes first in a negative one
        // (p_cs_precedes 0, n_cs_precedes 1).
        EnvironmentCase{"vi_VN", "vi_VN.UTF-8", "", "", ",", "1.234,50" + kDong,
                        "-" + kDong + "1.234,50"},
        EnvironmentCase{"C_numbers_de_DE_money", "", "C", "de_DE.UTF-8", ".", "1,234.50 " + kEuro,
                        "-1,234.50 " + kEuro},
        EnvironmentCase{"de_DE_numbers_C_money", "", "de_DE.UTF-8", "C", ",", "R 1.234,50",
                        "R -1.234,50"},
        EnvironmentCase{"de_DE_numbers_only", "", "de_DE.UTF-8", "", ",", "R 1.234,50",
                        "R -1.234,50"},
        EnvironmentCase{"fr_FR_numbers_en_ZA_money", "", "fr_FR.UTF-8", "en_ZA.UTF-8", ",",
                        "R1" + kNarrowSpace + "234,50", "-R1" + kNarrowSpace + "234,50"},
        EnvironmentCase{"en_ZA_numbers_fr_FR_money", "", "en_ZA.UTF-8", "fr_FR.UTF-8", ".",
                        "1,234.50 " + kEuro, "-1,234.50 " + kEuro}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return info.param.name; });

// Locales whose texts are in another character set than UTF-8, compiled so: each text comes
// in UTF-8, converted from the character set of its own category's locale, which may differ
// from the process's (LC_CTYPE) either way.
struct CharacterSetCase {
    const char* name;
    std::vector<std::pair<const char*, std::string>> environment;
    std::string positive; // money text of 1234.5
    std::string negative; // money text of -1234.5
};

std::ostream& operator<<(std::ostream& out, const CharacterSetCase& c) {
    return out << c.name;
}

class RegionalSettingsInCharacterSet : public ::testing::TestWithParam<CharacterSetCase> {};

TEST_P(RegionalSettingsInCharacterSet, AreReadInUtf8) {
    const TRegionalSettings settings = SettingsFrom(GetParam().environment);
    EXPECT_EQ(MoneyText(1234.5, settings), GetParam().positive);
    EXPECT_EQ(MoneyText(-1234.5, settings), GetParam().negative);
}

const std::string kLatin9Euro = "de_DE.ISO-8859-15@euro";
// U+00A0, the no-break space that groups thousands in fr_FR and ru_RU in 8-bit sets.
const std::string kNoBreakSpace = "\xC2\xA0";
// U+FFE5, the full-width yen sign.
const std::string kYen = "\xEF\xBF\xA5";
// "руб", the rouble in KOI8-R, which has no "₽".
const std::string kRouble = "\xD1\x80\xD1\x83\xD0\xB1";

INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalSettingsInCharacterSet,
    ::testing::Values(
        CharacterSetCase{"de_DE_ISO_8859_15",
                         {{"LC_ALL", kLatin9Euro}},
                         "1.234,50 " + kEuro,
                         "-1.234,50 " + kEuro},
        CharacterSetCase{"fr_FR_ISO_8859_15",
                         {{"LC_ALL", "fr_FR.ISO-8859-15@euro"}},
                         "1" + kNoBreakSpace + "234,50 " + kEuro,
                         "-1" + kNoBreakSpace + "234,50 " + kEuro},
        CharacterSetCase{"ru_RU_KOI8_R",
                         {{"LC_ALL", "ru_RU.KOI8-R"}},
                         "1" + kNoBreakSpace + "234,50 " + kRouble,
                         "-1" + kNoBreakSpace + "234,50 " + kRouble},
        // Two bytes a character; the sign after the symbol (n_sign_posn 4).
        CharacterSetCase{
            "ja_JP_EUC_JP", {{"LC_ALL", "ja_JP.EUC-JP"}}, kYen + "1,234.50", kYen + "-1,234.50"},
        CharacterSetCase{"UTF_8_characters_ISO_8859_15_money",
                         {{"LC_CTYPE", "de_DE.UTF-8"}, {"LC_MONETARY", kLatin9Euro}},
                         "1,234.50 " + kEuro,
                         "-1,234.50 " + kEuro},
        CharacterSetCase{"ISO_8859_15_characters_UTF_8_money",
                         {{"LC_CTYPE", kLatin9Euro}, {"LC_MONETARY", "de_DE.UTF-8"}},
                         "1,234.50 " + kEuro,
                         "-1,234.50 " + kEuro},
        CharacterSetCase{"ISO_8859_15_numbers",
                         {{"LC_CTYPE", "de_DE.UTF-8"}, {"LC_NUMERIC", "fr_FR.ISO-8859-15@euro"}},
                         "R 1" + kNoBreakSpace + "234,50",
                         "R -1" + kNoBreakSpace + "234,50"}),
    [](const ::testing::TestParamInfo<CharacterSetCase>& info) { return info.param.name; });

} // namespace
} // namespace athletics
