// The interrupt sources in one place: the table of the chip's three sources,
// the survey of what the program does with them and with the timer's
// prescaler, and the code built from both: the lines that switch a source
// on, the dispatcher the interrupt entry runs, the start-up that enables the
// sources, and every hand-over of the prescaler between the watchdog and
// the timer.
#include <bit>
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
// In the timer's reload, a jump to the line after it, made when its length
// is known.
constexpr const char* kToEnd = "GOTO <end>";

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// A jump `words` words ahead. The assembler reads numbers in hexadecimal:
// from 10 on the distance is written in the 0x form.
std::string JumpAhead(int words) {
    return "GOTO $+" + (words < 10 ? text::Str(words) : Translator::FormatHexLiteral(words));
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
        if (line == "SET EXTERNAL CLOCK") survey.externalClock = true;
        if (!line.starts_with(kRateStatement)) continue;
        const std::optional<int> rate = TimerRateExponent(Mid(line, 19));
        if (!rate) continue;
        survey.timerRates |= 1u << *rate;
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
// so the skips are counted on the lines built. The timer's entry reloads
// TMR0 and clears its flag before the routine, so that the next period runs
// while the routine does; the other entries clear their flag when the
// routine has ended. The routine is free to switch its own source off; the
// entry does not switch it back on.
std::vector<std::string> Translator::DispatcherEntry(const InterruptHandler& handler,
                                                     const std::vector<std::string>& reload) const {
    const InterruptSourceRow& row = SourceRow(handler.source);
    const std::string clearFlag = std::string("BCF Reg_Intcon , ") + row.flagBit;
    std::vector<std::string> entry = {std::string("BTFSS Reg_Intcon , ") + row.flagBit, "",
                                      std::string("BTFSS Reg_Intcon , ") + row.enableBit, ""};
    if (row.reloadsTimer) {
        Append(entry, reload);
        entry.push_back(clearFlag);
        entry.push_back("CALL " + handler.routine);
    } else {
        entry.push_back("CALL " + handler.routine);
        if (row.readsPortB) entry.push_back("MOVF Reg_PortB , W");
        entry.push_back(clearFlag);
    }
    entry.push_back("GOTO " + S.Interrupts.LabelEndINT);
    const int past = static_cast<int>(entry.size());
    entry[1] = JumpAhead(past - 1);
    entry[3] = JumpAhead(past - 3);
    for (std::string& line : entry) line.insert(0, kIndent);
    return entry;
}

// The timer's entries come first, so that the time from the timer's
// overflow to its reload does not depend on the flags of the other sources.
std::vector<std::string> Translator::DispatcherLines(int cycle) const {
    std::vector<std::string> lines;
    for (const InterruptHandler& handler : S.Interrupts.handlers) {
        if (handler.source != InterruptSource::kTimer) continue;
        // Past the two tests of the flag and the enable bit, which skip.
        Append(lines, DispatcherEntry(handler, TimerReload(cycle + 4)));
        // A later timer entry is reached when this one's flag test fails.
        cycle += 3;
    }
    for (const InterruptHandler& handler : S.Interrupts.handlers) {
        if (handler.source != InterruptSource::kTimer) Append(lines, DispatcherEntry(handler, {}));
    }
    return lines;
}

// The rates the timer may count at when its interrupt comes: one bit a
// prescaler exponent (0 for none), and kExternalClockBit for the clock on A4.
unsigned Translator::TimerRates() const {
    const InterruptSurvey& survey = S.Interrupts;
    if (survey.optionWrittenInline) return 0x1FF | 1u << kExternalClockBit;
    // Without a rate statement, the start-up's 1:256; the start-up gives the
    // timer the internal clock.
    unsigned rates = survey.timerRates != 0 ? survey.timerRates : 1u << 8;
    if (survey.externalClock) rates |= 1u << kExternalClockBit;
    return rates;
}

// The timer's reload. TMR0 overflows every (256 - x) counts when the value
// x is added to what it has counted since its overflow: the counts made
// while the interrupt was being entered are kept, and the period does not
// depend on the entry or the routine. A write to TMR0 stops its count for
// the next two cycles, and with the prescaler on it also clears the count
// the prescaler holds. So without the prescaler the reload adds x + 2. With
// it, the write falls two cycles before the prescaler's next step, where
// the count it clears and the two cycles together make one step, and the
// reload adds x + 1: the chip takes the interrupt a fixed time after the
// overflow, so a short wait brings the write there. With the external clock
// on A4 the pulses come at no known cycle, and the reload adds x. Without a
// start value TMR0 is not written at all.
std::vector<std::string> Translator::TimerReload(int cycle) const {
    const InterruptSurvey& survey = S.Interrupts;
    if (!IsVariable(survey.InitTimerVar) && survey.InitTimerValue == 0) return {};
    std::vector<std::string> lines;
    const unsigned rates = TimerRates();
    if (std::has_single_bit(rates)) {
        AppendRateReload(std::countr_zero(rates), cycle, false, lines);
    } else {
        // The rate read from OPTION, in bank 1; each rate's reload goes back
        // to bank 0 and then to the line after the reload.
        lines.push_back("BSF Reg_Status , Bit_5");
        AppendRateTest(rates, cycle + 1, lines);
        if (lines.back() == kToEnd) lines.pop_back();
        const int end = static_cast<int>(lines.size());
        for (int k = 0; k < end; ++k) {
            if (lines[k] == kToEnd) lines[k] = JumpAhead(end - k);
        }
    }
    return lines;
}

// OPTION's bit 5 (T0CS) set gives the timer the external clock; bit 3
// (PSA) set gives the prescaler to the watchdog: rate 0. Otherwise bits 0 to
// 2 hold the rate less one.
void Translator::AppendRateTest(unsigned rates, int cycle, std::vector<std::string>& lines) const {
    if (std::has_single_bit(rates)) {
        AppendRateReload(std::countr_zero(rates), cycle, true, lines);
        lines.push_back(kToEnd);
        return;
    }
    const auto bitSet = [](int rate, int bit) {
        if (bit == 5) return rate == kExternalClockBit;
        return bit == 3 ? rate == 0 : rate > 0 && (((rate - 1) >> bit) & 1) != 0;
    };
    for (int bit : {5, 3, 2, 1, 0}) {
        unsigned set = 0;
        for (int rate = 0; rate <= kExternalClockBit; ++rate) {
            if ((rates >> rate & 1) != 0 && bitSet(rate, bit)) set |= 1u << rate;
        }
        if (set == 0 || set == rates) continue;
        // Bit clear: the test skips (2 cycles); set: the jump (3 cycles).
        lines.push_back("BTFSC Reg_Option , Bit_" + text::Str(bit));
        const size_t jump = lines.size();
        lines.push_back("");
        AppendRateTest(rates & ~set, cycle + 2, lines);
        lines[jump] = JumpAhead(static_cast<int>(lines.size() - jump));
        AppendRateTest(set, cycle + 3, lines);
        return;
    }
}

void Translator::AppendRateReload(int rate, int cycle, bool inBank1,
                                  std::vector<std::string>& lines) const {
    const InterruptSurvey& survey = S.Interrupts;
    if (inBank1) {
        lines.push_back("BCF Reg_Status , Bit_5");
        ++cycle;
    }
    const bool external = rate == kExternalClockBit;
    const int prescaler = external ? 1 : 1 << rate;
    const int add = external ? 0 : prescaler == 1 ? 2 : 1;
    std::vector<std::string> value;
    if (IsVariable(survey.InitTimerVar)) {
        value = {"MOVF " + survey.InitTimerVar + " , W"};
        if (add != 0) value.push_back("ADDLW " + FormatHexLiteral(add));
    } else {
        value = {"MOVLW " + FormatHexLiteral((survey.InitTimerValue + add) & 0xFF)};
    }
    if (prescaler > 1) {
        // There the add begins 4 cycles before a multiple of the prescaler,
        // counted from the vector's first instruction.
        const int addAt = cycle + static_cast<int>(value.size());
        int wait = ((-(addAt + 4)) % prescaler + prescaler) % prescaler;
        if (wait >= 4) {
            // 4 cycles a turn, W counting down to zero.
            lines.insert(lines.end(), {"MOVLW " + FormatHexLiteral(wait / 4), "ADDLW 0xFF",
                                       "BTFSS Reg_Status , Flag_Z", "GOTO $-2"});
            wait %= 4;
        }
        for (; wait >= 2; wait -= 2) lines.push_back("GOTO $+1");
        if (wait == 1) lines.push_back("NOP");
    }
    Append(lines, value);
    lines.push_back("ADDWF Reg_Tmr0 , F");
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
