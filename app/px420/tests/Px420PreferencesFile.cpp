#include "app/px420/tests/Px420PreferencesFile.h"

#include "app/shell/settingsFileOpen.h"
#include "framework/reflection/OvVariant.h"

#include <gtest/gtest.h>

namespace px420prefstest {

ViewStates writtenRead(const OvString& path) {
    const OvStreamIntfPtr stream = settingsFileOpen(path);
    EXPECT_TRUE(stream->contextOpenExisting(u"PX420"));
    const auto read = [&stream](const char16_t* key, OvVariant::Type type) {
        const OvVariant value = stream->valueRead(key, OvVariant());
        EXPECT_EQ(value.typeGet(), type) << OvString::toUtf8(key);
        return value;
    };
    return {read(u"autoScroll", OvVariant::VAR_BOOL).asBool(),
            read(u"autoScale", OvVariant::VAR_BOOL).asBool(),
            read(u"marks", OvVariant::VAR_BOOL).asBool(),
            read(u"mode", OvVariant::VAR_INT).asLong(),
            {read(u"color Rn", OvVariant::VAR_UINT).asULong(), read(u"color Temp", OvVariant::VAR_UINT).asULong(),
             read(u"color RH", OvVariant::VAR_UINT).asULong()}};
}

void statesExpect(const ViewStates& actual, const ViewStates& expected, const char* what) {
    EXPECT_EQ(actual.autoScroll, expected.autoScroll) << what;
    EXPECT_EQ(actual.autoScale, expected.autoScale) << what;
    EXPECT_EQ(actual.marks, expected.marks) << what;
    EXPECT_EQ(actual.mode, expected.mode) << what;
    EXPECT_EQ(actual.colors, expected.colors) << what;
}

} // namespace px420prefstest
