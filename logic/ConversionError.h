#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace athletics {

// Raised when typed text cannot be read as a number. Message() is the message shown to the
// operator, without the closing full stop the error box adds. It quotes the text, which may
// hold a NUL (pasted): what() is a C string and ends there, Message() is whole.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

    const std::string& Message() const noexcept { return *message_; }

private:
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const std::string> message_;
};

} // namespace athletics
