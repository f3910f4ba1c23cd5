// The IF block translator on its own: the lines it leaves for one block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::TranslatorTestAccess;
using Lines = std::vector<std::string>;

// Builds an instruction line in the form the block translator writes: "A>" and eight blanks. Label
// lines, such as "A>@1:", carry "A>" without the indent.
std::string I(const std::string& instruction) {
    return "A>        " + instruction;
}

class IfBlock : public ::testing::Test {
  protected:
    // Every test starts from a fresh run with X and Y as BYTE and N as INTEGER. A name outside the
    // FAT is refused as undefined.
    IfBlock() : access_(translator_) {
        access_.ResetRun();
        access_.State().FAT = {{"X", "BYTE", "1"}, {"Y", "BYTE", "1"}, {"N", "INTEGER", "2"}};
    }

    // Loads the block and translates it; the ELSE line, if any, is found by
    // its text.
    Lines Translate(const Lines& block) {
        auto& store = access_.State().ArrayInput;
        store.Clear();
        for (const auto& line : block) EXPECT_TRUE(store.Append(line));
        // The ELSE line is the last line whose text is exactly "ELSE", or -1 when there is none.
        int elseLine = -1;
        for (int k = 1; k <= store.size(); ++k) {
            if (store[k] == "ELSE") elseLine = k;
        }
        access_.TranslateIfBlock(1, store.size(), elseLine);
        Lines out;
        for (int k = 1; k <= store.size(); ++k) out.push_back(store[k]);
        return out;
    }

    // The test lines of a lone "IF condition THEN" / "END IF" block, without
    // the final label line of F.
    Lines Test(const std::string& condition) {
        Lines out = Translate({"IF " + condition + " THEN", "END IF"});
        EXPECT_FALSE(access_.State().Flag_Error) << access_.State().AsmText;
        // The lone block has no body, so dropping the closing "A>@1:" leaves only the condition's
        // lines.
        if (!out.empty()) out.pop_back();
        return out;
    }

    tavolux::Translator translator_;
    TranslatorTestAccess access_;
};

TEST_F(IfBlock, BlockWithoutElse) {
    // SUBLW 0x05 leaves Z set only when X is 5, so BTFSS skips the jump to F and the body runs.
    // The END IF line becomes the F label @1, and the body line stays as written.
    EXPECT_EQ(Translate({"IF X = 5 THEN", "Y = 1", "END IF"}),
              (Lines{I("MOVF X , W"), I("SUBLW 0x05"), I("BTFSS Reg_Status , Flag_Z"), I("GOTO @1"),
                     "Y = 1", "A>@1:"}));
}

TEST_F(IfBlock, BlockWithElse) {
    // With ELSE, the ELSE line becomes F (@1) and END IF becomes the end label @2; the body closes
    // with GOTO @2 over the else part. MOVF sets Z when X is 0, so BTFSC skips the jump only for a
    // nonzero X.
    EXPECT_EQ(Translate({"IF X <> 0 THEN", "A = 1", "ELSE", "A = 2", "END IF"}),
              (Lines{I("MOVF X , W"), I("BTFSC Reg_Status , Flag_Z"), I("GOTO @1"), "A = 1",
                     I("GOTO @2"), "A>@1:", "A = 2", "A>@2:"}));
}

TEST_F(IfBlock, MiddleLabelIsMadeAfterTheFrame) {
    // "<=" needs an inner label. @1 and @2 are numbered for the frame first, so the inner label
    // gets @3. Equality jumps to @3, the body; otherwise a set carry, meaning X is above 5, jumps
    // to F.
    EXPECT_EQ(Translate({"IF X <= 5 THEN", "A = 1", "ELSE", "A = 2", "END IF"}),
              (Lines{I("MOVLW 0x05"), I("SUBWF X , W"), I("BTFSC Reg_Status , Flag_Z"),
                     I("GOTO @3"), I("BTFSC Reg_Status , Flag_C"), I("GOTO @1"), "A>@3:", "A = 1",
                     I("GOTO @2"), "A>@1:", "A = 2", "A>@2:"}));
}

TEST_F(IfBlock, ElseOutsideTheBlockIsIgnored) {
    auto& store = access_.State().ArrayInput;
    for (const char* line : {"ELSE", "IF X = 0 THEN", "END IF"}) store.Append(line);
    access_.TranslateIfBlock(2, 3, 1);
    EXPECT_EQ(store[1], "ELSE");
    EXPECT_EQ(store[5], "A>@1:");
    EXPECT_EQ(access_.State().LabelCounter, 1);
}

// Against 0, RLF X , W rotates bit 7 of X into the carry, so the sign decides after the zero test.
// Against a constant or Y, SUBWF leaves the carry set when no borrow occurs, and the carry is read
// after Z.
TEST_F(IfBlock, ComparisonTemplates) {
    struct Case {
        const char* condition;
        Lines lines;
    };
    // The constant 0 gives the signed tests; every other constant and a
    // second variable the unsigned ones (F is @1, M is @2).
    const Case cases[] = {
        {"X = 0", {"MOVF X , W", "BTFSS Reg_Status , Flag_Z", "GOTO @1"}},
        {"X <> 0", {"MOVF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1"}},
        {"X < 0",
         {"MOVF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1", "RLF X , W",
          "BTFSS Reg_Status , Flag_C", "GOTO @1"}},
        {"X > 0",
         {"MOVF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1", "RLF X , W",
          "BTFSC Reg_Status , Flag_C", "GOTO @1"}},
        {"X <= 0",
         {"MOVF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @2", "RLF X , W",
          "BTFSS Reg_Status , Flag_C", "GOTO @1", "@2:"}},
        {"X >= 0",
         {"MOVF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @2", "RLF X , W",
          "BTFSC Reg_Status , Flag_C", "GOTO @1", "@2:"}},
        {"X = 7", {"MOVF X , W", "SUBLW 0x07", "BTFSS Reg_Status , Flag_Z", "GOTO @1"}},
        {"X <> 7", {"MOVF X , W", "SUBLW 0x07", "BTFSC Reg_Status , Flag_Z", "GOTO @1"}},
        {"X < 7",
         {"MOVLW 0x07", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1",
          "BTFSC Reg_Status , Flag_C", "GOTO @1"}},
        {"X > 7",
         {"MOVLW 0x07", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1",
          "BTFSS Reg_Status , Flag_C", "GOTO @1"}},
        {"X <= 7",
         {"MOVLW 0x07", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @2",
          "BTFSC Reg_Status , Flag_C", "GOTO @1", "@2:"}},
        {"X >= 7",
         {"MOVLW 0x07", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @2",
          "BTFSS Reg_Status , Flag_C", "GOTO @1", "@2:"}},
        {"X = Y", {"MOVF X , W", "SUBWF Y , W", "BTFSS Reg_Status , Flag_Z", "GOTO @1"}},
        {"X <> Y", {"MOVF X , W", "SUBWF Y , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1"}},
        {"X < Y",
         {"MOVF Y , W", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1",
          "BTFSC Reg_Status , Flag_C", "GOTO @1"}},
        {"X > Y",
         {"MOVF Y , W", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @1",
          "BTFSS Reg_Status , Flag_C", "GOTO @1"}},
        {"X <= Y",
         {"MOVF Y , W", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @2",
          "BTFSC Reg_Status , Flag_C", "GOTO @1", "@2:"}},
        {"X >= Y",
         {"MOVF Y , W", "SUBWF X , W", "BTFSC Reg_Status , Flag_Z", "GOTO @2",
          "BTFSS Reg_Status , Flag_C", "GOTO @1", "@2:"}},
    };
    for (const Case& c : cases) {
        // Resetting for each case restarts label numbering at @1. Lines ending in ':' are labels
        // and take "A>" without the indent.
        access_.ResetRun();
        access_.State().FAT = {{"X", "BYTE", "1"}, {"Y", "BYTE", "1"}};
        Lines expected;
        for (const auto& line : c.lines)
            expected.push_back(line.back() == ':' ? "A>" + line : I(line));
        EXPECT_EQ(Test(c.condition), expected) << c.condition;
    }
}

// From the cases: -5 is written 0xFB, -1 is 0xFF, -256 is 0x00 and 44 is 0x2C. A comma works as
// the decimal point in 1,5, and W#D1 is accepted against 0 though it is not in the FAT.
TEST_F(IfBlock, OperandsAndConstants) {
    struct Case {
        const char* condition;
        const char* load;  // the first test line
    };
    // Constants are rounded half to even and written as a byte, a negative
    // one as its two's complement; a multi-byte variable is used by its
    // first byte, that is by its name.
    const Case cases[] = {
        {"X=5", "MOVF X , W"},          {"X = -5", "SUBLW 0xFB"},   {"X = 2.5", "SUBLW 0x02"},
        {"X = 1,5", "SUBLW 0x02"},      {"X = -256", "SUBLW 0x00"}, {"X = .4", "SUBLW 0"},
        {"X = &H1F", "SUBLW 0x1F"},     {"X = -1", "SUBLW 0xFF"},   {"N = 44", "SUBLW 0x2C"},
        {"W#D1 <> 0", "MOVF W#D1 , W"}, {"X = 255", "SUBLW 0xFF"},
    };
    for (const Case& c : cases) {
        access_.ResetRun();
        access_.State().FAT = {{"X", "BYTE", "1"}, {"N", "INTEGER", "2"}};
        const Lines lines = Test(c.condition);
        const std::string wanted = I(c.load);
        // For a constant, the SUBLW line comes second, after MOVF X , W. For the other forms, the
        // checked line is the first.
        EXPECT_TRUE(lines.size() >= 2 && (lines[0] == wanted || lines[1] == wanted))
            << c.condition << ": " << (lines.empty() ? "" : lines[0] + " / " + lines[1]);
    }
    access_.ResetRun();
    access_.State().FAT = {{"X", "BYTE", "1"}};
    // Blanks around the operator do not change the lines.
    const Lines spaced = Test("X = 5");
    access_.ResetRun();
    access_.State().FAT = {{"X", "BYTE", "1"}};
    EXPECT_EQ(Test("X=5"), spaced);
}

// Each accepted flag form becomes one bit test of Reg_Status followed by GOTO @1. A bare flag name
// reads as "= 1", and "< 1" reads as "= 0".
TEST_F(IfBlock, FlagTests) {
    struct Case {
        const char* condition;
        const char* test;
    };
    // Only the forms that plainly mean a clear or a set flag are taken.
    const Case cases[] = {
        {"FLAG_CARRY = 0", "BTFSC Reg_Status , Flag_C"},
        {"FLAG_CARRY <> 1", "BTFSC Reg_Status , Flag_C"},
        {"FLAG_CARRY < 1", "BTFSC Reg_Status , Flag_C"},
        {"FLAG_CARRY = 1", "BTFSS Reg_Status , Flag_C"},
        {"FLAG_CARRY <> 0", "BTFSS Reg_Status , Flag_C"},
        {"FLAG_CARRY", "BTFSS Reg_Status , Flag_C"},
        {"FLAG_CARRY=0", "BTFSC Reg_Status , Flag_C"},
        {"FLAG_ZERO = 0", "BTFSC Reg_Status , Flag_Z"},
        {"FLAG_ZERO <> 1", "BTFSC Reg_Status , Flag_Z"},
        {"FLAG_ZERO = 1", "BTFSS Reg_Status , Flag_Z"},
        {"FLAG_ZERO", "BTFSS Reg_Status , Flag_Z"},
    };
    for (const Case& c : cases) {
        access_.ResetRun();
        EXPECT_EQ(Test(c.condition), (Lines{I(c.test), I("GOTO @1")})) << c.condition;
    }
}

TEST_F(IfBlock, RefusedConditions) {
    struct Case {
        const char* statement;
        const char* message;
    };
    // The accepted constant range runs from -256 to 255. 256, -257 and &H1FF are refused, and so
    // is 255.5, which rounds to 256. Flags accept only 0 or 1, only with =, <> or the "< 1" form,
    // and only on the left.
    const Case cases[] = {
        {"IF 5 < X THEN", tavolux::kConstantFirst},
        {"IF X THEN", "Controllare l'istruzione"},
        {"IF X > Q THEN", "Variabile non definita"},
        {"IF X = Y + 1 THEN", tavolux::kExpressionOperand},
        {"IF Q = 1 THEN", "Variabile non definita Q"},
        {"IF FLAG_CARRY = 2 THEN", "Controllare l'istruzione"},
        {"IF FLAG_CARRY > 0 THEN", "Controllare l'istruzione"},
        {"IF FLAG_ZERO >= 1 THEN", "Controllare l'istruzione"},
        {"IF FLAG_ZERO = X THEN", "Controllare l'istruzione"},
        {"IF X = FLAG_CARRY THEN", "Controllare l'istruzione"},
        // A constant no byte holds.
        {"IF X > 300 THEN", "Costante numerica non ammessa"},
        {"IF X = 256 THEN", "Costante numerica non ammessa"},
        {"IF X <> 255.5 THEN", "Costante numerica non ammessa"},
        {"IF X < -257 THEN", "Costante numerica non ammessa"},
        {"IF X >= &H1FF THEN", "Costante numerica non ammessa"},
        {"IF X = 70000 THEN", "Costante numerica non ammessa"},
    };
    for (const Case& c : cases) {
        access_.ResetRun();
        access_.State().FAT = {{"X", "BYTE", "1"}, {"Y", "BYTE", "1"}};
        // The frame is written; the IF line stays as it was.
        EXPECT_EQ(Translate({c.statement, "END IF"}), (Lines{c.statement, "A>@1:"})) << c.statement;
        // Each case leaves exactly its own report in AsmText.
        EXPECT_TRUE(access_.State().Flag_Error);
        EXPECT_EQ(access_.State().AsmText, std::string("<*> ERRORE : ") + c.message +
                                               "\r\n---istruzione---\r\n" + c.statement);
    }
}

TEST_F(IfBlock, InputConditionsJumpToTheFalseLabelOfTheFrame) {
    // INPUT(A0) reads bit 0 of Reg_PortA, and BTFSS skips the jump to F when the pin is 1. The
    // body is empty, so the then-part is only GOTO @2 over the else part.
    for (const char* statement : {"IF INPUT(A0) = 1 THEN", "IF INPUT(A0) THEN"}) {
        access_.ResetRun();
        EXPECT_EQ(
            Translate({statement, "ELSE", "END IF"}),
            (Lines{I("BTFSS Reg_PortA , Bit_0"), I("GOTO @1"), I("GOTO @2"), "A>@1:", "A>@2:"}));
        EXPECT_FALSE(access_.State().Flag_Error);
    }
}

}  // namespace
