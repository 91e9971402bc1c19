# The sanitizers' run-time options for the test suite, shared by every script that runs it. The
# suppressions leave out what system libraries do inside themselves (on a real display).
sanitizer_suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../cmake" && pwd)
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$sanitizer_suppressions/asan.supp
export LSAN_OPTIONS=suppressions=$sanitizer_suppressions/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset sanitizer_suppressions
