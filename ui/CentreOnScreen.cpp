#include "CentreOnScreen.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void MoveFrameToCentre(QWidget& window, const QScreen& screen) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen.availableGeometry().center());
    window.move(frame.topLeft());
}

// Watches a window centred before its frame was known: when the window manager's frame
// first shows in its geometry, the window is centred again with it, and the watch ends.
// A window the operator moves later keeps its frame, so it is never moved back.
class TFrameWatch : public QObject {
public:
    static constexpr const char* kName = "centreOnScreenFrameWatch";

    TFrameWatch(QWidget& window, const QScreen& screen)
        : QObject(&window), window_(window), screen_(&screen) {
        setObjectName(kName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
            window_.isVisible() && !FrameMargins(window_).isNull()) {
            window_.removeEventFilter(this);
            if (screen_ != nullptr) {
                MoveFrameToCentre(window_, *screen_);
            }
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QPointer<const QScreen> screen_;
};

} // namespace

void CentreOnScreen(QWidget& window, const QScreen* screen) {
    if (screen == nullptr) {
        return;
    }
    MoveFrameToCentre(window, *screen);
    if (FrameMargins(window).isNull() &&
        window.findChild<QObject*>(TFrameWatch::kName, Qt::FindDirectChildrenOnly) == nullptr) {
        new TFrameWatch(window, *screen);
    }
}
