// ReadWholeNumber: a text it accepts, written back in decimal, reads as the same value; a
// text it refuses gives the message that quotes it.
#include "FuzzCheck.h"
#include "NumberReading.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = athletics::ReadWholeNumber(text);
        FUZZ_CHECK(athletics::ReadWholeNumber(std::to_string(value)) == value);
        FUZZ_CHECK(!text.empty() && text.back() != ' ');
    } catch (const athletics::ConversionError& error) {
        FUZZ_CHECK(error.Message() == ShownMessage(text, "integer value"));
    }
    return 0;
}
