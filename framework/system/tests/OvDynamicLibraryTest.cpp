// Libraries loaded at run time: loading, entry points, failures with and without raising,
// unloading and the holders' shared lifetime.

#include "framework/system/OvDynamicLibrary.h"
#include "framework/core/tests/OvCoreTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

const OvString testLibrary = OvString::fromUtf8(OV_TEST_DYNLIB_PATH);

using Entry = int (*)();

// Whether the module is in the process, asked without loading it.
bool isResident() {
    void* handle = ::dlopen(OV_TEST_DYNLIB_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        ::dlclose(handle);
    }
    return handle != nullptr;
}

TEST(OvDynamicLibrary, LoadAndCall) {
    const OvDynamicLibrary::Holder library = OvDynamicLibrary::load(testLibrary, true);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->pathGet(), testLibrary);
    const auto answer = reinterpret_cast<Entry>(library->procAddressGet(u"ovTestAnswer", true));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    const auto wide = reinterpret_cast<Entry>(library->wideProcAddressGet(u"ovTestLookup", true));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide(), 7);
}

TEST(OvDynamicLibrary, Failures) {
    const OvString missing = u"/no/such/libovmissing.so";
    EXPECT_FALSE(OvDynamicLibrary::load(missing, false));
    const OvString loadMessage = ovThrownMessage([&] { OvDynamicLibrary::load(missing, true); });
    EXPECT_EQ(loadMessage.substr(0, 56),
              OvString(u"Could not load library '/no/such/libovmissing.so'; reaso"));
    EXPECT_NE(loadMessage.find(u"libovmissing.so: cannot open shared object file"), ovNpos);

    const OvDynamicLibrary::Holder library = OvDynamicLibrary::load(testLibrary, true);
    EXPECT_EQ(library->procAddressGet(u"ovNoSuchEntry", false), nullptr);
    const OvException failure =
        ovThrownBy([&] { library->wideProcAddressGet(u"ovNoSuchEntry", true); });
    const OvString prefix =
        OvString(u"Could not find symbol: 'ovNoSuchEntryW', in '") + testLibrary + u"'; reason: '";
    EXPECT_EQ(failure.messageGet().substr(0, prefix.length()), prefix);
    EXPECT_NE(failure.messageGet().find(u"undefined symbol: ovNoSuchEntryW"), ovNpos);
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.facilityGet(), OvException::facilityGeneric);
}

TEST(OvDynamicLibrary, UnloadAndHolders) {
    ASSERT_FALSE(isResident());
    OvDynamicLibrary::Holder first = OvDynamicLibrary::load(testLibrary, true);
    OvDynamicLibrary::Holder second = OvDynamicLibrary::load(testLibrary, true);
    EXPECT_NE(first.get(), second.get());
    first->unload();
    first->unload();
    EXPECT_EQ(ovThrownMessage([&] { first->procAddressGet(u"ovTestAnswer", false); }),
              OvString(u"Dynamic library is not loaded"));
    // The other load keeps the module.
    EXPECT_TRUE(isResident());
    EXPECT_EQ(reinterpret_cast<Entry>(second->procAddressGet(u"ovTestAnswer", true))(), 42);

    OvDynamicLibrary::Holder copy = second;
    second = OvDynamicLibrary::Holder();
    EXPECT_TRUE(isResident());
    copy = OvDynamicLibrary::Holder();
    EXPECT_FALSE(isResident());
}

} // namespace
