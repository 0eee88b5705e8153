#pragma once

#include <stdexcept>
#include <string>

namespace athletics {

// Raised when typed text cannot be read as a number. what() is the message shown
// to the operator, without the closing full stop the error box adds.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace athletics
