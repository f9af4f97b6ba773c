// Fontconfig (behind cairo's label text) keeps caches it never frees; LeakSanitizer would fail every
// sanitised run of the packer over them. Only that library's allocations are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
