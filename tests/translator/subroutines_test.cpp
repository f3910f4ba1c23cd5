// The subroutine table, CALL arguments and SUB bodies on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::SubRow;
using tavolux::TranslatorTestAccess;
using Lines = std::vector<std::string>;

// The fixture works on the translator's state through TranslatorTestAccess, without translating a
// whole program. The constructor calls ResetRun, so each test starts from a cleared run.
class Subroutines : public ::testing::Test {
  protected:
    Subroutines() : access_(translator_) { access_.ResetRun(); }

    // Load clears the statement store and appends the lines in order, checking that each Append
    // succeeds.
    void Load(const Lines& lines) {
        auto& store = access_.State().ArrayInput;
        store.Clear();
        for (const auto& line : lines) EXPECT_TRUE(store.Append(line));
    }

    // The store is read back with indexes 1 to size(), so its first element is at index 1.
    Lines Store() {
        Lines out;
        auto& store = access_.State().ArrayInput;
        for (int k = 1; k <= store.size(); ++k) out.push_back(store[k]);
        return out;
    }

    // translator_ is declared before access_, so it is already built when the initializer list
    // binds access_ to it.
    tavolux::Translator translator_;
    TranslatorTestAccess access_;
};

// The rows as "name|count|list".
Lines Rows(const std::vector<SubRow>& rows) {
    // Each row is joined as "name|count|list", so a comparison shows all three fields at once.
    Lines out;
    for (const SubRow& row : rows) out.push_back(row.name + "|" + row.count + "|" + row.params);
    return out;
}

// Each SUB header takes its name with the parameter count added, so AREA with two and with three
// parameters become AREA2 and AREA3. A CALL with arguments becomes one assignment per parameter,
// in order, followed by the renamed CALL. Spaces inside the arguments are kept, as in "ALTEZZA  =
// 10 ". An empty argument leaves "B = ", and empty parentheses count as 0.
TEST_F(Subroutines, HeadersAndCallsAreRewrittenWithTheParameterCount) {
    Load({"CALL AREA(1,2)", "CALL M (X)", "CALL VOLUME( 10 , 20 )", "CALL TEST", "CALL VUOTA()",
          "CALL M(X,)", "SUB AREA(X,Y)", "SUB AREA(X,Y,Z)", "SUB M(A)", "SUB M(A,B)",
          "SUB VOLUME( ALTEZZA , LARGHEZZA )", "SUB TEST", "SUB VUOTA()"});
    access_.ResolveSubsAndCalls();
    ASSERT_FALSE(access_.State().Flag_Error) << access_.State().AsmText;
    EXPECT_EQ(Rows(access_.State().ArraySUB),
              (Lines{"AREA|2|X,Y", "AREA|3|X,Y,Z", "M|1|A", "M|2|A,B",
                     "VOLUME|2|ALTEZZA , LARGHEZZA", "TEST|0|", "VUOTA|0|"}));
    // The store keeps the load order: the calls with their assignments first, then the renamed
    // headers.
    EXPECT_EQ(Store(), (Lines{"X = 1",
                              "Y = 2",
                              "CALL AREA2",
                              "A = X",
                              "CALL M1",
                              "ALTEZZA  = 10 ",
                              " LARGHEZZA =  20",
                              "CALL VOLUME2",
                              "CALL TEST",
                              "CALL VUOTA",
                              "A = X",
                              "B = ",
                              "CALL M2",
                              "SUB AREA2",
                              "SUB AREA3",
                              "SUB M1",
                              "SUB M2",
                              "SUB VOLUME2",
                              "SUB TEST",
                              "SUB VUOTA"}));
}

// With no SUB in the store, CALL lines are not rewritten and no error is raised.
TEST_F(Subroutines, CallsStayAsTheyAreInAProgramWithoutSubs) {
    Load({"CALL M(X)", "CALL N"});
    access_.ResolveSubsAndCalls();
    EXPECT_FALSE(access_.State().Flag_Error);
    EXPECT_EQ(Store(), (Lines{"CALL M(X)", "CALL N"}));
}

// A ')' before '(' is reported with a message that depends on the line: a header gets the
// definition message, a call gets the parenthesis level message. ResetRun in each case clears the
// report left by the previous one.
TEST_F(Subroutines, UnclosedParenthesesAreReported) {
    struct Case {
        Lines lines;
        std::string report;
    };
    const Case cases[] = {
        {{"SUB M)(A"},
         "<*> ERRORE : Controllare la definizione della subroutine\r\n---istruzione---\r\nSUB "
         "M)(A"},
        {{"SUB M(A)", "CALL M)(X"},
         "<*> ERRORE : Livello di parentesi non corretto\r\n---istruzione---\r\nCALL M)(X"},
    };
    for (const Case& c : cases) {
        access_.ResetRun();
        Load(c.lines);
        access_.ResolveSubsAndCalls();
        EXPECT_EQ(access_.State().AsmText, c.report);
    }
}

// TranslateSubBlock works on store indexes 1 to 12. The header becomes the label "A>M2:", and EXIT
// SUB and END SUB become RETURN lines. ArrayCALL gets one caller->callee pair for each distinct
// target, in order of first appearance. N is written twice but recorded once, and READ adds no
// pair because CALL @@RD already added M2->@@RD. DIV10, DIV10R, GETDATA and WRITE add @@DV10,
// @@DV10C, @@GD and @@WRT.
TEST_F(Subroutines, BodyBecomesLabelAndReturnsAndRecordsEachCallOnce) {
    Load({"SUB M2", "A>        CALL N", "EXIT SUB", "A>        CALL N", "A>        CALL @@RD",
          "X = DIV10(Y)", "Z = DIV10R(0)", "W#VLTx = READ(3)", "X = GETDATA(2)", "WRITE 0, X",
          "Y = X + 1", "END SUB"});
    access_.TranslateSubBlock(1, 12);
    EXPECT_FALSE(access_.State().Flag_Error);
    EXPECT_EQ(Store(),
              (Lines{"A>M2:", "A>        CALL N", "A>        RETURN", "A>        CALL N",
                     "A>        CALL @@RD", "X = DIV10(Y)", "Z = DIV10R(0)", "W#VLTx = READ(3)",
                     "X = GETDATA(2)", "WRITE 0, X", "Y = X + 1", "A>        RETURN"}));
    // Statements that will call a library routine count like the calls
    // already written.
    EXPECT_EQ(access_.State().ArrayCALL,
              (Lines{"M2->N", "M2->@@RD", "M2->@@DV10", "M2->@@DV10C", "M2->@@GD", "M2->@@WRT"}));
}

// A body with no calls and no library statements leaves ArrayCALL empty, and only the header and
// END SUB change.
TEST_F(Subroutines, ABodyWithoutCallsAddsNoPair) {
    Load({"SUB M", "X = 1", "END SUB"});
    access_.TranslateSubBlock(1, 3);
    EXPECT_TRUE(access_.State().ArrayCALL.empty());
    EXPECT_EQ(Store(), (Lines{"A>M:", "X = 1", "A>        RETURN"}));
}

// 101 distinct calls pass the limit of 100 pairs. The report has the message and a line end but no
// statement part, even though CurrentStatement is set, and the count stays at 100.
TEST_F(Subroutines, TheHundredAndFirstPairIsReportedWithoutStatement) {
    Lines block{"SUB M"};
    for (int i = 1; i <= 101; ++i) block.push_back("A>        CALL S" + std::to_string(i));
    block.push_back("END SUB");
    Load(block);
    access_.State().CurrentStatement = "SUB M";
    access_.TranslateSubBlock(1, static_cast<int>(block.size()));
    EXPECT_EQ(access_.State().AsmText,
              "<*> ERRORE : Il programma contiene troppe chiamate a subroutine.\r\n");
    EXPECT_EQ(access_.State().NoCALL(), 100);
}

// Through a whole program, the two CALL B1 lines give one pair and READ(1) adds the library pair.
// MaxCallDepth is read from the same state after the run.
TEST(SubroutineProgram, CallingTheSameSubTwiceGivesOnePair) {
    tavolux::Translator t;
    const auto result = t.TranslateProgram(
        "DIM X AS BYTE\r\nCALL A1\r\nEND\r\nSUB A1\r\nCALL B1\r\nCALL B1\r\nX = READ(1)\r\n"
        "END SUB\r\nSUB B1\r\nEND SUB\r\n",
        "");
    ASSERT_FALSE(result.flagError) << result.asmText;
    EXPECT_EQ(t.State().ArrayCALL, (Lines{"A1->B1", "A1->@@RD"}));
    EXPECT_EQ(t.State().MaxCallDepth, 1);
}

}  // namespace
