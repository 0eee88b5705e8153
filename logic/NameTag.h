#pragma once

#include <string>
#include <string_view>

namespace athletics {

// The first character of the first names, then the character after each space.
// Empty first names give empty initials.
std::string MakeInitials(std::string_view firstNames);

// "Male" when characters 7-10 of the identity number read 5000 or more, else "Female".
// Throws ConversionError when they are not a whole number.
std::string GenderFromID(std::string_view identityNumber);

// "Athlete:" TAB "SURNAME INITIALS." CR TAB gender, with a lone carriage return.
// Throws what GenderFromID throws.
std::string MakeNameTag(std::string_view firstNames, std::string_view surname,
                        std::string_view identityNumber);

} // namespace athletics
