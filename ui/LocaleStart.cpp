#include "LocaleStart.h"

#if defined(__unix__) || defined(__APPLE__)
#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <string>
#endif

void ChooseUtf8CharacterType() {
#if defined(__unix__) || defined(__APPLE__)
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        // An empty value names no locale, as if it were not set.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return;
        }
    }
    // Only a locale the system has: tried, then the character type put back as it was, for
    // the application object sets the process's locale from the environment.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
        return;
    }
    std::setlocale(LC_CTYPE, before.c_str());
    setenv("LC_CTYPE", "C.UTF-8", 1);
#endif
}
