/*
 * Checks how the first two characters of an identity number become a birth year and then an age
 * group. The tables run AgeGroupFromID from end to end, once for texts that give a group and once
 * for texts that end in a ConversionError, while BirthYear is also tested alone at the turn of the
 * century.
 */
#include "AgeGroup.h"

#include "ConversionError.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace athletics {
namespace {

struct AgeCase {
    std::string identityNumber;
    std::string group;
};

// GoogleTest prints a case with this when it fails, so the identity number alone identifies it.
std::ostream& operator<<(std::ostream& out, const AgeCase& c) {
    return out << '"' << c.identityNumber << '"';
}

class AgeGroup : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeGroup, CountsAgainstTheChampionshipYear) {
    EXPECT_EQ(AgeGroupFromID(GetParam().identityNumber), GetParam().group);
}

const std::string kNotEligible = "Not eligible to participate";

// The groups change between neighbouring years: 1999 to 2001 give u/15, 1997 and 1998 u/17, 1995
// and 1996 u/19. The short texts show that signs, a leading space and hex prefixes are read as
// numbers: "$1" is 1, so 2001 and u/15, while "x9" is 9, so 2009 and not eligible.
INSTANTIATE_TEST_SUITE_P(
    BirthYears, AgeGroup,
    ::testing::Values(AgeCase{"9904123456081", "u/15"}, AgeCase{"0001015000081", "u/15"},
                      AgeCase{"0101015000081", "u/15"}, AgeCase{"0201015000081", kNotEligible},
                      AgeCase{"1401015000081", kNotEligible},
                      AgeCase{"1501015000081", kNotEligible}, AgeCase{"9801015000081", "u/17"},
                      AgeCase{"9701015000081", "u/17"}, AgeCase{"9601015000081", "u/19"},
                      AgeCase{"9501015000081", "u/19"}, AgeCase{"9401015000081", kNotEligible},
                      AgeCase{"9", kNotEligible}, AgeCase{" 9", kNotEligible},
                      AgeCase{"-5", "u/19"}, AgeCase{"+1", "u/15"}, AgeCase{"$1", "u/15"},
                      AgeCase{"x9", kNotEligible}));

// The pivot between the centuries: 14 is the last year of the 2000s, 15 the first of the 1900s.
TEST(BirthYear, TurnsTheCenturyAfterFourteen) {
    EXPECT_EQ(BirthYear(0), 2000);
    EXPECT_EQ(BirthYear(14), 2014);
    EXPECT_EQ(BirthYear(15), 1915);
    EXPECT_EQ(BirthYear(99), 1999);
    // A negative number falls on the 2000s side: 2000 - 5 = 1995, hence u/19 for "-5" above.
    EXPECT_EQ(BirthYear(-5), 1995);
}

class AgeGroupRefuses : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeGroupRefuses, QuotingTheCharactersRead) {
    EXPECT_EQ(ThrownMessage<ConversionError>([] { AgeGroupFromID(GetParam().identityNumber); }),
              "'" + GetParam().group + "' is not a valid integer value");
}

// Here the second field is the quoted text.
INSTANTIATE_TEST_SUITE_P(Numbers, AgeGroupRefuses,
                         ::testing::Values(AgeCase{"", ""}, AgeCase{"A904123456081", "A9"},
                                           AgeCase{"9 04123456081", "9 "}, AgeCase{"-", "-"},
                                           AgeCase{"\xC3\x89"
                                                   "9",
                                                   "\xC3\x89"
                                                   "9"}));

} // namespace
} // namespace athletics
