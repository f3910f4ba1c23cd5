// The declaration passes one at a time on lines set by hand: CONST and
// SYMBOL substitution, DIM and the RAM budget. The DATA area has its own
// file, the writer's check of the RAM end is in writer_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_tools.h"
#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::FatRow;
using tavolux::Translator;
using tavolux::TranslatorTestAccess;

// Harness around one Translator and its TranslatorTestAccess. Load fills the input store,
// Constants and Dim each run one pass over it, and Lines, Report and State read the results back.
// Each test builds its own Pass, so nothing carries over between tests.
class Pass {
  public:
    // ResetRun runs once, before any Load, so each pass starts from the state the access object
    // sets up for a run.
    Pass() : a_(t_) { a_.ResetRun(); }

    void Load(const std::vector<std::string>& lines) {
        auto& s = a_.State();
        // Clearing first keeps an earlier Load's lines from staying ahead of the new ones. Append
        // then adds the lines at the end, in order.
        s.ArrayInput.Clear();
        for (const std::string& line : lines) s.ArrayInput.Append(line);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        auto& store = a_.State().ArrayInput;
        // The store counts from 1 to size() inclusive. Every entry is copied, including the empty
        // strings a pass leaves where it consumed a line.
        for (int k = 1; k <= store.size(); ++k) out.push_back(store[k]);
        return out;
    }
    std::vector<std::string> Constants(const std::vector<std::string>& lines) {
        Load(lines);
        a_.ExpandConstants();
        return Lines();
    }
    void Dim(const std::vector<std::string>& lines) {
        Load(lines);
        a_.DeclareVariables();
    }
    std::string Report() { return a_.State().AsmText; }
    tavolux::TranslatorState& State() { return a_.State(); }

  private:
    // Must stay declared before a_: members are built in declaration order, and a_ receives t_ by
    // reference in the constructor.
    Translator t_;
    TranslatorTestAccess a_;
};

// Builds one report: marker, message, CRLF, separator, CRLF, then the statement with no line break
// after it. For example, ReportOf("M", "CONST X 5") gives "<*> ERRORE :
// M\r\n---istruzione---\r\nCONST X 5".
std::string ReportOf(const std::string& message, const std::string& statement) {
    return "<*> ERRORE : " + message + "\r\n---istruzione---\r\n" + statement;
}

// A FAT row as one text, "NAME|TYPE|SIZE", for comparisons.
std::string Row(const FatRow& row) {
    return row.name + "|" + row.type + "|" + row.size;
}
std::vector<std::string> Rows(const std::vector<FatRow>& fat) {
    std::vector<std::string> out;
    for (const FatRow& row : fat) out.push_back(Row(row));
    return out;
}

// ---- CONST and SYMBOL ------------------------------------------------------

TEST(ExpandConstants, WholeWordsOnlyAndUnderscoreSeparates) {
    Pass p;
    // Only whole words equal to LED are replaced, so LEDS and LEDX stay. The underscore counts as
    // a separator, so LED_ON becomes B3_ON. The definition line itself is left empty.
    EXPECT_EQ(
        p.Constants({"CONST LED = B3", "SET LED", "SET LEDS", "LED_ON = 1", "IF LEDX = LED THEN"}),
        (std::vector<std::string>{"", "SET B3", "SET LEDS", "B3_ON = 1", "IF LEDX = B3 THEN"}));
    EXPECT_FALSE(p.State().Flag_Error);
}

TEST(ExpandConstants, SymbolIsConst) {
    Pass p;
    EXPECT_EQ(p.Constants({"SYMBOL MAX = 10", "X = MAX"}),
              (std::vector<std::string>{"", "X = 10"}));
}

TEST(ExpandConstants, LinesBeforeTheDefinitionAreReplacedToo) {
    Pass p;
    // Substitution is not limited to lines after the definition: X = MAX above it also becomes X =
    // 10.
    EXPECT_EQ(p.Constants({"X = MAX", "CONST MAX = 10", "Y = MAX"}),
              (std::vector<std::string>{"X = 10", "", "Y = 10"}));
}

TEST(ExpandConstants, TableOrderDecidesNestedNames) {
    Pass p;
    // Names are applied one at a time, in table order. With A first, A is replaced before B brings
    // in "A + 1", so that A survives. With B first, Y becomes "A + 1", and A's later turn makes it
    // "5 + 1".
    EXPECT_EQ(p.Constants({"CONST A = 5", "CONST B = A + 1", "Y = B"}),
              (std::vector<std::string>{"", "", "Y = A + 1"}));
    Pass q;
    EXPECT_EQ(q.Constants({"CONST B = A + 1", "CONST A = 5", "Y = B"}),
              (std::vector<std::string>{"", "", "Y = 5 + 1"}));
}

// Text between double quotes is the program's data: "N" stays a letter.
TEST(ExpandConstants, StringLiteralsStayAsWritten) {
    Pass p;
    // Outside the quotes, all three bare N become 7. Both literals keep their text, including the
    // lone "N".
    EXPECT_EQ(p.Constants({"CONST N = 7", "WRITE N, \"N vale N\", N, \"N\", N"}),
              (std::vector<std::string>{"", "WRITE 7, \"N vale N\", 7, \"N\", 7"}));
}

TEST(ExpandConstants, CollectionStopsAtTheFirstIfForOrDo) {
    // A definition after the first line starting with IF, FOR or DO is neither collected nor
    // emptied, so B stays in Y. A, defined before the stop, is still replaced. "DOSE = 1" also
    // stops the scan, since DO matches here without a following blank.
    for (const char* stop : {"IF X = 1 THEN", "FOR I = 1 TO 3", "DO", "DOSE = 1"}) {
        Pass p;
        EXPECT_EQ(p.Constants({"CONST A = 1", stop, "CONST B = 2", "Y = A + B"}),
                  (std::vector<std::string>{"", stop, "CONST B = 2", "Y = 1 + B"}))
            << stop;
    }
}

TEST(ExpandConstants, DefinitionWithoutEqualsIsRefused) {
    Pass p;
    p.Constants({"CONST X 5", "Y = X"});
    EXPECT_EQ(p.Report(), ReportOf("Definizione errata di CONST/SYMBOL", "CONST X 5"));
}

// A second definition of a name would never be used: refused at its line.
TEST(ExpandConstants, ANameDefinedTwiceIsRefused) {
    Pass p;
    // After the report no substitution is made at all: the first definition is emptied, yet Y = A
    // is not turned into Y = 1.
    EXPECT_EQ(p.Constants({"CONST A = 1", "SYMBOL A = 2", "Y = A"}),
              (std::vector<std::string>{"", "SYMBOL A = 2", "Y = A"}));
    EXPECT_EQ(p.Report(), ReportOf("Costante gi\xE0 definita: A", "SYMBOL A = 2"));
}

// A definition without a name, or without a text, defines nothing: refused.
TEST(ExpandConstants, EmptyNameOrTextIsRefused) {
    // Whitespace alone counts as an empty text, as "SYMBOL X =  " shows. In each case the line
    // stays and Y = 2 is untouched.
    for (const char* line : {"CONST = 1", "SYMBOL = CONTA", "CONST A1 =", "SYMBOL X =  "}) {
        Pass p;
        EXPECT_EQ(p.Constants({line, "Y = 2"}), (std::vector<std::string>{line, "Y = 2"}));
        EXPECT_EQ(p.State().AsmText, std::string("<*> ERRORE : Definizione errata di "
                                                 "CONST/SYMBOL\r\n---istruzione---\r\n") +
                                         line);
    }
}

TEST(ExpandConstants, ReplacementHoldingItsOwnNameEnds) {
    Pass p;
    // A replacement holding its own name is applied once: Y = A becomes Y = A A and is not
    // expanded again.
    EXPECT_EQ(p.Constants({"CONST A = A A", "Y = A"}), (std::vector<std::string>{"", "Y = A A"}));
}

// Mend: the mark of a finished label line is not program text. Without it
// "CONST A = 5" turned "A>CICLO:" into "5>CICLO:", an untranslatable line.
TEST(ExpandConstants, LabelLineMarkStays) {
    Pass p;
    // The "A>" prefix is kept while the word A elsewhere still becomes 5.
    EXPECT_EQ(p.Constants({"CONST A = 5", "A>CICLO:", "GOTO CICLO", "X = A"}),
              (std::vector<std::string>{"", "A>CICLO:", "GOTO CICLO", "X = 5"}));
}

// Each definition may double a line; the growth ends in a report.
TEST(ExpandConstants, RunawayGrowthIsReported) {
    // Builds 25 definitions, from NA = NB NB through NY = NZ NZ. In table order each level doubles
    // the words of Y = NA, which would reach 2^25 = 33554432 copies of NZ. The test expects a
    // report before that.
    std::vector<std::string> lines;
    for (char c = 'A'; c < 'Z'; ++c) {
        const std::string next = std::string("N") + static_cast<char>(c + 1);
        lines.push_back(std::string("CONST N") + c + " = " + next + " " + next);
    }
    lines.push_back("Y = NA");
    Pass p;
    p.Constants(lines);
    EXPECT_TRUE(p.State().Flag_Error);
    // rfind with position 0 returns 0 only when the report begins with the message, so the rest of
    // the text is left free.
    EXPECT_EQ(p.Report().rfind("<*> ERRORE : Sostituzione di CONST/SYMBOL troppo estesa", 0), 0u)
        << p.Report();
}

// ---- DIM --------------------------------------------------------------------

TEST(DeclareVariables, RowsOfTheSpecifiedExamples) {
    Pass p;
    // The AS type applies to every name in the line. Sizes: BYTE 1, INTEGER 2, WORD 2, LONG 8,
    // SINGLE 4, FLOAT 4. An array multiplies by its count, so T[10] AS INTEGER takes 20.
    p.Dim({"DIM A, X AS BYTE", "DIM T[10] AS INTEGER", "DIM V[4], C AS BYTE", "DIM Q AS WORD",
           "DIM L AS LONG", "DIM S AS SINGLE", "DIM FL AS FLOAT"});
    EXPECT_FALSE(p.State().Flag_Error) << p.Report();
    EXPECT_EQ(
        Rows(p.State().FAT),
        (std::vector<std::string>{"A|BYTE|1", "X|BYTE|1", "T|INTEGER|20", "V|BYTE|4", "C|BYTE|1",
                                  "Q|WORD|2", "L|LONG|8", "S|SINGLE|4", "FL|FLOAT|4"}));
    // Sum of the sizes above: 1 + 1 + 20 + 4 + 1 + 2 + 8 + 4 + 4 = 45.
    EXPECT_EQ(p.State().RamUsed, 45);
    EXPECT_EQ(p.Lines(), std::vector<std::string>(7, ""));
}

TEST(DeclareVariables, ScanStopsAtTheFirstIfOrDo) {
    // The DIM scan ends at the first line starting with IF or DO. The later DIM stays as written,
    // and only X gets a row.
    for (const char* stop : {"IF X = 1 THEN", "DO WHILE X = 1"}) {
        Pass p;
        p.Dim({"DIM X AS BYTE", stop, "DIM Y AS BYTE"});
        EXPECT_EQ(p.Lines(), (std::vector<std::string>{"", stop, "DIM Y AS BYTE"}));
        EXPECT_EQ(p.State().NoFAT(), 1);
    }
    Pass q;  // "DO" needs its blank here, unlike the CONST pass
    q.Dim({"DOSE = 1", "DIM Y AS BYTE"});
    EXPECT_EQ(q.State().NoFAT(), 1);
}

struct DimCase {
    const char* line;
    const char* message;
    friend void PrintTo(const DimCase& c, std::ostream* os) { *os << c.line; }
};

class DimRefused : public ::testing::TestWithParam<DimCase> {};

TEST_P(DimRefused, QuotesTheLine) {
    Pass p;
    // The refused line sits between an accepted declaration and a later one. OK gives the
    // duplicate-name cases an earlier line to clash with. The later line staying as written shows
    // that nothing after the refusal is declared.
    p.Dim({"DIM OK AS BYTE", GetParam().line, "DIM LATER AS BYTE"});
    EXPECT_EQ(p.Report(), ReportOf(GetParam().message, GetParam().line));
    EXPECT_EQ(p.Lines()[1], GetParam().line);  // the refused line stays
    EXPECT_EQ(p.Lines()[2], "DIM LATER AS BYTE");
}

// One message covers reserved words, assembler words, malformed names and names already declared.
constexpr const char* kReserved = "Nome di variabile riservato dal sistema o sintassi sbagliata";
constexpr const char* kArray = "Definizione di array non ammessa";

// Type words match only in capitals, and AS is required. A count must read as a number of at least
// 1, in one bracket pair right after the name; 40000 is refused. A valid first name does not save
// a bad later one, as the A, B and T, DATA lines show.
INSTANTIATE_TEST_SUITE_P(
    Messages, DimRefused,
    ::testing::Values(
        DimCase{"DIM X BYTE", "Dimensionamento variabile non corretto"},
        DimCase{"DIM X AS INT", "Tipologia della variabile non riconoscita"},
        DimCase{"DIM X AS byte", "Tipologia della variabile non riconoscita"},
        DimCase{"DIM AS BYTE", "Definizione o nome variabile non ammessa"},
        DimCase{"DIM T[3 AS BYTE", kArray},
        // The dialect's own words and names with a blank.
        DimCase{"DIM IF AS BYTE", kReserved}, DimCase{"DIM W AS BYTE", kReserved},
        DimCase{"DIM LOOP AS BYTE", kReserved}, DimCase{"DIM A B AS BYTE", kReserved},
        // Mend: names the assembler reads as something else.
        DimCase{"DIM A, B AS BYTE", kReserved},  // "B" is a branch mnemonic
        DimCase{"DIM BZ AS BYTE", kReserved}, DimCase{"DIM SKPC AS BYTE", kReserved},
        DimCase{"DIM MOVWF AS BYTE", kReserved}, DimCase{"DIM GOTO AS BYTE", kReserved},
        DimCase{"DIM TRIS AS BYTE", kReserved}, DimCase{"DIM OPTION AS BYTE", kReserved},
        DimCase{"DIM EQU AS BYTE", kReserved}, DimCase{"DIM ORG AS BYTE", kReserved},
        DimCase{"DIM CBLOCK AS BYTE", kReserved}, DimCase{"DIM TITLE AS BYTE", kReserved},
        DimCase{"DIM HIGH AS BYTE", kReserved}, DimCase{"DIM __CONFIG AS BYTE", kReserved},
        DimCase{"DIM __VECTOR_INT AS BYTE", kReserved},
        DimCase{"DIM T[2], DATA[3] AS BYTE", kReserved},
        // Mend: names that are no identifiers.
        DimCase{"DIM 1X AS BYTE", kReserved}, DimCase{"DIM X-1 AS BYTE", kReserved},
        DimCase{"DIM X.Y AS BYTE", kReserved}, DimCase{"DIM W#1 AS BYTE", kReserved},
        DimCase{"DIM \xC8 AS BYTE", kReserved}, DimCase{"DIM X, , Y AS BYTE", kReserved},
        DimCase{"DIM [4] AS BYTE", kReserved}, DimCase{"DIM X] AS BYTE", kReserved},
        DimCase{"DIM T [4] AS BYTE", kReserved},
        // Mend: names declared already, in this line or an earlier one.
        DimCase{"DIM OK AS BYTE", kReserved}, DimCase{"DIM Y, Y AS BYTE", kReserved},
        DimCase{"DIM OK[2] AS INTEGER", kReserved},
        // Mend: element counts that are no number of at least 1.
        DimCase{"DIM T[0] AS BYTE", kArray}, DimCase{"DIM T[-2] AS BYTE", kArray},
        DimCase{"DIM T[.5] AS BYTE", kArray}, DimCase{"DIM T[] AS BYTE", kArray},
        DimCase{"DIM T[N] AS BYTE", kArray}, DimCase{"DIM T[2+1] AS BYTE", kArray},
        DimCase{"DIM T[&H] AS BYTE", kArray}, DimCase{"DIM T[40000] AS BYTE", kArray},
        DimCase{"DIM T[3]X AS BYTE", kArray}, DimCase{"DIM T[2][2] AS BYTE", kArray}));

TEST(DeclareVariables, AcceptedNamesAndCounts) {
    Pass p;
    // These names lie close to reserved words yet are accepted. Counts are read like any number:
    // &H10 gives 16, blanks inside brackets are allowed, 05 is 5, and decimals round half to even,
    // so 1.5 and 2.5 both give 2.
    p.Dim({"DIM _X, A1_B, ELSEIF, LINEA, DOSE, STATUS AS BYTE", "DIM T[&H10], U[ 3 ] AS BYTE",
           "DIM H[1.5] AS BYTE", "DIM G[2.5] AS BYTE", "DIM V[05] AS BYTE"});
    EXPECT_FALSE(p.State().Flag_Error) << p.Report();
    ASSERT_EQ(p.State().NoFAT(), 11);
    EXPECT_EQ(Row(p.State().FAT[6]), "T|BYTE|16");
    EXPECT_EQ(Row(p.State().FAT[7]), "U|BYTE|3");
    EXPECT_EQ(Row(p.State().FAT[8]), "H|BYTE|2");  // halves to even
    EXPECT_EQ(Row(p.State().FAT[9]), "G|BYTE|2");
    EXPECT_EQ(Row(p.State().FAT[10]), "V|BYTE|5");  // a count is read as every number is
}

TEST(DeclareVariables, SixtyOneBytesPass) {
    Pass p;
    // 60 + 1 = 61 bytes, exactly the capacity quoted in the budget message, is accepted.
    p.Dim({"DIM T[60] AS BYTE", "DIM X AS BYTE"});
    EXPECT_FALSE(p.State().Flag_Error) << p.Report();
    EXPECT_EQ(p.State().RamUsed, 61);
}

TEST(DeclareVariables, SixtyTwoBytesGiveTheBudgetMessage) {
    Pass p;
    // 60 + 1 + 1 = 62 passes 61. The report gives the total and the 7 reserved bytes, and it
    // quotes the DIM line, not the END after it.
    p.Dim({"DIM T[60] AS BYTE", "DIM X, Y AS BYTE", "END"});
    EXPECT_EQ(p.Report(), ReportOf("Dimensionamento delle variabili (62-Byte)\r\n"
                                   "oltre la capacit\xE0 consentita di 61-Byte !\r\n"
                                   "(Byte riservati: 7)",
                                   "DIM X, Y AS BYTE"));
    EXPECT_EQ(p.State().NoFAT(), 3);  // the rows stay, for the tables view
}

TEST(DeclareVariables, BudgetMessageWithTheStandardExample) {
    Pass p;
    // T[8] AS LONG alone is 64 bytes, already over 61. Yet the report gives the total 65 and
    // quotes the second line, not the first one that went over.
    p.Dim({"DIM T[8] AS LONG", "DIM X AS BYTE"});
    EXPECT_EQ(p.Report(), ReportOf("Dimensionamento delle variabili (65-Byte)\r\n"
                                   "oltre la capacit\xE0 consentita di 61-Byte !\r\n"
                                   "(Byte riservati: 7)",
                                   "DIM X AS BYTE"));
}

TEST(DeclareVariables, HundredRowsFitAndTheNextIsReported) {
    std::vector<std::string> lines;
    // V1 to V100 fill the table exactly. The second run adds V101, which leaves the count at 100
    // and starts the report with the limit message.
    for (int i = 1; i <= 100; ++i) lines.push_back("DIM V" + std::to_string(i) + " AS BYTE");
    Pass p;
    p.Dim(lines);
    EXPECT_EQ(p.State().NoFAT(), 100);
    lines.push_back("DIM V101 AS BYTE");
    Pass q;
    q.Dim(lines);
    EXPECT_EQ(q.State().NoFAT(), 100);
    EXPECT_EQ(
        q.Report().rfind("<*> ERRORE : Programma troppo grande: superato il limite di 100", 0), 0u)
        << q.Report();
}

// The reserved list checked against the assembler: every name the pass
// accepts assembles as an equate and an operand; every assembler word it
// refuses does not.
TEST(DeclareVariables, ReservedNamesAgreeWithGpasm) {
    // Each refused name must fail both the DIM pass and the assembler. Each accepted name must
    // pass both.
    const std::vector<std::string> refused = {"B",     "BZ",       "SKPC",     "MOVF",  "NOP",
                                              "TRIS",  "EQU",      "CONSTANT", "TITLE", "LOW",
                                              "UPPER", "__BADRAM", "__16F84",  "ENDW",  "DT"};
    const std::vector<std::string> accepted = {"X",     "CONTA",  "A",    "BRA",    "MOVLB",
                                               "ELIF",  "DEF",    "ZERO", "STATUS", "REG_STATUS",
                                               "BIT_0", "FLAG_Z", "_T1",  "__X"};
    // Builds a small source that includes the device definitions and sets the name as an equate at
    // 0x0D. It then uses the name as the file operand of MOVF, MOVWF and BSF. Assemble's ok field
    // gives the verdict.
    auto assembles = [](const std::string& name) {
        std::string program = "        Include \"PIC16F84.DEF\"\r\n" + name + " EQU 0x0D\r\n";
        program += "        MOVF " + name + " , W\r\n        MOVWF " + name + "\r\n";
        program += "        BSF " + name + " , Bit_1\r\n        END\r\n";
        return tavolux::testing::Assemble(program).ok;
    };
    for (const std::string& name : refused) {
        Pass p;
        p.Dim({"DIM " + name + " AS BYTE"});
        EXPECT_TRUE(p.State().Flag_Error) << name;
        EXPECT_FALSE(assembles(name)) << name;
    }
    for (const std::string& name : accepted) {
        Pass p;
        p.Dim({"DIM " + name + " AS BYTE"});
        EXPECT_FALSE(p.State().Flag_Error) << name << ": " << p.Report();
        EXPECT_TRUE(assembles(name)) << name;
    }
}

}  // namespace
