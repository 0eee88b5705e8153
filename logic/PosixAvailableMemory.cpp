// What the process can still get on POSIX: its resource limits less its use of each, which
// Linux reports in /proc, and the machine's available memory and swap, from /proc too.
#include "AvailableMemory.h"

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace athletics {

namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

// The values of two "Name:   1234 kB" lines of a /proc file, in bytes, by their names.
struct TKibFields {
    std::optional<std::uint64_t> first;
    std::optional<std::uint64_t> second;
};

TKibFields KibFields(const char* path, std::string_view first, std::string_view second) {
    TKibFields fields;
    std::ifstream file(path);
    std::string line;
    while ((!fields.first || !fields.second) && std::getline(file, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string_view name(line.data(), colon);
        std::optional<std::uint64_t>* const field = name == first    ? &fields.first
                                                    : name == second ? &fields.second
                                                                     : nullptr;
        if (field == nullptr) {
            continue;
        }
        const std::size_t digits = line.find_first_not_of(" \t", colon + 1);
        std::uint64_t kib = 0;
        if (digits != std::string::npos &&
            std::from_chars(line.data() + digits, line.data() + line.size(), kib).ec ==
                std::errc{}) {
            *field = kib * 1024;
        }
    }
    return fields;
}

// What the soft limit on `resource` leaves beside `used`.
std::uint64_t LeftUnder(int resource, std::optional<std::uint64_t> used) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !used) {
        return kUnknown;
    }
    const auto soft = static_cast<std::uint64_t>(limit.rlim_cur);
    return soft > *used ? soft - *used : 0;
}

} // namespace

std::uint64_t AvailableMemory() {
    // The address space counts every mapping, reserved or not; the data limit the private
    // writable ones, as VmData does.
    const TKibFields used = KibFields("/proc/self/status", "VmSize", "VmData");
    std::uint64_t available =
        std::min(LeftUnder(RLIMIT_AS, used.first), LeftUnder(RLIMIT_DATA, used.second));
    const TKibFields machine = KibFields("/proc/meminfo", "MemAvailable", "SwapFree");
    if (machine.first) {
        available = std::min(available, *machine.first + machine.second.value_or(0));
    }
    return available;
}

void ShareOneAllocationPool() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace athletics
