#pragma once

class QScreen;
class QWidget;

// Moves a window, its frame included, to the middle of the screen's free area.
void CentreOnScreen(QWidget& window, const QScreen* screen);
