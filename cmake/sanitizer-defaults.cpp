// Built into every executable of a sanitized build: the sanitizer runtime's own defaults,
// which ASAN_OPTIONS given at run time add to or override.
//
// Up to GCC 13 and LLVM 16, the runtime's __tls_get_addr interceptor takes a dynamic TLS
// block that starts 16 bytes into a page for one with a glibc 2.19 header and reads a bogus
// range from the bytes before it; at exit, LeakSanitizer's tracer then crashes scanning that
// range ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error"). It hits
// whichever run's allocations happen to land there, such as Qt's plugins' thread-local data.
// Not intercepting the call skips that guess; the blocks are then not scanned for pointers.
// Later runtimes look the block up in their allocator instead, so they keep the default.
#if (defined(__clang__) && __clang_major__ < 17) || (!defined(__clang__) && __GNUC__ < 14)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
