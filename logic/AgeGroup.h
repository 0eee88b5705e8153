#pragma once

#include <string>
#include <string_view>

namespace athletics {

// The birth year of a two-digit year: above 14 in the 1900s, otherwise in the 2000s.
int BirthYear(int twoDigitYear);

// The age group of the athlete whose birth year is in the first two characters of the
// identity number, counted against the championship year 2014: "u/15", "u/17", "u/19"
// or "Not eligible to participate". Throws ConversionError when they are not a number.
std::string AgeGroupFromID(std::string_view identityNumber);

} // namespace athletics
