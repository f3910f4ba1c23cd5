// Assignments translated one line at a time, with the variable table filled
// by hand: X, Y, Z are bytes, F is a SINGLE and N an INTEGER; the DATA area
// holds ten values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_text.h"
#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::Translator;
using tavolux::TranslatorState;
using tavolux::TranslatorTestAccess;

// One table row. It holds the statement, the instructions it must become, or, when `error` is
// non-null, the message that must refuse it; in that case `lines` is ignored.
struct AssignCase {
    const char* statement;
    std::vector<std::string> lines;  // the instructions, without mark and indent
    const char* error = nullptr;     // the message that refuses the statement instead
    // Makes gtest print the statement for a failing parameter instead of a dump of the struct's
    // bytes.
    friend void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.statement; }
};

class AssignmentFixture {
  public:
    // `access_` takes `translator_` in its initialiser. This works only because `translator_` is
    // declared first, so it is constructed before `access_`.
    AssignmentFixture() : access_(translator_) {
        // The state is reset before the tables are filled, so no earlier run's variables or flags
        // remain.
        access_.ResetRun();
        auto& s = access_.State();
        // Rows are name, type and size in bytes. Their order matters: the divide test expects its
        // three work bytes at indices 5 to 7, right after these five.
        s.FAT = {{"X", "BYTE", "1"},
                 {"Y", "BYTE", "1"},
                 {"Z", "BYTE", "1"},
                 {"F", "SINGLE", "4"},
                 {"N", "INTEGER", "2"}};
        // With ten values, a constant GETDATA index is accepted from 1 to 10.
        s.ArrayDATA = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }

    // Puts the statement between two other lines and translates it.
    void Translate(const std::string& statement) {
        // ArrayInput is read from index 1, as Result and the neighbour checks show, so after these
        // appends the statement sits at index 2 between BEFORE at 1 and AFTER at 3.
        auto& s = access_.State();
        s.ArrayInput.Clear();
        s.ArrayInput.Append("BEFORE");
        s.ArrayInput.Append(statement);
        s.ArrayInput.Append("AFTER");
        access_.TranslateAssignment(2, tavolux::text::InStr(statement, "="));
    }

    // The lines between the two neighbours.
    std::vector<std::string> Result() {
        auto& s = access_.State();
        std::vector<std::string> out;
        // The translated lines replace the statement in place and push AFTER down to index
        // NoInput(), so the loop stops one short of it. For example, "X = 1" leaves MOVLW at 2,
        // MOVWF at 3 and AFTER at 4.
        for (int k = 2; k < s.NoInput(); ++k) out.push_back(s.ArrayInput[k]);
        return out;
    }

    TranslatorState& State() { return access_.State(); }

  private:
    Translator translator_;
    TranslatorTestAccess access_;
};

class Assignment : public ::testing::TestWithParam<AssignCase> {};

TEST_P(Assignment, TranslatesOrRefuses) {
    const AssignCase& c = GetParam();
    AssignmentFixture f;
    f.Translate(c.statement);
    if (c.error != nullptr) {
        // A refused statement leaves exactly this report in AsmText: the marked message, a
        // separator line and the statement as written.
        EXPECT_EQ(f.State().AsmText, std::string("<*> ERRORE : ") + c.error +
                                         "\r\n---istruzione---\r\n" + c.statement);
        return;
    }
    EXPECT_FALSE(f.State().Flag_Error) << f.State().AsmText;
    std::vector<std::string> expected;
    // Every emitted line carries the "A>" mark and a fixed indent, added here so the table can
    // list bare instructions.
    for (const std::string& line : c.lines) expected.push_back("A>        " + line);
    EXPECT_EQ(f.Result(), expected);
    // The neighbours must survive untouched, which shows the translation replaced only its own
    // line.
    EXPECT_EQ(f.State().ArrayInput[1], "BEFORE");
    EXPECT_EQ(f.State().ArrayInput[f.State().NoInput()], "AFTER");
}

// Messages shared by several cases below, compared verbatim.
const char* const kUndefined = "Variabile non definita";
const char* const kBadConstant = "Costante numerica non ammessa";
const char* const kDataIndex = "Indice della funzione GetDATA() fuori range.";
const char* const kBadPort = "Indicazione di Porta I/O non valida";
const char* const kNoExpression = "Variabile o Espressione algebrica non definita";

// Byte constants range from -256 to 255, and a negative value becomes its two's complement. For
// example, -1 becomes 256 - 1 = 0xFF, and -256 becomes 0, written as CLRF. Both 256 and -257 are
// refused. A float target takes four MOVLW/MOVWF pairs, F+0 to F+3.
INSTANTIATE_TEST_SUITE_P(
    Constants, Assignment,
    ::testing::Values(
        AssignCase{"X = 0", {"CLRF X"}}, AssignCase{"X = 1", {"MOVLW 0x01", "MOVWF X"}},
        AssignCase{"X = 255", {"MOVLW 0xFF", "MOVWF X"}},
        AssignCase{"X = -1", {"MOVLW 0xFF", "MOVWF X"}}, AssignCase{"X = -256", {"CLRF X"}},
        AssignCase{"X = &H1F", {"MOVLW 0x1F", "MOVWF X"}}, AssignCase{"X = 256", {}, kBadConstant},
        AssignCase{"X = -257", {}, kBadConstant}, AssignCase{"X = 99999999", {}, kBadConstant},
        // One leading "+" goes; the number test ignores the blank.
        AssignCase{"X = +5", {"MOVLW 0x05", "MOVWF X"}},
        AssignCase{"X = + 5", {"MOVLW 0x05", "MOVWF X"}},
        // A multi-byte target gets its first byte only.
        AssignCase{"F = 5", {"MOVLW 0x05", "MOVWF F"}}, AssignCase{"N = 300", {}, kBadConstant},
        AssignCase{"X = 1.5", {}, "Assegnazione floating non valida"},
        // The first comma of a number is its decimal point.
        AssignCase{"X = 1,5", {}, "Assegnazione floating non valida"},
        AssignCase{"X = Y + 1,5", {"MOVLW 0x02", "ADDWF Y , W", "MOVWF X"}},
        AssignCase{"N = .5", {}, "Assegnazione floating non valida"},
        // A zero before the point is the same number: a float constant.
        AssignCase{"F = 0.5",
                   {"MOVLW 0x7E", "MOVWF F+0", "MOVLW 0x00", "MOVWF F+1", "MOVLW 0x00", "MOVWF F+2",
                    "MOVLW 0x00", "MOVWF F+3"}},
        AssignCase{"Q = 1", {}, kUndefined}));

// A sign before a variable is dropped only when no blank follows it: "+Y" passes but "+ Y" is
// refused, unlike "+ 5" for a number.
INSTANTIATE_TEST_SUITE_P(
    VariablesAndFlags, Assignment,
    ::testing::Values(AssignCase{"X = Y", {"MOVF Y , W", "MOVWF X"}},
                      AssignCase{"X = +Y", {"MOVF Y , W", "MOVWF X"}},
                      AssignCase{"X = + Y", {}, kNoExpression},
                      AssignCase{"X = RND", {"Movf Reg_Tmr0 , W", "Movwf X"}},
                      AssignCase{"X = RND()", {"Movf Reg_Tmr0 , W", "Movwf X"}},
                      AssignCase{"X = FLAG_CARRY",
                                 {"CLRF X", "BTFSC Reg_Status , Flag_C", "INCF X , F"}},
                      AssignCase{"X = FLAG_ZERO",
                                 {"MOVLW 0", "BTFSC Reg_Status , Flag_Z", "MOVLW 0x01", "MOVWF X"}},
                      AssignCase{"W#D1 = Y", {"MOVF Y , W", "MOVWF W#D1"}}));

// When the target is also an operand, the result is written back with ", F", and X + 1 shrinks to
// INCF. A fractional operand is rounded: 1,5 gives 0x02 and 255,4 gives 0xFF. Two constants are
// folded: 3 + 4 gives 0x07; 3 - 5 = -2 gives 0xFE; 5 - 5 gives CLRF; 200 + 100 = 300 is refused.
INSTANTIATE_TEST_SUITE_P(
    SumsAndDifferences, Assignment,
    ::testing::Values(
        AssignCase{"X = Y + Z", {"MOVF Z , W", "ADDWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y - Z", {"MOVF Z , W", "SUBWF Y , W", "MOVWF X"}},
        AssignCase{"X = 1 + X", {"MOVLW 0x01", "ADDWF X , F"}},
        AssignCase{"X = 10 - X", {"MOVF X , W", "SUBLW 0x0A", "MOVWF X"}},
        AssignCase{"X = 10 - Y", {"MOVF Y , W", "SUBLW 0x0A", "MOVWF X"}},
        AssignCase{"X = 10 + Y", {"MOVLW 0x0A", "ADDWF Y , W", "MOVWF X"}},
        AssignCase{"X = X + 1", {"INCF X , F"}},
        AssignCase{"X = X - 1", {"MOVLW 0x01", "SUBWF X , F"}},
        AssignCase{"X = X + 2", {"MOVLW 0x02", "ADDWF X , F"}},
        AssignCase{"X = Y + 1", {"MOVLW 0x01", "ADDWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y - 1", {"MOVLW 0x01", "SUBWF Y , W", "MOVWF X"}},
        // An operand constant is a byte, as in a plain assignment: -256 to
        // 255, a negative one standing for its two's complement.
        AssignCase{"X = Y + 255", {"MOVLW 0xFF", "ADDWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y - 255,4", {"MOVLW 0xFF", "SUBWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y + 300", {}, kBadConstant}, AssignCase{"X = X + 256", {}, kBadConstant},
        AssignCase{"X = 256 + Y", {}, kBadConstant}, AssignCase{"X = 1000 - Y", {}, kBadConstant},
        AssignCase{"X = Y + &HFFFF", {}, kBadConstant},
        AssignCase{"X = Y + 99999", {}, kBadConstant},
        AssignCase{"X = 3 + 4", {"MovLW 0x07", "MovWF X"}}, AssignCase{"X = 5 - 5", {"CLRF X"}},
        AssignCase{"X = 3 - 5", {"MovLW 0xFE", "MovWF X"}},
        AssignCase{"X = 200 + 100", {}, kBadConstant}, AssignCase{"X = Q + 1", {}, kUndefined},
        AssignCase{"X = Q + Y", {}, kUndefined}, AssignCase{"X = Y + Q", {}, kUndefined},
        AssignCase{"X = 1 + Q", {}, kUndefined}, AssignCase{"X = -Y", {}, kUndefined},
        // The language has no product and no quotient; two of them in one
        // expression keep the report of a complex expression.
        AssignCase{"X = Y * Z", {}, tavolux::kNoProduct},
        AssignCase{"X = Y / Z", {}, tavolux::kNoProduct},
        AssignCase{"X = Y * Z / X", {}, "Espressione algebrica complessa"},
        AssignCase{"X = Y + Z - X", {}, "Struttura algebrica complessa"}));

// With ten DATA values, GETDATA takes 1 to 10, so 0, 11 and above are refused. A variable index is
// checked at run time against 0x0B, one past the last value. READ(63) becomes 0x3F. INPUT of a
// single pin yields 0 or 1 through CLRF, BTFSC and INCF.
INSTANTIATE_TEST_SUITE_P(
    Functions, Assignment,
    ::testing::Values(
        AssignCase{"X = DIV10(Y)", {"MOVF Y , W", "CALL @@DV10", "MOVWF X"}},
        AssignCase{"X = DIV10( Y )", {"MOVF Y , W", "CALL @@DV10", "MOVWF X"}},
        // A function form is the whole expression.
        AssignCase{"X = DIV10( Y ) + 1", {}, tavolux::kExpressionOperand},
        AssignCase{"W#D1 = DIV10(Y)", {"MOVF Y , W", "CALL @@DV10", "MOVWF W#D1"}},
        AssignCase{"X = DIV10()", {}, "La funzione Div10() richiede una variabile come argomento"},
        AssignCase{"X = DIV10(5)", {}, "La funzione Div10() richiede una variabile come argomento"},
        AssignCase{"X = DIV10R()", {"CALL @@DV10C", "MOVWF X"}},
        AssignCase{"X = GETDATA(3)", {"MOVLW 0x03", "CALL @@GD", "MOVWF X"}},
        AssignCase{"X = GETDATA(10)", {"MOVLW 0x0A", "CALL @@GD", "MOVWF X"}},
        AssignCase{"X = GETDATA(0)", {}, kDataIndex},
        AssignCase{"X = GETDATA(251)", {}, kDataIndex},
        // Past the last of the ten values the table's jump would land in code.
        AssignCase{"X = GETDATA(11)", {}, kDataIndex},
        AssignCase{"X = GETDATA(200)", {}, kDataIndex},
        AssignCase{"X = GETDATA(Y)",
                   {"MovLW 0x0B", "SubWF Y , W", "BTFSS Reg_Status, Flag_C", "Goto $+3", "CLRW",
                    "Goto $+4", "MOVF Y , W", "BTFSS Reg_Status, Flag_Z", "CALL @@GD", "MOVWF X"}},
        AssignCase{"X = GETDATA()", {}, "La funzione GetData() richiede un argomento numerico"},
        AssignCase{"X = GETDATA(Q)", {}, "Assegnazione GetData() non riconosciuta"},
        AssignCase{"X = READ(0)", {"MOVLW 0", "CALL @@RD", "MOVWF X"}},
        // The data EEPROM has the addresses 0 to 63.
        AssignCase{"X = READ(63)", {"MOVLW 0x3F", "CALL @@RD", "MOVWF X"}},
        AssignCase{
            "X = READ(300)", {}, "Indirizzo della memoria EEPROM fuori dall'intervallo 0-63"},
        AssignCase{"X = READ(Y)", {"MOVF Y , W", "CALL @@RD", "MOVWF X"}},
        AssignCase{"X = READ()", {}, "La funzione Read() richiede un argomento"},
        AssignCase{"X = READ(Q)", {}, "Sintassi non riconosciuta"},
        AssignCase{"X = INPUT(B)", {"MOVF Reg_PortB , W", "MOVWF X"}},
        AssignCase{"X = INPUT( A )", {"MOVF Reg_PortA , W", "MOVWF X"}},
        AssignCase{"X = INPUT(A3)", {"CLRF X", "BTFSC Reg_PortA , Bit_3", "INCF X , F"}},
        AssignCase{"X = INPUT(B7)", {"CLRF X", "BTFSC Reg_PortB , Bit_7", "INCF X , F"}},
        AssignCase{"X = INPUT()", {}, "La funzione Input() richiede un argomento, controllare"},
        AssignCase{"X = INPUT(A5)", {}, kBadPort}, AssignCase{"X = INPUT(C)", {}, kBadPort},
        AssignCase{"X = INPUT(A) + 1", {}, tavolux::kExpressionOperand}));

// With no DATA values even a variable index is refused. The message is compared byte for byte,
// including its non-ASCII byte.
TEST(AssignmentGetData, RefusedInAProgramWithoutData) {
    AssignmentFixture f;
    f.State().ArrayDATA.clear();
    f.Translate("X = GETDATA(Y)");
    EXPECT_EQ(f.State().AsmText,
              "<*> ERRORE : La funzione GetData() non pu\xF2 essere usata senza la definizione "
              "dell'istruzione DATA.\r\n---istruzione---\r\nX = GETDATA(Y)");
}

// Filling 250 values makes 250 = 0xFA the highest constant index accepted; 251 is refused above.
TEST(AssignmentGetData, ConstantIndexUpToTheLastValue) {
    AssignmentFixture f;
    f.State().ArrayDATA.assign(250, 7);
    f.Translate("X = GETDATA(250)");
    EXPECT_FALSE(f.State().Flag_Error) << f.State().AsmText;
    EXPECT_EQ(f.Result().front(), "A>        MOVLW 0xFA");
}

// Both divide forms need the routines, and the routines' three work bytes
// must be declared before the equates are written.
TEST(AssignmentLibrary, DivideFormsDeclareTheWorkBytesAndSetTheFlags) {
    // Each form gets a fresh fixture, so the flags and the table come from this statement alone.
    for (const char* statement : {"X = DIV10(Y)", "X = DIV10R()"}) {
        SCOPED_TRACE(statement);
        AssignmentFixture f;
        f.Translate(statement);
        const auto& s = f.State();
        EXPECT_TRUE(s.Flag_Library);
        EXPECT_TRUE(s.Flag_Div10);
        EXPECT_FALSE(s.Flag_EepromRead);
        // The five variables from the fixture plus W#D1 to W#D3, appended in that order.
        ASSERT_EQ(s.NoFAT(), 8);
        EXPECT_EQ(s.FAT[5].name, "W#D1");
        EXPECT_EQ(s.FAT[6].name, "W#D2");
        EXPECT_EQ(s.FAT[7].name, "W#D3");
        // The pool must come out as this fixed fifteen-byte string, the same one the routine test
        // below expects.
        EXPECT_EQ(s.DynVarPool,
                  std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"));
    }
}

// READ sets only the library flag and its own. GETDATA sets the library flag, neither of the
// others, and adds no variables, leaving five.
TEST(AssignmentLibrary, ReadAndGetDataSetTheirFlags) {
    AssignmentFixture f;
    f.Translate("X = READ(Y)");
    EXPECT_TRUE(f.State().Flag_Library);
    EXPECT_TRUE(f.State().Flag_EepromRead);
    EXPECT_FALSE(f.State().Flag_Div10);

    AssignmentFixture g;
    g.Translate("X = GETDATA(Y)");
    EXPECT_TRUE(g.State().Flag_Library);
    EXPECT_FALSE(g.State().Flag_EepromRead);
    EXPECT_FALSE(g.State().Flag_Div10);
    EXPECT_EQ(g.State().NoFAT(), 5);
}

// Bit-by-bit operators, one per statement. A number on the left of a
// variable changes places with it; two numbers are combined in the target.
INSTANTIATE_TEST_SUITE_P(
    Logical, Assignment,
    ::testing::Values(
        AssignCase{"X = Y AND 15", {"MOVLW 0x0F", "ANDWF Y , W", "MOVWF X"}},
        AssignCase{"X = 15 AND Y", {"MOVLW 0x0F", "ANDWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y OR Z", {"MOVF Y , W", "IORWF Z , W", "MOVWF X"}},
        AssignCase{"X = Y XOR Z", {"MOVF Y , W", "XORWF Z , W", "MOVWF X"}},
        AssignCase{"X = 3 XOR 5", {"MOVLW 0x03", "MOVWF X", "MOVLW 0x05", "XORWF X , F"}},
        AssignCase{"X = Y AND 0", {"MOVLW 0", "ANDWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y AND -256", {"MOVLW 0x00", "ANDWF Y , W", "MOVWF X"}},
        AssignCase{"X = Y AND 256", {}, kBadConstant},
        AssignCase{"X = Y AND &H1FF", {}, kBadConstant},
        AssignCase{"X = 300 OR Y", {}, kBadConstant}, AssignCase{"X = 3 XOR 300", {}, kBadConstant},
        AssignCase{"X = Y OR -1", {"MOVLW 0xFF", "IORWF Y , W", "MOVWF X"}},
        AssignCase{"X = NOT(X)", {"COMF X , F"}}, AssignCase{"X = NOT( X )", {"COMF X , F"}},
        AssignCase{"X = NOT(Y)", {"COMF Y , W", "MOVWF X"}},
        AssignCase{"X = NOT(5)", {"MOVLW 0x05", "MOVWF X", "COMF X , F"}},
        AssignCase{"X = NOT(0)", {"MOVLW 0", "MOVWF X", "COMF X , F"}},
        AssignCase{"X = NOT(256)", {}, "Costante numerica troppo alta"},
        AssignCase{"X = NOT(-1)", {}, "Costante numerica troppo alta"},
        AssignCase{"X = Y AND Q", {}, "Errore di sintassi"},
        AssignCase{"X = Y AND Z AND X", {}, "Errore di sintassi"},
        AssignCase{"X = NOT(Q)", {}, "Errore di sintassi"},
        AssignCase{"X = NOT(Y) AND Z", {}, "Controllare l'istruzione"},
        // A parameter assignment of a CALL keeps the blank after the comma.
        AssignCase{" X =  Y AND 1", {"MOVLW 0x01", "ANDWF Y , W", "MOVWF X"}},
        AssignCase{" X = NOT(X)", {"COMF X , F"}}, AssignCase{"X = Y AND 99999", {}, kBadConstant},
        AssignCase{"Q = Y AND Z", {}, kUndefined}));

// ---- the library routines and the DATA table -----------------------------

class LibraryFixture : public ::testing::Test {
  protected:
    // Each test starts from a reset state: empty AsmText, no flags and no DATA.
    LibraryFixture() : access_(translator_) { access_.ResetRun(); }

    // The first line of every routine written, in order.
    std::vector<std::string> Entries() {
        // AsmText is split at each CRLF. A line that starts with "@@" (the rfind at 0 is a prefix
        // test) contributes its label up to the colon.
        std::vector<std::string> out;
        const std::string& text = access_.State().AsmText;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t end = text.find("\r\n", pos);
            const std::string line = text.substr(pos, end - pos);
            if (line.rfind("@@", 0) == 0) out.push_back(line.substr(0, line.find(':')));
            pos = end + 2;
        }
        return out;
    }

    Translator translator_;
    TranslatorTestAccess access_;
};

// Nothing is written without Flag_Library, whatever the other flags are. With it set, write comes
// before the two divide entries, and read appears alone when it is the only flag.
TEST_F(LibraryFixture, RoutinesComeInTheirOwnOrderOnlyWhenAsked) {
    auto& s = access_.State();
    access_.WriteLibraryRoutines();
    EXPECT_EQ(s.AsmText, "");

    // The flags without Flag_Library write nothing.
    s.Flag_EepromWrite = s.Flag_EepromRead = s.Flag_Div10 = true;
    access_.WriteLibraryRoutines();
    EXPECT_EQ(s.AsmText, "");

    s.Flag_Library = true;
    s.Flag_EepromRead = false;
    access_.WriteLibraryRoutines();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"@@WRT", "@@DV10", "@@DV10C"}));

    // AsmText is cleared so that Entries sees only this call's output.
    s.AsmText.clear();
    s.Flag_EepromWrite = false;
    s.Flag_EepromRead = true;
    s.Flag_Div10 = false;
    access_.WriteLibraryRoutines();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"@@RD"}));
}

// The routine uses W#D1 to W#D3. @@DV10C is a second entry that returns W#D2.
TEST_F(LibraryFixture, DivideRoutineUsesTheLowestFreeTemporariesAndGivesThemBack) {
    auto& s = access_.State();
    s.Flag_Library = s.Flag_Div10 = true;
    access_.WriteLibraryRoutines();
    EXPECT_EQ(s.AsmText,
              "@@DV10: Movwf W#D2\r\n"
              "        Clrf  W#D1\r\n"
              "        Movlw 0xA0\r\n"
              "        Movwf W#D3\r\n"
              "        Movf  W#D3 , W\r\n"
              "        Subwf W#D2 , W\r\n"
              "        BTFSS Reg_Status , Flag_C\r\n"
              "        Goto  $+2\r\n"
              "        Movwf W#D2\r\n"
              "        RLF W#D1 , F\r\n"
              "        RRF W#D3 , F\r\n"
              "        BTFSS W#D3, Bit_0\r\n"
              "        Goto $-8\r\n"
              "        Movf W#D1 , W\r\n"
              "        Return\r\n"
              "@@DV10C: Movf W#D2 , W\r\n"
              "        Return\r\n");
    // The pool must end as the same fixed string the divide statement leaves, so writing the
    // routine keeps no temporaries.
    EXPECT_EQ(s.DynVarPool,
              std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"));
}

// An empty DATA area writes no table. Otherwise there is a jump header, then one RETLW per value,
// each reduced to a byte: 0 gives 0, 255 gives 0xFF, 300 - 256 = 44 gives 0x2C, and -1 gives 0xFF.
TEST_F(LibraryFixture, DataTableHasOneReturnPerValueAndOnlyWithValues) {
    auto& s = access_.State();
    access_.WriteDataTable();
    EXPECT_EQ(s.AsmText, "");
    s.ArrayDATA = {0, 255, 300, -1};
    access_.WriteDataTable();
    EXPECT_EQ(s.AsmText,
              "@@GD:   CLRF Reg_Pclath\r\n"
              "        ADDLW 3\r\n"
              "        ADDwf Reg_Pcl, W\r\n"
              "        BTFSC Reg_Status, Bit_0\r\n"
              "        Incf  Reg_Pclath , F\r\n"
              "        MOVWF Reg_Pcl\r\n"
              "        NOP\r\n"
              "        RETLW 0\r\n"
              "        RETLW 0xFF\r\n"
              "        RETLW 0x2C\r\n"
              "        RETLW 0xFF\r\n");
}

}  // namespace
