#pragma once
// Names for the cases of a parameterised suite, made from each row's key, so
// that a failing case tells which row it was. gtest takes only ASCII letters,
// digits and '_' in a generated name, and rejects two cases of one suite with
// the same name; ctest lists the same names.
//
//   INSTANTIATE_TEST_SUITE_P(AP, ApLimits, ::testing::Values(...), testnames::printed);
//
// names each case by its row's printer (a PrintTo next to the row's struct),
// and testnames::byKey(key) by any text that key(row) gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testnames {

// A text as a test name: ASCII letters and digits are kept, and each run of
// other characters (blanks, dots, brackets, slashes, the bytes of other
// scripts) between them becomes one '_'. A minus sign that starts a number is
// written "minus", so "-1" and "1" keep apart, while the '-' of "40-80" is a
// separator. A text with nothing left reads "empty" when it is empty and
// "unnamed" otherwise.
inline std::string name(std::string_view text) {
    const auto kept = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    bool gap = false;
    const auto add = [&](std::string_view word) {
        if (gap && !out.empty()) out += '_';
        gap = false;
        out += word;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sign = c == '-' && i + 1 < text.size() && digit(text[i + 1]) && (i == 0 || !kept(text[i - 1]));
        if (sign) {
            gap = true;
            add("minus");
            gap = true;
        } else if (kept(c)) {
            add(std::string_view(&text[i], 1));
        } else {
            gap = true;
        }
    }
    if (out.empty()) return text.empty() ? "empty" : "unnamed";
    return out;
}

// The name of the row at `index` of the rows being named: `wanted`, or, when
// an earlier row of the same run already has that name, `wanted` with the
// row's index appended. gtest names the rows of a suite in order from index 0
// (once for each test of the suite), so index 0 starts a new run.
inline std::string unique(std::string wanted, std::size_t index) {
    static std::vector<std::string> taken;
    if (index == 0) taken.clear();
    while (std::find(taken.begin(), taken.end(), wanted) != taken.end()) wanted += "_" + std::to_string(index);
    taken.push_back(wanted);
    return wanted;
}

// A name generator that names each row by the text key(row).
template <class Key>
auto byKey(Key key) {
    return [key](const auto& info) { return unique(name(key(info.param)), info.index); };
}

// A name generator that names each row by what gtest prints for it.
struct Printed {
    template <class Info>
    std::string operator()(const Info& info) const {
        return unique(name(::testing::PrintToString(info.param)), info.index);
    }
};
inline constexpr Printed printed{};

// A text field of a row as a printer shows it: "empty" for an empty text or none.
inline const char* orEmpty(const char* text) { return text && *text ? text : "empty"; }

}  // namespace testnames
