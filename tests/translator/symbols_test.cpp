/*
 * Checks the translator's symbol helpers one by one: the static readers for hex literals, numbers,
 * directions, pin and port names and compare operators, and the instance lookups of variables and
 * subroutine labels. The instance lookups read the translator's state, so that test fills the
 * variable table and the subroutine table through TranslatorTestAccess before asking.
 */
#include <gtest/gtest.h>

#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::Translator;

TEST(Symbols, FormatHexLiteral) {
    // Values wrap modulo 256 into two upper-case hex digits: -1 gives 0xFF, 256 gives 0x00. Only
    // zero itself is written as the bare "0".
    const std::pair<int, const char*> cases[] = {{0, "0"},      {1, "0x01"},     {10, "0x0A"},
                                                 {255, "0xFF"}, {-1, "0xFF"},    {-2, "0xFE"},
                                                 {256, "0x00"}, {-32768, "0x00"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Translator::FormatHexLiteral(value), text);
}

// The statements' number test is the number reader (number_reader_test.cpp holds
// its table): a number in one place is a number in every other.
TEST(Symbols, IsNumberIsTheNumberReader) {
    for (const char* yes : {"5", "-5", "1,5", ".5", "&H1F", "007", "-0", "0.5", "+7"}) {
        EXPECT_TRUE(Translator::IsNumber(yes)) << yes;
    }
    // A comma is the decimal mark and &H the hex prefix. A sign may not precede &H, an exponent is
    // refused, and so is &H with no digits.
    for (const char* no : {"5A", "1 2", "1E3", "&H", "-&H1F", "X", ""}) {
        EXPECT_FALSE(Translator::IsNumber(no)) << no;
    }
    EXPECT_DOUBLE_EQ(Translator::NumberValue("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(Translator::NumberValue(" -.25 "), -0.25);
    EXPECT_DOUBLE_EQ(Translator::NumberValue("&H1F"), 31);
    EXPECT_DOUBLE_EQ(Translator::NumberValue("007"), 7);
}

TEST(Symbols, ReadDirectionTakesOneWord) {
    // The result is an optional: true for INPUT, false for OUTPUT, surrounding spaces ignored. Any
    // other word, or anything extra, leaves it empty.
    EXPECT_EQ(Translator::ReadDirection(" INPUT"), true);
    EXPECT_EQ(Translator::ReadDirection("OUTPUT "), false);
    for (const char* no : {"IMPUT", "INPUT 5", "INPUT, 4", "NOT INPUT", "OUTPUT X", "USCITA", ""}) {
        EXPECT_FALSE(Translator::ReadDirection(no).has_value()) << no;
    }
}

TEST(Symbols, PortsAndPins) {
    for (const char* yes : {"A0", "A4", "B0", "B7"}) EXPECT_TRUE(Translator::IsPinName(yes)) << yes;
    for (const char* no : {"A5", "B8", "A", "B10", "C0", "a0", ""}) {
        EXPECT_FALSE(Translator::IsPinName(no)) << no;
    }
    EXPECT_TRUE(Translator::IsPortName("A"));
    EXPECT_TRUE(Translator::IsPortName("B"));
    EXPECT_FALSE(Translator::IsPortName("a"));
    EXPECT_FALSE(Translator::IsPortName("AB"));
}

TEST(Symbols, FindCompareOperatorTriesTheOperatorsInOrder) {
    struct Case {
        const char* text;
        bool found;
        int code, position, length;
    };
    // Codes are <> 1, <= 2, >= 3, = 4, < 5, > 6, and positions count from 1. The first operator in
    // that order that occurs anywhere wins: in "A = B <> C" the <> at 7 beats the earlier =. In
    // "X=<3" there is no "=<", so the = at 2 is found before the <. Not found gives code 0,
    // position 0, length 0.
    const Case cases[] = {
        {"X<=3", true, 2, 2, 2},   {"X=<3", true, 4, 2, 1},  {"A = B <> C", true, 1, 7, 2},
        {"X >= 1", true, 3, 3, 2}, {"X > 1", true, 6, 3, 1}, {"X < 1", true, 5, 3, 1},
        {"X", false, 0, 0, 0},     {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const tavolux::CompareOperator found = Translator::FindCompareOperator(c.text);
        EXPECT_EQ(found.op != tavolux::Comparison::kNone, c.found) << c.text;
        EXPECT_EQ(static_cast<int>(found.op), c.code) << c.text;
        EXPECT_EQ(found.position, c.position) << c.text;
        EXPECT_EQ(found.length, c.length) << c.text;
    }
}

TEST(Symbols, VariablesAndSubroutineLabels) {
    Translator t;
    tavolux::TranslatorTestAccess a(t);
    auto& s = a.State();
    // Each row is name, type, size; GetVarSize returns the size field, and names match
    // case-sensitively.
    s.FAT = {
        {"CONTA", "BYTE", "1"}, {"N", "INTEGER", "2"}, {"F", "FLOAT", "4"}, {"L", "LONG", "8"}};
    EXPECT_TRUE(t.IsVariable("CONTA"));
    EXPECT_TRUE(t.IsVariable("W#VLTx"));  // generated names count before they are declared
    EXPECT_FALSE(t.IsVariable("conta"));
    EXPECT_FALSE(t.IsVariable(""));
    EXPECT_EQ(t.GetVarSize("CONTA"), 1);
    EXPECT_EQ(t.GetVarSize("N"), 2);
    EXPECT_EQ(t.GetVarSize("F"), 4);
    EXPECT_EQ(t.GetVarSize("L"), 8);
    EXPECT_EQ(t.GetVarSize("W#VLTx"), 0);

    // A subroutine is called by its label: the bare name without parameters,
    // the name and the count with them.
    s.ArraySUB = {{"PAUSA", "0", ""}, {"M", "1", "A"}, {"AREA", "2", "X,Y"}};
    EXPECT_TRUE(t.IsSubName("PAUSA"));
    EXPECT_FALSE(t.IsSubName("PAUSA0"));
    EXPECT_TRUE(t.IsSubName("M1"));
    EXPECT_FALSE(t.IsSubName("M"));
    EXPECT_TRUE(t.IsSubName("AREA2"));
    EXPECT_FALSE(t.IsSubName("AREA"));
    EXPECT_FALSE(t.IsSubName(""));
}

}  // namespace
