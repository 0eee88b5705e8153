#include "InputQuery.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

constexpr int kMaxAnswerLength = 255;

} // namespace

QString InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                   const QString& defaultText) {
    QInputDialog dialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                    Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(caption);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(kMaxAnswerLength);
        edit->setText(defaultText.left(kMaxAnswerLength));
    }
    dialog.adjustSize();
    dialog.setFixedSize(dialog.size());
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    }
    // QInputDialog selects the whole text when it is shown.
    if (dialog.exec() == QDialog::Accepted) {
        return dialog.textValue();
    }
    return defaultText;
}
