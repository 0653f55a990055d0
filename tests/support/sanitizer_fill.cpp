// Built into every test program under AddressSanitizer. The sanitizer sees a
// read of freed or fresh memory only in code it instruments, not inside Qt or
// the standard library; and since it keeps freed memory out of use for a while,
// such a read would still find the old values there and pass. So the tests fill
// every allocation as it is made, and every block as it is freed, with bytes
// no sound value holds: a read of either then gives nonsense the test sees.
// ASAN_OPTIONS, where set, adds to these and may override them.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "malloc_fill_byte=190:max_malloc_fill_size=2147483647:"
           "free_fill_byte=165:max_free_fill_size=2147483647";
}
