#include "FontSystemStart.h"

#ifdef ATHLETEDESK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TFontSystemStart::TFontSystemStart() {
#ifdef ATHLETEDESK_HAVE_FONTCONFIG
    // Qt's own FcInit() then finds the configuration loaded and returns at once.
    thread_ = std::thread([] { FcInit(); });
#endif
}

TFontSystemStart::~TFontSystemStart() {
    Wait();
}

void TFontSystemStart::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
