#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A property that must hold for every input: on failure the fuzzer stops and keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// A reading's failure message as the error box gets it, "'text' is not a valid ...": whole,
// a typed NUL included (the box shows it as a visible mark).
inline std::string ShownMessage(const std::string& text, const char* valueKind) {
    return "'" + text + "' is not a valid " + valueKind;
}
