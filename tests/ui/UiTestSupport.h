#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` on the next modal window that opens (a prompt or an error box), from the
// event loop that window runs; gives up after a few seconds so that a test fails, not hangs.
inline void OnNextModal(std::function<void(QWidget*)> action, QWidget* notThis = nullptr) {
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(10);
    const QDeadlineTimer deadline(5000);
    QPointer<QWidget> skip = notThis;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, deadline, skip]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal != nullptr && modal != skip && modal->isVisible();
        if (found || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
        if (found) {
            action(modal);
        }
    });
    timer->start();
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
