// The leak checker of the sanitize build reports what the system's font configuration keeps from parsing its files,
// which it never frees. Only that is passed over; a leak of our own still ends the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
