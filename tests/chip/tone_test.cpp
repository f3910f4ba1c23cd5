// The WAIT calculator's tones on the chip: the counts it solves, written as
// two WAIT statements a period, take the cycles its generated frequency
// stands for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chip.h"
#include "wait_calculator.h"

namespace tavolux::testing {
namespace {

TEST(ChipTone, TheCalculatorsFrequencyIsThatOfTheTwoWaits) {
    const struct {
        const char* wanted;   // Hz
        const char* crystal;  // MHz
        bool oneCount;
    } cases[] = {
        {"1000", "4.0", true},    // Np 124, a counting loop
        {"5000", "4.0", true},    // Np 24
        {"4000", "20", true},     // Np 156
        {"100000", "4.0", true},  // Np 1, one NOP
        {"440", "4.0", false},    // Np 15, Ns 17
        {"1000", "4.0", false},   // Np 15, Ns 7
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wanted) + " Hz at " + c.crystal + " MHz, " +
                     (c.oneCount ? "one count" : "two counts"));
        help::ToneSolver solver;
        const help::ToneUpdate u =
            solver.SolveFromNp({c.wanted, c.crystal, "15", "15"}, c.oneCount);
        const std::string np = c.oneCount ? u.np->text : "15";
        const std::string wait =
            "WAIT " + std::to_string(std::stoi(np)) +
            (c.oneCount ? std::string() : ", " + std::to_string(std::stoi(u.ns->text))) + "\n";
        const ChipProgram program = BuildForChip("GIRO:\n" + wait + wait + "GOTO GIRO\nEND\n");
        ASSERT_TRUE(program.ok);
        const std::vector<long> arrivals = HitCycles(program.assembly, "GIRO", 3);
        ASSERT_EQ(arrivals.size(), 3u);
        // The loop's GOTO takes 2 cycles beside the two delays.
        const long delays = arrivals[2] - arrivals[1] - 2;
        const double frequency = std::stod(c.crystal) * 1e6 / 4 / static_cast<double>(delays);
        EXPECT_EQ(std::stod(u.generated), std::floor(frequency * 10) / 10) << delays << " cycles";
    }
}

}  // namespace
}  // namespace tavolux::testing
