// What the process can still get on Windows: the memory it may still commit (RAM and page
// file) and its address space left.
#include "AvailableMemory.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <limits>

namespace athletics {

std::uint64_t AvailableMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status) == 0) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return std::min<std::uint64_t>(status.ullAvailPageFile, status.ullAvailVirtual);
}

// Windows commits what a heap takes as it takes it: no thread holds back address space.
void ShareOneAllocationPool() {}

} // namespace athletics
