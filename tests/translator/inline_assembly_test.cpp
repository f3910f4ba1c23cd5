// Inline assembly under the rules that hold for the BASIC statements: a
// jump may not leave its routine, a write to OPTION leaves the prescaler's
// owner unknown, and a SLEEP gets the NOP that STOP gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asm_tools.h"
#include "translator.h"

namespace {

using tavolux::testing::ToCrLf;
using Lines = std::vector<std::string>;

struct InlineCase {
    const char* what;
    const char* program;
    // The whole report; or, when empty, the program translates and holds
    // `run`: consecutive lines, each without its leading blanks.
    const char* report;
    Lines run;
};

// The lines of a text, each without its leading blanks.
Lines Trimmed(const std::string& text) {
    Lines lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        line.erase(0, line.find_first_not_of(' '));
        lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

bool HoldsRun(const Lines& lines, const Lines& run) {
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// The S5/S6 program of a GOTO across routines, with the jump in `s5`.
std::string IntoS6(const std::string& s5) {
    return "DIM X, Y AS BYTE\nCALL S5\nFINE:\nEND\nSUB S5\n" + s5 +
           "\nEND SUB\nSUB S6\nETQ7: Y = DIV10(X)\nEND SUB";
}

const char* const kTimerRoutine = "ON TIMER INTERRUPT CALL T\n";
const char* const kRoutineT = "\nEND\nSUB T\nEND SUB";

TEST(InlineAssembly, KeepsTheRulesOfBasic) {
    const std::string intoS6 = IntoS6("ASM(GOTO ETQ7)");
    const std::string outOfS5 = IntoS6("ASM(GOTO FINE)");
    const std::string callIntoS6 = IntoS6("ASM{\nMOVLW 1\nCALL ETQ7 }");
    const std::string callS6 = IntoS6("ASM(CALL S6)\nASM{ QUI: DECFSZ X , F\nGOTO QUI\nGOTO $+1 }");
    const std::string rate3 =
        std::string(kTimerRoutine) + "ASM(BSF Reg_Option , Bit_3)\nSET TIMER RATE TO 3" + kRoutineT;
    const std::string rate3Plain = std::string(kTimerRoutine) + "SET TIMER RATE TO 3" + kRoutineT;
    const std::string rateBefore = std::string(kTimerRoutine) +
                                   "SET TIMER RATE TO 3\nASM{ BSF Reg_Status , Bit_5\n" +
                                   "MOVLW 0x08\nMOVWF 0x01\nBCF Reg_Status , Bit_5 }" + kRoutineT;
    const std::string rate0 = std::string(kTimerRoutine) +
                              "ASM{ BSF Reg_Status , Bit_5\nBCF Reg_Option , Bit_0\n"
                              "BCF Reg_Option , Bit_1\nBCF Reg_Option , Bit_2\n"
                              "BCF Reg_Status , Bit_5 }\nSET TIMER RATE TO 0" +
                              kRoutineT;
    const InlineCase cases[] = {
        // A jump that leaves its routine, refused as the BASIC GOTO is: the
        // call-depth check follows each routine's own calls.
        {"a GOTO from one SUB into another",
         intoS6.c_str(),
         "<*> ERRORE : GOTO verso un'altra routine: l'etichetta ETQ7 \xC3\xA8 nella subroutine "
         "S6, il GOTO nella subroutine S5. GOTO salta solo dentro la propria routine; una "
         "subroutine si esegue con CALL.\r\n---istruzione---\r\nASM(GOTO ETQ7)",
         {}},
        {"a GOTO out of a SUB into the main program",
         outOfS5.c_str(),
         "<*> ERRORE : GOTO verso un'altra routine: l'etichetta FINE \xC3\xA8 nel programma main, "
         "il GOTO nella subroutine S5. GOTO salta solo dentro la propria routine; una "
         "subroutine si esegue con CALL.\r\n---istruzione---\r\nASM(GOTO FINE)",
         {}},
        {"a CALL in a block to a label inside another SUB",
         callIntoS6.c_str(),
         "<*> ERRORE : CALL verso un'altra routine: l'etichetta ETQ7 \xC3\xA8 nella subroutine "
         "S6, il CALL nella subroutine S5. Un CALL salta solo dentro la propria routine, oppure "
         "all'inizio di una subroutine, con il suo nome.\r\n---istruzione---\r\nCALL ETQ7",
         {}},
        // (S6's label, alone before ETQ7's, gives the CALL to ETQ7's.)
        {"a CALL of a SUB by its name, jumps inside the own routine",
         callS6.c_str(),
         "",
         {"S5:     CALL ETQ7", "QUI: DECFSZ X , F", "GOTO QUI", "GOTO $+1"}},
        // An inline write to OPTION: where a rate statement moves the
        // prescaler, it may come from either owner.
        {"OPTION written inline: CLRWDT before the prescaler goes to the timer",
         rate3.c_str(),
         "",
         {"BSF Reg_Option , Bit_3", "BCF Reg_Intcon , Bit_5", "BCF Reg_Status , Bit_6",
          "BSF Reg_Status , Bit_5", "CLRWDT", "BCF Reg_Option , Bit_3", "BCF Reg_Option , Bit_0",
          "BSF Reg_Option , Bit_1", "BCF Reg_Option , Bit_2"}},
        {"without it, the timer keeps the prescaler: no CLRWDT",
         rate3Plain.c_str(),
         "",
         {"BCF Reg_Intcon , Bit_5", "BCF Reg_Status , Bit_6", "BSF Reg_Status , Bit_5",
          "BCF Reg_Option , Bit_3", "BCF Reg_Option , Bit_0"}},
        {"OPTION written by its address after the rate statement (a loop may run it again)",
         rateBefore.c_str(),
         "",
         {"BCF Reg_Intcon , Bit_5", "BCF Reg_Status , Bit_6", "BSF Reg_Status , Bit_5", "CLRWDT",
          "BCF Reg_Option , Bit_3"}},
        {"a rate of 1:1 written inline: RATE TO 0 passes through 1:128",
         rate0.c_str(),
         "",
         {"BCF Reg_Intcon , Bit_5", "CLRWDT", "CLRF Reg_Tmr0", "BSF Reg_Status , Bit_5",
          "MOVF Reg_Option , W", "ANDLW 0x07", "XORLW 0x07", "BSF Reg_Option , Bit_0",
          "BSF Reg_Option , Bit_1", "BSF Reg_Option , Bit_2", "BSF Reg_Option , Bit_3", "CLRWDT",
          "XORWF Reg_Option , F", "BCF Reg_Status2, Bit_5"}},
        // A SLEEP: on a wake-up by an interrupt the next word runs before the
        // routine; a NOP there, unless it is one already or END's SLEEP.
        {"SLEEP, then a statement",
         "DIM X AS BYTE\nASM(SLEEP)\nX = 1\nEND",
         "",
         {"SLEEP", "NOP", "MOVLW 0x01"}},
        {"SLEEP, then a NOP of its own",
         "DIM X AS BYTE\nASM(SLEEP)\nASM(NOP)\nX = 1\nEND",
         "",
         {"SLEEP", "NOP", "MOVLW 0x01"}},
        {"SLEEP with a label",
         "DIM X AS BYTE\nASM(ATTESA: SLEEP)\nX = 1\nEND",
         "",
         {"ATTESA: SLEEP", "NOP", "MOVLW 0x01"}},
        {"SLEEP inside a block",
         "ASM{ SLEEP\nMOVLW 1\nSLEEP\nNOP\nSLEEP }\nASM{ NOP }\nEND",
         "",
         {"SLEEP", "NOP", "MOVLW 1", "SLEEP", "NOP", "SLEEP", "NOP", "SLEEP", "GOTO $-1"}},
        {"SLEEP last in a block, then a statement",
         "DIM X AS BYTE\nASM{\nSLEEP\n}\nX = 2\nEND",
         "",
         {"SLEEP", "NOP", "MOVLW 0x02"}},
        {"SLEEP right before END, as STOP",
         "ASM(SLEEP)\nEND",
         "",
         {"ORG 0", "SLEEP", "SLEEP", "GOTO $-1"}},
    };
    for (const InlineCase& c : cases) {
        SCOPED_TRACE(c.what);
        tavolux::Translator t;
        const auto r = t.TranslateProgram(ToCrLf(std::string(c.program) + "\n"), "");
        if (*c.report != '\0') {
            EXPECT_TRUE(r.flagError);
            EXPECT_EQ(r.asmText, c.report);
            continue;
        }
        ASSERT_FALSE(r.flagError) << r.asmText;
        EXPECT_TRUE(HoldsRun(Trimmed(r.asmText), c.run)) << r.asmText;
        EXPECT_TRUE(tavolux::testing::Assemble(r.asmText).ok) << r.asmText;
    }
}

}  // namespace
