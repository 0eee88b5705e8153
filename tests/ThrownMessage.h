#pragma once

#include <gtest/gtest.h>

#include <string>

// The message of the `Error` that `action` throws, whole where the error carries it apart
// from what() (Message()). Throwing nothing is a test failure (and gives a text no expected
// message equals); another exception fails the test as uncaught.
template <typename Error, typename Action> std::string ThrownMessage(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        if constexpr (requires { error.Message(); }) {
            return error.Message();
        } else {
            return error.what();
        }
    }
    ADD_FAILURE() << "nothing was thrown";
    return "<nothing thrown>";
}
