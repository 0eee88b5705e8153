#include "ErrorBox.h"

#include "ConversionError.h"
#include "TypeAhead.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QMessageBox>
#include <QShowEvent>

#include <exception>
#include <string>

namespace {

// How long the owner may take to get its focus back before the box is shown anyway.
constexpr int kOwnerFocusWaitMs = 1000;

// The message whole, a NUL of the quoted text shown as the visible mark for it (U+2400).
QString ShownText(const std::string& message) {
    QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    text.replace(QChar(u'\0'), QChar(u'\u2400'));
    return text;
}

// Lines break between words only: a run of more characters than a line holds, such as 255
// quoted digits, would run past the box's edge. Such a run may break after any character (an
// invisible zero-width space after each); the text reads the same.
QString Breakable(const QString& text) {
    constexpr qsizetype kLongestRun = 24;
    QString shown;
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > kLongestRun) {
            shown += QChar(u'\u200B');
        }
        shown += character;
    }
    return shown;
}

// QMessageBox works out its size as it is shown; the box is placed once it has it, before the
// window manager gets it.
class TErrorBox : public QMessageBox {
public:
    TErrorBox(QWidget& owner, const QString& text)
        : QMessageBox(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                      &owner),
          owner_(owner) {}

    void done(int result) override { TTypeAhead::Finish(*this, result); }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) {
            PlaceWindow(*this, owner_.frameGeometry());
        }
    }

private:
    QWidget& owner_;
};

} // namespace

void ShowErrorBox(QWidget& owner, const QString& message) {
    TErrorBox box(owner, Breakable(message + QLatin1Char('.')));
    box.setTextFormat(Qt::PlainText);
    // After a prompt the box waits for the desk to be active again: a screen reader then hears
    // the box open over the desk, not in the middle of the prompt closing.
    TTypeAhead::WaitForFocus(owner, kOwnerFocusWaitMs);
    TTypeAhead::RunModal(box);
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
