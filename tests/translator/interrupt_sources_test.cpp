// The interrupt sources: the table of the three, and the survey of what a
// program does with them, on programs as the passes leave them for the
// statements, without translating them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interrupt_saves.h"
#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::InterruptHandler;
using tavolux::InterruptSource;
using tavolux::InterruptSourceRow;
using tavolux::Translator;
using Lines = std::vector<std::string>;

// The dispatcher entry of each source: its two tests skip to the first line
// after the entry, the routine is called only when both pass, and the entry
// ends at the common exit. The timer's entry reloads TMR0 and clears its
// flag before the routine, the others clear theirs after it. The lines that
// switch the source on clear the same flag before they set the same enable
// bit.
TEST(InterruptSources, EachEntryTestsClearsAndSkipsItsOwnBits) {
    Translator t;
    tavolux::TranslatorTestAccess a(t);
    a.ResetRun();
    a.State().Interrupts.LabelEndINT = "@9";
    ASSERT_EQ(Translator::InterruptSources().size(), 3u);
    for (const InterruptSourceRow& row : Translator::InterruptSources()) {
        SCOPED_TRACE(row.handlerStatement);
        const std::string flag = row.flagBit;
        const std::string enable = row.enableBit;
        const Lines reload = {"MOVLW 0x0A", "ADDWF Reg_Tmr0 , F"};
        const Lines entry =
            a.DispatcherEntry({row.source, "R"}, row.reloadsTimer ? reload : Lines{});
        ASSERT_GE(entry.size(), 7u);
        EXPECT_EQ(entry[0], "        BTFSS Reg_Intcon , " + flag);
        EXPECT_EQ(entry[2], "        BTFSS Reg_Intcon , " + enable);
        for (size_t skip : {size_t{1}, size_t{3}}) {
            EXPECT_EQ(entry[skip], "        GOTO $+" + std::to_string(entry.size() - skip));
        }
        if (row.reloadsTimer) {
            EXPECT_EQ(entry[4], "        MOVLW 0x0A");
            EXPECT_EQ(entry[5], "        ADDWF Reg_Tmr0 , F");
            EXPECT_EQ(entry[6], "        BCF Reg_Intcon , " + flag);
            EXPECT_EQ(entry[7], "        CALL R");
        } else {
            EXPECT_EQ(entry[4], "        CALL R");
            EXPECT_EQ(entry[entry.size() - 2], "        BCF Reg_Intcon , " + flag);
        }
        EXPECT_EQ(entry.back(), "        GOTO @9");
        const Lines on = Translator::SwitchOnLines(row.source);
        ASSERT_GE(on.size(), 2u);
        EXPECT_EQ(on[on.size() - 2], "BCF Reg_Intcon , " + flag);
        EXPECT_EQ(on.back(), "BSF Reg_Intcon , " + enable);
        // Each source has bits of its own.
        for (const InterruptSourceRow& other : Translator::InterruptSources()) {
            if (other.source == row.source) continue;
            EXPECT_NE(std::string(other.flagBit), flag);
            EXPECT_NE(std::string(other.enableBit), enable);
        }
    }
}

struct SurveyCase {
    const char* what;
    Lines program;  // statements as the passes leave them; X is a variable
    std::vector<InterruptHandler> handlers;
    bool timer;  // the prescaler's owners where a rate statement runs
    bool watchdog;
    bool lowWatchdogRate;
    bool optionWrittenInline;
};

TEST(InterruptSurvey, RoutinesAndThePrescalersOwners) {
    using enum InterruptSource;
    const SurveyCase cases[] = {
        {"no timer statement: the watchdog keeps the prescaler from reset",
         {"X = 1", "END"},
         {},
         false,
         true,
         false,
         false},
        {"a rate without a timer routine: from the watchdog to the timer",
         {"SET TIMER RATE TO 3", "END"},
         {},
         true,
         true,
         false,
         false},
        {"a timer routine takes it at start-up; rate 0 gives it back",
         {"ON TIMER INTERRUPT CALL T", "SET TIMER RATE TO 0", "END", "SUB T", "END SUB"},
         {{kTimer, "T"}},
         true,
         true,
         false,
         false},
        {"with the timer only, a low rate stays the timer's",
         {"ON TIMER INTERRUPT CALL T", "SET TIMER RATE TO 1/2", "SET TIMER RATE TO 8"},
         {{kTimer, "T"}},
         true,
         false,
         true,
         false},
        {"routines in the order of their statements, a source twice",
         {"ON LINE INTERRUPT CALL L", "ON EXTERNAL INTERRUPT CALL E", "ON LINE INTERRUPT CALL M1"},
         {{kLine, "L"}, {kExternal, "E"}, {kLine, "M1"}},
         false,
         true,
         false,
         false},
        {"OPTION written inline: any owner and any rate",
         {"ON TIMER INTERRUPT CALL T", "ASM(BSF REG_OPTION , BIT_3)", "SET TIMER RATE TO 5"},
         {{kTimer, "T"}},
         true,
         true,
         true,
         true},
        {"OPTION by its address in a block",
         {"ASM{", "MOVLW 0X07", "MOVWF &H81 }", "SET TIMER RATE TO 0"},
         {},
         true,
         true,
         true,
         true},
        {"inline writes to TMR0 by its name, to STATUS, to a variable; reads of OPTION",
         {"ASM{ CLRF REG_TMR0", "BSF REG_STATUS , BIT_5", "MOVWF X", "MOVF REG_OPTION , W }",
          "ASM(BTFSC REG_OPTION , BIT_3)"},
         {},
         false,
         true,
         false,
         false},
        {"statements written inside a block are inline assembly, not statements",
         {"ASM{", "NOP", "}", "ON TIMER INTERRUPT CALL T", "ASM{ NOP", "A>L:", "MOVLW 1 }"},
         {{kTimer, "T"}},
         true,
         false,
         false,
         false},
    };
    for (const SurveyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Translator t;
        tavolux::TranslatorTestAccess a(t);
        a.ResetRun();
        auto& s = a.State();
        s.FAT = {{"X", "BYTE", "1"}};
        s.ArrayInput.Clear();
        for (const std::string& line : c.program) ASSERT_TRUE(s.ArrayInput.Append(line));
        a.SurveyInterrupts();
        const tavolux::InterruptSurvey& survey = s.Interrupts;
        ASSERT_EQ(survey.handlers.size(), c.handlers.size());
        for (size_t k = 0; k < c.handlers.size(); ++k) {
            EXPECT_EQ(survey.handlers[k].source, c.handlers[k].source) << k;
            EXPECT_EQ(survey.handlers[k].routine, c.handlers[k].routine) << k;
        }
        EXPECT_EQ(survey.prescaler.timer, c.timer);
        EXPECT_EQ(survey.prescaler.watchdog, c.watchdog);
        EXPECT_EQ(survey.prescaler.lowWatchdogRate, c.lowWatchdogRate);
        EXPECT_EQ(survey.optionWrittenInline, c.optionWrittenInline);
        EXPECT_FALSE(s.Flag_Error);
    }
}

// Which inline words may write OPTION: by its name or its number in either
// bank, through INDF, by the OPTION instruction; and what cannot be read.
TEST(InterruptSurvey, InlineWordsThatMayWriteOption) {
    const struct {
        const char* word;
        bool writes;
    } cases[] = {
        {"BSF Reg_Option , Bit_3", true},
        {"BCF REG_OPTION , 0", true},
        {"MOVWF 0x81", true},
        {"MOVWF 0x01", true},  // OPTION after a switch to bank 1
        {"MOVWF 1", true},
        {"CLRF Reg_Indf", true},
        {"INCF Reg_Option , F", true},
        {"OPTION", true},
        {"MOVWF ALTRO", true},  // a name the program does not declare
        {"MOVWF X+1", true},    // an offset from a variable
        {"FOO 3", true},        // no instruction
        {"CLRF Reg_Tmr0", false},
        {"MOVF Reg_Option , W", false},
        {"BTFSS Reg_Option , Bit_3", false},
        {"MOVWF X", false},
        {"MOVWF W#VLTx", false},
        {"MOVLW 0x81", false},
        {"TRIS 6", false},
        {"GOTO 0x01", false},
    };
    const auto isVariable = [](std::string_view name) { return name == "X" || name == "W#VLTx"; };
    for (const auto& c : cases) {
        EXPECT_EQ(tavolux::MayWriteRegister(c.word, 0x81, isVariable), c.writes) << c.word;
    }
}

}  // namespace
