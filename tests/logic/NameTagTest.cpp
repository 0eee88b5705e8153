/*
 * Checks the name tag and the two parts it is built from: the initials taken from the first names,
 * and the gender read from the identity number. Each part has its own table of cases, and identity
 * numbers that cannot be read have a table of the messages they raise. The last tests call
 * MakeNameTag and compare the whole text, so they also fix the order of joining and upper-casing,
 * the tab and carriage return, and the passing on of a ConversionError.
 */
#include "NameTag.h"

#include "ConversionError.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace athletics {
namespace {

struct InitialsCase {
    std::string firstNames;
    std::string initials;
};

std::ostream& operator<<(std::ostream& out, const InitialsCase& c) {
    return out << '"' << c.firstNames << '"';
}

class Initials : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(Initials, TakeTheFirstCharacterAndEachOneAfterASpace) {
    EXPECT_EQ(MakeInitials(GetParam().firstNames), GetParam().initials);
}

// A space makes the next character an initial, whatever that character is. In "Ezivo  Pamura" the
// second space follows the first and is taken itself, which gives "E P"; a trailing space has
// nothing after it and adds nothing. A tab does not count as a space, and case is kept here.
INSTANTIATE_TEST_SUITE_P(
    Names, Initials,
    ::testing::Values(InitialsCase{"Ezivo Pamura ", "EP"}, InitialsCase{"Ezivo Pamura", "EP"},
                      InitialsCase{"Ezivo  Pamura", "E P"}, InitialsCase{" Ezivo", " E"},
                      InitialsCase{"Ezivo", "E"}, InitialsCase{"E", "E"},
                      InitialsCase{"ezivo pamura", "ep"}, InitialsCase{"Anna Anna Anna", "AAA"},
                      InitialsCase{"Ezivo\tPamura", "E"}, InitialsCase{"9 Lives", "9L"},
                      InitialsCase{"", ""}, InitialsCase{" ", " "},
                      // Characters, not bytes: accented and wider letters come whole.
                      InitialsCase{"\xC3\x89mile \xC3\x96zil", "\xC3\x89\xC3\x96"},
                      InitialsCase{"Jo \xE2\x82\xAC"
                                   "uro",
                                   "J\xE2\x82\xAC"}));

struct GenderCase {
    std::string identityNumber;
    std::string gender;
};

std::ostream& operator<<(std::ostream& out, const GenderCase& c) {
    return out << '"' << c.identityNumber << '"';
}

class Gender : public ::testing::TestWithParam<GenderCase> {};

TEST_P(Gender, ComesFromCharactersSevenToTen) {
    EXPECT_EQ(GenderFromID(GetParam().identityNumber), GetParam().gender);
}

// The four characters are read as one number, and 5000 is the first that gives Male: 4999 is still
// Female. Shorter numbers use what is there, so "9904125" reads 5. The whole-number forms apply
// too: "-999" is negative, "$FFF" is 4095 and "x138" is 312, all below 5000.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Gender,
    ::testing::Values(GenderCase{"9904123456081", "Female"}, GenderCase{"9904125000081", "Male"},
                      GenderCase{"9904124999081", "Female"}, GenderCase{"9904129999081", "Male"},
                      GenderCase{"9904120000081", "Female"}, GenderCase{"990412345", "Female"},
                      GenderCase{"9904125", "Female"}, GenderCase{"990412-999081", "Female"},
                      GenderCase{"990412  99081", "Female"}, GenderCase{"990412$FFF081", "Female"},
                      GenderCase{"990412x138", "Female"},
                      // Characters 7-10 are counted in characters, whatever their bytes.
                      GenderCase{"\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89"
                                 "6000",
                                 "Male"}));

// Here the second field is the part of the number that the error message must quote, not a gender.
struct BadIdCase {
    std::string identityNumber;
    std::string quoted;
};

std::ostream& operator<<(std::ostream& out, const BadIdCase& c) {
    return out << '"' << c.identityNumber << '"';
}

class GenderRefuses : public ::testing::TestWithParam<BadIdCase> {};

TEST_P(GenderRefuses, QuotingTheCharactersRead) {
    EXPECT_EQ(ThrownMessage<ConversionError>([] { GenderFromID(GetParam().identityNumber); }),
              "'" + GetParam().quoted + "' is not a valid integer value");
}

// A number of six characters or fewer leaves an empty text to read, which is refused and quoted as
// ''. A space after the digits is refused although leading ones are accepted above. The accented
// case must quote four characters, which are five bytes.
INSTANTIATE_TEST_SUITE_P(Numbers, GenderRefuses,
                         ::testing::Values(BadIdCase{"990412", ""}, BadIdCase{"", ""},
                                           BadIdCase{"990412AB56081", "AB56"},
                                           BadIdCase{"990412345 081", "345 "},
                                           BadIdCase{"99041234.6081", "34.6"},
                                           BadIdCase{"990412\xC3\xA9"
                                                     "123",
                                                     "\xC3\xA9"
                                                     "123"}));

TEST(NameTag, ComposesTheInitialWindowTexts) {
    EXPECT_EQ(MakeNameTag("Ezivo Pamura ", "Qwelo", "9904123456081"),
              "Athlete:\tQWELO EP.\r\tFemale");
}

TEST(NameTag, UpperCasesAfterJoiningAndOnlyAscii) {
    // The initials come out of MakeInitials as "ep", so the capitals in the tag show that
    // upper-casing follows the joining.
    EXPECT_EQ(MakeNameTag("ezivo pamura", "qwelo", "9904125456081"), "Athlete:\tQWELO EP.\r\tMale");
    EXPECT_EQ(MakeNameTag("zola", "vuzavuvaduz", "9904123456081"),
              "Athlete:\tVUZAVUVADUZ Z.\r\tFemale");
    // Both the surname's u-umlaut and the accented initial stay lower case, while the ASCII
    // letters around them change.
    EXPECT_EQ(MakeNameTag("\xC3\xA9mile", "m\xC3\xBCller", "9904123456081"),
              "Athlete:\tM\xC3\xBCLLER \xC3\xA9.\r\tFemale");
}

TEST(NameTag, HoldsALoneCarriageReturn) {
    const std::string tag = MakeNameTag("A", "B", "0101015000081");
    // The line break inside the tag is one carriage return with no line feed, so code that looks
    // for '\n' finds no second line.
    EXPECT_EQ(tag.find('\n'), std::string::npos);
    EXPECT_EQ(std::count(tag.begin(), tag.end(), '\r'), 1);
}

TEST(NameTag, KeepsMarkupAsTypedText) {
    // The first character of "<i>x" is "<", so that is the initial. The tags in the surname are
    // upper-cased like other letters and are neither removed nor escaped.
    EXPECT_EQ(MakeNameTag("<i>x", "<b>Qwelo</b>", "9904123456081"),
              "Athlete:\t<B>QWELO</B> <.\r\tFemale");
}

TEST(NameTag, RefusesAnUnreadableIdentityNumber) {
    // Six characters leave nothing for the gender, and the error reaches the caller instead of a
    // tag without one.
    EXPECT_THROW(MakeNameTag("Ezivo", "Qwelo", "990412"), ConversionError);
}

} // namespace
} // namespace athletics
