/*
 * Passes text to assistive technology through an accessible object with no widget of its own.
 * Announce stores the text and marks it pending; it goes out at once if the window is active,
 * otherwise the event filter sends it after the next activation. The interface made by the factory
 * holds no copy of the text but reads it from the notice when asked. SpokenLines turns raw lines
 * into text fit for such a notice.
 */
#include "ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <string_view>

namespace {

// The notice as assistive technology sees it: a notification named by its text, a child of
// the window it speaks for.
class TNoticeAccessible : public QAccessibleObject {
public:
    explicit TNoticeAccessible(TScreenReaderNotice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Notice()->Window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Notice()->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    TScreenReaderNotice* Notice() const { return static_cast<TScreenReaderNotice*>(object()); }
};

// Qt offers objects of other classes here too; null leaves those to the remaining factories.
QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TScreenReaderNotice") && object != nullptr) {
        return new TNoticeAccessible(static_cast<TScreenReaderNotice*>(object));
    }
    return nullptr;
}

} // namespace

TScreenReaderNotice::TScreenReaderNotice(QWidget& window) : QObject(&window), window_(&window) {
    // The static makes several notices share one installed factory.
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    static_cast<void>(installed);
    window.installEventFilter(this);
}

// There is no queue: a second text announced while the window is inactive replaces the first,
// which is then never sent.
void TScreenReaderNotice::Announce(const QString& text) {
    text_ = text;
    pending_ = true;
    if (window_ != nullptr && window_->isActiveWindow()) {
        Send();
    }
}

QString TScreenReaderNotice::Text() const {
    return text_;
}

QWidget* TScreenReaderNotice::Window() const {
    return window_;
}

bool TScreenReaderNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate && pending_) {
        // After the focus report the activation brings.
        QTimer::singleShot(0, this, [this] {
            // Checked again because an Announce, or an earlier timer, may have sent the text since
            // this one was queued.
            if (pending_) {
                Send();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void TScreenReaderNotice::Send() {
    // Cleared before the signal, so that a slot calling Announce while the window is inactive
    // leaves its new text pending.
    pending_ = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text_);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    // The name first, so that a reader that keeps names reads the new one when it is shown.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit sent(text_);
}

// The first piece follows the heading directly, so the heading must bring its own separator: "Box:
// " with "a\tb\r\n\r\nc" gives "Box: a b", a line break, then "c".
QString SpokenLines(const QString& heading, const std::vector<std::string>& lines) {
    QString spoken = heading;
    bool first = true;
    for (const std::string& line : lines) {
        std::string_view rest = line;
        for (;;) {
            // CR LF counts as two ends with an empty piece between them, which the empty check
            // drops.
            const std::size_t end = rest.find_first_of("\r\n");
            const std::string_view part = rest.substr(0, end);
            const QString text =
                QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())).simplified();
            if (!text.isEmpty()) {
                if (!first) {
                    spoken += QLatin1Char('\n');
                }
                spoken += text;
                first = false;
            }
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
    }
    return spoken;
}
