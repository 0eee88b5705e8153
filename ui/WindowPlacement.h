#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a frame of `frameSize` centred on `over`, kept inside `workArea`: on a
// side where the frame fits it is moved in as far as needed, on a side where it does not its
// edge goes to the work area's left or top edge, so that the title bar stays on the screen.
QPoint FrameTopLeft(const QSize& frameSize, const QRect& over, const QRect& workArea);

// Places a top-level window that is not shown yet so that its frame, the window manager's
// title bar and borders included, is where FrameTopLeft puts it: centred on `over` (screen
// coordinates; the work area of the window's screen when empty) inside that work area. The
// window manager's frame is asked for before the window is first shown, so the window
// appears where it stays; where the window manager cannot say, the frame of a window of ours
// it framed before is taken. Makes the window's native window.
void PlaceWindow(QWidget& window, const QRect& over = {});
