// The Windows reader of the regional settings: fetches the user's own values from the Region
// settings with GetLocaleInfoEx, overrides included, and leaves every rule to
// MapRegionalSettings. Not the C runtime's localeconv(): it gives code-page bytes and ignores
// the user's overrides.
#include "RegionalSettings.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace athletics {

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                            size, nullptr, nullptr);
    }
    return result;
}

std::string TextSetting(LCTYPE type) {
    const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    const int got = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), size);
    // The count includes the closing NUL.
    text.resize(got > 0 ? static_cast<std::size_t>(got - 1) : 0);
    return Utf8(text);
}

int NumberSetting(LCTYPE type) {
    DWORD value = 0;
    const int got = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type | LOCALE_RETURN_NUMBER,
                                    reinterpret_cast<LPWSTR>(&value), sizeof value / sizeof(WCHAR));
    return got > 0 ? static_cast<int>(value) : -1;
}

} // namespace

TRegionalSettings ReadRegionalSettings() {
    TPlatformRegionalValues values;
    values.decimalSeparator = TextSetting(LOCALE_SDECIMAL);
    values.thousandSeparator = TextSetting(LOCALE_STHOUSAND);
    values.currencySymbol = TextSetting(LOCALE_SCURRENCY);
    // Windows numbers its currency layouts as the desk's patterns do.
    values.positiveMoneyPattern = NumberSetting(LOCALE_ICURRENCY);
    values.negativeMoneyPattern = NumberSetting(LOCALE_INEGCURR);
    return MapRegionalSettings(values);
}

// The Region settings are read without a C locale being set: nothing can fail to be set.
std::string LocaleFallbackNotice() {
    return {};
}

} // namespace athletics
