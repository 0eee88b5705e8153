#pragma once

#include <functional>

class QWidget;

// Starts the desk: the application object, the regional settings, the main window, the
// event loop; returns the loop's exit status, or 1 at once when there is no display for it.
// `shown`, when given, gets the window right after it is shown (the start-up bench uses it).
int RunDesk(int argc, char** argv, const std::function<void(QWidget&)>& shown = {});
