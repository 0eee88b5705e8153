#include "LocaleStart.h"

#if defined(__unix__) || defined(__APPLE__)
#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <locale.h>
#endif

void ChooseUtf8CharacterType() {
#if defined(__unix__) || defined(__APPLE__)
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        // An empty value names no locale, as if it were not set.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return;
        }
    }
    // Only a locale the system has: newlocale checks it without changing this process's.
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 == static_cast<locale_t>(nullptr)) {
        return;
    }
    freelocale(utf8);
    setenv("LC_CTYPE", "C.UTF-8", 1);
#endif
}
