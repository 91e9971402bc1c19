// OvThreadStateProxy: its class record, and checkForStop called by name answering what the
// proxied thread's own check answers.

#include "framework/core/OvThreadStateProxy.h"
#include "framework/core/OvSemaphore.h"
#include "framework/core/OvThread.h"
#include "framework/reflection/OvClassRegistry.h"
#include "framework/reflection/OvMethodDescriptor.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Its worker waits until the test lets it end.
class HeldThread : public OvThread {
public:
    ~HeldThread() override {
        finish.release();
        stop();
    }

    OvSemaphore working{0, 1};
    OvSemaphore finish{0, 1};

protected:
    std::int32_t worker() override {
        working.release();
        finish.wait();
        return 0;
    }
};

TEST(OvThreadStateProxy, ClassRecord) {
    const OvClassDescriptor& info = OvThreadStateProxy::classInfoGetStatic();
    EXPECT_EQ(info.nameGet(), OvString(u"OvThreadStateProxy"));
    EXPECT_EQ(info.ancestorGet(), nullptr);
    EXPECT_FALSE(info.attributesGet()->hasAttribute(u"help"));
    EXPECT_EQ(OvClassRegistry::find(u"OvThreadStateProxy", false), &info);
    // Reflected callers cannot make one.
    EXPECT_TRUE(info.classMethodKeysGet(true).empty());

    const OvMethodDescriptor* check =
        info.methodDescriptorFind(OvMethodKey(1, u"checkForStop"), false);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->signatureGet(), 65);
    EXPECT_FALSE(check->attributesGet()->hasAttribute(u"help"));
    // The common members come with it.
    EXPECT_TRUE(info.hasMethod(OvMethodKey(1, u"isKindOf"), false));
}

TEST(OvThreadStateProxy, CheckForStopByNameAsksTheThread) {
    HeldThread thread;
    const OvReflectedClassIntfPtr proxy =
        ovCreate<OvReflectedClassIntf, OvThreadStateProxy>(thread);
    thread.start(50, false);
    ASSERT_EQ(thread.working.wait(1000), OvSemaphore::done);

    const OvVariant running = proxy->call(u"checkForStop", OvVariant(std::uint32_t{0}));
    EXPECT_EQ(running.typeGet(), OvVariant::VAR_BOOL);
    EXPECT_FALSE(running.asBool());

    thread.stopRequest();
    EXPECT_TRUE(proxy->call(u"checkForStop", OvVariant(std::uint32_t{0})).asBool());
    // The request stays raised for later checks.
    EXPECT_TRUE(proxy->call(u"checkForStop", OvVariant(std::uint32_t{10})).asBool());
    EXPECT_EQ(proxy->classNameGet(), OvString(u"OvThreadStateProxy"));
}

} // namespace
