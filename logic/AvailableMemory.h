#pragma once

#include <cstdint>

namespace athletics {

// About how many more bytes the process can get: the least that its limits and the machine
// leave. On Linux the address-space and data limits (getrlimit) less what the process holds
// of each, and the machine's available memory and free swap; on Windows the commit and the
// address space left to the process (GlobalMemoryStatusEx). The largest value where nothing
// can be read.
std::uint64_t AvailableMemory();

// Lets every thread allocate from the one pool of the main thread where the C library would
// reserve address space for each thread of its own (glibc: 64 MB a thread, mostly unused),
// so that the address space left is what AvailableMemory says. Called at the start, before
// any other thread runs; elsewhere it does nothing.
void ShareOneAllocationPool();

} // namespace athletics
