// The watchdog's timeout when the configuration word leaves the watchdog
// on, as a STOP shows it: about 18 ms once the timer has the prescaler, about
// 2.3 s while the watchdog keeps it at its power-on rate of 1:128. gpsim
// runs the chip at 20 MHz, 0.2 us a cycle: 18 ms are 90,000 cycles, 2.3 s
// are 11.5 million.
#include <gtest/gtest.h>

#include <string>

#include "chip.h"

namespace tavolux::testing {
namespace {

// The program assembled with the watchdog on.
Assembly WithTheWatchdogOn(const std::string& basic) {
    const ChipProgram program = BuildForChip(basic);
    if (!program.ok) return {};
    std::string text = program.asmText;
    const std::string include = "        Include \"PIC16F84.DEF\"\r\n";
    const size_t at = text.find(include);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.insert(at + include.size(), "        __CONFIG 0x3FFD\r\n");
    Assembly assembly = Assemble(text);
    EXPECT_TRUE(assembly.ok) << assembly.messages;
    return assembly;
}

struct PrescalerOwner {
    const char* what;
    const char* setUp;  // the statements before the STOP
    long before;        // cycles by which the watchdog has not yet run out
    long after;         // cycles by which it has
};

const PrescalerOwner kOwners[] = {
    {"the timer has the prescaler", "ON TIMER INTERRUPT CALL T\n", 60000, 120000},
    {"the watchdog keeps the prescaler", "", 10000000, 13000000},
    // Given back, the prescaler divides the watchdog by half the timer's
    // rate: 1:128 after the timer's 1:256, 1:4 (72 ms) after 1:8.
    {"given back after 1:256", "ON TIMER INTERRUPT CALL T\nSET TIMER RATE TO 0\n", 10000000,
     13000000},
    {"given back after 1:8",
     "ON TIMER INTERRUPT CALL T\nSET TIMER RATE TO 3\nSET TIMER RATE TO 0\n", 300000, 420000},
};

// STOP sleeps until the watchdog runs out; the program then goes on after it
// (X, the only variable, is at 0x0C).
TEST(ChipWatchdog, EndsAStop) {
    for (const PrescalerOwner& s : kOwners) {
        SCOPED_TRACE(s.what);
        const Assembly assembly = WithTheWatchdogOn(std::string("DIM X AS BYTE\n") + s.setUp +
                                                    "X = 1\nSTOP\nX = 2\nGIRO:\nGOTO GIRO\n"
                                                    "END\nSUB T\nEND SUB\n");
        ASSERT_TRUE(assembly.ok);
        EXPECT_EQ(RunInGpsim(assembly, s.before, {0x0C}), (std::map<int, int>{{0x0C, 1}}));
        EXPECT_EQ(RunInGpsim(assembly, s.after, {0x0C}), (std::map<int, int>{{0x0C, 2}}));
    }
}

}  // namespace
}  // namespace tavolux::testing
