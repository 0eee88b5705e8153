#pragma once

#include "RegionalSettings.h"

#include <QPlainTextEdit>

#include <cstdint>

// Refuses a till run whose table the box could not take with the memory the process can
// still get: throws TillLimitError ("Not enough memory for N items") before any line is
// written, as for the till's other limits, which it checks first.
void CheckMemoryForTable(const QPlainTextEdit& box, double unitPrice, std::int32_t quantity,
                         const athletics::TRegionalSettings& settings);
