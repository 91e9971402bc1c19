// The reflected walk helper: what its target receives and how the target's answers steer the
// walk, its hold on the target, and its refusals.

#include "framework/system/OvPathEnumeratorHelper.h"
#include "framework/core/OvException.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/reflection/OvClassRegistration.h"
#include "framework/reflection/OvReflectedClassIntf.h"
#include "framework/reflection/OvReflectedImpl.h"
#include "framework/system/OvFile.h"
#include "framework/system/OvPathEnumeratorFlag.h"
#include "framework/system/tests/OvSystemTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using Flag = OvReflection::OvPathEnumeratorFlag;

// A reflected target with "onStart" and a three-parameter "onObject" that answers a set value.
class WalkTarget : public OvReflectedRc<WalkTarget> {
public:
    static constexpr const char16_t* ovTypeName = u"TestWalkTarget";
    static const OvClassDescriptor& classInfoGetStatic() {
        static const OvClassRegistration registration(
            ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
            [](OvClassRegistration& r) {
                r.method<0>(u"onStart", &WalkTarget::onStart);
                r.method<181>(u"onObject", &WalkTarget::onObject);
            });
        return registration.classGet();
    }

    void onStart() { calls.push_back(u"start"); }
    OvVariant onObject(const OvVariant& folder, const OvVariant& name, const OvVariant& isDir) {
        EXPECT_EQ(folder.typeGet(), OvVariant::VAR_STRING);
        EXPECT_EQ(isDir.typeGet(), OvVariant::VAR_BOOL);
        calls.push_back(name.asString());
        if (name.asString() == failAt) {
            OvException::Throw(u"target failed");
        }
        return answer;
    }

    std::vector<OvString> calls;
    OvVariant answer = true;
    OvString failAt;
};

// A target whose "onObject" takes two parameters, and which has no "onStart".
class WrongShapeTarget : public OvReflectedRc<WrongShapeTarget> {
public:
    static constexpr const char16_t* ovTypeName = u"TestWrongShapeTarget";
    static const OvClassDescriptor& classInfoGetStatic() {
        static const OvClassRegistration registration(
            ovTypeName, OvString(), nullptr, OvClassRegistration::Members::standard,
            [](OvClassRegistration& r) {
                r.method<180>(u"onObject", &WrongShapeTarget::onObject);
            });
        return registration.classGet();
    }
    OvVariant onObject(const OvVariant&, const OvVariant&) {
        ++calls;
        return false;
    }
    int calls = 0;
};

// A counted object that is not reflected.
class PlainObject : public OvBaseImplRc<PlainObject> {
public:
    static constexpr const char16_t* ovTypeName = u"TestPlainObject";
    OvString classNameGet() const override { return ovTypeName; }
};

const OvClassDescriptor& helperClass() {
    return OvPathEnumeratorHelper::classInfoGetStatic();
}

OvReflectedClassIntfPtr helperFor(const OvBaseIntfPtr& target) {
    return helperClass().classCall(u"new", OvVariant(target)).asObject();
}

class OvPathEnumeratorHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.fileMake("a.txt", "");
        std::filesystem::create_directories(folder_.pathGet() / "sub");
        folder_.fileMake("sub/b.txt", "");
    }

    OvTempFolder folder_;
};

TEST_F(OvPathEnumeratorHelperTest, TargetReceivesEveryEntry) {
    const OvIntfPtr<WalkTarget> target(ovNew<WalkTarget>(), true, false);
    const OvReflectedClassIntfPtr helper = helperFor(target);
    EXPECT_EQ(helper
                  ->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"*.txt"),
                         OvVariant(Flag::Default))
                  .typeGet(),
              OvVariant::VAR_EMPTY);
    EXPECT_EQ(target->calls, ovTexts({u"start", u"a.txt"}));

    target->calls.clear();
    helper->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"*"),
                 OvVariant(Flag::Recursive));
    EXPECT_EQ(target->calls.front(), OvString(u"start"));
    EXPECT_EQ(std::count(target->calls.begin(), target->calls.end(), OvString(u"b.txt")), 1);
    EXPECT_EQ(std::count(target->calls.begin(), target->calls.end(), OvString(u"start")), 1);
}

TEST_F(OvPathEnumeratorHelperTest, AnswersSteerTheWalk) {
    struct Case {
        const char* label;
        OvVariant answer;
        bool goesOn;
    } cases[] = {
        {"nothing", OvVariant(), false},
        {"false", OvVariant(false), false},
        {"zero", OvVariant(0), false},
        {"text false", OvVariant(u"false"), false},
        {"text 0", OvVariant(u"0"), false},
        {"empty text", OvVariant(OvString()), false},
        {"text False", OvVariant(u"False"), true},
        {"text no", OvVariant(u"no"), true},
        {"true", OvVariant(true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const OvIntfPtr<WalkTarget> target(ovNew<WalkTarget>(), true, false);
        target->answer = c.answer;
        helperFor(target)->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"*"),
                                OvVariant(Flag::Recursive));
        // The start, then one entry when the first answer stops the walk.
        EXPECT_EQ(target->calls.size() > 2, c.goesOn);
        EXPECT_GE(target->calls.size(), 2u);
    }
}

TEST_F(OvPathEnumeratorHelperTest, TargetsWithoutTheMethodsAreWalkedPast) {
    const OvIntfPtr<WrongShapeTarget> target(ovNew<WrongShapeTarget>(), true, false);
    helperFor(target)->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"*"),
                            OvVariant(Flag::Recursive));
    EXPECT_EQ(target->calls, 0);

    // A folder that cannot be listed still gets its start.
    const OvIntfPtr<WalkTarget> walker(ovNew<WalkTarget>(), true, false);
    helperFor(walker)->call(u"enumerate", OvVariant(folder_.textGet("missing")), OvVariant(u"*"),
                            OvVariant(0u));
    EXPECT_EQ(walker->calls, ovTexts({u"start"}));
}

TEST_F(OvPathEnumeratorHelperTest, TargetFailureReachesTheCaller) {
    const OvIntfPtr<WalkTarget> target(ovNew<WalkTarget>(), true, false);
    target->failAt = u"a.txt";
    const OvReflectedClassIntfPtr helper = helperFor(target);
    EXPECT_EQ(ovThrownMessage([&] {
                  helper->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"*.txt"),
                               OvVariant(0u));
              }),
              OvString(u"target failed"));
    target->failAt = OvString();
    target->calls.clear();
    helper->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"*.txt"), OvVariant(0u));
    EXPECT_EQ(target->calls, ovTexts({u"start", u"a.txt"}));
}

TEST_F(OvPathEnumeratorHelperTest, HoldsItsTargetStrongly) {
    WalkTarget* raw = ovNew<WalkTarget>();
    OvIntfPtr<WalkTarget> target(raw, true, false);
    OvReflectedClassIntfPtr helper = helperFor(target);
    EXPECT_EQ(raw->refCountGet(), 2);
    // The caller lets go; the helper still walks with its own reference.
    target.reset();
    helper->call(u"enumerate", OvVariant(folder_.textGet()), OvVariant(u"a.txt"), OvVariant(0u));
    EXPECT_EQ(raw->calls, ovTexts({u"start", u"a.txt"}));
    helper.reset();
}

TEST_F(OvPathEnumeratorHelperTest, RefusesAMissingOrUnreflectedTarget) {
    EXPECT_EQ(ovThrownMessage([] { helperClass().classCall(u"new", OvVariant()); }),
              OvString(u"No value exists"));
    EXPECT_EQ(ovThrownMessage([] { OvPathEnumeratorHelper::create(OvBaseIntfPtr()); }),
              OvString(u"No value exists"));
    EXPECT_EQ(ovThrownMessage([] { helperClass().classCall(u"new", OvVariant(5)); }).empty(),
              false);
    const OvBaseIntfPtr plain = ovCreate<OvBaseIntf, PlainObject>();
    EXPECT_EQ(ovThrownMessage([&] { OvPathEnumeratorHelper::create(plain); }),
              OvString(u"Object is not of reflected kind"));
    EXPECT_EQ(plain.get()->refCountGet(), 1);
}

TEST_F(OvPathEnumeratorHelperTest, ObjectAnswers) {
    const OvIntfPtr<WalkTarget> target(ovNew<WalkTarget>(), true, false);
    const OvReflectedClassIntfPtr helper = helperFor(target);
    EXPECT_EQ(helper->typeNameGet(), OvString(u"OvPathEnumeratorHelper"));
    EXPECT_EQ(helper->classNameGet(), OvString(u"OvPathEnumeratorHelper"));
    const std::int32_t count = helper->refCountGet();
    EXPECT_EQ(helper->requestIntf(OvIntfId{1, 2, 3, 4}, true), nullptr);
    EXPECT_EQ(helper->refCountGet(), count);
    EXPECT_TRUE(helper->hasMethod(OvMethodKey(3, u"enumerate")));
    EXPECT_TRUE(helper->hasClassMethod(OvMethodKey(1, u"new")));
    EXPECT_EQ(ovThrownMessage([&] { helper->call(u"enumerate", OvVariant(u"/")); }),
              OvString(u"Method enumerate, taking 1 parameters, is not found in class "
                       u"OvPathEnumeratorHelper"));
}

} // namespace
