#include "TabStops.h"

#include "Change.h"
#include "NameTag.h"
#include "Purchases.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {

using athletics::TRegionalSettings;

// The most integer digits money text shows before it turns to the general number format.
constexpr int kMaxAmountDigits = 8;
// The digits of the largest quantity a till run lists.
constexpr int kMaxQuantityDigits = 6;
// The rows have an empty column between the discount and the amount due (two TABs), the
// heading none: a second stop this hair after the heading's takes the rows' second TAB,
// so that both put the amount due at the same x.
constexpr qreal kEmptyColumn = 1.0 / 16;

QStringList Pieces(const std::string& line) {
    return QString::fromStdString(line).split(QLatin1Char('\t'));
}

// Room between a column's widest text and the next column: two spaces of the box's font.
qreal Gap(const QFontMetricsF& metrics) {
    return 2 * metrics.horizontalAdvance(QLatin1Char(' '));
}

// The digits the font draws widest: one that may lead a number, and any.
struct TWidestDigits {
    int leading = 1;
    int any = 0;
};

TWidestDigits WidestDigits(const QFontMetricsF& metrics) {
    const auto width = [&metrics](int digit) {
        return metrics.horizontalAdvance(QLatin1Char(char('0' + digit)));
    };
    TWidestDigits widest;
    for (int digit = 0; digit <= 9; ++digit) {
        if (width(digit) > width(widest.any)) {
            widest.any = digit;
        }
        if (digit > 0 && width(digit) > width(widest.leading)) {
            widest.leading = digit;
        }
    }
    return widest;
}

// The whole number of `digits` digits drawn widest.
double WidestWholeNumber(const TWidestDigits& widest, int digits) {
    double number = widest.leading;
    for (int i = 1; i < digits; ++i) {
        number = number * 10 + widest.any;
    }
    return number;
}

// The amount of `digits` integer digits and two decimals drawn widest.
double WidestAmount(const TWidestDigits& widest, int digits) {
    return WidestWholeNumber(widest, digits) + widest.any * 0.11;
}

// The widest pieces of the rows of any till run whose amounts have at most `digits` integer
// digits: the first (quantity, price and total), the discount and the amount due. A row of
// more items has a smaller price for the same total; below one rand the price keeps one digit
// while the quantity may still grow by two (0.01 a unit).
struct TRowWidths {
    qreal first = 0;
    qreal discount = 0;
    qreal amountDue = 0;
};

TRowWidths WidestRows(const QFontMetricsF& metrics, const TWidestDigits& widest, int digits,
                      const TRegionalSettings& settings) {
    TRowWidths rows;
    const double amount = WidestAmount(widest, digits);
    for (int quantityDigits = 1; quantityDigits <= std::min(kMaxQuantityDigits, digits + 2);
         ++quantityDigits) {
        const auto quantity = static_cast<std::int32_t>(
            std::min(WidestWholeNumber(widest, quantityDigits), double(athletics::kMaxQuantity)));
        const double price = WidestAmount(widest, std::max(1, digits + 1 - quantityDigits));
        const QStringList pieces = Pieces(athletics::FormatPurchaseRow(
            athletics::TPurchaseRow{quantity, price, amount, amount, amount}, settings));
        rows.first = std::max(rows.first, metrics.horizontalAdvance(pieces.first()));
        rows.discount = std::max(rows.discount, metrics.horizontalAdvance(pieces.value(1)));
        rows.amountDue = std::max(rows.amountDue, metrics.horizontalAdvance(pieces.last()));
    }
    return rows;
}

// The widest text before the TAB of the change lines: "Change : ", "Rands : ", the coins.
qreal WidestChangeLabel(const QFontMetricsF& metrics, const TRegionalSettings& settings) {
    qreal widest = 0;
    for (const std::string& line :
         athletics::ChangeLines(athletics::TChangeBreakdown{1.8, 1, 1, 1, 1}, settings)) {
        const QStringList pieces = Pieces(line);
        if (pieces.size() > 1) {
            widest = std::max(widest, metrics.horizontalAdvance(pieces.first()));
        }
    }
    return widest;
}

void SetTabs(QPlainTextEdit& box, const QList<QTextOption::Tab>& stops) {
    QTextOption option = box.document()->defaultTextOption();
    option.setTabs(stops);
    box.document()->setDefaultTextOption(option);
}

} // namespace

QList<QTextOption::Tab> NameTagTabStops(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The label as the name tag writes it; the identity number only has to read.
    const QStringList pieces = Pieces(athletics::MakeNameTag("E", "Q", "0000000000000"));
    return {QTextOption::Tab(metrics.horizontalAdvance(pieces.first()) + Gap(metrics),
                             QTextOption::LeftTab)};
}

// The stops, in order: the heading's second piece and the change lines' amounts and counts;
// the rows' discounts and the heading's "Discount"; the heading's "Amount Due"; the rows'
// amounts due. The rows' first pieces are all wider than the first stop, so they pass it.
TPurchasesTabStops PurchasesTabStops(const QFont& font, const TRegionalSettings& settings,
                                     qreal lineWidth) {
    const QFontMetricsF metrics(font);
    const qreal gap = Gap(metrics);
    const TWidestDigits widest = WidestDigits(metrics);
    const QStringList heading = Pieces(athletics::PurchaseTableHeading());
    const auto headingWidth = [&](int piece) {
        return metrics.horizontalAdvance(heading.value(piece));
    };

    const qreal second = std::max(headingWidth(0), WidestChangeLabel(metrics, settings)) + gap;
    TPurchasesTabStops result;
    for (int digits = 1; digits <= kMaxAmountDigits; ++digits) {
        const TRowWidths rows = WidestRows(metrics, widest, digits, settings);
        const qreal discount = std::max(rows.first, second + headingWidth(1)) + gap;
        const qreal headingAmountDue = discount + std::max(rows.discount, headingWidth(2)) + gap;
        const qreal amountDue = headingAmountDue + kEmptyColumn;
        const qreal end = amountDue + std::max(rows.amountDue, headingWidth(3));
        // Rows too wide for one line could not line up anyway; at least one digit is kept.
        if (digits > 1 && end > lineWidth) {
            break;
        }
        result.amountDigits = digits;
        result.stops = {QTextOption::Tab(second, QTextOption::LeftTab),
                        QTextOption::Tab(discount, QTextOption::LeftTab),
                        QTextOption::Tab(headingAmountDue, QTextOption::LeftTab),
                        QTextOption::Tab(amountDue, QTextOption::LeftTab)};
    }
    return result;
}

qreal LineWidth(const QPlainTextEdit& box) {
    int width = box.width() - 2 * box.frameWidth();
    if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        width -= box.verticalScrollBar()->sizeHint().width();
    }
    return width - 2 * box.document()->documentMargin();
}

void SetOutputTabStops(QPlainTextEdit& nameTag, QPlainTextEdit& purchases,
                       const TRegionalSettings& settings) {
    SetTabs(nameTag, NameTagTabStops(nameTag.font()));
    SetTabs(purchases, PurchasesTabStops(purchases.font(), settings, LineWidth(purchases)).stops);
}
