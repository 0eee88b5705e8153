#include "Purchases.h"

#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace athletics {

namespace {

constexpr double kDiscountPercent = 20.0;

double Discount(double total) {
    return total * kDiscountPercent / 100.0;
}

// Throws unless every row of the table can be worked out. Totals and discounts grow in size
// with the count (rounding keeps their order), so the last row's total and the last even
// row's discount are the largest: if they are finite, all are. A refused run is thus refused
// before its first row.
void CheckTable(double unitPrice, std::int32_t quantity) {
    if (quantity > kMaxQuantity) {
        throw TillLimitError("The quantity " + std::to_string(quantity) +
                             " is more than the till can list (at most " +
                             std::to_string(kMaxQuantity) + ")");
    }
    if (quantity < 1) {
        return;
    }
    const std::int32_t lastEven = quantity - quantity % 2;
    if (!std::isfinite(quantity * unitPrice) ||
        (lastEven > 0 && !std::isfinite(Discount(lastEven * unitPrice)))) {
        throw TillLimitError("The amount is too large for the till");
    }
}

// The rows handed to `take` one by one; gives the amount due. The one computation of the
// table's amounts, whatever takes them.
template <typename Take> double VisitRows(double unitPrice, std::int32_t quantity, Take take) {
    CheckTable(unitPrice, quantity);
    double total = 0.0;
    double discount = 0.0;
    for (std::int32_t n = 1; n <= quantity; ++n) {
        total = n * unitPrice;
        if (n % 2 == 0) {
            discount = Discount(total);
        }
        take(TPurchaseRow{n, unitPrice, total, discount, total - discount});
    }
    return total - discount;
}

// The money text of the amount last asked for, made again, in a buffer of its own, only when
// the amount changes.
class TRepeatedMoneyText {
public:
    explicit TRepeatedMoneyText(const TRegionalSettings& settings)
        : settings_(settings), text_(MoneyTextBound(settings), '\0') {}

    std::string_view For(double amount) {
        if (!(amount == amount_)) {
            amount_ = amount;
            size_ = static_cast<std::size_t>(PutMoneyText(text_.data(), amount, settings_) -
                                             text_.data());
        }
        return {text_.data(), size_};
    }

private:
    const TRegionalSettings& settings_;
    double amount_ = std::numeric_limits<double>::quiet_NaN();
    std::string text_;
    std::size_t size_ = 0;
};

// The most bytes a row takes beside its price and discount texts: the count (11), the fixed
// texts (16) and two money texts.
std::size_t RowBound(const TRegionalSettings& settings) {
    return 16 + 16 + 2 * MoneyTextBound(settings);
}

// A row written at `at`, which has room for RowBound bytes; gives its end.
char* PutRow(char* at, const TPurchaseRow& row, std::string_view priceText,
             std::string_view discountText, const TRegionalSettings& settings) {
    at = std::to_chars(at, at + 16, row.quantity).ptr;
    at = Put(at, "    X     ");
    at = Put(at, priceText);
    at = Put(at, " = ");
    at = PutMoneyText(at, row.total, settings);
    *at++ = '\t';
    at = Put(at, discountText);
    at = Put(at, "\t\t");
    return PutMoneyText(at, row.amountDue, settings);
}

// The longest money text of an amount from 0 up to `largest` in size. Below ten million,
// where every amount is written in fixed form, a larger amount's text is never shorter, so
// that of `largest` is the longest; beyond, the bound of any money text.
std::size_t LongestMoneyText(double largest, const TRegionalSettings& settings) {
    constexpr double kFixedFormBelow = 1e7;
    if (std::abs(largest) < kFixedFormBelow) {
        return MoneyText(largest, settings).size();
    }
    return MoneyTextBound(settings);
}

} // namespace

TPurchaseTable BuildPurchaseTable(double unitPrice, std::int32_t quantity) {
    TPurchaseTable table;
    if (quantity > 0 && quantity <= kMaxQuantity) {
        table.rows.reserve(static_cast<std::size_t>(quantity));
    }
    table.amountDue = VisitRows(unitPrice, quantity,
                                [&table](const TPurchaseRow& row) { table.rows.push_back(row); });
    return table;
}

std::string PurchaseTableHeading() {
    return "Quantity   Price\t     Total\tDiscount\tAmount Due";
}

std::string FormatPurchaseRow(const TPurchaseRow& row, const TRegionalSettings& settings) {
    const std::string priceText = MoneyText(row.unitPrice, settings);
    const std::string discountText = MoneyText(row.discount, settings);
    std::string line(RowBound(settings) + priceText.size() + discountText.size(), '\0');
    char* const end = PutRow(line.data(), row, priceText, discountText, settings);
    line.resize(static_cast<std::size_t>(end - line.data()));
    return line;
}

double WritePurchaseTable(double unitPrice, std::int32_t quantity,
                          const TRegionalSettings& settings,
                          const std::function<void(std::string_view)>& take) {
    // Pieces small enough to stay in the cache while the taker converts them. The piece's
    // buffer is sized once; each row is written straight into it.
    constexpr std::size_t kPieceSize = 64 * 1024;
    // The unit price is the same on every row and the discount on each odd row that of the
    // row before: their texts are made once and copied.
    TRepeatedMoneyText price(settings);
    TRepeatedMoneyText discount(settings);
    const std::string heading = PurchaseTableHeading();
    const std::size_t rowBound = 1 + RowBound(settings) + 2 * MoneyTextBound(settings);
    std::string piece(std::max(kPieceSize, heading.size()) + rowBound, '\0');
    char* at = Put(piece.data(), heading);
    char* const full = piece.data() + kPieceSize;
    const double amountDue = VisitRows(unitPrice, quantity, [&](const TPurchaseRow& row) {
        *at++ = '\n';
        at = PutRow(at, row, price.For(row.unitPrice), discount.For(row.discount), settings);
        if (at >= full) {
            take(std::string_view(piece.data(), static_cast<std::size_t>(at - piece.data())));
            at = piece.data();
        }
    });
    take(std::string_view(piece.data(), static_cast<std::size_t>(at - piece.data())));
    return amountDue;
}

std::uint64_t PurchaseTableTextBound(double unitPrice, std::int32_t quantity,
                                     const TRegionalSettings& settings) {
    CheckTable(unitPrice, quantity);
    const std::uint64_t heading = PurchaseTableHeading().size();
    if (quantity < 1) {
        return heading;
    }
    // The last row has the most digits in its count and the largest amounts: no row's line
    // is longer than its parts' longest texts together. The discount is at most the total.
    const double total = quantity * unitPrice;
    const std::uint64_t row = 1 + std::to_string(quantity).size() + 16 +
                              MoneyText(unitPrice, settings).size() +
                              3 * LongestMoneyText(total, settings);
    return heading + static_cast<std::uint64_t>(quantity) * row;
}

void CheckTillMemory(std::int32_t quantity, std::uint64_t needed, std::uint64_t available) {
    if (needed > available) {
        throw TillLimitError("Not enough memory for " + std::to_string(quantity) + " items");
    }
}

} // namespace athletics
