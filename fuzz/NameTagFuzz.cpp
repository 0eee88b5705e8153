// MakeNameTag and AgeGroupFromID on any three texts: they either give a well-formed tag and
// one of the four group words, or refuse the identity number with a conversion error.
#include "AgeGroup.h"
#include "FuzzCheck.h"
#include "NameTag.h"
#include "NumberReading.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The three texts are separated by NUL bytes.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A NUL that isn't found leaves its position at npos: without the first, surname and id are
    // both empty; without the second, only id is.
    const std::size_t first = input.find('\0');
    const std::size_t second =
        first == std::string_view::npos ? first : input.find('\0', first + 1);
    const std::string_view names = input.substr(0, first);
    // With no second NUL the length wraps to a huge count, which substr cuts to the rest of the
    // input.
    const std::string_view surname = first == std::string_view::npos
                                         ? std::string_view()
                                         : input.substr(first + 1, second - first - 1);
    // Further NULs stay inside the identity number.
    const std::string_view id =
        second == std::string_view::npos ? std::string_view() : input.substr(second + 1);

    const std::string initials = athletics::MakeInitials(names);
    FUZZ_CHECK(initials.size() <= names.size());
    try {
        const std::string tag = athletics::MakeNameTag(names, surname, id);
        const std::string gender = athletics::GenderFromID(id);
        FUZZ_CHECK(gender == "Male" || gender == "Female");
        FUZZ_CHECK(tag.rfind("Athlete:\t", 0) == 0);
        FUZZ_CHECK(EndsWith(tag, ".\r\t" + gender));
        // 9 for "Athlete:\t", 1 between surname and initials, 3 for ".\r\t": surname "Nel",
        // initials "AB" and "Male" give 9+3+1+2+3+4 = 22.
        FUZZ_CHECK(tag.size() == 9 + surname.size() + 1 + initials.size() + 3 + gender.size());
    } catch (const athletics::ConversionError&) {
        // GenderFromID must refuse the same id by itself, so a conversion error over an id it can
        // read stops the fuzzer.
        bool refused = false;
        try {
            athletics::GenderFromID(id);
        } catch (const athletics::ConversionError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
    }
    // Tried separately because AgeGroupFromID reads only the start of the id and may accept one
    // that was refused above.
    try {
        const std::string group = athletics::AgeGroupFromID(id);
        FUZZ_CHECK(group == "u/15" || group == "u/17" || group == "u/19" ||
                   group == "Not eligible to participate");
    } catch (const athletics::ConversionError&) {
    }
    return 0;
}
