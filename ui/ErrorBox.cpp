#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    message + QLatin1Char('.'), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReportingFailures(const std::function<void()>& work, const TErrorDisplay& display) {
    try {
        work();
    } catch (const std::exception& error) {
        display(QString::fromUtf8(error.what()));
    }
}
