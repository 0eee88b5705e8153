#pragma once

#include <stdexcept>

namespace athletics {

// Raised when a till run is beyond what the till can work out or show: too many items
// to list, or amounts too large to hold. what() has no closing full stop.
class TillLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace athletics
