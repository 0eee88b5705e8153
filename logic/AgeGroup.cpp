#include "AgeGroup.h"

#include "NumberReading.h"
#include "Text.h"

namespace athletics {

namespace {

constexpr int kChampionshipYear = 2014;
// Two-digit years above this are in the 1900s, the others in the 2000s.
constexpr int kCenturyPivot = 14;

} // namespace

int BirthYear(int twoDigitYear) {
    return twoDigitYear > kCenturyPivot ? twoDigitYear + 1900 : twoDigitYear + 2000;
}

std::string AgeGroupFromID(std::string_view identityNumber) {
    const int age = kChampionshipYear - BirthYear(ReadWholeNumber(Substring(identityNumber, 1, 2)));
    if (age >= 13 && age <= 15) {
        return "u/15";
    }
    if (age >= 16 && age <= 17) {
        return "u/17";
    }
    if (age >= 18 && age <= 19) {
        return "u/19";
    }
    return "Not eligible to participate";
}

} // namespace athletics
