// The interrupt sources in one place: the table of the chip's three sources,
// the survey of what the program does with them and with the timer's
// prescaler, and the code built from both: the lines that switch a source
// on, the dispatcher the interrupt entry runs, the start-up that enables the
// sources, and every hand-over of the prescaler between the watchdog and
// the timer.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "basic_text.h"
#include "interrupt_saves.h"
#include "translator.h"

namespace tavolux {

using text::Mid;
using text::Trim;

namespace {

// The order of the rows is the order of the enables at start-up.
constexpr InterruptSourceRow kInterruptSources[] = {
    {InterruptSource::kTimer, "ON TIMER INTERRUPT CALL ", "SET TIMER ON", "SET TIMER OFF", "Bit_2",
     "Bit_5", true, false},
    {InterruptSource::kExternal, "ON EXTERNAL INTERRUPT CALL ", "SET EXTERNAL INTERRUPT ON",
     "SET EXTERNAL INTERRUPT OFF", "Bit_1", "Bit_4", false, false},
    {InterruptSource::kLine, "ON LINE INTERRUPT CALL ", "SET LINE INTERRUPT ON",
     "SET LINE INTERRUPT OFF", "Bit_0", "Bit_3", false, true},
};

constexpr const char* kIndent = "        ";

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

std::span<const InterruptSourceRow> Translator::InterruptSources() {
    return kInterruptSources;
}

const InterruptSourceRow& Translator::SourceRow(InterruptSource source) {
    for (const InterruptSourceRow& row : kInterruptSources) {
        if (row.source == source) return row;
    }
    return kInterruptSources[0];
}

// Run once, before the statements are translated: the routines, the rate
// statements and inline assembly stand as the program wrote them. Lines of
// an ASM{ } block are inline assembly, not statements, whatever they read.
void Translator::SurveyInterrupts() {
    InterruptSurvey& survey = S.Interrupts;
    PrescalerOwners& owners = survey.prescaler;
    for (int k = 1; k <= NoInput(); ++k) {
        const std::string& line = Line(k);
        if (line.starts_with("ASM")) {
            int last = k;
            for (const std::string& word : InlineWords(k, last)) {
                if (MayWriteOption(word)) survey.optionWrittenInline = true;
            }
            k = last;
            continue;
        }
        for (const InterruptSourceRow& row : kInterruptSources) {
            const std::string_view prefix = row.handlerStatement;
            if (line.starts_with(prefix)) {
                survey.handlers.push_back(
                    {row.source, Trim(Mid(line, static_cast<int>(prefix.size()) + 1))});
            }
        }
        if (!line.starts_with(kRateStatement)) continue;
        const std::optional<int> rate = TimerRateExponent(Mid(line, 19));
        if (!rate) continue;
        (*rate == 0 ? owners.watchdog : owners.timer) = true;
        if (*rate == 1 || *rate == 2) owners.lowWatchdogRate = true;
    }
    // At reset the watchdog holds the prescaler; with a timer routine the
    // start-up gives it to the timer.
    (survey.HasHandler(InterruptSource::kTimer) ? owners.timer : owners.watchdog) = true;
    if (survey.optionWrittenInline) owners = {true, true, true};
}

// OPTION is register 0x81, named Reg_Option; written by its number, 0x01
// (TMR0's in bank 0) names it too, since the code's bank is not followed.
bool Translator::MayWriteOption(std::string_view word) const {
    return MayWriteRegister(word, 0x81, [this](std::string_view name) { return IsVariable(name); });
}

std::vector<std::string> Translator::SwitchOnLines(InterruptSource source) {
    const InterruptSourceRow& row = SourceRow(source);
    std::vector<std::string> lines;
    if (row.readsPortB) lines.push_back("MOVF Reg_PortB , W");
    lines.push_back(std::string("BCF Reg_Intcon , ") + row.flagBit);
    lines.push_back(std::string("BSF Reg_Intcon , ") + row.enableBit);
    return lines;
}

// An entry runs its routine only when its source's flag and its source's
// enable bit are both set: a flag raised while the source is switched off
// must not run the routine when another source interrupts. Either test
// failing skips to the first line after the entry; every line is one word,
// so the skips are counted on the lines built. The routine is free to
// switch its own source off; the entry does not switch it back on.
std::vector<std::string> Translator::DispatcherEntry(const InterruptHandler& handler) const {
    const InterruptSourceRow& row = SourceRow(handler.source);
    const InterruptSurvey& survey = S.Interrupts;
    std::vector<std::string> entry = {std::string("BTFSS Reg_Intcon , ") + row.flagBit, "",
                                      std::string("BTFSS Reg_Intcon , ") + row.enableBit, "",
                                      "CALL " + handler.routine};
    if (row.reloadsTimer) {
        entry.push_back(IsVariable(survey.InitTimerVar)
                            ? "MOVF " + survey.InitTimerVar + " , W"
                            : "MOVLW 0x" + text::Hex(static_cast<unsigned>(survey.InitTimerValue)));
        entry.push_back("MOVWF Reg_Tmr0");
    }
    if (row.readsPortB) entry.push_back("MOVF Reg_PortB , W");
    entry.push_back(std::string("BCF Reg_Intcon , ") + row.flagBit);
    entry.push_back("GOTO " + survey.LabelEndINT);
    const int past = static_cast<int>(entry.size());
    entry[1] = "GOTO $+" + text::Str(past - 1);
    entry[3] = "GOTO $+" + text::Str(past - 3);
    for (std::string& line : entry) line.insert(0, kIndent);
    return entry;
}

std::vector<std::string> Translator::DispatcherLines() const {
    std::vector<std::string> lines;
    for (const InterruptHandler& handler : S.Interrupts.handlers) {
        Append(lines, DispatcherEntry(handler));
    }
    return lines;
}

std::vector<std::string> Translator::HandlerRoutines() const {
    std::vector<std::string> routines;
    for (const InterruptHandler& handler : S.Interrupts.handlers) {
        routines.push_back(handler.routine);
    }
    return routines;
}

// The timer counts the internal clock with the prescaler at 1:256, which it
// takes from the watchdog (its owner from reset); then each source that has
// a routine is switched on, and last the global enable.
std::vector<std::string> Translator::InterruptStartUpLines() const {
    const InterruptSurvey& survey = S.Interrupts;
    std::vector<std::string> lines;
    if (survey.HasHandler(InterruptSource::kTimer)) {
        PrescalerOwners fromReset;
        fromReset.watchdog = true;
        const PrescalerHandOver toTimer = HandOverPrescaler(PrescalerOwner::kTimer, fromReset);
        Append(lines, toTimer.inBank0);
        Append(lines, {"BSF Reg_Status , Bit_5", "BSF Reg_Option , Bit_0", "BSF Reg_Option , Bit_1",
                       "BSF Reg_Option , Bit_2"});
        Append(lines, toTimer.inBank1);
        Append(lines, {"BSF Reg_Option , Bit_4", "BCF Reg_Option , Bit_5", "BCF Reg_Status2, Bit_5",
                       "CLRF Reg_Tmr0"});
    }
    for (const InterruptSourceRow& row : kInterruptSources) {
        if (survey.HasHandler(row.source)) Append(lines, SwitchOnLines(row.source));
    }
    lines.push_back("BSF Reg_Intcon , Bit_7");
    for (std::string& line : lines) line.insert(0, kIndent);
    return lines;
}

// Moving the prescaler between the watchdog and the timer can reset the
// chip unless the watchdog is cleared first. Where the prescaler may come
// from the other owner: to the timer, CLRWDT before PSA is cleared; to the
// watchdog, CLRWDT and CLRF TMR0 (which clears the prescaler) in bank 0,
// then PSA set. The watchdog keeps the rate the timer had; where that may
// be 1:1 or 1:2, the rate passes through 1:128 with one more CLRWDT, and W
// holds the bits that give the rate back (only the rate bits change).
PrescalerHandOver Translator::HandOverPrescaler(PrescalerOwner to, const PrescalerOwners& from) {
    PrescalerHandOver handOver;
    if (to == PrescalerOwner::kTimer) {
        if (from.watchdog) handOver.inBank1.push_back("CLRWDT");
        handOver.inBank1.push_back("BCF Reg_Option , Bit_3");
        return handOver;
    }
    if (!from.timer) {
        handOver.inBank1 = {"BSF Reg_Option , Bit_3"};
        return handOver;
    }
    handOver.inBank0 = {"CLRWDT", "CLRF Reg_Tmr0"};
    if (from.lowWatchdogRate) {
        handOver.inBank1 = {"MOVF Reg_Option , W",
                            "ANDLW 0x07",
                            "XORLW 0x07",
                            "BSF Reg_Option , Bit_0",
                            "BSF Reg_Option , Bit_1",
                            "BSF Reg_Option , Bit_2",
                            "BSF Reg_Option , Bit_3",
                            "CLRWDT",
                            "XORWF Reg_Option , F"};
    } else {
        handOver.inBank1 = {"BSF Reg_Option , Bit_3"};
    }
    return handOver;
}

}  // namespace tavolux
