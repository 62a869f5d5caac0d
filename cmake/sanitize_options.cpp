// Default options of the sanitizer build, compiled into every program of the tree.
// Leak reports are off: Qt's plugins and fonts keep allocations until the process ends, and
// our own objects are checked for use after free, not for memory held at exit.

extern "C" {

const char *__asan_default_options()
{
    return "detect_leaks=0:detect_stack_use_after_return=0:strict_string_checks=0:abort_on_error=0";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
