// The timer routine's period on the chip. The interrupt entry reloads TMR0
// before it calls the routine and keeps the counts the timer made meanwhile,
// so the period is (256 - start value) x prescaler cycles whatever the entry
// and the routine take, as long as the routine ends within the period: it is
// the timer calculator's figure. A routine that runs past the period loses
// overflows, and one that runs past a whole turn of the timer (256 counts)
// holds the chip in the timer's interrupt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chip.h"
#include "timer_calculator.h"

namespace tavolux::testing {
namespace {

// The cycles between one arrival and the next.
std::vector<long> Periods(const std::vector<long>& arrivals) {
    std::vector<long> periods;
    for (size_t k = 1; k < arrivals.size(); ++k) periods.push_back(arrivals[k] - arrivals[k - 1]);
    return periods;
}

// The timer calculator's period at 4 MHz, where a cycle lasts a microsecond.
double CalculatorCycles(int prescaler, int start) {
    const help::TimerResult r =
        help::ComputeTimerInterrupt({"4", std::to_string(prescaler), std::to_string(start)});
    EXPECT_EQ(r.outcome, help::TimerOutcome::Computed);
    const double period = std::stod(r.period);
    return r.periodUnit == "m-sec" ? period * 1000 : period;
}

// The program of a row: TICK is the routine, GIRO the main program's loop.
std::string RateProgram(int rate, int start, const std::string& routine) {
    std::string basic = "DIM N AS BYTE\nON TIMER INTERRUPT CALL TICK\nSET TIMER RATE TO " +
                        std::to_string(rate) + "\n";
    if (start != 0) basic += "SET INIT TIMER TO " + std::to_string(start) + "\n";
    return basic + "GIRO:\nN = N + 1\nGOTO GIRO\nEND\nSUB TICK\n" + routine + "END SUB\n";
}

// Every rate and start value, with an empty routine and with one of about
// 200 cycles (WAIT 50 is 201). Where the routine, the interrupt's own 30 or
// so cycles and the reload's wait (less than one prescaler step) end within
// the period, every period is the calculator's figure to the cycle; the
// first one, from the rate statement's clearing of TMR0, is left out.
// Elsewhere overflows are lost and the mean period is longer.
TEST(ChipTimerPeriod, EveryPeriodIsTheCalculatorsFigure) {
    const struct {
        const char* routine;
        int cycles;
    } routines[] = {{"", 0}, {"WAIT 50\n", 203}};
    for (const auto& routine : routines) {
        for (const int rate : {0, 1, 3, 5, 8}) {
            for (const int start : {0, 6, 131, 246}) {
                const int prescaler = 1 << rate;
                const double figure = CalculatorCycles(prescaler, start);
                SCOPED_TRACE("rate " + std::to_string(rate) + ", start " + std::to_string(start) +
                             ", routine of " + std::to_string(routine.cycles) + " cycles");
                const ChipProgram program = BuildForChip(RateProgram(rate, start, routine.routine));
                ASSERT_TRUE(program.ok);
                const std::vector<long> periods = Periods(HitCycles(program.assembly, "TICK", 8));
                ASSERT_EQ(periods.size(), 7u);
                const std::vector<long> later(periods.begin() + 1, periods.end());
                if (figure > routine.cycles + 30 + prescaler) {
                    for (long period : later) EXPECT_EQ(period, figure);
                } else {
                    long sum = 0;
                    for (long period : later) sum += period;
                    EXPECT_GT(sum, figure * static_cast<double>(later.size()))
                        << "the routine outlasts the period, yet no overflow was lost";
                }
            }
        }
    }
}

// The bytes the entry saves before the dispatcher (here the divide
// routine's work bytes and the second WAIT counter, 8 cycles more) move
// the reload, and its wait follows.
TEST(ChipTimerPeriod, ThePeriodStaysWhateverTheEntrySaves) {
    for (const int rate : {2, 5, 8}) {
        SCOPED_TRACE("rate " + std::to_string(rate));
        const ChipProgram program = BuildForChip(
            "DIM X, Y, Z, C AS BYTE\nON TIMER INTERRUPT CALL TICK\nSET TIMER RATE TO " +
            std::to_string(rate) +
            "\nSET INIT TIMER TO 200\nGIRO:\nX = X + 1\nY = DIV10( X )\nWAIT 2, 3\nGOTO GIRO\n"
            "END\nSUB TICK\nC = C + 1\nZ = DIV10( C )\nWAIT 3, 2\nEND SUB\n");
        ASSERT_TRUE(program.ok);
        ASSERT_NE(program.asmText.find("SWAPF W#VLTy , W"), std::string::npos);
        ASSERT_NE(program.asmText.find("MOVF W#D3 , W"), std::string::npos);
        const double figure = CalculatorCycles(1 << rate, 200);
        const std::vector<long> periods = Periods(HitCycles(program.assembly, "TICK", 6));
        ASSERT_EQ(periods.size(), 5u);
        for (size_t k = 1; k < periods.size(); ++k) EXPECT_EQ(periods[k], figure) << k;
    }
}

// The seconds clock: 1:32, start 131, 250 calls a second at 4 MHz. The
// second advances every 1,000,000 cycles, and a WAIT 200 in the routine
// (801 cycles of the 4000 of a period) does not change that.
TEST(ChipTimerPeriod, TheSecondsClockAdvancesEveryMillionCycles) {
    for (const char* wait : {"", "WAIT 200\n"}) {
        SCOPED_TRACE(*wait == 0 ? "empty routine" : wait);
        const ChipProgram program = BuildForChip(
            std::string("DIM N, S AS BYTE\nON TIMER INTERRUPT CALL TICK\n"
                        "SET TIMER RATE TO 5\nSET INIT TIMER TO 131\nGIRO:\nGOTO GIRO\nEND\n"
                        "SUB TICK\n") +
            wait + "N = N + 1\nIF N = 250 THEN\nN = 0\nSECONDO:\nS = S + 1\nEND IF\nEND SUB\n");
        ASSERT_TRUE(program.ok);
        const std::vector<long> seconds = Periods(HitCycles(program.assembly, "SECONDO", 4));
        EXPECT_EQ(seconds, (std::vector<long>{1000000, 1000000, 1000000}));
    }
}

// A program that sets several rates: the reload reads the rate from OPTION
// and keeps each one's period. Each rate runs for six calls; the first
// period after a rate statement is the full 256 counts and is left out. A
// write to OPTION in inline assembly counts as every rate.
TEST(ChipTimerPeriod, TheReloadReadsTheRateWhereTheProgramSetsSeveral) {
    const struct {
        const char* what;
        std::vector<int> rates;
        const char* inlineOption;  // written before the rate statements
    } cases[] = {
        {"no prescaler, then 1:32", {0, 5}, ""},
        {"1:2, 1:8, 1:256", {1, 3, 8}, ""},
        {"after a write to OPTION in inline assembly",
         {4, 0, 7},
         "ASM(BSF &H03 , 5)\n"
         "ASM(BSF &H81 , 6)\n"
         "ASM(BCF &H03 , 5)\n"},
    };
    const int start = 131;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string basic = "DIM K AS BYTE\nON TIMER INTERRUPT CALL TICK\nSET INIT TIMER TO " +
                            std::to_string(start) + "\n" + c.inlineOption;
        for (size_t i = 0; i < c.rates.size(); ++i) {
            const std::string label = "R" + std::to_string(i);
            basic += "SET TIMER RATE TO " + std::to_string(c.rates[i]) + "\nK = 0\n" + label +
                     ":\nIF K < 6 THEN GOTO " + label + "\n";
        }
        basic += "FINE:\nGOTO FINE\nEND\nSUB TICK\nK = K + 1\nEND SUB\n";
        const ChipProgram program = BuildForChip(basic);
        ASSERT_TRUE(program.ok);
        const int calls = 6 * static_cast<int>(c.rates.size());
        const std::vector<long> periods = Periods(HitCycles(program.assembly, "TICK", calls));
        ASSERT_EQ(periods.size(), static_cast<size_t>(calls - 1));
        for (size_t i = 0; i < c.rates.size(); ++i) {
            const double figure = CalculatorCycles(1 << c.rates[i], start);
            // The calls of rate i are 6i+1 to 6i+6; the first period is the
            // full turn from the rate statement.
            for (int k = 6 * static_cast<int>(i) + 1; k < 6 * static_cast<int>(i) + 5; ++k) {
                EXPECT_EQ(periods[k], figure) << "rate " << c.rates[i] << ", call " << k + 1;
            }
        }
    }
}

// Another routine running when the timer overflows delays the reload. With
// the prescaler off the counts made meanwhile are kept, so no call drifts:
// the k-th call comes k periods after the first, late by less than the B0
// routine. Edges on B0 every 1000 cycles run a routine of about 130 cycles.
TEST(ChipTimerPeriod, ALateReloadKeepsTheCountsWithoutThePrescaler) {
    const ChipProgram program = BuildForChip(
        "DIM K, E AS BYTE\nON TIMER INTERRUPT CALL TICK\nON EXTERNAL INTERRUPT CALL BORDO\n"
        "SET TIMER RATE TO 0\nSET INIT TIMER TO 6\nGIRO:\nGOTO GIRO\nEND\n"
        "SUB TICK\nK = K + 1\nEND SUB\nSUB BORDO\nWAIT 30\nE = E + 1\nEND SUB\n");
    ASSERT_TRUE(program.ok);
    const std::vector<long> calls = HitCycles(
        program.assembly, "TICK", 60, PinStimulus("b0", "portb0", Pulses(1000, 1000, 50, 20)));
    ASSERT_EQ(calls.size(), 60u);
    // The first call after the edges begin is on time: the routine of B0 ends
    // long before it.
    const long first = calls[2];
    int late = 0;
    for (size_t k = 2; k < calls.size(); ++k) {
        const long due = first + 250 * static_cast<long>(k - 2);
        EXPECT_GE(calls[k], due) << "call " << k;
        EXPECT_LT(calls[k], due + 140) << "call " << k;
        late += calls[k] != due;
    }
    EXPECT_GT(late, 5) << "the B0 routine should delay some of the calls";
}

// The main program counts in X; the timer's routine counts in S the calls in
// a row that found X as the call before left it (up to 250), and the B0
// routine counts its calls in N. The edge on B0 comes at cycle 20000. With
// the prescaler off and no start value the period is 256 cycles.
struct HoldCase {
    const char* what;
    int timerStart;     // SET INIT TIMER TO, 0 for none
    int routineWait;    // a WAIT at the start of the timer's routine, 0 for none
    bool mainDivides;   // the main program divides too: the entry saves 3 bytes
    bool keepsTime;     // every period is the figure
    bool holdsTheChip;  // the main program and the B0 routine no longer run
};

std::string HoldProgram(const HoldCase& c) {
    std::string basic =
        "DIM X, Y, Z, C, P, S, N AS BYTE\n"
        "ON TIMER INTERRUPT CALL TEMPO\n"
        "ON EXTERNAL INTERRUPT CALL ESTERNA\n"
        "SET TIMER RATE TO 0\n";
    if (c.timerStart != 0) basic += "SET INIT TIMER TO " + std::to_string(c.timerStart) + "\n";
    basic += "GIRO:\nX = X + 1\n";
    if (c.mainDivides) basic += "Y = DIV10( X )\n";
    basic += "GOTO GIRO\nEND\nSUB TEMPO\n";
    if (c.routineWait != 0) basic += "WAIT " + std::to_string(c.routineWait) + "\n";
    return basic +
           "C = C + 1\n"
           "Z = DIV10( C )\n"
           "IF X = P THEN\n"
           "IF S < 250 THEN S = S + 1\n"
           "ELSE\n"
           "S = 0\n"
           "END IF\n"
           "P = X\n"
           "END SUB\n"
           "SUB ESTERNA\n"
           "N = N + 1\n"
           "END SUB\n";
}

// The timer's routine with its entry and exit takes about 100 cycles (115
// when the entry saves the divide bytes). Within a period of 156 counts it
// keeps time; in one of 90 it loses overflows, but every so often the
// reload finds the timer a whole period ahead and TMR0 starts a whole turn,
// in which the main program and the B0 routine run. A routine longer than a
// whole turn (WAIT 70 alone is 281 cycles) holds the chip: the timer's flag
// is set again before each exit, the timer is served first, and neither the
// main program nor the B0 routine runs again.
TEST(ChipTimerPeriod, ARoutineLongerThanAWholeTurnHoldsTheChip) {
    const HoldCase cases[] = {
        {"156 counts, 3 bytes saved", 100, 0, true, true, false},
        {"90 counts, nothing saved", 166, 0, false, false, false},
        {"90 counts, 3 bytes saved", 166, 0, true, false, false},
        {"256 counts, a routine with WAIT 70", 0, 70, false, false, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ChipProgram program = BuildForChip(HoldProgram(c));
        ASSERT_TRUE(program.ok);
        const auto at = Addresses(program.asmText);
        const std::string edge = PinStimulus("b0", "portb0", {{20000, 1}, {20100, 0}});
        const auto regs =
            RunInGpsim(program.assembly, 150000, {at.at("X"), at.at("S"), at.at("N")}, edge);
        ASSERT_EQ(regs.size(), 3u);
        if (c.holdsTheChip) {
            EXPECT_EQ(regs.at(at.at("S")), 250) << "the main program still runs";
            EXPECT_EQ(regs.at(at.at("N")), 0) << "the B0 routine ran";
        } else {
            EXPECT_LT(regs.at(at.at("S")), 250) << "the main program stopped";
            EXPECT_EQ(regs.at(at.at("N")), 1) << "the B0 routine did not run once";
        }
        const std::vector<long> periods = Periods(HitCycles(program.assembly, "TEMPO", 30));
        ASSERT_EQ(periods.size(), 29u);
        const long figure = 256 - c.timerStart;
        long sum = 0;
        for (size_t k = 1; k < periods.size(); ++k) {
            sum += periods[k];
            if (c.keepsTime) {
                EXPECT_EQ(periods[k], figure) << "call " << k + 1;
            }
        }
        if (!c.keepsTime) {
            EXPECT_GT(sum, figure * static_cast<long>(periods.size() - 1));
        }
    }
}

// SET INIT TIMER TO writes no code where it stands: the entry adds its value
// from the first overflow on, at the top of the program, in an IF that never
// runs, in the routine or after the subroutines alike. No prescaler, start
// 131: a period of 125 cycles.
TEST(ChipTimerPeriod, SetInitTimerCountsWhereverItStands) {
    const struct {
        const char* where;
        const char* top;      // before the main program's loop
        const char* routine;  // in the routine
        const char* after;    // after the subroutines
    } cases[] = {
        {"at the top", "SET INIT TIMER TO 131\n", "", ""},
        {"in an IF that never runs", "IF N = 7 THEN\nSET INIT TIMER TO 131\nEND IF\n", "", ""},
        {"in the routine", "", "SET INIT TIMER TO 131\n", ""},
        {"after the subroutines", "", "", "SET INIT TIMER TO 131\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const ChipProgram program = BuildForChip(
            std::string("DIM N AS BYTE\nON TIMER INTERRUPT CALL TICK\nSET TIMER RATE TO 0\n") +
            c.top + "GIRO:\nGOTO GIRO\nEND\nSUB TICK\n" + c.routine + "N = N + 1\nEND SUB\n" +
            c.after);
        ASSERT_TRUE(program.ok);
        const std::vector<long> periods = Periods(HitCycles(program.assembly, "TICK", 6));
        ASSERT_EQ(periods.size(), 5u);
        for (size_t k = 1; k < periods.size(); ++k) EXPECT_EQ(periods[k], 125) << k;
    }
}

}  // namespace
}  // namespace tavolux::testing
