// Words and numbers read one way wherever they stand: a CONST or SYMBOL name
// never reaches into a string and never takes a name something else uses; a
// number is the same number in every statement; a one-line IF and a label
// read alike alone on their line and in a split line. Each typed form stands
// beside a base program: the typed form translates to the base's exact text,
// or it is refused with its report while the base translates.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "asm_tools.h"
#include "translator.h"

namespace {

using tavolux::testing::ToCrLf;

// The statements go into a program with bytes X, Y, Z, I and a routine T.
std::string Program(const std::string& statements) {
    return ToCrLf("DIM X, Y, Z, I AS BYTE\n" + statements + "\nEND\nSUB T\nEND SUB\n");
}

struct Form {
    const char* base;       // translates
    const char* typed;      // the form under test
    std::string message;    // empty: the typed form gives the base's text
    const char* statement;  // the statement the report quotes
    friend void PrintTo(const Form& f, std::ostream* os) { *os << f.typed; }
};

const std::string kTwice = "Costante gi\xC3\xA0 definita: ";
const std::string kWord = "Nome riservato dal sistema, non ammesso per CONST/SYMBOL: ";
const std::string kVariable = "Nome di CONST/SYMBOL gi\xC3\xA0 usato per una variabile: ";
const std::string kLabel = "Nome di CONST/SYMBOL gi\xC3\xA0 usato per un'etichetta: ";
const std::string kSub = "Nome di CONST/SYMBOL gi\xC3\xA0 usato per una subroutine: ";

const Form kForms[] = {
    // Text between double quotes is never substituted.
    {"WRITE \"K\", 1", "CONST K = 3\nWRITE \"K\", 1", {}, nullptr},
    {"DATA \"K\", 7\nX = GETDATA(1)", "CONST K = 3\nDATA \"K\", 7\nX = GETDATA(1)", {}, nullptr},
    {"WRITE \"LED\", 1\nSET B0", "SYMBOL LED = B0\nWRITE \"LED\", 1\nSET LED", {}, nullptr},
    {"WRITE \"ORE\", 1\nX = 7", "CONST ORE = 7\nWRITE \"ORE\", 1\nX = ORE", {}, nullptr},
    {"WRITE 3, \"K=K\", 3, 1", "CONST K = 3\nWRITE K, \"K=K\", K, 1", {}, nullptr},
    // A text that is a string is inserted whole; a later name stays out of it.
    {"WRITE \"K\", 1", "CONST MSG = \"K\"\nCONST K = 3\nWRITE MSG, 1", {}, nullptr},
    // A name is defined once, is no word of the statements and no declared name.
    {"CONST K = 3\nX = K", "CONST K = 3\nCONST K = 4\nX = K", kTwice + "K", "CONST K = 4"},
    {"SYMBOL K = 3\nX = K", "SYMBOL K = 3\nCONST K = 3\nX = K", kTwice + "K", "CONST K = 3"},
    {"ON TIMER INTERRUPT CALL T\nSET TIMER ON",
     "CONST TIMER = 3\nON TIMER INTERRUPT CALL T\nSET TIMER ON", kWord + "TIMER",
     "CONST TIMER = 3"},
    {"X = 1", "CONST NEXT = 3\nX = 1", kWord + "NEXT", "CONST NEXT = 3"},
    {"X = 1", "SYMBOL UP = 1\nX = 1", kWord + "UP", "SYMBOL UP = 1"},
    {"X = 1", "CONST TMR0 = 100\nX = 1", kWord + "TMR0", "CONST TMR0 = 100"},
    {"X = 1", "CONST BYTE = 1\nX = 1", kWord + "BYTE", "CONST BYTE = 1"},
    {"X = 1", "CONST F = 10\nX = 1", kWord + "F", "CONST F = 10"},
    {"L1:\nGOTO L1", "CONST L1 = 3\nL1:\nGOTO L1", kLabel + "L1", "CONST L1 = 3"},
    {"X = 1", "CONST Y = 3\nX = 1", kVariable + "Y", "CONST Y = 3"},
    {"CALL T", "SYMBOL T = U\nCALL T", kSub + "T", "SYMBOL T = U"},
    {"SET B3", "CONST LED = B3\nSET LED", {}, nullptr},
    // One number reader: a sign before a number in a sum, -0, leading zeros.
    {"X = Y + 255", "X = Y + -1", {}, nullptr},
    {"X = Y + 128", "X = Y + -128", {}, nullptr},
    {"X = 255 + Y", "X = -1 + Y", {}, nullptr},
    {"X = Y - 255", "X = Y - -1", {}, nullptr},
    {"X = X + 255", "X = X + -1", {}, nullptr},
    {"X = 3 - 9", "X = -5 - 1", {}, nullptr},
    {"X = Y + 1", "X = Y + +1", {}, nullptr},
    {"X = 0", "X = -0", {}, nullptr},
    {"IF X = 0 THEN Y = 1", "IF X = -0 THEN Y = 1", {}, nullptr},
    {"DATA 0\nX = GETDATA(1)", "DATA -0\nX = GETDATA(1)", {}, nullptr},
    {"OUTPUT B, 0", "OUTPUT B, -0", {}, nullptr},
    {"WRITE 0, 1", "WRITE -0, 1", {}, nullptr},
    {"FOR I = 0 TO 5\nNEXT I", "FOR I = -0 TO 5\nNEXT I", {}, nullptr},
    {"X = 7", "X = 007", {}, nullptr},
    {"DATA 7\nX = GETDATA(1)", "DATA 007\nX = GETDATA(1)", {}, nullptr},
    {"IF X > 7 THEN Y = 1", "IF X > 007 THEN Y = 1", {}, nullptr},
    {"X = Y + 7", "X = Y + 007", {}, nullptr},
    {"WAIT 5, 7", "WAIT 005, 007", {}, nullptr},
    {"OUTPUT B3, 1", "OUTPUT B3, 01", {}, nullptr},
    {"SELECT CASE X\nCASE 7\nY = 1\nEND SELECT",
     "SELECT CASE X\nCASE 007\nY = 1\nEND SELECT",
     {},
     nullptr},
    {"X = Y + 1", "X = Y + 1 - Z", "Struttura algebrica complessa", "X = Y + 1 - Z"},
    {"X = Y - 1", "X = Y + -Z", "Struttura algebrica complessa", "X = Y + -Z"},
    {"DATA 100\nX = GETDATA(1)", "DATA 1E2\nX = GETDATA(1)", "Valore DATA non valido: 1E2",
     "DATA 1E2"},
    // A one-line IF and a label read alike alone and in a split line.
    {"IF X=1 THEN Y=2", "IF X=1 THENY=2", "Struttura IF non corretta, controllare:IF X=1 THENY=2",
     "IF X=1 THENY=2"},
    {"X=1: IF X=1 THEN Y=2", "X=1: IF X=1 THENY=2", "Sintassi non permetta.",
     "X=1: IF X=1 THENY=2"},
    {"CICLO:", "CICLO[1]:", "Nome di etichetta non ammesso: CICLO[1]", "CICLO[1]:"},
    {"CICLO: X = 1", "CICLO[1]: X = 1", "Nome di etichetta non ammesso: CICLO[1]", "CICLO[1]:"},
};

class WordsAndNumbers : public ::testing::TestWithParam<Form> {};

TEST_P(WordsAndNumbers, ReadOneWayWhereverTheyStand) {
    const Form& form = GetParam();
    tavolux::Translator t;
    const auto base = t.TranslateProgram(Program(form.base), "");
    ASSERT_FALSE(base.flagError) << form.base << "\n" << base.asmText;
    const auto typed = t.TranslateProgram(Program(form.typed), "");
    if (form.message.empty()) {
        EXPECT_FALSE(typed.flagError) << form.typed << "\n" << typed.asmText;
        EXPECT_EQ(typed.asmText, base.asmText) << form.typed;
        return;
    }
    EXPECT_TRUE(typed.flagError) << form.typed;
    EXPECT_EQ(typed.asmText,
              "<*> ERRORE : " + form.message + "\r\n---istruzione---\r\n" + form.statement)
        << form.typed;
}

INSTANTIATE_TEST_SUITE_P(Forms, WordsAndNumbers, ::testing::ValuesIn(kForms));

// The sums with the byte of a negative number, instruction by instruction.
TEST(WordsAndNumbers, ANegativeNumberInASumIsItsByte) {
    const std::pair<const char*, const char*> sums[] = {
        {"X = Y + -1", "        MOVLW 0xFF\r\n        ADDWF Y , W\r\n        MOVWF X\r\n"},
        {"X = Y + -256", "        MOVLW 0x00\r\n        ADDWF Y , W\r\n        MOVWF X\r\n"},
        {"X = -1 + Y", "        MOVLW 0xFF\r\n        ADDWF Y , W\r\n        MOVWF X\r\n"},
        {"X = Y - -128", "        MOVLW 0x80\r\n        SUBWF Y , W\r\n        MOVWF X\r\n"},
        {"X = -0 + -0", "        CLRF X\r\n"},
    };
    tavolux::Translator t;
    for (const auto& [statement, lines] : sums) {
        const auto r = t.TranslateProgram(Program(statement), "");
        EXPECT_FALSE(r.flagError) << statement << "\n" << r.asmText;
        EXPECT_NE(r.asmText.find(lines), std::string::npos) << statement << "\n" << r.asmText;
    }
    const auto r = t.TranslateProgram(Program("X = Y + -257"), "");
    EXPECT_EQ(r.asmText,
              "<*> ERRORE : Costante numerica non ammessa\r\n---istruzione---\r\nX = Y + -257");
}

}  // namespace
