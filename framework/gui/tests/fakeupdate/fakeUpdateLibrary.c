/* A stand-in for the application-update library: its entry points do nothing but write
   each call, with its arguments, as one line of a log that the tests read back. UTF-16 texts
   are logged in UTF-8, the appcast address byte for byte. The build decides which entry points
   are exported. */

#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <time.h>

#define FAKE_EXPORT __attribute__((visibility("default")))

static char callLog[8192];
static size_t callLogLength;
static int32_t automaticCheck;

/* Past the log's end, bytes are dropped; the tests' logs stay far below it. */
static void logByte(char byte) {
    if (callLogLength + 1 < sizeof callLog) {
        callLog[callLogLength++] = byte;
    }
}

static void logText(const char* text) {
    for (; *text != '\0'; ++text) {
        logByte(*text);
    }
}

static void logCodePoint(uint32_t code) {
    if (code < 0x80) {
        logByte((char)code);
    } else if (code < 0x800) {
        logByte((char)(0xC0 | (code >> 6)));
        logByte((char)(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        logByte((char)(0xE0 | (code >> 12)));
        logByte((char)(0x80 | ((code >> 6) & 0x3F)));
        logByte((char)(0x80 | (code & 0x3F)));
    } else {
        logByte((char)(0xF0 | (code >> 18)));
        logByte((char)(0x80 | ((code >> 12) & 0x3F)));
        logByte((char)(0x80 | ((code >> 6) & 0x3F)));
        logByte((char)(0x80 | (code & 0x3F)));
    }
}

/* A lone surrogate is logged as "?", so a broken text shows in the comparison. */
static void logUtf16(const uint16_t* text) {
    for (; *text != 0; ++text) {
        const uint32_t unit = *text;
        if (unit >= 0xD800 && unit < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000) {
            ++text;
            logCodePoint(0x10000 + ((unit - 0xD800) << 10) + (text[0] - 0xDC00));
        } else if (unit >= 0xD800 && unit < 0xE000) {
            logByte('?');
        } else {
            logCodePoint(unit);
        }
    }
}

/* An address in hex, as "%p" would give it, without depending on printf's spelling. */
static void logAddress(const void* address) {
    static const char hexDigits[] = "0123456789abcdef";
    char digits[2 * sizeof(uintptr_t)];
    size_t count = 0;
    uintptr_t value = (uintptr_t)address;
    do {
        digits[count++] = hexDigits[value % 16];
        value /= 16;
    } while (value != 0);
    logText("0x");
    while (count != 0) {
        logByte(digits[--count]);
    }
}

static void logInteger(int32_t value) {
    char digits[16];
    size_t count = 0;
    uint32_t magnitude = value < 0 ? 0u - (uint32_t)value : (uint32_t)value;
    do {
        digits[count++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        logByte('-');
    }
    while (count != 0) {
        logByte(digits[--count]);
    }
}

/* The calls so far, one line each: the entry point's name without its prefix, then its
   arguments after a blank, separated by "|". */
FAKE_EXPORT const char* fake_update_log(void) {
    callLog[callLogLength] = '\0';
    return callLog;
}

/* What the automatic-check getter answers from now on, set without a log line. */
FAKE_EXPORT void fake_update_automatic_check_store(int32_t value) {
    automaticCheck = value;
}

FAKE_EXPORT void win_sparkle_init(void) {
    logText("init\n");
}

FAKE_EXPORT void win_sparkle_cleanup(void) {
    logText("cleanup\n");
}

FAKE_EXPORT void win_sparkle_set_appcast_url(const char* url) {
    logText("set_appcast_url ");
    logText(url);
    logByte('\n');
}

FAKE_EXPORT void win_sparkle_set_app_details(const uint16_t* company,
                                             const uint16_t* applicationName,
                                             const uint16_t* version) {
    logText("set_app_details ");
    logUtf16(company);
    logByte('|');
    logUtf16(applicationName);
    logByte('|');
    logUtf16(version);
    logByte('\n');
}

FAKE_EXPORT time_t win_sparkle_get_last_check_time(void) {
    logText("get_last_check_time\n");
    return -1;
}

FAKE_EXPORT void win_sparkle_set_automatic_check_for_updates(int32_t on) {
    logText("set_automatic_check_for_updates ");
    logInteger(on);
    logByte('\n');
    automaticCheck = on;
}

FAKE_EXPORT int32_t win_sparkle_get_automatic_check_for_updates(void) {
    logText("get_automatic_check_for_updates\n");
    return automaticCheck;
}

FAKE_EXPORT void win_sparkle_set_update_check_interval(int32_t seconds) {
    logText("set_update_check_interval ");
    logInteger(seconds);
    logByte('\n');
}

FAKE_EXPORT int32_t win_sparkle_get_update_check_interval(void) {
    logText("get_update_check_interval\n");
    return 0;
}

FAKE_EXPORT void win_sparkle_check_update_with_ui(void) {
    logText("check_update_with_ui\n");
}

FAKE_EXPORT void win_sparkle_check_update_without_ui(void) {
    logText("check_update_without_ui\n");
}

FAKE_EXPORT void telmolab_update_owner_set(void* window) {
    logText("owner_set ");
    logAddress(window);
    logByte('\n');
}
