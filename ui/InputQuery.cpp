#include "InputQuery.h"

#include "CentreOnScreen.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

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
    // Asking for the size builds the dialog's label, edit box and layout.
    dialog.adjustSize();
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // Cuts a longer default text to the limit as well.
        edit->setMaxLength(kMaxAnswerLength);
    }
    // A fixed border: the dialog keeps the size its contents ask for.
    if (QLayout* layout = dialog.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    dialog.adjustSize();
    CentreOnScreen(dialog, parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen());
    // QInputDialog selects the whole text when it is shown.
    if (dialog.exec() == QDialog::Accepted) {
        return dialog.textValue();
    }
    return defaultText;
}
