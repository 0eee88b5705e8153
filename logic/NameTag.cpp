/*
 * Builds an athlete's tag text: initials come from the first names and gender from the identity
 * number, and both are joined with the surname, of which only the name part is upper-cased.
 */
#include "NameTag.h"

#include "NumberReading.h"
#include "Text.h"

namespace athletics {

namespace {

constexpr int kFirstMaleSequence = 5000;

} // namespace

std::string MakeInitials(std::string_view firstNames) {
    const std::vector<std::string_view> characters = SplitCharacters(firstNames);
    std::string initials;
    if (characters.empty()) {
        return initials;
    }
    initials += characters.front();
    // Stopping one short keeps characters[i + 1] in range, so a trailing space adds nothing: "Anna
    // Maria " gives "AM".
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        // Only the space counts as a separator; a second space in a row is itself taken.
        if (characters[i] == " ") {
            initials += characters[i + 1];
        }
    }
    return initials;
}

std::string GenderFromID(std::string_view identityNumber) {
    // Positions count from 1: "0000005000" yields 5000, the lowest "Male" value.
    const std::int32_t sequence = ReadWholeNumber(Substring(identityNumber, 7, 4));
    return sequence >= kFirstMaleSequence ? "Male" : "Female";
}

std::string MakeNameTag(std::string_view firstNames, std::string_view surname,
                        std::string_view identityNumber) {
    const std::string initials = MakeInitials(firstNames);
    const std::string gender = GenderFromID(identityNumber);
    // Empty first names still leave the space and full stop, as in "Smith .".
    const std::string base = std::string(surname) + " " + initials + ".";
    return "Athlete:\t" + AsciiUpper(base) + "\r\t" + gender;
}

} // namespace athletics
