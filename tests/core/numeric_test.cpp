/*
 * Checks the numeric helpers: rounding doubles to int64 and to their low 32 bits, checked
 * arithmetic that throws a FloatingPointFault carrying a FaultKind, and reading spin-box text with
 * a fallback value. FaultOf runs one call and returns the kind it threw, so each fault check is a
 * single comparison.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/fp_checks.h"
#include "core/spin_text.h"

namespace kaleidra {
namespace {

FaultKind FaultOf(void (*operation)()) {
    try {
        operation();
    } catch (const FloatingPointFault& fault) {
        return fault.Kind();
    }
    // Reached only when the call returned normally; the failure is recorded, and Overflow only
    // gives the function a value to return.
    ADD_FAILURE() << "no fault";
    return FaultKind::Overflow;
}

// Halves go to the even neighbour in both signs. The largest double below 0.5 must give 0; floor(x
// + 0.5) would give 1, because that sum rounds to 1.0.
TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(RoundToInt64(2.5), 2);
    EXPECT_EQ(RoundToInt64(3.5), 4);
    EXPECT_EQ(RoundToInt64(-2.5), -2);
    EXPECT_EQ(RoundToInt64(127.5), 128);
    EXPECT_EQ(RoundToInt64(0.49999999999999994), 0);
    EXPECT_EQ(RoundToInt64(-0.5), 0);
}

// -2^63 is exact and fits. 2^63 is the next double past INT64_MAX, and it must fault rather than
// wrap, as must anything further out and NaN.
TEST(Rounding, OutsideSixtyFourBitsIsAnInvalidOperation) {
    EXPECT_EQ(RoundToInt64(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(FaultOf([] { RoundToInt64(9223372036854775808.0); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { RoundToInt64(-9.3e18); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { RoundToInt64(1e300); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { RoundToInt64(std::nan("")); }), FaultKind::InvalidOperation);
}

// 2^32 + 7 keeps 7, and 2^31 wraps to INT32_MIN. INT32_MIN is written as -2147483647 - 1 because
// 2147483648 is not an int literal.
TEST(Rounding, PixelCoordinatesKeepTheLowThirtyTwoBits) {
    EXPECT_EQ(RoundLow32(4294967296.0 + 7.0), 7);
    EXPECT_EQ(RoundLow32(2147483648.0), -2147483647 - 1);
    EXPECT_EQ(RoundLow32(-1.5), -2);
}

TEST(Checks, DivisionByZeroAndZeroByZeroAreDifferentFaults) {
    EXPECT_EQ(FaultOf([] { CheckedDiv(4.0, 0.0); }), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([] { CheckedDiv(-4.0, -0.0); }), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([] { CheckedDiv(0.0, 0.0); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { CheckedSqrt(-1e-300); }), FaultKind::InvalidOperation);
    EXPECT_EQ(CheckedDiv(1.0, 4.0), 0.25);
    EXPECT_EQ(CheckedSqrt(16916.0), std::sqrt(16916.0));
}

// DBL_MAX / 0.5 is twice DBL_MAX and so past the range. DBL_MAX + 1.0 rounds back to DBL_MAX and
// does not count as an overflow.
TEST(Checks, OverflowFaultsButUnderflowAndDenormalsDoNot) {
    EXPECT_EQ(FaultOf([] { CheckedMul(DBL_MAX, 1.5); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { CheckedAdd(DBL_MAX, DBL_MAX); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { CheckedSub(-DBL_MAX, DBL_MAX); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { CheckedDiv(DBL_MAX, 0.5); }), FaultKind::Overflow);
    EXPECT_EQ(CheckedMul(DBL_MIN, DBL_MIN), 0.0);
    EXPECT_GT(CheckedMul(DBL_MIN, 0.5), 0.0);  // a denormal, not a fault
    EXPECT_EQ(CheckedAdd(DBL_MAX, 1.0), DBL_MAX);
}

// No accepted text in these cases spells -3. Every rejected string, including a trailing blank and
// values past the int range, therefore shows up as that fallback.
TEST(SpinText, ReadsTheIntegerItSpellsOrTheMinimum) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"4", 4},
                          {"-10", -10},
                          {"+7", 7},
                          {"  15", 15},
                          {"007", 7},
                          {"-0", 0},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadSpinText(c.text, -3), c.expected) << '"' << c.text << '"';
    for (const char* text : {"", "-", "+", "abc", "1e9", "1,5", "1.5", "12 ", "2147483648",
                             "-2147483649", "99999999999999999999999", "--1"})
        EXPECT_EQ(ReadSpinText(text, -3), -3) << '"' << text << '"';
}

}  // namespace
}  // namespace kaleidra
