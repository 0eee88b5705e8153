/*
 * Decides from the environment whether the desk can get a display, and words the refusal when it
 * cannot. The platform choice is looked at first, then the variables; an X connection is tried
 * only when DISPLAY is set and Wayland is no option. An empty result lets the start go on.
 */
#include "DisplayCheck.h"

#if defined(_WIN32) || defined(__APPLE__)

// The window system is always there.
std::string MissingDisplayNotice(const std::string&) {
    return {};
}

#else

#include <cstdlib>
#include <string_view>

#ifdef ATHLETEDESK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The display named in DISPLAY accepts this user: the connection's set-up succeeds.
bool DisplayOpens() {
#ifdef ATHLETEDESK_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so it is released either way, after its
    // error has been read.
    xcb_disconnect(connection);
    return opened;
#else
    // Built without xcb, a DISPLAY that is set is taken at its word.
    return true;
#endif
}

} // namespace

std::string MissingDisplayNotice(const std::string& program) {
    // Another platform chosen (offscreen, wayland, vnc) is Qt's to check.
    const std::string_view platform = Variable("QT_QPA_PLATFORM");
    const bool x11 = platform == "xcb" || platform.substr(0, 4) == "xcb:";
    if (!platform.empty() && !x11) {
        return {};
    }
    const std::string_view display = Variable("DISPLAY");
    // With xcb chosen, Qt will not turn to Wayland, so WAYLAND_DISPLAY cannot excuse a missing X
    // display.
    const bool wayland = !x11 && !Variable("WAYLAND_DISPLAY").empty();
    std::string problem;
    if (display.empty() && !wayland) {
        problem = x11 ? "DISPLAY is not set" : "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else if (!display.empty() && !wayland && !DisplayOpens()) {
        problem = "the X display \"" + std::string(display) + "\" cannot be opened";
    } else {
        return {};
    }
    return "the desk is a window and needs a display, but " + problem +
           "; start it in a desktop session or over ssh -X, or on a virtual X server: "
           "Xvfb :1 -noreset -screen 0 1280x1024x24 -nolisten tcp & DISPLAY=:1 " +
           program;
}

#endif
