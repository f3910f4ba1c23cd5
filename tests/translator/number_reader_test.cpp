// The one reader of the numbers a program writes, the ranges of the places
// that use them, and the byte immediate.
#include "number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

namespace numbers = tavolux::numbers;

// Read takes the whole text as one number: spaces may surround it, but any extra text makes it
// return no value. The numbers are decimal, with an optional sign and a point or a comma, or
// hexadecimal after &H in either case.
TEST(Numbers, ReadTakesOneNumberAndNothingElse) {
    // The 23-digit row shows that Read applies no range and only returns a double; Whole applies
    // the range of each place later.
    const std::pair<const char*, double> read[] = {
        // decimal, with its sign, leading and trailing zeros, a point or the first comma
        {"5", 5},
        {" 12 ", 12},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"-007", -7},
        {"00", 0},
        {"-0", 0},
        {"1.5", 1.5},
        {"1,5", 1.5},
        {".5", 0.5},
        {",5", 0.5},
        {"0.5", 0.5},
        {"-.25", -0.25},
        {"2.50", 2.5},
        {"5.", 5},
        {"255", 255},
        {"99999999999999999999999", 1e23},
        // hexadecimal
        {"&H1F", 31},
        {" &HFF ", 255},
        {"&Hff", 255},
        {"&H0", 0},
        {"&H1234", 0x1234},
    };
    // ASSERT_TRUE leaves the test as soon as a text gives no value, so the dereference on the next
    // line never sees an empty optional.
    for (const auto& [text, value] : read) {
        const auto number = numbers::Read(text);
        ASSERT_TRUE(number.has_value()) << text;
        EXPECT_DOUBLE_EQ(*number, value) << text;
    }
    // EXPECT_DOUBLE_EQ treats -0 and 0 as equal, so signbit checks that "-0" reads as positive
    // zero.
    EXPECT_FALSE(std::signbit(*numbers::Read("-0")));
    // The texts that are refused: a sign or point alone, a doubled sign, a space inside the
    // number, letters after the digits, a second separator, exponent notation, &O, an empty or bad
    // &H, a signed &H, a 0X prefix and a trailing operator.
    for (const char* no :
         {"",       "  ",    "X",      "-",     "+",    ".",    "-.",    "5A",    "1 2",
          "1 27",   "- 5",   "127 MS", "127MS", "127O", "3, 4", "1,5,3", "1.5.2", "1,5.2",
          "--5",    "+-5",   "1E3",    "1E",    "&O17", "&H",   "&HZZ",  "&H3AG", "&H3A 5",
          "&H4A+1", "-&H1F", "+&H1F",  "0X1F",  "5-",   "3-2"}) {
        EXPECT_FALSE(numbers::Read(no).has_value()) << no;
    }
}

// Whole reads the text, rounds half to even and then checks the range of the place. For a byte,
// "254,5" gives 254 and fits, "255.5" gives 256 and fails, and "-256.6" gives -257 and fails.
TEST(Numbers, ThePlaceOfANumberGivesItsRange) {
    struct Case {
        const char* number;
        numbers::Range range;
        // whole is nullopt when the text is not a number or its rounded value falls outside the
        // range.
        std::optional<int> whole;
    };
    const Case cases[] = {
        // a byte: -256 to 255 after rounding half to even
        {"255", numbers::kByte, 255},
        {"-256", numbers::kByte, -256},
        {"255.4", numbers::kByte, 255},
        {"254,5", numbers::kByte, 254},
        {"-129", numbers::kByte, -129},
        {"-0", numbers::kByte, 0},
        {"007", numbers::kByte, 7},
        {"256", numbers::kByte, std::nullopt},
        {"255.5", numbers::kByte, std::nullopt},
        {"-257", numbers::kByte, std::nullopt},
        {"-256.6", numbers::kByte, std::nullopt},
        {"&H100", numbers::kByte, std::nullopt},
        {"99999999999999999999999", numbers::kByte, std::nullopt},
        {"X", numbers::kByte, std::nullopt},
        // the other places
        {"0", numbers::kUnsignedByte, 0},
        {"-1", numbers::kUnsignedByte, std::nullopt},
        {"1", numbers::kWaitCount, 1},
        {"0", numbers::kWaitCount, std::nullopt},
        {"8", numbers::kShiftCount, 8},
        {"9", numbers::kShiftCount, std::nullopt},
        {"0", numbers::kTimerRate, 0},
        {"008", numbers::kTimerRate, 8},
        {"63", numbers::kEepromAddress, 63},
        {"64", numbers::kEepromAddress, std::nullopt},
        {"1000", numbers::kEepromAddress, std::nullopt},
        {"250", numbers::kDataIndex, 250},
        {"0", numbers::kDataIndex, std::nullopt},
        {"-255", numbers::kForStep, -255},
        {"256", numbers::kForStep, std::nullopt},
        {"32767", numbers::kElementCount, 32767},
        {"0.4", numbers::kElementCount, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(numbers::Whole(c.number, c.range), c.whole) << c.number;
    // InRange takes a value that has already been read. 2.5 goes down to 2 and 3.5 goes up to 4,
    // both to the even neighbour, and NaN gives no value.
    EXPECT_EQ(numbers::InRange(2.5, numbers::kByte), 2);
    EXPECT_EQ(numbers::InRange(3.5, numbers::kByte), 4);
    EXPECT_FALSE(numbers::InRange(std::nan(""), numbers::kByte).has_value());
}

// HexLiteral reduces the value modulo 256 and writes zero as "0". Every other value becomes 0x
// with two uppercase digits: -1 gives 0xFF, and 256 and -256 give 0x00.
TEST(Numbers, ByteImmediates) {
    const std::pair<int, const char*> literals[] = {
        {0, "0"},     {1, "0x01"},  {10, "0x0A"},  {255, "0xFF"},
        {-1, "0xFF"}, {-2, "0xFE"}, {256, "0x00"}, {-256, "0x00"},
    };
    for (const auto& [value, text] : literals) EXPECT_EQ(numbers::HexLiteral(value), text) << value;
    // ByteImmediate applies the byte range to the text and then writes the result as HexLiteral
    // does. For example, "-129" fits the range and gives 256 - 129 = 127, which is 0x7F.
    const std::pair<const char*, const char*> bytes[] = {
        {"0", "0"},        {"255", "0xFF"},  {"-1", "0xFF"},   {"-256", "0x00"}, {"254,5", "0xFE"},
        {"255.4", "0xFF"}, {"&HFF", "0xFF"}, {"-129", "0x7F"}, {"-0", "0"},      {"007", "0x07"},
    };
    for (const auto& [number, immediate] : bytes) {
        EXPECT_EQ(numbers::ByteImmediate(number), immediate) << number;
    }
    // Any text that fails the byte range, including &H100 and &HFFFF, gives no immediate, so it is
    // never cut down to its low byte.
    for (const char* no :
         {"256", "255.5", "-257", "-256.6", "300", "&H100", "&HFFFF", "1000", "X"}) {
        EXPECT_FALSE(numbers::ByteImmediate(no).has_value()) << no;
    }
}

// In "Y + -1" the "-" is the sign of 1; in "Y - 1", "-Y", "Y - - 1" it is an operator.
TEST(Numbers, ASignStandsFirstOrAfterAnOperatorAndBeforeTheDigits) {
    // IsSign is true when the character at the index opens the expression or follows an operator,
    // and digits or a point come right after it with no space. In "Y--1", index 2 follows the
    // operator at index 1.
    const std::pair<const char*, size_t> signs[] = {
        {"-1", 0},     {"Y + -1", 4}, {"Y - -1", 4},  {"Y--1", 2},
        {"Y + +1", 4}, {"-5 - 1", 0}, {"Y + -.5", 4}, {"+5", 0},
    };
    for (const auto& [expression, at] : signs) {
        EXPECT_TRUE(numbers::IsSign(expression, at)) << expression << " at " << at;
    }
    // These are operators: a + or - after an operand, one followed by a space or a name, and one
    // followed by &H.
    const std::pair<const char*, size_t> operators[] = {
        {"Y - 1", 2}, {"Y-1", 1}, {"-Y", 0},    {"Y - - 1", 4}, {"Y + -Z", 4},
        {"5 - 1", 2}, {"- 1", 0}, {"Y + 1", 2}, {"Y", 0},       {"Y + -&H1", 4},
    };
    for (const auto& [expression, at] : operators) {
        EXPECT_FALSE(numbers::IsSign(expression, at)) << expression << " at " << at;
    }
}

}  // namespace
