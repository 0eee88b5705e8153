#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `action` on the next modal window that opens (a prompt or an error box), from the
// event loop that window runs; gives up after a few seconds so that a test fails, not hangs.
inline void OnNextModal(std::function<void(QWidget*)> action, QWidget* notThis = nullptr) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    auto poll = std::make_shared<std::function<void()>>();
    QPointer<QWidget> skip = notThis;
    *poll = [action, timer, poll, skip]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != skip && modal->isVisible()) {
            action(modal);
            return;
        }
        if (timer->elapsed() < 5000) {
            QTimer::singleShot(10, *poll);
        }
    };
    QTimer::singleShot(0, *poll);
}

// The lines a box shows, one entry per line.
inline QStringList Lines(const QPlainTextEdit* box) {
    return box->toPlainText().split(QLatin1Char('\n'));
}

// Lets queued clicks and the windows they open run to their end.
inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The main() of a window test: the desk's own application object, then the test object.
#define ATHLETEDESK_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        AthleteApplication application(argc, argv);                                                \
        application.setQuitOnLastWindowClosed(false);                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
