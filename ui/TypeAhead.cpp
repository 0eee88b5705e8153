#include "TypeAhead.h"

#include "WindowSystem.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace {

// How long a window may take to get the keyboard focus once asked.
constexpr int kFocusWaitMs = 1000;
// How long the input Qt has read may take to reach its windows.
constexpr int kDeliveryMs = 500;

QWindow* NativeWindow(const QWidget* widget) {
    return widget != nullptr ? widget->window()->windowHandle() : nullptr;
}

} // namespace

TTypeAhead* TTypeAhead::running_ = nullptr;

TTypeAhead::TTypeAhead(QWidget& desk) : QObject(&desk), desk_(desk) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TTypeAhead::FocusChanged);
}

TTypeAhead::~TTypeAhead() {
    if (running_ == this) {
        QCoreApplication::instance()->removeEventFilter(this);
        running_ = nullptr;
    }
}

void TTypeAhead::Run(const std::function<void()>& work) {
    if (running_ != nullptr) {
        work();
        return;
    }
    // The last click's prompts are done with: every key typed into them has been read.
    retired_.clear();
    running_ = this;
    opened_ = false;
    expected_ = nullptr;
    taker_ = nullptr;
    QCoreApplication::instance()->installEventFilter(this);
    work();
    if (opened_) {
        // After a prompt the desk gets its focus back, and the keys typed meanwhile: those Qt
        // has read for the closed prompts too, which are kept first.
        expected_ = nullptr;
        taker_ = nullptr;
        if (desk_.isVisible()) {
            WaitForFocus(desk_, kFocusWaitMs);
        }
        DeliverReadInput();
    }
    QCoreApplication::instance()->removeEventFilter(this);
    running_ = nullptr;
    // Given once the click's work is over: a key that clicks a button starts a click of its own.
    std::deque<std::unique_ptr<QKeyEvent>> keys = std::move(kept_);
    kept_.clear();
    for (const std::unique_ptr<QKeyEvent>& key : keys) {
        if (QWindow* window = NativeWindow(&desk_); window != nullptr && desk_.isVisible()) {
            QCoreApplication::sendEvent(window, key.get());
        }
    }
}

void TTypeAhead::DeliverReadInput() {
    // Qt turns what it has read into events on one pass and delivers them on another: passes
    // until one finds nothing (with a bound, should input keep coming).
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer clock;
    clock.start();
    while (dispatcher != nullptr && dispatcher->processEvents(QEventLoop::AllEvents) &&
           clock.elapsed() < kDeliveryMs) {
    }
}

int TTypeAhead::RunModal(QDialog& dialog) {
    TTypeAhead* keeper = running_;
    if (keeper != nullptr) {
        keeper->taker_ = nullptr;
        keeper->expected_ = &dialog;
        keeper->opened_ = true;
        // The input Qt has read goes to its windows now, before the dialog blocks the desk (Qt
        // drops what it delivers to a blocked window): keys are kept for the dialog, clicks on
        // the desk are dropped.
        keeper->DeliverReadInput();
    }
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setResult(0);
    dialog.show();
    if (keeper != nullptr) {
        keeper->FocusChanged(QGuiApplication::focusWindow());
        WaitForFocus(dialog, kFocusWaitMs);
        // Should it never get the focus, it takes the keys all the same.
        keeper->FocusChanged(NativeWindow(keeper->expected_));
    }
    // The kept keys may have ended it already.
    if (dialog.isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    return dialog.result();
}

void TTypeAhead::Finish(QDialog& dialog, int result) {
    if (running_ == nullptr) {
        dialog.QDialog::done(result);
        return;
    }
    QWidget* owner = dialog.parentWidget();
    if (owner != nullptr && owner->isVisible()) {
        if (QWindow* window = NativeWindow(owner)) {
            HandFocusTo(*window);
        }
    }
    dialog.setResult(result);
    dialog.hide();
    if (result == QDialog::Accepted) {
        emit dialog.accepted();
    } else if (result == QDialog::Rejected) {
        emit dialog.rejected();
    }
    emit dialog.finished(result);
}

void TTypeAhead::Retire(std::unique_ptr<QDialog> dialog) {
    if (running_ != nullptr) {
        running_->retired_.push_back(std::move(dialog));
    }
}

bool TTypeAhead::WaitForFocus(QWidget& window, int ms) {
    const auto focused = [&window] {
        return window.isVisible() && window.windowHandle() != nullptr &&
               QGuiApplication::focusWindow() == window.windowHandle();
    };
    // Qt takes its own request for the focus, which the window system echoes, for the focus:
    // during a click's work the focus is handed to the window at the window system as well,
    // so that Qt hears of it when it moves on.
    bool handed = running_ == nullptr;
    const auto done = [&] { return !window.isVisible() || (handed && focused()); };
    const auto hand = [&] {
        if (!handed && window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
            handed = true;
            HandFocusTo(*window.windowHandle());
        }
    };
    hand();
    if (done()) {
        return focused();
    }
    window.activateWindow();
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The window may also be closed meanwhile, by something other than a key.
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        hand();
        if (done()) {
            loop.quit();
        }
    });
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    deadline.start(ms);
    check.start(5);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return focused();
}

void TTypeAhead::FocusChanged(QWindow* focus) {
    if (running_ == this && expected_ != nullptr && expected_->isVisible() && focus != nullptr &&
        focus == NativeWindow(expected_)) {
        taker_ = expected_;
        expected_ = nullptr;
        GiveKeptKeys();
    }
}

bool TTypeAhead::TakesKeys(const QObject* window) const {
    return kept_.empty() && window != nullptr && window == NativeWindow(taker_) &&
           taker_->isVisible();
}

void TTypeAhead::GiveKeptKeys() {
    while (!kept_.empty() && taker_ != nullptr && taker_->isVisible()) {
        const std::unique_ptr<QKeyEvent> key = std::move(kept_.front());
        kept_.pop_front();
        if (QWindow* window = NativeWindow(taker_)) {
            QCoreApplication::sendEvent(window, key.get());
        }
    }
}

bool TTypeAhead::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Hide:
        if (watched == taker_) {
            taker_ = nullptr;
        }
        break;
    // The keys the window system delivers come to a QWindow first; those not for the window
    // that takes keys now are kept for the next one.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (event->spontaneous() && watched->isWindowType() && !TakesKeys(watched)) {
            kept_.push_back(std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event)->clone()));
            return true;
        }
        break;
    // A kept key triggers no shortcut of the window it was read for.
    case QEvent::ShortcutOverride:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && NativeWindow(widget) != NativeWindow(taker_)) {
            event->accept();
            return true;
        }
        break;
    // The desk takes no clicks while its prompts open and close, as a window a modal dialog
    // blocks.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (event->spontaneous() && watched->isWindowType() && watched == NativeWindow(&desk_) &&
            taker_ != &desk_) {
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
