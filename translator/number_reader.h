// The numbers a program writes: the one reading of a number text, the ranges
// of whole values the statements take, and the writing of a byte immediate.
//
// Every statement reads its constants here, so that one text is one number
// wherever it stands: "007" is 7 in an assignment as in DATA, "-0" is 0, and
// a value is checked against the range of the place it is used in, after
// rounding half to even.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavolux::numbers {

// The value of a text that is one number and nothing else (blanks may stand
// around it, not inside it):
// - decimal: an optional sign, digits, and a fractional part after a "." or
//   the first ","; leading and trailing zeros are allowed ("007", "0.5",
//   "2.50", ".5", "5.", "+7", "-0" are numbers);
// - hexadecimal: "&H" and at least one hexadecimal digit ("&H1F").
// Nothing for any other text: "5A", "1 2", "1E3", "&H", "&H3AG", "-&H1F",
// "-", "".
std::optional<double> Read(std::string_view text);

// A range of whole values that a place of the program takes.
struct Range {
    int lo;
    int hi;
};

// A byte operand or value: assignments, sums and differences, logic
// operands, the comparisons of IF, DO and CASE, OUTPUT, DATA and WRITE's
// data. A negative value stands for its two's complement byte.
inline constexpr Range kByte{-256, 255};
// A byte read without sign: FOR bounds, SET INIT TIMER TO, NOT's operand.
inline constexpr Range kUnsignedByte{0, 255};
// The counts of WAIT.
inline constexpr Range kWaitCount{1, 255};
// The count of SHIFT and ROTATE.
inline constexpr Range kShiftCount{1, 8};
// The rate of SET TIMER RATE TO, the prescaler's power of two (0: none).
inline constexpr Range kTimerRate{0, 8};
// An address of the chip's data EEPROM.
inline constexpr Range kEepromAddress{0, 63};
// An index of the DATA area (GETDATA).
inline constexpr Range kDataIndex{1, 250};
// The step of a FOR loop: one byte added or taken away.
inline constexpr Range kForStep{-255, 255};
// The element count of an array in DIM.
inline constexpr Range kElementCount{1, 32767};

// A value rounded half to even, when the result lies in the range.
std::optional<int> InRange(double value, Range range);
// A number text read and rounded the same way; nothing when the text is no
// number or its value lies outside the range.
std::optional<int> Whole(std::string_view number, Range range);

// The immediate operand of a byte, as the assembly is written: "0" for 0,
// otherwise "0x" and two upper-case hexadecimal digits of the low byte
// (256 gives "0x00", -1 gives "0xFF").
std::string HexLiteral(int value);
// The immediate of a number text used as a byte (kByte); nothing for a text
// that is no number or a value no byte holds ("300", "&H1FF").
std::optional<std::string> ByteImmediate(std::string_view number);

// The "+" or "-" at `at` (0-based) of an expression is the sign of the
// number it stands before, not an operator: it begins the expression or
// follows another "+" or "-" (blanks between them), and a digit or a point
// follows it at once. So "Y + -1" is Y plus -1, "-5 - 1" is -5 minus 1,
// while "- 1" and "-Y" hold an operator.
bool IsSign(std::string_view expression, size_t at);

}  // namespace tavolux::numbers
