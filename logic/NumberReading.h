#pragma once

#include "ConversionError.h"
#include "RegionalSettings.h"

#include <cstdint>
#include <string_view>

namespace athletics {

// Reads a whole number: leading spaces, an optional sign, then decimal digits or a
// hexadecimal prefix ($, x, X, 0x, 0X) and hexadecimal digits, nothing after; the value
// must fit a signed 32-bit integer. Throws ConversionError otherwise.
std::int32_t ReadWholeNumber(std::string_view text);

// Reads a real number with the regional decimal separator: spaces around it, an optional
// sign, digits with at most one separator, an optional exponent. Throws ConversionError
// otherwise, and for a value beyond the range of a double.
double ReadRealNumber(std::string_view text, const TRegionalSettings& settings);

} // namespace athletics
