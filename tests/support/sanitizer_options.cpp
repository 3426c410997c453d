// The sanitizers end a test program by a signal, which can still tell how it came about.

// Watching thread-local blocks is off: the runtime takes one that happens to lie 16 bytes into a
// page for an older C library's, reads a wild range from before it, and crashes in the leak check.
// The GL driver has such blocks.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "abort_on_error=1:intercept_tls_get_addr=0";
}

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
