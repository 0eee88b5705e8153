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

    // "de_DE.UTF-8" is compiled from de_DE; "C" needs nothing.
    void Need(const std::string& locale) {
        if (locale.empty() || locale == "C" || !made_.insert(locale).second) {
            return;
        }
        const std::string source = locale.substr(0, locale.find('.'));
        const std::string command = "localedef -c -i " + source + " -f UTF-8 " +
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

// A locale the user names but the machine lacks is reported by the locale and the variable
// it came from; one that can be set gives no notice. The process keeps its locale.
struct FallbackCase {
    const char* name;
    std::vector<std::pair<const char*, std::string>> environment;
    std::string notice;
};

std::ostream& operator<<(std::ostream& out, const FallbackCase& c) {
    return out << c.name;
}

class LocaleFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(LocaleFallback, NamesTheLocaleThatCannotBeSet) {
    Locales().Need("de_DE.UTF-8");
    const char* const variables[] = {"LC_ALL",      "LANG",       "LANGUAGE",
                                     "LC_CTYPE",    "LC_COLLATE", "LC_NUMERIC",
                                     "LC_MONETARY", "LC_TIME",    "LC_MESSAGES"};
    for (const char* variable : variables) {
        unsetenv(variable);
    }
    for (const auto& [variable, value] : GetParam().environment) {
        setenv(variable, value.c_str(), 1);
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(LocaleFallbackNotice(), GetParam().notice);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    for (const char* variable : variables) {
        unsetenv(variable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LocaleFallback,
    ::testing::Values(
        FallbackCase{"nothing_set", {}, ""},
        FallbackCase{"installed", {{"LC_ALL", "de_DE.UTF-8"}}, ""},
        FallbackCase{"all_missing",
                     {{"LC_ALL", "de_AT.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                     "cannot set the locale \"de_AT.UTF-8\" (LC_ALL); numbers and money follow "
                     "\"C\" instead"},
        FallbackCase{"lang_missing",
                     {{"LANG", "xx_YY.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
                     "cannot set the locale \"xx_YY.UTF-8\" (LANG); numbers and money follow "
                     "\"C\" instead"},
        FallbackCase{"money_missing",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "de_AT.UTF-8"}},
                     "cannot set the locale \"de_AT.UTF-8\" (LC_MONETARY); numbers and money "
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

class RegionalSettingsFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    // Reads the settings as the desk does at start: setlocale(LC_ALL, "") from the
    // environment, then the reader.
    static TRegionalSettings SettingsFrom(const EnvironmentCase& c) {
        for (const std::string& locale : {c.all, c.numeric, c.monetary}) {
            Locales().Need(locale);
        }
        for (const char* variable : {"LC_ALL", "LANG", "LANGUAGE", "LC_NUMERIC", "LC_MONETARY"}) {
            unsetenv(variable);
        }
        const auto set = [](const char* variable, const std::string& value) {
            if (!value.empty()) {
                setenv(variable, value.c_str(), 1);
            }
        };
        set("LC_ALL", c.all);
        set("LC_NUMERIC", c.numeric);
        set("LC_MONETARY", c.monetary);
        EXPECT_NE(std::setlocale(LC_ALL, ""), nullptr);
        TRegionalSettings settings = ReadRegionalSettings();
        std::setlocale(LC_ALL, "C");
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LC_MONETARY"}) {
            unsetenv(variable);
        }
        return settings;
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

} // namespace
} // namespace athletics
