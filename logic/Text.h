#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace athletics {

// Texts are UTF-8; positions and lengths count characters (code points), not bytes.

// Splits a text into its characters, each a view of its bytes in the text.
std::vector<std::string_view> SplitCharacters(std::string_view text);

// The characters that exist from 1-based position `position` on, at most `length` of
// them: fewer, or none, past the end. Never fails.
std::string Substring(std::string_view text, std::size_t position, std::size_t length);

// Replaces a-z by A-Z and leaves every other byte, accented letters included, as it is.
std::string AsciiUpper(std::string_view text);

} // namespace athletics
