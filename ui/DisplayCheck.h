#pragma once

#include <string>

// Where the desk would start on Qt's X11 platform (on Linux and the like, QT_QPA_PLATFORM
// unset or xcb) and no display is there for it, the line that says so and how to get one:
// neither DISPLAY nor WAYLAND_DISPLAY set, or the X display in DISPLAY cannot be opened (and
// no Wayland display to try). Empty otherwise, and on Windows and macOS. Asked before the
// application object is made, which would abort the process. `program` is how it was started.
std::string MissingDisplayNotice(const std::string& program);
