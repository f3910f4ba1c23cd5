/*
 * Exercises the translator's driver in three ways: CheckCallDepth over a hand-filled table of
 * caller->callee pairs, the way ReportError stacks reports in AsmText, and TranslateProgram run
 * end to end on whole programs. The depth and report tests bind a TranslatorTestAccess to a fresh
 * Translator and call ResetRun before filling the state by hand. The TranslateProgram tests read
 * only the returned result and State.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_access.h"
#include "translator.h"

namespace {

// One call table. name becomes the test-name suffix, and pairs go straight into ArrayCALL as
// "CALLER->CALLEE" strings.
struct DepthCase {
    const char* name;
    std::vector<std::string> pairs;
    bool accepted;
    int depth;  // the longest chain, in pairs, when accepted
    friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }
};

class CallDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(CallDepth, LongestChainOverAllPairs) {
    const DepthCase& c = GetParam();
    tavolux::Translator t;
    tavolux::TranslatorTestAccess a(t);
    a.ResetRun();
    // No program is translated; the pairs are the whole input. A refusal leaves one report with no
    // quoted statement.
    a.State().ArrayCALL = c.pairs;
    EXPECT_EQ(a.CheckCallDepth(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(a.State().MaxCallDepth, c.depth);
        EXPECT_FALSE(a.State().Flag_Error);
    } else {
        EXPECT_EQ(a.State().AsmText,
                  "<*> ERRORE : Superato il livello massimo di CALL a subroutine\r\n");
    }
}

// A chain of five pairs is accepted with depth 5, and one of six is refused. Any cycle is refused,
// even one that no chain from the first pair reaches.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CallDepth,
    ::testing::Values(
        DepthCase{"OnePair", {"A->B"}, true, 1},
        // The first pair in table order from B leads nowhere; the second
        // starts the long chain.
        DepthCase{"ChainBehindAnotherPair", {"A->B", "B->X", "B->C", "C->D", "D->E"}, true, 4},
        DepthCase{
            "FivePairsFitTheStack", {"A->B", "B->C", "C->D", "D->E", "E->F", "F->G"}, false, 0},
        DepthCase{"FourPairs", {"A->B", "B->C", "C->D", "D->E", "E->@@WRT"}, true, 5},
        DepthCase{"MutualRecursion", {"A->B", "B->A"}, false, 0},
        DepthCase{"SelfCall", {"A->A"}, false, 0},
        DepthCase{"CycleAwayFromTheFirstPair", {"M->N", "X->Y", "Y->X"}, false, 0}),
    [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

TEST(ErrorReport, TwoReportsShareTheLineOfTheFirstStatement) {
    tavolux::Translator t;
    tavolux::TranslatorTestAccess a(t);
    a.ResetRun();
    a.State().CurrentStatement = "X = 1";
    a.ReportError("Primo");
    a.State().CurrentStatement.clear();
    // The first report ends with its statement and no line break. With the statement cleared, the
    // second report has no separator part but ends with CRLF, and it is joined straight after "X =
    // 1".
    a.ReportError("Secondo");
    EXPECT_EQ(a.State().AsmText,
              "<*> ERRORE : Primo\r\n---istruzione---\r\nX = 1<*> ERRORE : Secondo\r\n");
    EXPECT_TRUE(a.State().Flag_Error);
}

// After a report the driver still runs the passes that may add reports of
// their own (SELECT CASE, the logic split) and none of those that read
// declarations: the CONST report is followed by the SELECT CASE one, and the
// DIM, CONFIG, DATA and SUB lines stay as written, with their tables empty.
TEST(TranslateProgram, AfterAReportOnlyThePassesThatMayAddReportsRun) {
    tavolux::Translator t;
    // CONST A lacks "=", which gives the first report. SELECT CASE never reaches an END SELECT,
    // which gives the second.
    const auto r = t.TranslateProgram(
        "CONST A\r\nDIM X AS BYTE\r\nCONFIG B0 AS INPUT\r\nDATA 1\r\nCALL M(1)\r\n"
        "SELECT CASE X\r\nCASE 1\r\nEND\r\nSUB M(A)\r\nEND SUB\r\n",
        "");
    EXPECT_TRUE(r.flagError);
    EXPECT_EQ(r.asmText,
              "<*> ERRORE : Definizione errata di CONST/SYMBOL\r\n---istruzione---\r\nCONST A"
              "<*> ERRORE : Istruzione 'Select Case' non chiusa\r\n---istruzione---\r\n"
              "SELECT CASE X");
    const tavolux::TranslatorState& s = t.State();
    EXPECT_TRUE(s.FAT.empty());
    EXPECT_TRUE(s.ArrayCONFIG.empty());
    EXPECT_TRUE(s.ArrayDATA.empty());
    EXPECT_TRUE(s.ArraySUB.empty());
    std::vector<std::string> lines;
    // Read back through NoInput, counting from 1; every line, CONST A included, is unchanged.
    for (int k = 1; k <= s.NoInput(); ++k) lines.push_back(s.ArrayInput[k]);
    EXPECT_EQ(lines, (std::vector<std::string>{"CONST A", "DIM X AS BYTE", "CONFIG B0 AS INPUT",
                                               "DATA 1", "CALL M(1)", "SELECT CASE X", "CASE 1",
                                               "END", "SUB M(A)", "END SUB"}));
}

TEST(TranslateProgram, GivesTheBasicTextBackEndedByCrLf) {
    tavolux::Translator t;
    // The returned text ends with one CRLF whether or not the input had one, and it is returned
    // even when translation fails.
    EXPECT_EQ(t.TranslateProgram("END", "").basicText, "END\r\n");
    EXPECT_EQ(t.TranslateProgram("END\r\n", "").basicText, "END\r\n");
    EXPECT_EQ(t.TranslateProgram("X = 1", "").basicText, "X = 1\r\n");  // also after an error
}

TEST(TranslateProgram, StatisticsNameTheProgramAndTheDecimalSeparator) {
    tavolux::Translator t;
    std::string program;
    for (int k = 0; k < 97; ++k) program += "ASM(NOP)\r\n";
    program += "END\r\n";  // 97 + 2 instructions and the END directive: 100 words
    // 100 of 1024 words is 9.765625 %, shown as 9.7, with 90.3 as the availability. The name is
    // the part after the last backslash, in capitals.
    auto r = t.TranslateProgram(program, "C:\\PROG\\led.bas");
    ASSERT_FALSE(r.flagError) << r.asmText;
    EXPECT_EQ(r.statistics,
              "Nome programma: LED.BAS\r\n"
              "Lunghezza programma 100 word (max 1024)\r\n"
              "Utilizzo risorse 9.7 %  Disponibilit\xC3\xA0 90.3 %\r\n"
              "Numero di variabili definite 1\r\n"
              "Utilizzo memoria RAM 0 byte (max 68)\r\n"
              "Livello di Stack 1 (Max 6, +2 riservati)");
    // The separator setting persists, so both later runs use the comma. A slash also splits the
    // path, and an empty name gives <UNDEFINED>.
    t.SetDecimalSeparator(",");
    r = t.TranslateProgram(program, "/home/anna/prova.bas");
    EXPECT_NE(r.statistics.find("Nome programma: PROVA.BAS\r\n"), std::string::npos);
    EXPECT_NE(r.statistics.find("Utilizzo risorse 9,7 %  Disponibilit\xC3\xA0 90,3 %"),
              std::string::npos);
    r = t.TranslateProgram("END", "");
    EXPECT_EQ(r.statistics.substr(0, r.statistics.find("\r\n")), "Nome programma: <UNDEFINED>");
    EXPECT_NE(r.statistics.find("Utilizzo risorse 0,2 %  Disponibilit\xC3\xA0 99,8 %"),
              std::string::npos);
}

}  // namespace
