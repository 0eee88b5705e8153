/*
 * Gives no frame extents, without waiting, and leaves the focus alone.
 */
#include "WindowSystem.h"

std::optional<QMargins> AskFrameExtents(QWindow&, int) {
    return std::nullopt;
}

void HandFocusTo(QWindow&) {}
