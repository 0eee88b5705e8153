#include "Purchases.h"

#include "NumberText.h"

#include <cmath>

namespace athletics {

namespace {

constexpr double kDiscountPercent = 20.0;

} // namespace

TPurchaseTable BuildPurchaseTable(double unitPrice, std::int32_t quantity) {
    if (quantity > kMaxQuantity) {
        throw TillLimitError("The quantity " + std::to_string(quantity) +
                             " is more than the till can list (at most " +
                             std::to_string(kMaxQuantity) + ")");
    }
    TPurchaseTable table;
    if (quantity <= 0) {
        return table;
    }
    table.rows.reserve(static_cast<std::size_t>(quantity));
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
        table.rows.push_back({n, unitPrice, total, discount, total - discount});
    }
    table.amountDue = total - discount;
    return table;
}

std::string PurchaseTableHeading() {
    return "Quantity   Price\t     Total\tDiscount\tAmount Due";
}

std::string FormatPurchaseRow(const TPurchaseRow& row, const TRegionalSettings& settings) {
    std::string line;
    line.reserve(96);
    line += std::to_string(row.quantity);
    line += "    X     ";
    line += MoneyText(row.unitPrice, settings);
    line += " = ";
    line += MoneyText(row.total, settings);
    line += '\t';
    line += MoneyText(row.discount, settings);
    line += "\t\t";
    line += MoneyText(row.amountDue, settings);
    return line;
}

} // namespace athletics
