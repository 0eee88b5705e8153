#include "WindowPlacement.h"

#include "WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// How long the window manager may take to say what frame it will draw.
constexpr int kFrameExtentsWaitMs = 500;

// One side: centred on `over`, then moved inside the area, or against its start when too big.
int Place(int size, int overStart, int overSize, int areaStart, int areaSize) {
    if (size > areaSize) {
        return areaStart;
    }
    const int centred = overStart + (overSize - size) / 2;
    return std::clamp(centred, areaStart, areaStart + areaSize - size);
}

QRect Scaled(const QRect& rect, qreal ratio) {
    return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect();
}

QMargins Scaled(const QMargins& margins, qreal ratio) {
    return {qRound(margins.left() * ratio), qRound(margins.top() * ratio),
            qRound(margins.right() * ratio), qRound(margins.bottom() * ratio)};
}

// The frame in device pixels: as the window manager says it will draw it; else as Qt knows it
// for the made window (on Windows, from the window's style); else as the window manager drew
// it around a window of ours already shown.
QMargins FrameOf(QWindow& window) {
    static std::optional<QMargins> asked;
    if (std::optional<QMargins> answer = AskFrameExtents(window, kFrameExtentsWaitMs)) {
        asked = answer;
        return *answer;
    }
    if (!window.frameMargins().isNull()) {
        return Scaled(window.frameMargins(), window.devicePixelRatio());
    }
    if (asked) {
        return *asked;
    }
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (shown != &window && shown->isVisible() && !shown->frameMargins().isNull()) {
            return Scaled(shown->frameMargins(), shown->devicePixelRatio());
        }
    }
    return {};
}

// The first coordinate in Qt's scaled pixels that Qt puts on device pixel `at` or past it:
// Qt rounds a coordinate times the scale to the nearest device pixel.
int FirstAtOrPast(int at, qreal ratio) {
    int coordinate = int(std::floor(at / ratio)) - 1;
    while (qRound(coordinate * ratio) < at) {
        ++coordinate;
    }
    return coordinate;
}

} // namespace

QPoint FrameTopLeft(const QSize& frameSize, const QRect& over, const QRect& workArea) {
    return {
        Place(frameSize.width(), over.left(), over.width(), workArea.left(), workArea.width()),
        Place(frameSize.height(), over.top(), over.height(), workArea.top(), workArea.height())};
}

// Worked out in device pixels, where the window manager's frame is counted, so that at a
// scale such as 1.5 the frame lands on the pixel meant or the next one, never left of or
// above the work area.
void PlaceWindow(QWidget& window, const QRect& over) {
    window.winId();
    QWindow* handle = window.windowHandle();
    const QScreen* screen = handle != nullptr ? handle->screen() : nullptr;
    if (handle == nullptr || screen == nullptr) {
        return;
    }
    const qreal ratio = handle->devicePixelRatio();
    const QRect workArea = screen->availableGeometry();
    const QMargins frame = FrameOf(*handle);
    const QSize client = (QSizeF(window.size()) * ratio).toSize();
    const QSize frameSize = client.grownBy(frame);
    const QPoint frameAt = FrameTopLeft(frameSize, Scaled(over.isEmpty() ? workArea : over, ratio),
                                        Scaled(workArea, ratio));
    const QPoint clientAt = frameAt + QPoint(frame.left(), frame.top());
    const QRect geometry(
        QPoint(FirstAtOrPast(clientAt.x(), ratio), FirstAtOrPast(clientAt.y(), ratio)),
        window.size());
    // The native window is placed at once as well: a hidden widget's geometry goes to its
    // native window only when it is shown, and an event of the native window's before then
    // would set the widget back to where the native window was made.
    handle->setGeometry(geometry);
    window.setGeometry(geometry);
}
