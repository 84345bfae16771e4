/*
 * Checks the text made from numbers: reals in fixed point with a chosen number of decimals, and
 * ints as plain digits with a sign where negative.
 */
#include "ofUtils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ofToStringTest, RealsAsFixedPointWithTheGivenDecimals) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // 27.2f is the float nearest 27.2, and widening it to double keeps its error, so seven
    // decimals show 27.2000008.
    const Case cases[] = {
        {30.0, 7, "30.0000000"},
        {29.5, 7, "29.5000000"},
        {static_cast<double>(27.2f), 7, "27.2000008"},
        {9.5, 7, "9.5000000"},
        {123.456, 7, "123.4560000"},
        {-2.5, 7, "-2.5000000"},
        {0.123456789, 7, "0.1234568"},  // rounds
        {1234567.0, 2, "1234567.00"},   // no grouping
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ofToString(c.value, c.precision), c.text) << c.value;
    }
}

TEST(ofToStringTest, IntsAsDecimalDigits) {
    EXPECT_EQ(ofToString(0), "0");
    EXPECT_EQ(ofToString(1234), "1234");
    EXPECT_EQ(ofToString(-42), "-42");
    EXPECT_EQ(ofToString(INT_MIN), "-2147483648");
}

}  // namespace
