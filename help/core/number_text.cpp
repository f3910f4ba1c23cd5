#include "number_text.h"

#include <cmath>

#include "basic_text.h"

namespace tavolux::help {

std::string NumberText(double value) {
    const std::string digits = text::CanonicalNumber(value);
    return digits.front() == '-' ? digits : " " + digits;
}

std::string NumberTextOrEmpty(double value) {
    return std::isfinite(value) ? NumberText(value) : std::string();
}

namespace {

bool IsDigitOf(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0' < base;
    const char lower = static_cast<char>(c | 0x20);
    return base == 16 && lower >= 'a' && lower <= 'f';
}

// The text, blanks dropped, starts as a number does: a sign, then a digit
// or a point and a digit; or "&H" and a hexadecimal digit, "&O" and an
// octal one.
bool StartsWithNumber(const std::string& t) {
    if (t.size() >= 3 && t[0] == '&') {
        const char kind = static_cast<char>(t[1] | 0x20);
        if (kind == 'h') return IsDigitOf(t[2], 16);
        if (kind == 'o') return IsDigitOf(t[2], 8);
    }
    size_t i = t.empty() || (t[0] != '+' && t[0] != '-') ? 0 : 1;
    if (i < t.size() && t[i] == '.') ++i;
    return i < t.size() && IsDigitOf(t[i], 10);
}

}  // namespace

std::optional<double> ReadBoxNumber(std::string_view text) {
    std::string t;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') t.push_back(c);
    }
    // The first comma is the decimal point; Val then reads the number.
    if (const size_t comma = t.find(','); comma != std::string::npos) t[comma] = '.';
    if (!StartsWithNumber(t)) return std::nullopt;
    return text::Val(t);
}

double ReadTypedNumber(std::string_view text) {
    return ReadBoxNumber(text).value_or(0);
}

std::optional<int> ReadWaitCount(std::string_view text) {
    return text::ToIntInRange(ReadTypedNumber(text), 1, 255);
}

}  // namespace tavolux::help
