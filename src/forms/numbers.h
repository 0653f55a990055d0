#pragma once
// Numbers as the screens hold them: texts in fields and captions.
// Reading accepts a plain decimal with an optional exponent and blanks around it;
// rounding is half to even on the exact value of the double, as printf does;
// writing gives the plain decimal form (no exponent, no trailing zeros, never "-0").
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The number a text stands for, or nothing when it is not a number. The empty
// text is not a number here: callers test for "" before they read.
std::optional<double> readNumber(std::string_view text);

// Half to even on the exact binary value, to the given number of decimals.
double roundTo(double value, int decimals);
inline double round0(double value) { return roundTo(value, 0); }
inline double round2(double value) { return roundTo(value, 2); }

// Plain decimal text: at most 15 significant digits, 30, 188, 453.55, -22.5, 0.5,
// 699992999999994000. Infinity and not-a-number give the empty text: no result.
std::string numberText(double value);

// A result never shown below zero: negatives (an infinitely negative one too)
// become 0; not-a-number stays what it is, so it is still written as no result.
double floorAtZero(double value);

// Order of two texts by UTF-16 code units; a text that begins another comes first.
// Returns <0, 0 or >0 like strcmp.
int compareUtf16(std::string_view a, std::string_view b);

}  // namespace forms
