// The sanitizer build's options, built into every test program (CTest's per-test environment
// would reach only some of them): leaks are errors except the suppressed system-library ones,
// and the first report ends the test.

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1:strict_string_checks=1";
}

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZOTAL_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
