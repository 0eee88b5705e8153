#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// What the desk asks of the window system that Qt has no call for. On X11 it goes over Qt's own
// X connection (ui/X11WindowSystem.cpp); elsewhere there is nothing to ask
// (ui/OtherWindowSystem.cpp): Windows knows a window's frame once the window is made, and keeps
// a program's keys in the program's queue whatever window has the focus.

// The frame the window manager will put around `window` (title bar, borders), in device
// pixels, asked for before the window is first shown: on X11 through
// _NET_REQUEST_FRAME_EXTENTS, waiting at most `waitMs` for the answer. std::nullopt where the
// window manager cannot be asked or does not answer in time. `window` must have been made.
std::optional<QMargins> AskFrameExtents(QWindow& window, int waitMs);

// Gives the keyboard focus to `window`, which is mapped, at once, where the window manager
// would hand it on later: a dialog that is about to close hands it to its owner, a dialog
// that has appeared takes it, so that no key typed meanwhile goes to a window of another
// program, or to none.
void HandFocusTo(QWindow& window);
