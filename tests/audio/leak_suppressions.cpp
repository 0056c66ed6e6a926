// Sound-server client libraries keep a little memory when their back end fails to open (no server in
// headless runs). Those allocations are theirs, made under the device-opening calls; the leak checker
// of sanitizer builds is told to ignore exactly those call paths. Full unwinding lets it see them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ma_context_init\nleak:ma_device_init\n";
}
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
