#pragma once
// Helpers of the date and time tests: the span or date-time a result variant holds.

#include "framework/core/OvBaseImpl.h"
#include "framework/core/tests/OvCoreTestSupport.h"
#include "framework/datetime/OvDateTime.h"
#include "framework/datetime/OvTimeSpan.h"

#include <gtest/gtest.h>

// A counted object that is not reflected, though its class name may be a reflected one's.
class PlainObject : public OvBaseImplRc<PlainObject> {
public:
    static constexpr const char16_t* ovTypeName = u"PlainObject";
    explicit PlainObject(const char16_t* className) : className_(className) {}
    OvString classNameGet() const override { return className_; }

private:
    OvString className_;
};

// The object of a VAR_OBJECT result as T; a test failure (and null) when it is anything else.
template <class T> T* heldAs(const OvVariant& result) {
    EXPECT_EQ(result.typeGet(), OvVariant::VAR_OBJECT);
    T* object = dynamic_cast<T*>(static_cast<OvBaseIntf*>(result.asPointer()));
    EXPECT_NE(object, nullptr);
    return object;
}

// The millisecond count of a result holding a span.
inline std::int64_t spanValueOf(const OvVariant& result) {
    const OvTimeSpan* span = heldAs<OvTimeSpan>(result);
    return span == nullptr ? 0 : span->allMillisecondsGet();
}

// The value of a result holding a date-time.
inline ovDT dateTimeValueOf(const OvVariant& result) {
    const OvDateTime* dateTime = heldAs<OvDateTime>(result);
    return dateTime == nullptr ? 0 : dateTime->valueGet();
}
