// OvTimeSpan's reflected arithmetic: span and count operands, wrapping, the refused operands
// and the independence of every result from its operands.

#include "DateTimeTestSupport.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t minSpan = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t maxSpan = std::numeric_limits<std::int64_t>::max();

enum class Op { compare, add, subtract };

OvVariant apply(const OvTimeSpan& span, Op op, const OvVariant& operand) {
    switch (op) {
    case Op::compare:
        return span.compare(operand);
    case Op::add:
        return span.add(operand);
    case Op::subtract:
        return span.subtract(operand);
    }
    return OvVariant();
}

TEST(OvTimeSpanArithmetic, SpanAndCountOperands) {
    struct Case {
        std::int64_t receiver;
        Op op;
        OvVariant operand;
        std::int64_t result; // The span's value, or compare's answer.
    } cases[] = {
        {100, Op::compare, OvTimeSpan::variantFromValue(200), -1},
        {100, Op::compare, OvVariant(100), 0},
        {100, Op::compare, OvVariant(99), 1},
        {4294967296LL, Op::compare, OvVariant(1), 1},
        {100, Op::subtract, OvTimeSpan::variantFromValue(300), -200},
        {100, Op::add, OvVariant(1.5), 102},
        {100, Op::add, OvVariant(-1.5), 98},
        {100, Op::add, OvVariant(u"0x10"), 116},
        {100, Op::subtract, OvVariant(40u), 60},
        {maxSpan, Op::add, OvVariant(1), minSpan},
        {minSpan, Op::subtract, OvTimeSpan::variantFromValue(1), maxSpan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.receiver << " op " << static_cast<int>(c.op));
        const OvTimeSpan span(c.receiver);
        const OvVariant result = apply(span, c.op, c.operand);
        if (c.op == Op::compare) {
            EXPECT_EQ(result.typeGet(), OvVariant::VAR_INT);
            EXPECT_EQ(result.asLLong(), c.result);
        } else {
            EXPECT_EQ(spanValueOf(result), c.result);
        }
        EXPECT_EQ(span.allMillisecondsGet(), c.receiver);
    }
}

TEST(OvTimeSpanArithmetic, TheReceiverAsItsOwnOperand) {
    const OvBaseIntfPtr owner = OvTimeSpan::create(250);
    const OvVariant self(owner);
    const OvTimeSpan& span = *dynamic_cast<OvTimeSpan*>(owner.get());
    EXPECT_EQ(span.compare(self).asLong(), 0);
    EXPECT_EQ(spanValueOf(span.add(self)), 500);
    EXPECT_EQ(spanValueOf(span.subtract(self)), 0);
}

TEST(OvTimeSpanArithmetic, ComponentsSetOnEitherSideCount) {
    OvTimeSpan receiver(0);
    receiver.hoursSet(2);
    EXPECT_EQ(receiver.compare(OvVariant(7200000)).asLong(), 0);
    EXPECT_EQ(spanValueOf(receiver.add(OvVariant(1))), 7200001);
    EXPECT_EQ(spanValueOf(receiver.multiply(2)), 14400000);

    const OvBaseIntfPtr operandOwner = OvTimeSpan::create(0);
    dynamic_cast<OvTimeSpan*>(operandOwner.get())->minutesSet(1);
    EXPECT_EQ(spanValueOf(OvTimeSpan(0).subtract(OvVariant(operandOwner))), -60000);
}

TEST(OvTimeSpanArithmetic, RefusedOperands) {
    const char16_t* const messages[] = {
        u"Could not compare OvTimeSpan object with incompatible value",
        u"Could not add incompatible value and OvTimeSpan object",
        u"Could not subtract incompatible value from OvTimeSpan object",
    };
    const OvVariant dateTime = OvDateTime::variantFromValue(5);
    const OvVariant plain(ovCreate<OvBaseIntf, PlainObject>(u"OvTimeSpan"));
    for (Op op : {Op::compare, Op::add, Op::subtract}) {
        SCOPED_TRACE(static_cast<int>(op));
        const OvTimeSpan span(10);
        for (const OvVariant& refused : {dateTime, plain}) {
            EXPECT_EQ(ovThrownMessage([&] { apply(span, op, refused); }),
                      messages[static_cast<int>(op)]);
        }
        EXPECT_EQ(ovThrownMessage([&] { apply(span, op, OvVariant()); }), u"No value exists");
        EXPECT_EQ(ovThrownMessage([&] { apply(span, op, OvVariant::nullObjectGet()); }),
                  u"Could not convert variant of type 'VAR_OBJECT' to 64 bit signed integer");
        EXPECT_EQ(span.allMillisecondsGet(), 10);
    }
}

TEST(OvTimeSpanArithmetic, AbsMultiplyAndDivide) {
    struct Case {
        std::int64_t receiver;
        char op; // 'a' abs, '*' multiply, '/' divide
        std::int64_t operand;
        std::int64_t result;
    } cases[] = {
        {-750, 'a', 0, 750},        {0, 'a', 0, 0},       {minSpan, 'a', 0, minSpan},
        {123, '*', 0, 0},           {123, '*', -1, -123}, {1LL << 62, '*', 4, 0},
        {-7, '/', 2, -3},           {7, '/', -2, -3},     {minSpan, '/', -1, minSpan},
        {maxSpan, '/', maxSpan, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.receiver << c.op << c.operand);
        const OvTimeSpan span(c.receiver);
        const OvVariant result = c.op == 'a'   ? span.abs()
                                 : c.op == '*' ? span.multiply(c.operand)
                                               : span.divide(c.operand);
        EXPECT_EQ(spanValueOf(result), c.result);
        EXPECT_EQ(span.allMillisecondsGet(), c.receiver);
    }
}

TEST(OvTimeSpanArithmetic, DivisionByZero) {
    const OvException failure = ovThrownBy([] { OvTimeSpan(7).divide(0); });
    EXPECT_EQ(failure.messageGet(), u"Division by zero encountered");
    EXPECT_EQ(failure.facilityGet(), OvException::facilityNumeric);
    EXPECT_EQ(failure.codeGet(), 0u);
    EXPECT_EQ(failure.severityGet(), 1u);
}

TEST(OvTimeSpanArithmetic, ResultsAreNewSpans) {
    const OvBaseIntfPtr operandOwner = OvTimeSpan::create(1000);
    const OvTimeSpan receiver(2000);
    const OvVariant sum = receiver.add(OvVariant(operandOwner));
    OvTimeSpan* result = heldAs<OvTimeSpan>(sum);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->refCountGet(), 1);
    result->hoursSet(1);
    EXPECT_EQ(receiver.allMillisecondsGet(), 2000);
    EXPECT_EQ(dynamic_cast<OvTimeSpan*>(operandOwner.get())->allMillisecondsGet(), 1000);
}

} // namespace
