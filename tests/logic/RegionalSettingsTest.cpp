/*
 * Checks the settings read from real locales, down to the money text written with them. The
 * suite's set-up compiles the locales and points LOCPATH at them; SettingsOf then switches the
 * process to one, reads it and returns to "C". Locale and LOCPATH belong to the whole process, so
 * the tear-down resets both.
 */
#include "RegionalSettings.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace athletics {
namespace {

// Compiles the locales the cases need into a folder of the test's own, so that nothing
// depends on which locales the machine has.
class RegionalSettingsFromLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char folderTemplate[] = "/tmp/athletics-locales-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        folder_ = folderTemplate;
        for (const char* name : {"en_ZA", "de_DE", "fr_FR"}) {
            // The output path holds a slash, so localedef writes a folder there and leaves the
            // system's locale archive alone. With -c it writes despite warnings but may exit
            // non-zero, so the folder's existence decides, not the status.
            const std::string command = std::string("localedef -c -i ") + name + " -f UTF-8 " +
                                        folder_.string() + "/" + name + ".UTF-8 >/dev/null 2>&1";
            [[maybe_unused]] const int status = std::system(command.c_str());
            ASSERT_TRUE(std::filesystem::exists(folder_ / (std::string(name) + ".UTF-8")))
                << "localedef could not make " << name
                << " (Debian's locales package has its sources)";
        }
        setenv("LOCPATH", folder_.c_str(), 1);
    }

    static void TearDownTestSuite() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
    }

    // The tests use the result after the return to "C", so MoneyText has to take its format from
    // the settings, not from the process. If setlocale fails, the locale stays as it was and the
    // values read are that one's.
    static TRegionalSettings SettingsOf(const char* locale) {
        EXPECT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        TRegionalSettings settings = ReadRegionalSettings();
        std::setlocale(LC_ALL, "C");
        return settings;
    }

    static std::filesystem::path folder_;
};

std::filesystem::path RegionalSettingsFromLocale::folder_;

TEST_F(RegionalSettingsFromLocale, SouthAfricanEnglish) {
    const TRegionalSettings settings = SettingsOf("en_ZA.UTF-8");
    EXPECT_EQ(settings.decimalSeparator, ".");
    EXPECT_EQ(settings.thousandSeparator, ",");
    EXPECT_EQ(settings.currencySymbol, "R");
    EXPECT_EQ(MoneyText(1234.5, settings), "R1,234.50");
    EXPECT_EQ(MoneyText(-1234.5, settings), "-R1,234.50");
}

TEST_F(RegionalSettingsFromLocale, German) {
    const TRegionalSettings settings = SettingsOf("de_DE.UTF-8");
    EXPECT_EQ(settings.decimalSeparator, ",");
    EXPECT_EQ(settings.thousandSeparator, ".");
    EXPECT_EQ(settings.currencySymbol, "\xE2\x82\xAC");
    // 3 is amount, space, symbol (p_cs_precedes 0, p_sep_by_space 1); 8 is the same with the sign
    // in front.
    EXPECT_EQ(settings.positiveMoneyPattern, 3);
    EXPECT_EQ(settings.negativeMoneyPattern, 8);
    EXPECT_EQ(MoneyText(-1234.5, settings), "-1.234,50 \xE2\x82\xAC");
}

TEST_F(RegionalSettingsFromLocale, FrenchWithANarrowNoBreakSpace) {
    const TRegionalSettings settings = SettingsOf("fr_FR.UTF-8");
    EXPECT_EQ(settings.decimalSeparator, ",");
    EXPECT_EQ(settings.thousandSeparator, "\xE2\x80\xAF");
    // Split because a hex escape takes in all hex digits that follow: "\xAF234" would be a single
    // escape, out of range.
    EXPECT_EQ(MoneyText(1234.5, settings), "1\xE2\x80\xAF"
                                           "234,50 \xE2\x82\xAC");
}

TEST_F(RegionalSettingsFromLocale, CLocaleGivesTheRandDefaults) {
    // "C" has no thousands separator, symbol or money layout, so the fallbacks fill them: ","
    // beside ".", the rand and the default patterns.
    const TRegionalSettings settings = SettingsOf("C");
    const TRegionalSettings defaults;
    EXPECT_EQ(settings.decimalSeparator, defaults.decimalSeparator);
    EXPECT_EQ(settings.thousandSeparator, defaults.thousandSeparator);
    EXPECT_EQ(settings.currencySymbol, defaults.currencySymbol);
    EXPECT_EQ(settings.positiveMoneyPattern, defaults.positiveMoneyPattern);
    EXPECT_EQ(settings.negativeMoneyPattern, defaults.negativeMoneyPattern);
}

} // namespace
} // namespace athletics
