/*
 * Pins down how text becomes a double and how a double becomes text again. readNumber yields an
 * empty optional for text it rejects, and numberText an empty string for a value that is no
 * result, so neither can pass for a zero. Between the two come the roundings and the floor at
 * zero, whose results are checked partly through numberText because the written form is what
 * counts there. The tests share no state and may run in any order.
 */
#include "forms/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using forms::numberText;
using forms::readNumber;
using forms::round0;
using forms::round2;

TEST(ReadNumber, AcceptsDecimalsWithExponentAndBlanks) {
    struct Case { const char* text; double value; };
    for (const Case& c : {Case{"2.0000000000000001E-4", 2.0000000000000001E-4}, Case{"185 ", 185},
                          Case{"0.1999999999999999", 0.1999999999999999}, Case{"  -22.5", -22.5},
                          Case{"+4", 4}, Case{".5", 0.5}, Case{"5.", 5}, Case{"1e3", 1000},
                          Case{"5.6699999999999999", 5.67}}) {
        auto v = readNumber(c.text);
        // Stops before the dereference below, since reading an empty optional is undefined.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

TEST(ReadNumber, RejectsWhatIsNotANumber) {
    // Blanks are allowed around a number but not inside it, and a comma is no decimal point.
    // "1e999" is well formed but beyond the largest double, about 1.8e308, so it is rejected and
    // not turned into infinity.
    for (const char* text : {"", " ", "1.2.3", "6,5", "abc", "-", ".", "1e", "1e+", "12 34", "0x10", "inf", "nan", "1e999"}) {
        EXPECT_FALSE(readNumber(text).has_value()) << '"' << text << '"';
    }
}

// A tie goes to the even neighbour: 252.5 and 104.5 go down, 187.5 goes up to 188. Only values
// whose double is exactly halfway are ties.
TEST(Rounding, HalfToEvenOnTheExactDouble) {
    EXPECT_EQ(round0(252.5), 252);
    EXPECT_EQ(round0(104.5), 104);
    EXPECT_EQ(round0(187.5), 188);
    EXPECT_EQ(round2(2.675), 2.67);        // its double lies below the tie
    EXPECT_EQ(round2(0.193 * 5), 0.97);    // its double lies above the tie
    // Rounding a small negative can leave a negative zero, whose sign must not reach the text.
    EXPECT_EQ(numberText(round0(-0.4)), "0");
}

TEST(NumberText, PlainDecimalForm) {
    struct Case { double value; std::string text; };
    // At most fifteen significant digits are kept and no exponent is ever written. So 0.1 + 0.2,
    // which is 0.30000000000000004, gives "0.3", and 999999999999999.9 carries over into a
    // sixteen-digit number. The largest double has 309 digits: fifteen kept and 294 zeros.
    for (const Case& c : {Case{30, "30"}, Case{188, "188"}, Case{453.55, "453.55"}, Case{-22.5, "-22.5"},
                          Case{0.5, "0.5"}, Case{-0.0, "0"}, Case{0, "0"}, Case{0.1 + 0.2, "0.3"},
                          Case{2.0000000000000001E-4, "0.0002"}, Case{1e20, "100000000000000000000"},
                          Case{123456.789, "123456.789"}, Case{25.02, "25.02"},
                          // From 10^15 on, the digits past the fifteenth are written as zeros.
                          Case{699992999999994496.0, "699992999999994000"},
                          Case{517283945961728320.0, "517283945961728000"},
                          Case{-1234567890123456789.0, "-1234567890123460000"},
                          Case{999999999999999.9, "1000000000000000"}, Case{1e15, "1000000000000000"},
                          Case{123456789012345.6, "123456789012346"}, Case{1.5e-7, "0.00000015"},
                          Case{1.7976931348623157e308, "179769313486232" + std::string(294, '0')},
                          // Infinity and not-a-number are no result at all, not a measured zero.
                          Case{std::numeric_limits<double>::infinity(), ""},
                          Case{-std::numeric_limits<double>::infinity(), ""},
                          Case{std::numeric_limits<double>::quiet_NaN(), ""}}) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    }
}

TEST(NumberText, FloorAtZeroKeepsNoResultEmpty) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double value; const char* text; };
    // The floor comes before the text: minus infinity becomes 0 here, though numberText alone
    // would leave it empty. NaN compares false with everything, so the floor has to let it
    // through.
    for (const Case& c : {Case{-22.5, "0"}, Case{-inf, "0"}, Case{0, "0"}, Case{453.55, "453.55"},
                          Case{inf, ""}, Case{std::numeric_limits<double>::quiet_NaN(), ""}}) {
        EXPECT_EQ(numberText(forms::floorAtZero(c.value)), c.text) << c.value;
    }
}

TEST(CompareUtf16, CodeUnitOrderWithPrefixFirst) {
    EXPECT_LT(forms::compareUtf16("", "0"), 0);
    // The order is that of text, not of value: the minus sign's code is lower than that of any
    // digit.
    EXPECT_LT(forms::compareUtf16("-22.5", "0"), 0);
    EXPECT_EQ(forms::compareUtf16("0", "0"), 0);
    EXPECT_GT(forms::compareUtf16("0.5", "0"), 0);
    EXPECT_GT(forms::compareUtf16("188", "0"), 0);
    // A character beyond the basic plane sorts by its surrogates, below U+FFFD.
    EXPECT_LT(forms::compareUtf16("\xF0\x9F\x98\x80", "\xEF\xBF\xBD"), 0);
}
