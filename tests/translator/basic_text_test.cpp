/*
 * Checks the BASIC-style text and number helpers from tavolux::text with literal inputs. It covers
 * one-based substring and search functions that clamp out-of-range positions instead of throwing,
 * and trimming that touches spaces but not tabs. It also covers upper-casing of single-byte
 * accented letters, Val's leading-number parse and half-to-even rounding. Range conversions return
 * an empty optional on overflow, NaN or infinity, and the file ends with canonical number spelling
 * and Windows-1252/UTF-8 conversion.
 */
#include "basic_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace tavolux::text;

TEST(BasicText, MidAndInStrCountFromOneAndNeverThrow) {
    // Mid("ABCDE", 2, 3) starts at the second character, B, and takes three, so "BCD"; a start of
    // 0 acts like 1 and a length past the end stops at the end.
    EXPECT_EQ(Mid("ABCDE", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDE", 4), "DE");
    EXPECT_EQ(Mid("ABCDE", 0, 2), "AB");
    EXPECT_EQ(Mid("ABCDE", 9), "");
    EXPECT_EQ(Mid("ABCDE", 5, 10), "E");
    EXPECT_EQ(Left("ABC", 5), "ABC");
    EXPECT_EQ(Right("ABC", 2), "BC");
    EXPECT_EQ(Right("ABC", -1), "");

    // InStr gives a one-based position or 0; starting at 4 skips the "=" at 3 and finds the one at
    // 7, and an empty needle yields the start itself.
    EXPECT_EQ(InStr("A = B = C", "="), 3);
    EXPECT_EQ(InStr("A = B = C", "=", 4), 7);
    EXPECT_EQ(InStr("ABC", "X"), 0);
    EXPECT_EQ(InStr("ABC", "C", 10), 0);
    EXPECT_EQ(InStr("ABC", "", 2), 2);
    EXPECT_EQ(InStrRev("C:\\A\\B.BAS", "\\"), 5);
}

TEST(BasicText, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim("  X = 1  "), "X = 1");
    EXPECT_EQ(Trim("\tX\t"), "\tX\t");
    EXPECT_EQ(LTrim("  A "), "A ");
    EXPECT_EQ(RTrim("  A "), "  A");
    EXPECT_EQ(Trim("   "), "");
}

TEST(BasicText, UCaseTakesAccentedLettersAlong) {
    EXPECT_EQ(UCase("abc xyz 09"), "ABC XYZ 09");
    EXPECT_EQ(UCase("\xE8\xE0\xF7"), "\xC8\xC0\xF7");  // è à ÷
}

TEST(BasicText, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Val skips blanks inside the number, so " 1 2 " is 12, and stops at the first character that
    // cannot continue it, so "1,5" is 1 and "3-2" is 3.
    const Case cases[] = {
        {"12", 12},  {" 1 2 ", 12},   {"-5", -5},   {"1.5", 1.5},  {"1,5", 1},
        {".5", 0.5}, {"-.25", -0.25}, {"5A", 5},    {"&H1F", 31},  {"&hff", 255},
        {"&H", 0},   {"&HZZ", 0},     {"&O17", 15}, {"1E3", 1000}, {"1E", 1},
        {"ABC", 0},  {"", 0},         {"+7", 7},    {"3-2", 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(BasicText, RoundingIsHalfToEvenAndRangesAreCheckedFirst) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_FALSE(ToInt16(32767.5).has_value());  // rounds to 32768
    EXPECT_FALSE(ToInt16(1e300).has_value());
    EXPECT_FALSE(ToInt16(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_EQ(ToIntInRange(255, 0, 255), 255);
    EXPECT_FALSE(ToIntInRange(256, 0, 255).has_value());
    EXPECT_FALSE(ToIntInRange(std::numeric_limits<double>::infinity(), 0, 255).has_value());
}

TEST(BasicText, CanonicalNumbers) {
    // The spelling drops the zero before the point and the sign of negative zero.
    EXPECT_EQ(CanonicalNumber(5), "5");
    EXPECT_EQ(CanonicalNumber(-5), "-5");
    EXPECT_EQ(CanonicalNumber(0.5), ".5");
    EXPECT_EQ(CanonicalNumber(-0.25), "-.25");
    EXPECT_EQ(CanonicalNumber(1.5), "1.5");
    EXPECT_EQ(CanonicalNumber(-0.0), "0");
    EXPECT_EQ(CanonicalNumber(0.1 + 0.2), ".3");  // 15 significant digits
}

TEST(BasicText, Cp1252RoundTrip) {
    EXPECT_EQ(Utf8ToCp1252("l'\xC3\xA8 \xE2\x82\xAC"), "l'\xE8 \x80");  // è and the euro sign
    EXPECT_EQ(Cp1252ToUtf8("Disponibilit\xE0"), "Disponibilit\xC3\xA0");
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // outside Windows-1252
    EXPECT_EQ(Utf8ToCp1252("A\xC3"), "A?");            // cut short
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(100), "64");
    EXPECT_EQ(ReplaceFirst("&H1 &H2", "&H", "0x"), "0x1 &H2");
    // Each double blank is replaced once, without rescanning the replacement, so "A  B  C" becomes
    // "A B C".
    EXPECT_EQ(ReplaceAll("A  B  C", "  ", " "), "A B C");
}

}  // namespace
