#pragma once

#include "RegionalSettings.h"
#include "TillLimitError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace athletics {

// The most items one till run lists, a line each; larger counts are typing errors.
constexpr std::int32_t kMaxQuantity = 100000;

struct TPurchaseRow {
    std::int32_t quantity = 0;
    double unitPrice = 0.0;
    double total = 0.0;
    double discount = 0.0;
    double amountDue = 0.0;
};

struct TPurchaseTable {
    std::vector<TPurchaseRow> rows;
    double amountDue = 0.0;
};

// A row for every count from 1 to `quantity`: 20 % off on even counts, the odd count
// after keeping the discount of the even one before. Quantity 0 or less gives no rows.
// Throws TillLimitError above kMaxQuantity or when an amount is too large to hold, before
// any row is worked out.
TPurchaseTable BuildPurchaseTable(double unitPrice, std::int32_t quantity);

std::string PurchaseTableHeading();
std::string FormatPurchaseRow(const TPurchaseRow& row, const TRegionalSettings& settings);

// The heading and a line per row of the table, joined by LF, handed to `take` in pieces of
// some 64 KiB in their order: a long table is written without a string per line and without
// the whole of it in one buffer. Gives the amount due; throws as BuildPurchaseTable does,
// before any piece is taken, so that a taker may use each piece as it comes.
double WritePurchaseTable(double unitPrice, std::int32_t quantity,
                          const TRegionalSettings& settings,
                          const std::function<void(std::string_view)>& take);

// The most bytes the text WritePurchaseTable gives for this run can take; as many UTF-16 code
// units always hold it. Throws as BuildPurchaseTable does.
std::uint64_t PurchaseTableTextBound(double unitPrice, std::int32_t quantity,
                                     const TRegionalSettings& settings);

// Throws TillLimitError ("Not enough memory for N items") when a run of `quantity` items
// needs more bytes than the process can still get.
void CheckTillMemory(std::int32_t quantity, std::uint64_t needed, std::uint64_t available);

} // namespace athletics
