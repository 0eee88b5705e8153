// Loads a module with dynamic TLS, touches it from a second thread that is still running when
// the program ends, and returns 0: LeakSanitizer's check at exit then scans that thread. With
// the runtime's __tls_get_addr guess of older compilers in force, the block lands where the
// guess misreads it and the check ends in a crash of its tracer and exit status 1.
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Touch = char* (*)();
    auto touch = reinterpret_cast<Touch>(dlsym(module, "TouchModuleData"));
    if (touch == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    std::mutex mutex;
    std::condition_variable touched;
    bool done = false;
    std::thread([&] {
        touch();
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        touched.notify_one();
        // Still alive at exit, as Qt's event and D-Bus threads are.
        std::this_thread::sleep_for(std::chrono::hours(1));
    }).detach();
    std::unique_lock lock(mutex);
    touched.wait(lock, [&] { return done; });
    return 0;
}
