// The timer and interrupt statements: the timer's clock source, edge and
// prescaler, switching the three interrupt sources on and off, the timer
// reload value, and the ON ... INTERRUPT CALL handlers.
//
// A handler produces no code in place: the survey of the interrupt sources
// (interrupt_sources.cpp) has listed it, and the writer builds from that
// list the interrupt vector, the dispatcher, the context save and the
// enables at start-up.
//
// A source's flag is raised by its event whether the source is enabled or
// not: every statement that enables a source clears its flag first, so that
// an event that came while it was off does not run the handler.
#include <optional>
#include <string>
#include <vector>

#include "basic_text.h"
#include "number_reader.h"
#include "translator.h"

namespace tavolux {

using text::Mid;
using text::StartsWith;
using text::Trim;

namespace {

// The statements that always become the same lines.
struct FixedStatement {
    const char* statement;
    std::vector<const char*> lines;
};

// OPTION bit 4 (T0SE) clear counts the rising edges of RA4/T0CKI, set the
// falling ones; OPTION bit 6 (INTEDG) set interrupts on the rising edge of RB0.
const FixedStatement kFixedStatements[] = {
    {"SET TIMER EDGE UP",
     {"BSF Reg_Status , Bit_5", "BCF Reg_Option , Bit_4", "BCF Reg_Status2, Bit_5"}},
    {"SET TIMER EDGE DOWN",
     {"BSF Reg_Status , Bit_5", "BSF Reg_Option , Bit_4", "BCF Reg_Status2, Bit_5"}},
    {"SET EXTERNAL INTERRUPT EDGE UP",
     {"BSF Reg_Status , Bit_5", "BSF Reg_Option , Bit_6", "BCF Reg_Status2, Bit_5"}},
    {"SET EXTERNAL INTERRUPT EDGE DOWN",
     {"BSF Reg_Status , Bit_5", "BCF Reg_Option , Bit_6", "BCF Reg_Status2, Bit_5"}},
};

}  // namespace

std::optional<int> Translator::TimerRateExponent(std::string_view r) {
    static const char* const kRatios[] = {"1/2",  "1/4",  "1/8",   "1/16",
                                          "1/32", "1/64", "1/128", "1/256"};
    for (int n = 0; n < 8; ++n) {
        if (r == kRatios[n]) return n + 1;
    }
    return numbers::Whole(r, numbers::kTimerRate);
}

void Translator::TranslateTimerStatement(int k) {
    const std::string statement = Line(k);
    InterruptSurvey& survey = S.Interrupts;
    const bool timerHandler = survey.HasHandler(InterruptSource::kTimer);
    // The timer interrupt switched back on after a change of the timer's set-up.
    const std::vector<std::string> timerBackOn = SwitchOnLines(InterruptSource::kTimer);

    // SET INIT TIMER TO x: the value the timer restarts from after each overflow.
    if (StartsWith(statement, "SET INIT TIMER TO")) {
        survey.NoInitTimer = (survey.NoInitTimer + 1) & 0xFF;
        if (survey.NoInitTimer >= 2) {
            Refuse(k, "L'istruzione 'Init Timer' deve essere unica.");
            return;
        }
        const std::string x = Trim(Mid(statement, 18));
        if (IsNumber(x)) {
            const auto value = numbers::Whole(x, numbers::kUnsignedByte);
            if (!value) {
                Refuse(k, "Valore di inizializzazione timer non ammesso: " + Typed(k));
                return;
            }
            survey.InitTimerValue = *value;
            survey.InitTimerVar.clear();
            Line(k).clear();
        } else if (IsVariable(x)) {
            survey.InitTimerValue = 0;
            survey.InitTimerVar = x;
            Line(k).clear();
        } else {
            Refuse(k, "Variabile non definita: " + Typed(k));
        }
        return;
    }

    for (const InterruptSourceRow& row : InterruptSources()) {
        // ON ... INTERRUPT CALL s: a routine of the dispatcher, which the
        // survey has listed; here its entry claims its room.
        const std::string_view prefix = row.handlerStatement;
        if (StartsWith(statement, prefix)) {
            const std::string sub = Trim(Mid(statement, static_cast<int>(prefix.size()) + 1));
            if (survey.LabelEndINT.empty()) survey.LabelEndINT = NewLabel();
            // An entry is written whole or not at all: its skips count on its
            // last line. The limit counts a timer entry with a reload of two
            // lines, whatever the reload the writer then makes for the rate.
            const std::vector<std::string> reload =
                row.reloadsTimer ? std::vector<std::string>{"MOVLW 0x00", "ADDWF Reg_Tmr0 , F"}
                                 : std::vector<std::string>{};
            const int length = static_cast<int>(DispatcherEntry({row.source, sub}, reload).size());
            if (survey.dispatcherLines + length > kMaxInt) {
                ReportTableFull("righe di gestione delle interrupt", kMaxInt,
                                S.ArrayInput.SourceOf(k));
                return;
            }
            survey.dispatcherLines += length;
            Line(k).clear();
            // Only the exact label of a subroutine: "M" for SUB M, "M1" for SUB M(A).
            if (!IsSubName(sub)) Refuse(k, "Subroutine non definita");
            return;
        }
        // Switching a source on: only with a routine for it, since with no
        // entry in the dispatcher its flag would never be cleared and the
        // chip would enter the interrupt again and again. Off is always allowed.
        if (statement == row.switchOn) {
            if (!survey.HasHandler(row.source)) {
                Refuse(k,
                       std::string("Nessuna routine per questa interrupt: manca ") + Trim(prefix));
                return;
            }
            ReplaceWithInstructions(k, SwitchOnLines(row.source));
            return;
        }
        if (statement == row.switchOff) {
            ReplaceWithInstructions(k, {std::string("BCF Reg_Intcon , ") + row.enableBit});
            return;
        }
    }

    // SET TIMER RATE TO r: the prescaler, 1:2 to the power R, or none for R = 0.
    if (StartsWith(statement, kRateStatement)) {
        const std::string r = Mid(statement, 19);
        const std::optional<int> rate = TimerRateExponent(r);
        if (!rate) {
            // Anything but a ratio or a whole number from 0 to 8 stays
            // untranslated and is reported at the end as an unresolved
            // statement; a ratio that is no power of two is refused.
            if (text::Contains(r, "/")) Refuse(k, "Impossibiler impostare in Prescaler");
            return;
        }
        // The timer interrupt is switched off while the prescaler changes,
        // and back on only when there is a handler for it: with no timer
        // entry in the dispatcher its flag would never be cleared. The
        // prescaler goes to the timer, or for R = 0 to the watchdog, from
        // the owners it may have here.
        const PrescalerHandOver handOver = HandOverPrescaler(
            *rate > 0 ? PrescalerOwner::kTimer : PrescalerOwner::kWatchdog, survey.prescaler);
        std::vector<std::string> lines = {"BCF Reg_Intcon , Bit_5"};
        lines.insert(lines.end(), handOver.inBank0.begin(), handOver.inBank0.end());
        if (*rate > 0) {
            lines.insert(lines.end(), {"BCF Reg_Status , Bit_6", "BSF Reg_Status , Bit_5"});
            lines.insert(lines.end(), handOver.inBank1.begin(), handOver.inBank1.end());
            const int bits = *rate - 1;
            for (int b = 0; b < 3; ++b) {
                lines.push_back(std::string((bits >> b) & 1 ? "BSF" : "BCF") +
                                " Reg_Option , Bit_" + text::Str(b));
            }
            lines.push_back("BCF Reg_Status , Bit_6");
        } else {
            lines.push_back("BSF Reg_Status , Bit_5");
            lines.insert(lines.end(), handOver.inBank1.begin(), handOver.inBank1.end());
        }
        lines.insert(lines.end(), {"BCF Reg_Status2, Bit_5", "CLRF Reg_Tmr0"});
        if (timerHandler) lines.insert(lines.end(), timerBackOn.begin(), timerBackOn.end());
        ReplaceWithInstructions(k, lines);
        return;
    }

    // SET INTERNAL CLOCK and SET EXTERNAL CLOCK: OPTION bit 5 (T0CS).
    if (statement == "SET INTERNAL CLOCK" || statement == "SET EXTERNAL CLOCK") {
        std::vector<std::string> lines = {
            "BCF Reg_Intcon , Bit_5", "BSF Reg_Status , Bit_5",
            statement == "SET INTERNAL CLOCK" ? "BCF Reg_Option , Bit_5" : "BSF Reg_Option , Bit_5",
            "BCF Reg_Status2, Bit_5"};
        if (timerHandler) lines.insert(lines.end(), timerBackOn.begin(), timerBackOn.end());
        ReplaceWithInstructions(k, lines);
        return;
    }

    for (const FixedStatement& fixed : kFixedStatements) {
        if (statement != fixed.statement) continue;
        ReplaceWithInstructions(k,
                                std::vector<std::string>(fixed.lines.begin(), fixed.lines.end()));
        return;
    }
}

}  // namespace tavolux
