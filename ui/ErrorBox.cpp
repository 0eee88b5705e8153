#include "ErrorBox.h"

#include "ConversionError.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <string>

namespace {

// The message whole, a NUL of the quoted text shown as the visible mark for it (U+2400).
QString ShownText(const std::string& message) {
    QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    text.replace(QChar(u'\0'), QChar(u'\u2400'));
    return text;
}

} // namespace

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    message + QLatin1Char('.'), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReportingFailures(const std::function<void()>& work, const TErrorDisplay& display) {
    try {
        work();
    } catch (const athletics::ConversionError& error) {
        display(ShownText(error.Message()));
    } catch (const std::exception& error) {
        display(ShownText(error.what()));
    }
}
