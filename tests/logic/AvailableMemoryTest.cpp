#include "AvailableMemory.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

namespace athletics {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;

// A "Name:  1234 kB" field of /proc/self/status, in bytes.
std::uint64_t StatusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stoull(line.substr(name.size() + 1)) * 1024;
        }
    }
    return 0;
}

// Under a limit of what the process holds and 256 MiB more, the figure is that room, and it
// is real: a little less can be had in one piece, a little more cannot. In a child process,
// whose limit nothing else shares; it exits with 0 when all holds.
struct LimitCase {
    const char* name;
    int resource;
    const char* usedField;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << c.name;
}

[[noreturn]] void CheckUnderLimit(const LimitCase& c) {
    const rlimit limit{StatusField(c.usedField) + 256 * kMiB, RLIM_INFINITY};
    if (setrlimit(c.resource, &limit) != 0) {
        std::perror("setrlimit");
        std::_Exit(2);
    }
    const std::uint64_t available = AvailableMemory();
    if (available > 256 * kMiB || available < 240 * kMiB) {
        std::fprintf(stderr, "available %llu MiB\n",
                     static_cast<unsigned long long>(available / kMiB));
        std::_Exit(3);
    }
    void* volatile less = std::malloc(available - 32 * kMiB);
    if (less == nullptr) {
        std::fprintf(stderr, "%llu MiB could not be had\n",
                     static_cast<unsigned long long>((available - 32 * kMiB) / kMiB));
        std::_Exit(4);
    }
    std::free(less);
    void* volatile more = std::malloc(available + 32 * kMiB);
    if (more != nullptr) {
        std::fprintf(stderr, "%llu MiB could be had\n",
                     static_cast<unsigned long long>((available + 32 * kMiB) / kMiB));
        std::_Exit(5);
    }
    std::_Exit(0);
}

class AvailableMemoryUnder : public ::testing::TestWithParam<LimitCase> {};

TEST_P(AvailableMemoryUnder, IsWhatTheLimitLeaves) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory leaves no address space to limit";
#endif
    EXPECT_EXIT(CheckUnderLimit(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Limits, AvailableMemoryUnder,
                         ::testing::Values(LimitCase{"address_space", RLIMIT_AS, "VmSize"},
                                           LimitCase{"data", RLIMIT_DATA, "VmData"}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             return info.param.name;
                         });

// Without a limit the figure is the machine's: at most its memory and swap, and more than
// nothing.
TEST(AvailableMemory, IsAtMostTheMachinesWithoutALimit) {
    const std::uint64_t available = AvailableMemory();
    EXPECT_GT(available, 0U);
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::uint64_t kib = 0;
    std::string unit;
    std::uint64_t total = 0;
    while (meminfo >> name >> kib) {
        if (name == "MemTotal:" || name == "SwapTotal:") {
            total += kib * 1024;
        }
        std::getline(meminfo, unit);
    }
    EXPECT_LE(available, total);
}

} // namespace
} // namespace athletics
