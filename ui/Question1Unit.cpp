#include "Question1Unit.h"

#include "AgeGroup.h"
#include "Change.h"
#include "InputQuery.h"
#include "LineList.h"
#include "NameTag.h"
#include "NumberReading.h"
#include "Placement.h"
#include "Purchases.h"
#include "Resources.h"
#include "SystemColours.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTimer>

namespace {

// Tab stops of the output boxes, in pixels. In the Name Tag box the gender goes under the
// name, past "Athlete:". In the Purchases box this step puts the rows' discounts under the
// heading's "Discount", the amounts due of all rows in one column, and a whole row within
// the box, for the usual till amounts.
constexpr int kNameTagTabStop = 60;
constexpr int kPurchasesTabStop = 33;

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The plain grey square in all six sizes, in one icon file.
QIcon WindowIcon() {
    return QIcon(QStringLiteral(":/icons/window.ico"));
}

} // namespace

TfrmQuestion1::TfrmQuestion1(const athletics::TRegionalSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    EnsureResources();
    setupUi(this);
    ApplyDescription();
    QueueClicks();
    // System menu and minimise, no maximise; the border still resizes the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    redOutput->setTabStopDistance(kNameTagTabStop);
    redPurchases->setTabStopDistance(kPurchasesTabStop);
}

void TfrmQuestion1::ApplyDescription() {
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.prepend(this);
    for (QWidget* widget : widgets) {
        // Character heights in pixels, so that text scales with the rest of the window.
        if (const QVariant size = widget->property("fontPixelSize"); size.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(size.toInt());
            widget->setFont(font);
        }
        // Text boxes take their colours as text on base, the others as text on window.
        const bool isEditor = qobject_cast<QAbstractScrollArea*>(widget) != nullptr ||
                              qobject_cast<QLineEdit*>(widget) != nullptr;
        const QVariant fontColour = widget->property("fontColour");
        const QVariant colour = widget->property("colour");
        if (fontColour.isValid() || colour.isValid()) {
            QPalette palette = widget->palette();
            if (fontColour.isValid()) {
                palette.setColor(isEditor ? QPalette::Text : QPalette::WindowText,
                                 SystemColour(fontColour.toString(), palette));
            }
            if (colour.isValid()) {
                palette.setColor(isEditor ? QPalette::Base : QPalette::Window,
                                 SystemColour(colour.toString(), palette));
                widget->setAutoFillBackground(!isEditor);
            }
            widget->setPalette(palette);
        }
        // A text box's own cursor covers its text area too, which has a cursor of its own.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget);
            area != nullptr && area->testAttribute(Qt::WA_SetCursor)) {
            area->viewport()->setCursor(area->cursor());
        }
        // Labels grow to fit their text, so no caption is cut in a wider fallback font.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr &&
                                                         !label->property("fixedSize").toBool() &&
                                                         !label->text().isEmpty()) {
            label->resize(label->size().expandedTo(label->sizeHint()));
        }
    }
}

// Each click reaches its handler through the event queue, so that a failure unwinds only
// through the event loop's dispatch to the application's error box and never through the
// button's own code, which Qt builds without exception support. The bindings are the
// window description's; they are only switched to queued delivery here.
void TfrmQuestion1::QueueClicks() {
    const QMetaObject* form = metaObject();
    for (int index = form->methodOffset(); index < form->methodCount(); ++index) {
        const QMetaMethod handler = form->method(index);
        const QByteArray name = handler.name();
        if (handler.methodType() != QMetaMethod::Slot || !name.endsWith("Click")) {
            continue;
        }
        auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name.chopped(5)));
        if (button == nullptr) {
            continue;
        }
        const QMetaObject* buttonClass = button->metaObject();
        const QMetaMethod clicked = buttonClass->method(buttonClass->indexOfSignal("clicked()"));
        if (disconnect(button, clicked, this, handler)) {
            connect(button, clicked, this, handler, Qt::QueuedConnection);
        }
    }
}

bool TfrmQuestion1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The icon is read and handed to the window manager once the first frame is on the
    // screen: nobody looks at it before, and the start is quicker for it.
    if (event->type() == QEvent::Paint && !iconRequested_) {
        iconRequested_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(WindowIcon()); });
    }
    return handled;
}

void TfrmQuestion1::SetPrompt(TPrompt prompt) {
    prompt_ = std::move(prompt);
}

void TfrmQuestion1::ShowCentred() {
    CentreOnScreen(*this, QGuiApplication::primaryScreen());
    show();
}

QString TfrmQuestion1::Ask(const QString& caption, const QString& prompt,
                           const QString& defaultText) {
    if (prompt_) {
        return prompt_(caption, prompt, defaultText);
    }
    return InputQuery(this, caption, prompt, defaultText);
}

void TfrmQuestion1::btnQuestion11Click() {
    lblHeading->setText(QStringLiteral("VU Zavuvaduz Urivarizaruzi"));
}

void TfrmQuestion1::btnQuestion12Click() {
    // A failed reading throws before the assignment, so sNameTag keeps the last good tag.
    sNameTag = athletics::MakeNameTag(Text(edtFirstName), Text(edtSurname), Text(edtID));
    AppendLines(*redOutput, {sNameTag});
}

void TfrmQuestion1::btnQuestion13Click() {
    const std::string group = athletics::AgeGroupFromID(Text(edtID));
    redOutput->clear();
    AppendLines(*redOutput, {sNameTag, "Age group: " + group});
}

void TfrmQuestion1::btnQuestion14Click() {
    redOutput->clear();
    const double unitPrice = athletics::ReadRealNumber(
        Ask(QStringLiteral("Price per unit"), QStringLiteral("Please type unit price: "),
            QStringLiteral("18.50"))
            .toStdString(),
        settings_);
    const std::int32_t quantity = athletics::ReadWholeNumber(
        Ask(QStringLiteral("Quantity"), QStringLiteral("Please type in the quantity:  "),
            QStringLiteral("9"))
            .toStdString());
    // The table is worked out before its heading goes in, so that a run the till refuses
    // adds no line at all.
    const athletics::TPurchaseTable table = athletics::BuildPurchaseTable(unitPrice, quantity);
    std::vector<std::string> lines;
    lines.reserve(table.rows.size() + 1);
    lines.push_back(athletics::PurchaseTableHeading());
    for (const athletics::TPurchaseRow& row : table.rows) {
        lines.push_back(athletics::FormatPurchaseRow(row, settings_));
    }
    AppendLines(*redPurchases, lines);
    const double tendered = athletics::ReadRealNumber(
        Ask(QStringLiteral("Amount Tendered"), QStringLiteral("Enter the amount tendered"),
            QStringLiteral("300"))
            .toStdString(),
        settings_);
    AppendLines(
        *redPurchases,
        athletics::ChangeLines(athletics::BreakDownChange(tendered, table.amountDue), settings_));
}

void TfrmQuestion1::btnCloseClick() {
    close();
}
