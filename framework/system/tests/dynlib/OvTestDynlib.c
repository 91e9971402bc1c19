/* Exports for the dynamic-library tests: a plain entry and one with the wide-name suffix. */

__attribute__((visibility("default"))) int ovTestAnswer(void) {
    return 42;
}

__attribute__((visibility("default"))) int ovTestLookupW(void) {
    return 7;
}
