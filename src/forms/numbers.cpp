/*
 * Turns field texts into doubles and doubles into texts, and orders texts. readNumber checks the
 * spelling itself before the library converts it. roundTo and numberText both work through
 * printf's correctly rounded decimal digits, while compareUtf16 decodes UTF-8 bytes into UTF-16
 * units first. No function keeps state between calls.
 */
#include "forms/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace forms {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Checks the shape [sign] digits [. digits] [(E|e) [sign] digits], at least one mantissa digit.
bool hasNumberShape(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." alone
    // fails.
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    // Leftover characters refuse the text: "1,5" stops at the comma, at position 1 of 3.
    return i == s.size();
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // Must come before from_chars, which would also take words such as "inf" and "nan". It also
    // guarantees a character for the front() below.
    if (!hasNumberShape(text)) return std::nullopt;
    // from_chars takes no leading '+'.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    // from_chars gives one error code for too large and too small, so strtod tells them apart:
    // "1e999" becomes infinity, "1e-999" does not.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, overflow as no number at all.
        double rough = std::strtod(std::string(text).c_str(), nullptr);
        if (std::isinf(rough)) return std::nullopt;
        return 0.0;
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

// Goes through text: 2.5 to no decimals gives 2, and 2.675 to two gives 2.67, since the stored
// double lies just below 2.675.
double roundTo(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // The largest double has 309 digits before the point, which leaves ample room for sign, point
    // and a few decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::strtod(buffer, nullptr) + 0.0;  // + 0.0 turns -0 into 0
}

std::string numberText(double value) {
    // Infinity and not-a-number are no result: the cell stays empty.
    if (!std::isfinite(value)) return "";
    // Catches negative zero too, which compares equal to 0.
    if (value == 0) return "0";
    // 15 significant digits, correctly rounded, then spelt out without exponent:
    // "-d.dddddddddddddde+XX".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string_view scientific(buffer);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits.push_back(c);
    const int exponent = std::atoi(buffer + e + 1);
    std::string s;
    if (exponent < 0) {
        // For 0.05 the exponent is -2, so one zero goes between "0." and the digits.
        s = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // With exponent 17 and 15 digits, 17 + 1 - 15 = 3 zeros fill up the whole number.
        s = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // 453.55 arrives as digits 453550000000000 with exponent 2, so the point goes after the
        // third digit.
        s = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    // Zeros are stripped only behind a point; in a whole number they carry value.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (negative) s.insert(0, 1, '-');
    return s;
}

double floorAtZero(double value) { return value < 0 ? 0.0 : value; }

int compareUtf16(std::string_view a, std::string_view b) {
    auto units = [](std::string_view s) {
        std::u16string out;
        for (std::size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            char32_t cp = c;
            int extra = 0;
            if (c >= 0xF0) { cp = c & 0x07; extra = 3; }
            else if (c >= 0xE0) { cp = c & 0x0F; extra = 2; }
            else if (c >= 0xC0) { cp = c & 0x1F; extra = 1; }
            ++i;
            for (int k = 0; k < extra && i < s.size(); ++k, ++i)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
            // Surrogate pairs make this order differ from byte order: U+1F600 becomes D83D DE00
            // and sorts before U+FF01.
            if (cp >= 0x10000) {
                cp -= 0x10000;
                out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
            } else {
                out.push_back(static_cast<char16_t>(cp));
            }
        }
        return out;
    };
    std::u16string ua = units(a), ub = units(b);
    int r = ua.compare(ub);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace forms
