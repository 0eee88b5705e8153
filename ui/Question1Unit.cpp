#include "Question1Unit.h"

#include "AgeGroup.h"
#include "AppendLines.h"
#include "AthleteApplication.h"
#include "Change.h"
#include "LineBreakDropper.h"
#include "NameTag.h"
#include "NumberReading.h"
#include "NumberText.h"
#include "PromptDialog.h"
#include "Purchases.h"
#include "SystemColours.h"
#include "TabStops.h"
#include "TillMemory.h"
#include "TypeAhead.h"
#include "WindowPlacement.h"
#include "ui_Question1Unit.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The dynamic properties of the window description that make up its look (see LookProperties).
constexpr char kFontPixelSize[] = "fontPixelSize";
constexpr char kFontBold[] = "fontBold";
constexpr char kFontColour[] = "fontColour";
constexpr char kColour[] = "colour";
constexpr char kFixedSize[] = "fixedSize";

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The plain grey square in all six sizes, in one icon file.
QIcon WindowIcon() {
    return QIcon(QStringLiteral(":/icons/window.ico"));
}

// The window's font, Tahoma 11 pixels high (8 point at 96 dpi), in which its controls are made.
QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

// Text boxes take their colours as text on base, the other controls as text on window.
bool IsTextBox(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr;
}

} // namespace

// The look beyond Qt's own properties is written in Question1Unit.ui as dynamic properties
// (stdset="0") and applied here after setupUi: fontPixelSize, a character height in pixels, so
// that text scales with the window; fontBold; fontColour and colour, system colour names
// (ui/SystemColours.cpp), so that the window follows the desktop's palette where it has the
// colour; fixedSize, a label that keeps its size. Qt's own font and palette properties would
// fix point sizes and colours when the window is designed. Designer lists these properties but
// does not draw them, and a misspelt one would be ignored: the window tests check every name.
const QStringList& TfrmQuestion1::LookProperties() {
    static const QStringList names = {kFontPixelSize, kFontBold, kFontColour, kColour, kFixedSize};
    return names;
}

TfrmQuestion1::TfrmQuestion1(const athletics::TRegionalSettings& settings, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TfrmQuestion1>()), settings_(settings),
      errorDisplay_([this](const QString& message) { ShowErrorBox(*this, message); }),
      typeAhead_(new TTypeAhead(*this)), notice_(new TScreenReaderNotice(*this)) {
    // Set before the controls are made, so that none is first laid out in another font. While
    // they are made the application font is the window's too: each text box's document starts
    // in the application font, which would otherwise be one more font made and never shown.
    // The prompts and the error box, made later, get the platform's font back.
    const QFont platformFont = QApplication::font();
    QApplication::setFont(WindowFont());
    setFont(WindowFont());
    ui_->setupUi(this);
    connect(ui_->btnQuestion11, &QPushButton::clicked, this, &TfrmQuestion1::btnQuestion11Click);
    connect(ui_->btnQuestion12, &QPushButton::clicked, this, &TfrmQuestion1::btnQuestion12Click);
    connect(ui_->btnQuestion13, &QPushButton::clicked, this, &TfrmQuestion1::btnQuestion13Click);
    connect(ui_->btnQuestion14, &QPushButton::clicked, this, &TfrmQuestion1::btnQuestion14Click);
    connect(ui_->btnClose, &QPushButton::clicked, this, &TfrmQuestion1::btnCloseClick);
    ApplyFonts();
    ApplyColours();
    ApplyTextAreaCursors();
    FitLabels();
    KeepInputsOnOneLine();
    // System menu and minimise, no maximise; the border still resizes the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QApplication::setFont(platformFont);
    // No title is set (the window system shows the application's name); a screen reader names
    // the window after the application too.
    setAccessibleName(QCoreApplication::applicationName());
    // The icon is read and handed to the window manager once the first frame is on the
    // screen: nobody looks at it before, and the start is quicker for it.
    AthleteApplication::AfterFirstFrame(this, [this] { setWindowIcon(WindowIcon()); });
    // So are the output boxes' tab stops, measured in fonts the empty boxes do not load yet;
    // a click that writes into them before then sets them first.
    AthleteApplication::AfterFirstFrame(this, [this] { SetTabStops(); });
}

void TfrmQuestion1::SetTabStops() {
    if (!tabStopsSet_) {
        tabStopsSet_ = true;
        SetOutputTabStops(*ui_->redOutput, *ui_->redPurchases, settings_);
    }
}

TfrmQuestion1::~TfrmQuestion1() = default;

// Character heights in pixels (the window description's fontPixelSize), so that text scales with
// the rest of the window, and the weight (fontBold), where a control's differ from its
// parent's. Each control's font is set once, at its final size; children go before their
// parents, whose new fonts then leave the children's own sizes and weights as they are.
void TfrmQuestion1::ApplyFonts() {
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (auto widget = widgets.crbegin(); widget != widgets.crend(); ++widget) {
        const QVariant size = (*widget)->property(kFontPixelSize);
        const QVariant bold = (*widget)->property(kFontBold);
        if (!size.isValid() && !bold.isValid()) {
            continue;
        }
        QFont font = (*widget)->font();
        if (size.isValid()) {
            font.setPixelSize(size.toInt());
        }
        if (bold.isValid()) {
            font.setBold(bold.toBool());
        }
        (*widget)->setFont(font);
    }
}

// The window description's system colour names: fontColour for the text, colour for the ground.
void TfrmQuestion1::ApplyColours() {
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.prepend(this);
    for (QWidget* widget : widgets) {
        const QVariant fontColour = widget->property(kFontColour);
        const QVariant colour = widget->property(kColour);
        if (!fontColour.isValid() && !colour.isValid()) {
            continue;
        }
        const bool textBox = IsTextBox(widget);
        QPalette palette = widget->palette();
        if (fontColour.isValid()) {
            palette.setColor(textBox ? QPalette::Text : QPalette::WindowText,
                             SystemColour(fontColour.toString(), palette));
        }
        if (colour.isValid()) {
            palette.setColor(textBox ? QPalette::Base : QPalette::Window,
                             SystemColour(colour.toString(), palette));
            widget->setAutoFillBackground(!textBox);
        }
        widget->setPalette(palette);
    }
}

// A text box's own cursor covers its text area too, which has a cursor of its own.
void TfrmQuestion1::ApplyTextAreaCursors() {
    for (auto* area : findChildren<QAbstractScrollArea*>()) {
        if (area->testAttribute(Qt::WA_SetCursor)) {
            area->viewport()->setCursor(area->cursor());
        }
    }
}

// Labels grow to fit their text, so that no caption is cut in a wider fallback font; the
// heading keeps its size.
void TfrmQuestion1::FitLabels() {
    for (auto* label : findChildren<QLabel*>()) {
        if (!label->property(kFixedSize).toBool() && !label->text().isEmpty()) {
            label->resize(label->size().expandedTo(label->sizeHint()));
        }
    }
}

// A name pasted from a spreadsheet cell comes with a line break, which would split the tag.
// Names keep the invisible format characters (a zero-width non-joiner belongs to some); the
// ID drops them, which would move its digits unseen.
void TfrmQuestion1::KeepInputsOnOneLine() {
    auto* dropper = new TLineBreakDropper(this);
    for (QLineEdit* edit : {ui_->edtFirstName, ui_->edtSurname}) {
        edit->setValidator(dropper);
    }
    ui_->edtID->setValidator(
        new TLineBreakDropper(this, TLineBreakDropper::TAlsoDropped::FormatCharacters));
}

void TfrmQuestion1::SetPrompt(TPrompt prompt) {
    prompt_ = std::move(prompt);
}

void TfrmQuestion1::SetErrorDisplay(TErrorDisplay display) {
    errorDisplay_ = std::move(display);
}

void TfrmQuestion1::ShowCentred() {
    PlaceWindow(*this);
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
    ui_->lblHeading->setText(QStringLiteral("VU Zavuvaduz Urivarizaruzi"));
    // A screen reader hears what each click changed, though the focus stays on the button.
    notice_->Announce(QStringLiteral("Heading: ") + ui_->lblHeading->text());
}

void TfrmQuestion1::btnQuestion12Click() {
    RunWritingClick(&TfrmQuestion1::MakeNameTag);
}

void TfrmQuestion1::btnQuestion13Click() {
    RunWritingClick(&TfrmQuestion1::ShowAgeGroup);
}

void TfrmQuestion1::btnQuestion14Click() {
    RunWritingClick(&TfrmQuestion1::RunTill);
}

// The clicks that can open a prompt or an error box keep the keys typed ahead for them.
void TfrmQuestion1::RunWritingClick(void (TfrmQuestion1::*work)()) {
    SetTabStops();
    typeAhead_->Run(
        [this, work] { ReportingFailures([this, work] { (this->*work)(); }, errorDisplay_); });
}

void TfrmQuestion1::btnCloseClick() {
    close();
}

void TfrmQuestion1::MakeNameTag() {
    // A failed reading throws before the assignment, so sNameTag keeps the last good tag.
    sNameTag =
        athletics::MakeNameTag(Text(ui_->edtFirstName), Text(ui_->edtSurname), Text(ui_->edtID));
    AppendLines(*ui_->redOutput, {sNameTag});
    Announce(QStringLiteral("Name Tag: "), {sNameTag});
}

void TfrmQuestion1::ShowAgeGroup() {
    const std::string group = athletics::AgeGroupFromID(Text(ui_->edtID));
    ui_->redOutput->clear();
    AppendLines(*ui_->redOutput, {sNameTag, "Age group: " + group});
    Announce(QStringLiteral("Name Tag: "), {sNameTag, "Age group: " + group});
}

void TfrmQuestion1::RunTill() {
    ui_->redOutput->clear();
    // The default price in the regional decimal separator, so that it reads back.
    const QString defaultPrice = QString::fromStdString("18" + settings_.decimalSeparator + "50");
    const double unitPrice =
        athletics::ReadRealNumber(Ask(QStringLiteral("Price per unit"),
                                      QStringLiteral("Please type unit price: "), defaultPrice)
                                      .toStdString(),
                                  settings_);
    const std::int32_t quantity = athletics::ReadWholeNumber(
        Ask(QStringLiteral("Quantity"), QStringLiteral("Please type in the quantity:  "),
            QStringLiteral("9"))
            .toStdString());
    // A run the till refuses is refused before the table's first piece, so that it adds no
    // line at all. The pieces are converted for the box and go in as they are made, without
    // keeping the rows or the whole text.
    CheckMemoryForTable(*ui_->redPurchases, unitPrice, quantity, settings_);
    TBoxLines table(*ui_->redPurchases);
    const double amountDue = athletics::WritePurchaseTable(
        unitPrice, quantity, settings_, [&table](std::string_view piece) { table.Add(piece); });
    table.Finish();
    const double tendered = athletics::ReadRealNumber(
        Ask(QStringLiteral("Amount Tendered"), QStringLiteral("Enter the amount tendered"),
            QStringLiteral("300"))
            .toStdString(),
        settings_);
    const std::vector<std::string> changeLines =
        athletics::ChangeLines(athletics::BreakDownChange(tendered, amountDue), settings_);
    AppendLines(*ui_->redPurchases, changeLines);
    // The table can be long: the listener hears its size, what is owed and the change.
    const int rows = std::clamp(quantity, 0, athletics::kMaxQuantity);
    Announce(QStringLiteral("Purchases: the table heading and %1 %2, then\nAmount Due: %3\n")
                 .arg(QString::number(rows),
                      rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
                      QString::fromStdString(athletics::MoneyText(amountDue, settings_))),
             changeLines);
}

void TfrmQuestion1::Announce(const QString& box, const std::vector<std::string>& lines) {
    notice_->Announce(SpokenLines(box, lines));
}
