/*
 * Computes WAIT delays in instruction cycles by WaitCycles' formulas and turns them into
 * microseconds at a clock. It also solves the tone panel. ToneSolver reads the two frequency boxes
 * into a Generator and solves one count from the other by inverting the cycle formula. It falls
 * back to the typed count when the solved one does not fit a byte. start_ records which count a
 * two-count solve began from, so FrequencyChanged can repeat it.
 */
#include "wait_calculator.h"

#include <cmath>

#include "number_text.h"

namespace tavolux::help {

namespace {

bool IsCount(int n) {
    return n >= 1 && n <= 255;
}

// Microseconds of `cycles` instruction cycles (four clock periods each) at
// `mhz`; "" when the frequency gives none.
std::string PauseText(long cycles, std::string_view mhz) {
    const double frequency = ReadTypedNumber(mhz);
    if (!(frequency > 0)) return "";
    // Cycles times four clock periods, divided by MHz, gives microseconds: WAIT 10 is 41 cycles,
    // which is 41 µs at 4 MHz.
    return NumberTextOrEmpty(static_cast<double>(cycles) * 4 / frequency);
}

struct Generator {
    double wanted;  // Hz
    double cycle;   // seconds per instruction cycle
    // The half period in cycles that gives the wanted frequency.
    double HalfPeriod() const { return 1 / (2 * wanted * cycle); }
    double Frequency(double delayCycles) const { return 1 / (2 * delayCycles * cycle); }
};

std::optional<Generator> ReadGenerator(const ToneBoxes& boxes) {
    const double wanted = ReadTypedNumber(boxes.wanted);
    const double crystal = ReadTypedNumber(boxes.crystal) * 1000000;
    // The negated comparisons also reject NaN.
    if (!(wanted > 0) || !(crystal > 0) || !std::isfinite(wanted) || !std::isfinite(crystal)) {
        return std::nullopt;
    }
    const double cycle = 4 / crystal;
    if (!(cycle > 0) || !std::isfinite(cycle)) return std::nullopt;
    return Generator{wanted, cycle};
}

// Int(x) as a byte; nothing when it does not fit one.
std::optional<int> SolvedByte(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double whole = std::floor(x);
    if (whole < 0 || whole > 255) return std::nullopt;
    return static_cast<int>(whole);
}

// The results for the frequency `g` that the counts give.
void SetResults(ToneUpdate& u, const Generator& gen, double g, bool countKept) {
    u.generated = NumberTextOrEmpty(std::floor(g * 10) / 10);
    const double e = std::floor((g - gen.wanted) / gen.wanted * 10000) / 100;
    u.error = NumberTextOrEmpty(e);
    // NaN also turns the results red, since fabs(NaN) <= 100 is false.
    u.resultsRed = countKept || !(std::fabs(e) <= 100);
}

// A solved count, or the one in its box when the solve gives none that a
// byte holds.
struct Count {
    std::optional<int> value;
    bool kept = false;
};

Count SolvedOrKept(std::optional<int> solved, std::string_view box) {
    if (solved) return {solved, false};
    return {ReadWaitCount(box), true};
}

ToneCount CountBox(const Count& c, std::string_view box) {
    // When no count exists, the typed text stays and is marked red.
    if (!c.value) return {std::string(box), true};
    return {NumberText(*c.value), c.kept || *c.value == 0};
}

std::optional<int> ScrollTo(const Count& c) {
    if (c.value && *c.value != 0) return c.value;
    return std::nullopt;
}

}  // namespace

std::optional<long> WaitCycles(int np) {
    if (!IsCount(np)) return std::nullopt;
    // Example: np 3 gives 3 cycles; np 10 gives 41.
    return np <= 5 ? np : 4L * np + 1;
}

std::optional<long> WaitCycles(int np, int ns) {
    if (!IsCount(np) || !IsCount(ns)) return std::nullopt;
    // Example: np 10 and ns 2 give 4 · 10 · 3 + 1 = 121 cycles.
    return 4L * np * (ns + 1) + 1;
}

std::string WaitPauseText(std::string_view mhz, std::string_view np) {
    const auto n = ReadWaitCount(np);
    if (!n) return "";
    return PauseText(*WaitCycles(*n), mhz);
}

std::string WaitPauseText(std::string_view mhz, std::string_view np, std::string_view ns) {
    const auto a = ReadWaitCount(np), b = ReadWaitCount(ns);
    if (!a || !b) return "";
    return PauseText(*WaitCycles(*a, *b), mhz);
}

ToneUpdate ToneSolver::SolveFromNp(const ToneBoxes& boxes, bool oneCount) {
    ToneUpdate u;
    const auto gen = ReadGenerator(boxes);
    // The Np box must read above 0 even in the one-count form, where it only serves as the
    // fallback.
    if (!gen || !(ReadTypedNumber(boxes.np) > 0)) return u;

    if (oneCount) {
        // With a half period of 500: (500 - 1) / 4 = 124.75 gives np 124 and 497 cycles. That is
        // 1006.04 Hz, shown as 1006 with an error of 0.6 %. A solved 0 gives no WaitCycles and so
        // no results.
        const Count np = SolvedOrKept(SolvedByte((gen->HalfPeriod() - 1) / 4), boxes.np);
        u.np = CountBox(np, boxes.np);
        if (!np.value) return u;
        // The pause of WAIT np as the translator writes it; a count of 0
        // gives none, and no frequency.
        if (const std::optional<long> cycles = WaitCycles(*np.value)) {
            SetResults(u, *gen, gen->Frequency(static_cast<double>(*cycles)), np.kept);
        }
        u.npScroll = ScrollTo(np);
        return u;
    }

    const auto np = ReadWaitCount(boxes.np);
    if (!np) return u;
    // Example: np 10 and a half period of 500 give 499 / 40 - 1 = 11.475, so ns is 11. That is 481
    // cycles, or about 1039.5 Hz.
    const Count ns = SolvedOrKept(SolvedByte((gen->HalfPeriod() - 1) / (4.0 * *np) - 1), boxes.ns);
    u.ns = CountBox(ns, boxes.ns);
    // Set before ns is checked, so even an unsolved Ns counts as a start from Np.
    start_ = Start::FromNp;
    if (!ns.value) return u;
    SetResults(u, *gen, gen->Frequency(4.0 * *np * (*ns.value + 1) + 1), ns.kept);
    u.nsScroll = ScrollTo(ns);
    return u;
}

ToneUpdate ToneSolver::SolveFromNs(const ToneBoxes& boxes) {
    ToneUpdate u;
    const auto gen = ReadGenerator(boxes);
    const auto ns = ReadWaitCount(boxes.ns);
    if (!gen || !ns) return u;
    const Count np =
        SolvedOrKept(SolvedByte((gen->HalfPeriod() - 1) / (4.0 * (*ns + 1))), boxes.np);
    u.np = CountBox(np, boxes.np);
    start_ = Start::FromNs;
    if (!np.value) return u;
    SetResults(u, *gen, gen->Frequency(4.0 * *np.value * (*ns + 1) + 1), np.kept);
    u.npScroll = ScrollTo(np);
    return u;
}

std::optional<ToneUpdate> ToneSolver::FrequencyChanged(const ToneBoxes& boxes, bool oneCount) {
    // Unreadable frequencies give an empty update, which blanks the results, rather than nothing.
    if (!ReadGenerator(boxes)) return ToneUpdate{};
    if (oneCount) return SolveFromNp(boxes, true);
    switch (start_) {
        case Start::FromNs:
            return SolveFromNs(boxes);
        case Start::FromNp:
            return SolveFromNp(boxes, false);
        case Start::None:
            break;
    }
    // Before any two-count solve, nothing changes.
    return std::nullopt;
}

}  // namespace tavolux::help
