// Two functions in one IF condition, one on each side of the comparison:
// each of GETDATA, READ, DIV10 and DIV10R against each, with every
// comparison operator, in block and one-line IF, on the simulated chip. The
// reference reads the condition from left to right: DIV10R is the remainder
// of the division written before it, in the condition or in the program.
//
// Then the same kind of condition in a main program that a timer interrupt
// keeps breaking into, with a routine that compares two GETDATA values of
// its own: the main program must count what it counts without the
// interrupt.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "chip.h"

namespace {

using tavolux::testing::Addresses;
using tavolux::testing::BuildForChip;
using tavolux::testing::ComparisonHolds;
using tavolux::testing::kComparisonSigns;
using tavolux::testing::RunInGpsim;

// The DATA table and the EEPROM bytes 0 to 3 hold the same four values.
constexpr int kValues[] = {7, 7, 3, 9};

enum class Kind { kGetData, kRead, kDiv10, kDiv10R };

struct KindText {
    Kind kind;
    const char* name;
};

constexpr KindText kKinds[] = {{Kind::kGetData, "GETDATA"},
                               {Kind::kRead, "READ"},
                               {Kind::kDiv10, "DIV10"},
                               {Kind::kDiv10R, "DIV10R"}};

// One operand: its argument's variable and the value that variable gets.
struct Operand {
    Kind kind;
    std::string variable;
    int argument = 0;
};

// The value of an operand as the chip works it out, with the remainder the
// last division left (which a DIV10 changes).
int Evaluate(const Operand& o, int& remainder) {
    switch (o.kind) {
        case Kind::kGetData:
            return kValues[o.argument - 1];
        case Kind::kRead:
            return kValues[o.argument];
        case Kind::kDiv10:
            remainder = o.argument % 10;
            return o.argument / 10;
        case Kind::kDiv10R:
            break;
    }
    return remainder;
}

// The argument that makes an operand of `kind` worth `value` (7, 3 or 9); a
// DIV10 leaves `nextRemainder` for a DIV10R after it.
int ArgumentFor(Kind kind, int value, bool right, int nextRemainder) {
    switch (kind) {
        case Kind::kGetData:
            return value == 7 ? (right ? 2 : 1) : value == 3 ? 3 : 4;
        case Kind::kRead:
            return value == 7 ? (right ? 1 : 0) : value == 3 ? 2 : 3;
        case Kind::kDiv10:
            return 10 * value + nextRemainder;
        case Kind::kDiv10R:
            break;
    }
    return 0;  // DIV10R reads no argument
}

std::string Call(const Operand& o) {
    return std::string(kKinds[static_cast<int>(o.kind)].name) + "(" + o.variable + ")";
}

struct Comparison {
    std::string setup;      // the lines that give the operands their values
    std::string condition;  // "GETDATA(XA) < READ(XB)"
    bool holds = false;
};

// The comparisons of one pair of kinds: every operator over the values equal,
// less and greater (as far as the pair can give them: two DIV10R read one
// remainder).
std::vector<Comparison> Comparisons(Kind left, Kind right) {
    const int slots[][2] = {{7, 7}, {3, 9}, {9, 3}};
    std::vector<Comparison> comparisons;
    for (const char* op : kComparisonSigns) {
        for (const auto& slot : slots) {
            // A DIV10R on the right reads the left DIV10's remainder; any other
            // DIV10R reads the division of XC, just before the condition.
            const bool remainderFromLeft = left == Kind::kDiv10 && right == Kind::kDiv10R;
            const int fromC = left == Kind::kDiv10R ? slot[0] : slot[1];
            const Operand l{left, "XA", ArgumentFor(left, slot[0], false, slot[1])};
            const Operand r{right, "XB", ArgumentFor(right, slot[1], true, 5)};
            const int c = 10 + (remainderFromLeft ? 0 : fromC);
            int remainder = c % 10;
            const int a = Evaluate(l, remainder);
            const int b = Evaluate(r, remainder);
            Comparison comparison;
            comparison.setup = "XA = " + std::to_string(l.argument) +
                               "\nXB = " + std::to_string(r.argument) +
                               "\nXC = " + std::to_string(c) + "\nXQ = DIV10(XC)\n";
            comparison.condition = Call(l) + " " + op + " " + Call(r);
            comparison.holds = ComparisonHolds(op, a, b);
            comparisons.push_back(comparison);
        }
    }
    return comparisons;
}

struct PairForm {
    int left;
    int right;
    bool oneLine;  // IF ... THEN statement, or the block
};

void PrintTo(const PairForm& form, std::ostream* os) {
    *os << kKinds[form.left].name << " against " << kKinds[form.right].name
        << (form.oneLine ? ", one-line IF" : ", block IF");
}

class ConditionWithTwoFunctions : public ::testing::TestWithParam<PairForm> {};

TEST_P(ConditionWithTwoFunctions, ComparesTheTwoValues) {
    const PairForm& form = GetParam();
    const std::vector<Comparison> comparisons =
        Comparisons(kKinds[form.left].kind, kKinds[form.right].kind);
    // Each comparison sets its own result V n: 1 when the THEN part ran, else 2.
    std::string basic = "DIM XA, XB, XC, XQ AS BYTE\n";
    for (size_t n = 0; n < comparisons.size(); ++n) {
        basic += "DIM V" + std::to_string(n) + " AS BYTE\n";
    }
    basic += "DATA 7, 7, 3, 9\nWRITE 7, 7, 3, 9, 0\n";
    for (size_t n = 0; n < comparisons.size(); ++n) {
        const Comparison& c = comparisons[n];
        const std::string v = "V" + std::to_string(n);
        basic += c.setup;
        basic += form.oneLine
                     ? v + " = 2\nIF " + c.condition + " THEN " + v + " = 1\n"
                     : "IF " + c.condition + " THEN\n" + v + " = 1\nELSE\n" + v + " = 2\nEND IF\n";
    }
    basic += "END\n";

    // The program fits the chip's 1024 words.
    tavolux::Translator translator;
    const auto result = translator.TranslateProgram(tavolux::testing::ToCrLf(basic), "");
    const size_t at = result.statistics.find("Lunghezza programma ");
    ASSERT_NE(at, std::string::npos) << result.asmText;
    ASSERT_LT(std::stoi(result.statistics.substr(at + 20)), 1024);

    const auto program = BuildForChip(basic);
    ASSERT_TRUE(program.ok) << basic;
    const std::map<std::string, int> addresses = Addresses(program.asmText);
    std::vector<int> registers;
    for (size_t n = 0; n < comparisons.size(); ++n) {
        registers.push_back(addresses.at("V" + std::to_string(n)));
    }
    const auto regs = RunInGpsim(program.assembly, 30000, registers);
    ASSERT_EQ(regs.size(), registers.size()) << basic;
    for (size_t n = 0; n < comparisons.size(); ++n) {
        EXPECT_EQ(regs.at(registers[n]), comparisons[n].holds ? 1 : 2)
            << "IF " << comparisons[n].condition << " THEN";
    }
}

std::vector<PairForm> EveryPairInBothForms() {
    std::vector<PairForm> forms;
    for (const bool oneLine : {false, true}) {
        for (int l = 0; l < 4; ++l) {
            for (int r = 0; r < 4; ++r) forms.push_back({l, r, oneLine});
        }
    }
    return forms;
}

INSTANTIATE_TEST_SUITE_P(EveryPair, ConditionWithTwoFunctions,
                         ::testing::ValuesIn(EveryPairInBothForms()),
                         [](const ::testing::TestParamInfo<PairForm>& info) {
                             return std::string(info.param.oneLine ? "OneLine_" : "Block_") +
                                    kKinds[info.param.left].name + "_" +
                                    kKinds[info.param.right].name;
                         });

// ---- Under a timer interrupt ---------------------------------------------------

// DATA 1 to 40: 1 and 2 equal and 3 below 4, for the routine; then values
// that come in equal pairs, so that neighbours are equal, below and above.
std::vector<int> TableValues() {
    std::vector<int> values = {7, 7, 3, 9};
    for (int i = 5; i <= 40; ++i) values.push_back((i / 2) * 37 % 251);
    return values;
}

// The main program compares neighbours of the table three times over, in
// three ways; the routine, called every 200 cycles, compares two pairs of
// its own (fewer than 256 calls over the work, which HC counts in a byte).
// `timerOff` switches the interrupt off before the work.
std::string TimerProgram(bool timerOff) {
    std::string basic =
        "DIM RR, II, JJ, NE, NL, NG, DONE, HC, HE, HL AS BYTE\n"
        "ON TIMER INTERRUPT CALL H\nSET TIMER RATE TO 0\nSET INIT TIMER TO 56\n";
    if (timerOff) basic += "SET TIMER OFF\n";
    const std::vector<int> values = TableValues();
    for (size_t i = 0; i < values.size(); ++i) {
        basic += (i % 10 == 0 ? "DATA " : ", ") + std::to_string(values[i]);
        if (i % 10 == 9) basic += "\n";
    }
    basic +=
        "NE = 0\nNL = 0\nNG = 0\nDONE = 0\nHC = 0\nHE = 0\nHL = 0\n"
        "FOR RR = 1 TO 3\nFOR II = 1 TO 39\nJJ = II + 1\n"
        "IF GETDATA(II) = GETDATA(JJ) THEN NE = NE + 1\n"
        "IF GETDATA(II) < GETDATA(JJ) THEN\nNL = NL + 1\nEND IF\n"
        "IF GETDATA(JJ) < GETDATA(II) THEN NG = NG + 1\n"
        "NEXT II\nNEXT RR\nDONE = 1\nEND\n"
        "SUB H\nHC = HC + 1\n"
        "IF GETDATA(1) = GETDATA(2) THEN HE = HE + 1\n"
        "IF GETDATA(3) < GETDATA(4) THEN HL = HL + 1\n"
        "END SUB\n";
    return basic;
}

TEST(ConditionWithTwoFunctionsUnderATimerInterrupt, CountsAsWithoutTheInterrupt) {
    const std::vector<int> values = TableValues();
    int equal = 0, less = 0, greater = 0;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        equal += values[i] == values[i + 1];
        less += values[i] < values[i + 1];
        greater += values[i + 1] < values[i];
    }
    for (const bool timerOff : {true, false}) {
        SCOPED_TRACE(timerOff ? "without the interrupt" : "with the interrupt");
        const auto program = BuildForChip(TimerProgram(timerOff));
        ASSERT_TRUE(program.ok);
        const std::map<std::string, int> addresses = Addresses(program.asmText);
        const std::vector<std::string> names = {"NE", "NL", "NG", "DONE", "HC", "HE", "HL"};
        std::vector<int> registers;
        for (const std::string& name : names) registers.push_back(addresses.at(name));
        const auto regs = RunInGpsim(program.assembly, 60000, registers);
        ASSERT_EQ(regs.size(), names.size());
        std::map<std::string, int> v;
        for (size_t k = 0; k < names.size(); ++k) v[names[k]] = regs.at(registers[k]);
        ASSERT_EQ(v["DONE"], 1) << "the work does not end within the run";
        EXPECT_EQ(v["NE"], 3 * equal);
        EXPECT_EQ(v["NL"], 3 * less);
        EXPECT_EQ(v["NG"], 3 * greater);
        if (timerOff) {
            EXPECT_EQ(v["HC"], 0);
        } else {
            EXPECT_GT(v["HC"], 50) << "the routine ran too seldom to meet the work";
        }
        EXPECT_EQ(v["HE"], v["HC"]);
        EXPECT_EQ(v["HL"], v["HC"]);
    }
}

}  // namespace
