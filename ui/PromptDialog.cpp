#include "PromptDialog.h"

#include "TypeAhead.h"
#include "WindowPlacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

TPromptDialog::TPromptDialog(QWidget* owner, const QString& caption, const QString& prompt,
                             const QString& defaultText)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      label_(new QLabel(prompt, this)), edit_(new QLineEdit(this)) {
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setBuddy(edit_);
    // Set before the text, so that a longer default is cut to the limit as well.
    edit_->setMaxLength(kMaxAnswerLength);
    edit_->setText(defaultText);
    edit_->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    // A fixed border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Room for the prompt on one line, with a space to spare, and for the caption in the title
    // bar; a longer prompt wraps at half the screen, a longer caption is cut at its width.
    const QMargins margins = layout->contentsMargins();
    const int promptWidth = label_->fontMetrics().horizontalAdvance(prompt + QLatin1Char(' '));
    const int captionWidth = CaptionWidth(font(), caption) - margins.left() - margins.right();
    // The frame's width as the window manager draws it around the owner, shown already.
    const QScreen* shownOn = owner != nullptr ? owner->screen() : screen();
    const int border = owner != nullptr ? owner->frameGeometry().width() - owner->width() : 0;
    const int screenWidth =
        (shownOn != nullptr ? shownOn->availableGeometry().width() : 1280) - border;
    label_->setMinimumWidth(
        std::max(std::min(promptWidth, screenWidth / 2),
                 std::min(captionWidth, screenWidth - margins.left() - margins.right())));
    edit_->setFocus();
    adjustSize();
    // Never wider than the work area, frame included, however long the caption.
    if (const int excess = width() - screenWidth; excess > 0) {
        label_->setMinimumWidth(label_->minimumWidth() - excess);
        adjustSize();
    }
}

QString TPromptDialog::Answer() const {
    return edit_->text();
}

void TPromptDialog::done(int result) {
    TTypeAhead::Finish(*this, result);
}

int TPromptDialog::CaptionWidth(const QFont& font, const QString& caption) {
    QFont title = font;
    title.setBold(true);
    if (title.pointSizeF() > 0) {
        title.setPointSizeF(title.pointSizeF() * 1.25);
    } else {
        title.setPixelSize(title.pixelSize() * 5 / 4);
    }
    const QFontMetrics metrics(title);
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + 4 * button + 4 * metrics.averageCharWidth();
}

QString InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                   const QString& defaultText) {
    auto dialog = std::make_unique<TPromptDialog>(owner, caption, prompt, defaultText);
    PlaceWindow(*dialog);
    const bool accepted = TTypeAhead::RunModal(*dialog) == QDialog::Accepted;
    const QString answer = accepted ? dialog->Answer() : defaultText;
    TTypeAhead::Retire(std::move(dialog));
    return answer;
}
