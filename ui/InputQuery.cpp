#include "InputQuery.h"

#include "CentreOnScreen.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kMaxAnswerLength = 255;

// The width a title bar needs for the caption whole: the usual X window managers (openbox,
// xfwm, metacity, kwin) write it in a bold face of the application's size or up to a quarter
// larger, beside a window menu and minimise, maximise and close buttons, each about as wide
// as the bar is high, and some padding. Some draw a maximise button even for a dialog.
int TitleBarWidth(const QWidget& dialog, const QString& caption) {
    QFont font = dialog.font();
    font.setBold(true);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.25);
    } else {
        font.setPixelSize(font.pixelSize() * 5 / 4);
    }
    const QFontMetrics title(font);
    const int button = title.height() + 8;
    return title.horizontalAdvance(caption) + 4 * button + 4 * title.averageCharWidth();
}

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
        // Room for the prompt on one line, with a space to spare, and for the caption in the
        // title bar; a longer prompt wraps at half the screen.
        const QMargins margins =
            dialog.layout() != nullptr ? dialog.layout()->contentsMargins() : QMargins();
        const int promptWidth = label->fontMetrics().horizontalAdvance(prompt + QLatin1Char(' '));
        const int captionWidth = TitleBarWidth(dialog, caption) - margins.left() - margins.right();
        const QScreen* screen = dialog.screen();
        const int widest = screen != nullptr ? screen->availableGeometry().width() / 2 : 640;
        label->setMinimumWidth(std::min(std::max(promptWidth, captionWidth), widest));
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
