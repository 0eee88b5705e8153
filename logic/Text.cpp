#include "Text.h"

namespace athletics {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

} // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start + 1;
        // A character is its lead byte and the continuation bytes after it; a stray
        // continuation byte at the start stands alone so that nothing is lost.
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

std::string Substring(std::string_view text, std::size_t position, std::size_t length) {
    std::string result;
    if (position == 0) {
        return result;
    }
    std::size_t index = 1;
    std::size_t taken = 0;
    for (std::string_view character : SplitCharacters(text)) {
        if (taken == length) {
            break;
        }
        if (index >= position) {
            result += character;
            ++taken;
        }
        ++index;
    }
    return result;
}

std::string AsciiUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

} // namespace athletics
