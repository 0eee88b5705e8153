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

// The money text of the amount last asked for, made again only when the amount changes.
class TRepeatedMoneyText {
public:
    explicit TRepeatedMoneyText(const TRegionalSettings& settings) : settings_(settings) {}

    const std::string& For(double amount) {
        if (!(amount == amount_)) {
            amount_ = amount;
            text_ = MoneyText(amount, settings_);
        }
        return text_;
    }

private:
    const TRegionalSettings& settings_;
    double amount_ = std::numeric_limits<double>::quiet_NaN();
    std::string text_;
};

} // namespace

double ForEachPurchaseRow(double unitPrice, std::int32_t quantity,
                          const std::function<void(const TPurchaseRow&)>& take) {
    if (quantity > kMaxQuantity) {
        throw TillLimitError("The quantity " + std::to_string(quantity) +
                             " is more than the till can list (at most " +
                             std::to_string(kMaxQuantity) + ")");
    }
    double total = 0.0;
    double discount = 0.0;
    for (std::int32_t n = 1; n <= quantity; ++n) {
        total = n * unitPrice;
        if (n % 2 == 0) {
            discount = total * kDiscountPercent / 100.0;
        }
        if (!std::isfinite(total) || !std::isfinite(discount)) {
            throw TillLimitError("The amount is too large for the till");
        }
        take({n, unitPrice, total, discount, total - discount});
    }
    return total - discount;
}

TPurchaseTable BuildPurchaseTable(double unitPrice, std::int32_t quantity) {
    TPurchaseTable table;
    if (quantity > 0 && quantity <= kMaxQuantity) {
        table.rows.reserve(static_cast<std::size_t>(quantity));
    }
    table.amountDue = ForEachPurchaseRow(
        unitPrice, quantity, [&table](const TPurchaseRow& row) { table.rows.push_back(row); });
    return table;
}

std::string PurchaseTableHeading() {
    return "Quantity   Price\t     Total\tDiscount\tAmount Due";
}

std::string FormatPurchaseRow(const TPurchaseRow& row, const TRegionalSettings& settings) {
    std::string line;
    AppendPurchaseRow(line, row, MoneyText(row.unitPrice, settings),
                      MoneyText(row.discount, settings), settings);
    return line;
}

void AppendPurchaseRow(std::string& out, const TPurchaseRow& row, std::string_view priceText,
                       std::string_view discountText, const TRegionalSettings& settings) {
    std::array<char, 16> quantity{};
    const auto [end, error] =
        std::to_chars(quantity.data(), quantity.data() + quantity.size(), row.quantity);
    out.append(quantity.data(), end);
    out += "    X     ";
    out += priceText;
    out += " = ";
    AppendMoneyText(out, row.total, settings);
    out += '\t';
    out += discountText;
    out += "\t\t";
    AppendMoneyText(out, row.amountDue, settings);
}

double WritePurchaseTable(double unitPrice, std::int32_t quantity,
                          const TRegionalSettings& settings,
                          const std::function<void(std::string_view)>& take) {
    // Pieces small enough to stay in the cache while the taker converts them.
    constexpr std::size_t kPieceSize = 64 * 1024;
    std::string piece = PurchaseTableHeading();
    piece.reserve(kPieceSize + 256);
    // The unit price is the same on every row and the discount on each odd row that of the
    // row before: their texts are made once and copied.
    TRepeatedMoneyText price(settings);
    TRepeatedMoneyText discount(settings);
    const double amountDue = ForEachPurchaseRow(unitPrice, quantity, [&](const TPurchaseRow& row) {
        piece += '\n';
        AppendPurchaseRow(piece, row, price.For(row.unitPrice), discount.For(row.discount),
                          settings);
        if (piece.size() >= kPieceSize) {
            take(piece);
            piece.clear();
        }
    });
    take(piece);
    return amountDue;
}

} // namespace athletics
