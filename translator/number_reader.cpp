/*
 * Turns number texts into values and back. Read gives the one double of a decimal or &H text,
 * Whole rounds it into a place's range through InRange (text::ToIntInRange), and ByteImmediate
 * writes a kByte value with HexLiteral as an assembly operand. IsSign looks only at the characters
 * around one sign.
 */
#include "number_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "basic_text.h"

namespace tavolux::numbers {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Both letter cases count; -1 marks a character that is not hexadecimal, and Read then refuses the
// whole text.
int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<double> Read(std::string_view textIn) {
    const std::string t = text::Trim(textIn);
    if (t.empty()) return std::nullopt;

    if (text::StartsWith(t, "&H")) {
        if (t.size() == 2) return std::nullopt;
        double value = 0;
        for (size_t i = 2; i < t.size(); ++i) {
            const int digit = HexDigit(t[i]);
            if (digit < 0) return std::nullopt;
            // The value grows in a double, so a long run of digits only gets large and is left for
            // a range to refuse: "&H1F" is 1*16 + 15 = 31.
            value = value * 16 + digit;
        }
        return value;
    }

    // The decimal writing, with "." for the first "," and no "+": read
    // without regard to the locale of the program.
    std::string decimal;
    size_t i = 0;
    // There is at most one sign. A "+" is dropped because from_chars takes no plus sign, and a
    // sign before "&H" lands here and then fails on "&".
    if (t[0] == '+' || t[0] == '-') {
        if (t[0] == '-') decimal.push_back('-');
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            digits = true;
            decimal.push_back(c);
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            decimal.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(),
                                              value, std::chars_format::fixed);
    // An overflowing value becomes an infinity of its own sign, which no range takes.
    if (error == std::errc::result_out_of_range) {
        // Digits beyond any range: a value every range refuses.
        return decimal[0] == '-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
    }
    if (error != std::errc() || end != decimal.data() + decimal.size()) return std::nullopt;
    return value + 0.0;  // "-0" is 0
}

std::optional<int> InRange(double value, Range range) {
    return text::ToIntInRange(value, range.lo, range.hi);
}

std::optional<int> Whole(std::string_view number, Range range) {
    const std::optional<double> value = Read(number);
    if (!value) return std::nullopt;
    return InRange(*value, range);
}

std::string HexLiteral(int value) {
    if (value == 0) return "0";
    // This is the low byte of the two's complement, and values below 0x10 get a leading zero
    // digit, so 10 is written as "0x0" and its single digit.
    const unsigned low = static_cast<unsigned>(value) & 0xFFu;
    return (low < 0x10 ? "0x0" : "0x") + text::Hex(low);
}

std::optional<std::string> ByteImmediate(std::string_view number) {
    const std::optional<int> value = Whole(number, kByte);
    if (!value) return std::nullopt;
    return HexLiteral(*value);
}

bool IsSign(std::string_view expression, size_t at) {
    if (at >= expression.size() || (expression[at] != '+' && expression[at] != '-')) return false;
    const size_t next = at + 1;
    if (next >= expression.size() ||
        !(IsDigit(expression[next]) || expression[next] == '.' || expression[next] == ',')) {
        return false;
    }
    // before is the last non-blank character ahead of the sign. In "Y + -1" with at = 4 it is the
    // "+" at 2, so the "-" is a sign; npos means only blanks come before it.
    const size_t before =
        at == 0 ? std::string_view::npos : expression.find_last_not_of(' ', at - 1);
    return before == std::string_view::npos || expression[before] == '+' ||
           expression[before] == '-';
}

}  // namespace tavolux::numbers
