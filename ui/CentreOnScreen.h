#pragma once

class QScreen;
class QWidget;

// Moves a window, its frame included, to the middle of the screen's free area. A window
// manager adds its frame (title bar, border) only once the window is shown, so a window not
// yet framed is centred again, once, when its frame is first known.
void CentreOnScreen(QWidget& window, const QScreen* screen);
