#include "TillMemory.h"

#include "AppendLines.h"
#include "AvailableMemory.h"
#include "Purchases.h"

#include <algorithm>

void CheckMemoryForTable(const QPlainTextEdit& box, double unitPrice, std::int32_t quantity,
                         const athletics::TRegionalSettings& settings) {
    // A UTF-8 byte never gives more than one UTF-16 code unit: the text's bytes bound its units.
    const std::uint64_t characters =
        athletics::PurchaseTableTextBound(unitPrice, quantity, settings);
    const auto lines = std::uint64_t(std::max(quantity, 0)) + 1;
    athletics::CheckTillMemory(quantity, TBoxLines::MemoryBound(box, lines, characters),
                               athletics::AvailableMemory());
}
