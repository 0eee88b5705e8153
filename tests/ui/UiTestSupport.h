#pragma once

#include "DefaultTillRun.h"
#include "Question1Unit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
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

// The lines of a till run on the prompts' defaults, as a box shows them.
inline QStringList DefaultTillRunLines() {
    QStringList lines;
    for (const char* line : kDefaultTillRun) {
        lines << QString::fromUtf8(line);
    }
    return lines;
}

// The lines a box shows, one entry per line.
inline QStringList Lines(const QPlainTextEdit* box) {
    return box->toPlainText().split(QLatin1Char('\n'));
}

// The window with its controls at hand, found by the names the window description gives them.
class TDeskUnderTest : public TfrmQuestion1 {
public:
    explicit TDeskUnderTest(const athletics::TRegionalSettings& settings = {})
        : TfrmQuestion1(settings) {}

    // Every prompt answered with its default, as an operator pressing Enter does.
    void AnswerPromptsWithDefaults() {
        SetPrompt(
            [](const QString&, const QString&, const QString& defaultText) { return defaultText; });
    }

    template <typename T> T* Find(const char* name) {
        T* control = findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
        }
        return control;
    }

    QLabel* const lblHeading = Find<QLabel>("lblHeading");
    QGroupBox* const grpBackground = Find<QGroupBox>("grpBackground");
    QLineEdit* const edtFirstName = Find<QLineEdit>("edtFirstName");
    QLineEdit* const edtSurname = Find<QLineEdit>("edtSurname");
    QLineEdit* const edtID = Find<QLineEdit>("edtID");
    QPlainTextEdit* const memNameTag = Find<QPlainTextEdit>("memNameTag");
    QGroupBox* const grbOutput = Find<QGroupBox>("grbOutput");
    QPlainTextEdit* const memBackground = Find<QPlainTextEdit>("memBackground");
    QPushButton* const btnQuestion11 = Find<QPushButton>("btnQuestion11");
    QPushButton* const btnQuestion12 = Find<QPushButton>("btnQuestion12");
    QPushButton* const btnQuestion13 = Find<QPushButton>("btnQuestion13");
    QPushButton* const btnQuestion14 = Find<QPushButton>("btnQuestion14");
    QFrame* const pnlImage = Find<QFrame>("pnlImage");
    QLabel* const imgAthlete = Find<QLabel>("imgAthlete");
    QPlainTextEdit* const redOutput = Find<QPlainTextEdit>("redOutput");
    QPushButton* const btnClose = Find<QPushButton>("btnClose");
    QPlainTextEdit* const redOut = Find<QPlainTextEdit>("redOut");
    QGroupBox* const grpPurchases = Find<QGroupBox>("grpPurchases");
    QPlainTextEdit* const redPurchases = Find<QPlainTextEdit>("redPurchases");
};

// The main() of a window test: the desk's own application object, then the test object.
#define ATHLETEDESK_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        AthleteApplication application(argc, argv);                                                \
        application.setQuitOnLastWindowClosed(false);                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
