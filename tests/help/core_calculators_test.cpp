// The calculators' rules: number text, the timer rows, the WAIT pauses and
// the tone solves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "number_text.h"
#include "timer_calculator.h"
#include "wait_calculator.h"

namespace tavolux::help {
namespace {

TEST(NumberText, BlankBeforeValuesNotNegativeAndNoLeadingZero) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.8, "-.8"},
        {17, " 17"},
        {15.2587890625, " 15.2587890625"},
        {1.0 / 3, " .333333333333333"},
        {-2.0 / 3, "-.666666666666667"},
        {1e20, " 1E+20"},
        {0.00001, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    EXPECT_EQ(NumberTextOrEmpty(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(NumberTextOrEmpty(std::nan("")), "");
    EXPECT_EQ(NumberTextOrEmpty(0.15), " .15");
}

// ---- Timer -------------------------------------------------------------------

constexpr char kMicro[] = "\xC2\xB5-sec";

// The figures follow from the crystal, the prescaler and the start value: at 4 MHz a cycle lasts 1
// µs, so prescaler 256 from 0 gives 256 x 256 = 65536 µs, shown as 65.536 m-sec, and 1e6 / 65536 =
// 15.2587890625 Hz. The rows either side of 1000 Hz show where the units switch: 1004 µs is shown
// in m-sec, while 1000 µs stays in µs, as 1 KHz.
TEST(TimerCalculator, ComputedRows) {
    struct Case {
        const char *crystal, *prescaler, *tmr0;
        const char *frequency, *frequencyUnit, *period, *periodUnit;
    };
    // With a 4.5 MHz crystal a cycle lasts 4 / 4.5 µs, so 64 x 250 cycles make 14222.2 µs. Blanks
    // around the comma and text after the number do not change the reading.
    const Case cases[] = {
        {"4", "256", "0", " 15.2587890625", "Hz", " 65.536", "m-sec"},
        {"8", "256", "0", " 30.517578125", "Hz", " 32.768", "m-sec"},
        {"4", "1", "0", " 3.90625", "KHz", " 256", kMicro},
        {"20", "1", "156", " 50", "KHz", " 20", kMicro},
        {"4", "64", "6", " 62.5", "Hz", " 16", "m-sec"},
        // Either side of 1000 Hz.
        {"4", "4", "5", " 996.01593625498", "Hz", " 1.004", "m-sec"},
        {"4", "4", "6", " 1", "KHz", " 1000", kMicro},
        // 1 MHz and more.
        {"4", "1", "255", " 1", "MHz", " 1", kMicro},
        {"20", "1", "255", " 5", "MHz", " .2", kMicro},
        // The limits of the ranges, hexadecimal, blanks around.
        {"4", "256", "255", " 3.90625", "KHz", " 256", kMicro},
        {" 4 ", "&H100", "0", " 15.2587890625", "Hz", " 65.536", "m-sec"},
        // A comma is the decimal point as much as a point is.
        {"4,5", "64", "6", " 70.3125", "Hz", " 14.2222222222222", "m-sec"},
        {" 4 , 5 MHz", "64", "6,0", " 70.3125", "Hz", " 14.2222222222222", "m-sec"},
        {"4.5", "64", "6", " 70.3125", "Hz", " 14.2222222222222", "m-sec"},
        {"1e300", "1", "0", " 9.765625E+296", "MHz", " 1.024E-297", kMicro},
    };
    for (const Case& c : cases) {
        const TimerResult r = ComputeTimerInterrupt({c.crystal, c.prescaler, c.tmr0});
        const std::string row = std::string(c.crystal) + " " + c.prescaler + " " + c.tmr0;
        // ASSERT rather than EXPECT, so a row that is not computed stops the test instead of
        // comparing its empty fields.
        ASSERT_EQ(r.outcome, TimerOutcome::Computed) << row;
        EXPECT_EQ(r.frequency, c.frequency) << row;
        EXPECT_EQ(r.frequencyUnit, c.frequencyUnit) << row;
        EXPECT_EQ(r.period, c.period) << row;
        EXPECT_EQ(r.periodUnit, c.periodUnit) << row;
    }
}

// Out-of-range, empty or negative boxes give Invalid; arithmetic errors give Failed. A prescaler
// or crystal of 0 gives a division by zero, and crystals far outside the double range give an
// overflow. Either way the value fields go back to one blank and the units to empty text.
TEST(TimerCalculator, InvalidAndFailingRowsResetTheResults) {
    struct Case {
        const char *crystal, *prescaler, *tmr0;
        TimerOutcome outcome;
        std::string reason;  // the message of a failure, the label's text when invalid
    };
    // Boxes that hold a number out of range all share this label text. A box with text that is no
    // number gets its own message naming the box, even when a later box is empty, as in the "4",
    // "x", "" row.
    const std::string anyInvalid = kTimerInvalidInputs;
    const Case cases[] = {
        {"", "256", "0", TimerOutcome::Invalid, anyInvalid},
        {"  ", "256", "0", TimerOutcome::Invalid, anyInvalid},
        {"4", "257", "0", TimerOutcome::Invalid, anyInvalid},
        {"4", "256", "256", TimerOutcome::Invalid, anyInvalid},
        {"-1", "256", "0", TimerOutcome::Invalid, anyInvalid},
        {"4", "-1", "0", TimerOutcome::Invalid, anyInvalid},
        {"4", "256", "-1", TimerOutcome::Invalid, anyInvalid},
        {"4", "256", "", TimerOutcome::Invalid, anyInvalid},
        {"4", "0", "0", TimerOutcome::Failed, "Divisione per zero"},
        // A box that holds no number says so, naming the box.
        {"abc", "256", "0", TimerOutcome::Invalid,
         "ERRORE: IL CAMPO \"Frequenza quarzo\" NON CONTIENE UN NUMERO."},
        {"4", "x", "", TimerOutcome::Invalid,
         "ERRORE: IL CAMPO \"Divisore prescaler\" NON CONTIENE UN NUMERO."},
        {"4", "256", "sei", TimerOutcome::Invalid,
         "ERRORE: IL CAMPO \"Valore azzer. TMR0\" NON CONTIENE UN NUMERO."},
        {",", "256", "0", TimerOutcome::Invalid,
         "ERRORE: IL CAMPO \"Frequenza quarzo\" NON CONTIENE UN NUMERO."},
        {"0", "1", "0", TimerOutcome::Failed, "Divisione per zero"},
        {"1e-320", "256", "0", TimerOutcome::Failed, "Overflow: valore troppo grande"},
        {"1e308", "1", "0", TimerOutcome::Failed, "Overflow: valore troppo grande"},
        {"1e999", "1", "0", TimerOutcome::Failed, "Overflow: valore troppo grande"},
    };
    for (const Case& c : cases) {
        const TimerResult r = ComputeTimerInterrupt({c.crystal, c.prescaler, c.tmr0});
        const std::string row = std::string(c.crystal) + "|" + c.prescaler + "|" + c.tmr0;
        EXPECT_EQ(r.outcome, c.outcome) << row;
        EXPECT_EQ(r.frequency, " ") << row;
        EXPECT_EQ(r.period, " ") << row;
        EXPECT_EQ(r.frequencyUnit, "") << row;
        EXPECT_EQ(r.periodUnit, "") << row;
        // A failure's text is a fixed lead line ending in CR LF, followed by the reason; an
        // invalid row is checked against the label text instead.
        if (c.outcome == TimerOutcome::Failed) {
            EXPECT_EQ(r.failure,
                      std::string("Si \xC3\xA8 verificato il seguente errore:\r\n") + c.reason)
                << row;
        } else {
            EXPECT_EQ(r.invalid, c.reason) << row;
        }
    }
}

// Each box is stored with the blanks at both ends removed, whether the row computed or not; an
// all-blank box stores empty text.
TEST(TimerCalculator, StoresTheInputsTrimmedWhateverTheOutcome) {
    const TimerResult computed = ComputeTimerInterrupt({" 4 ", "  256", "0  "});
    EXPECT_EQ(computed.stored.frequency, "4");
    EXPECT_EQ(computed.stored.prescaler, "256");
    EXPECT_EQ(computed.stored.tmr0, "0");
    const TimerResult failed = ComputeTimerInterrupt({" abc ", " 0", " "});
    EXPECT_EQ(failed.stored.frequency, "abc");
    EXPECT_EQ(failed.stored.prescaler, "0");
    EXPECT_EQ(failed.stored.tmr0, "");
}

// What the calculators take from a box: the leading number, with a point or
// a comma before its decimals; nothing when the box starts with no number.
TEST(NumberText, BoxesReadACommaAsThePoint) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Reading stops at the first character that cannot continue the number, so "1,000,000" reads 1
    // and "1.5,2" reads 1.5. A "&H" prefix in either case reads hexadecimal, and an exponent may
    // follow comma decimals. A lone sign, a lone comma or a leading letter read as nothing.
    const Case cases[] = {
        {"4,5", 4.5},
        {"4.5", 4.5},
        {" 4 , 5 ", 4.5},
        {"4,5MHz", 4.5},
        {",5", 0.5},
        {"-,25", -0.25},
        {"+7", 7},
        {"1,000,000", 1},
        {"1.5,2", 1.5},
        {"&H1F", 31},
        {"&h1f,8", 31},
        {"1e3", 1000},
        {"1,5e2", 150},
        {"0", 0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"E5", std::nullopt},
        {"x4", std::nullopt},
        {"&H", std::nullopt},
        {"&HG", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadBoxNumber(c.text), c.value) << c.text;
        // ReadTypedNumber gives 0 where ReadBoxNumber gives nothing, and the same value otherwise.
        EXPECT_EQ(ReadTypedNumber(c.text), c.value.value_or(0)) << c.text;
    }
    // A count rounds to the nearest whole number: 128,4 reads 128 and 127,5 rounds up to 128.
    EXPECT_EQ(ReadWaitCount("128,4"), 128);
    EXPECT_EQ(ReadWaitCount("127,5"), 128);
}

// ---- WAIT pauses -------------------------------------------------------------

// The instruction cycles the chip tests measure for the translator's delays:
// WAIT n takes n cycles for n up to 5 and 4n + 1 from 6 on; WAIT a, b takes
// 4a(b + 1) + 1. At 4 MHz one cycle lasts one microsecond.
TEST(WaitCalculator, PausesEqualTheTranslatorsCycles) {
    struct Case {
        const char *np, *ns;  // ns nullptr: the one-counter panel
        long cycles;
    };
    // Worked cycles: "6" gives 4 x 6 + 1 = 25, and "2", "3" gives 4 x 2 x 4 + 1 = 33. A fractional
    // count rounds half to even: 4.5 takes 4 cycles, while 5.5 counts as 6, that is 25 cycles.
    const Case cases[] = {
        {"1", nullptr, 1},      {"5", nullptr, 5},        {"6", nullptr, 25},
        {"60", nullptr, 241},   {"128", nullptr, 513},    {"255", nullptr, 1021},
        {"5.5", nullptr, 25},   {"4.5", nullptr, 4},      {"1", "1", 9},
        {"2", "3", 33},         {"10", "20", 841},        {"128", "128", 66049},
        {"255", "255", 261121}, {"&HFF", "&HFF", 261121},
    };
    for (const Case& c : cases) {
        // The expected text carries NumberText's leading blank; at 4.0 MHz the pause in µs equals
        // the cycle count.
        const std::string shown = " " + std::to_string(c.cycles);
        if (c.ns) {
            EXPECT_EQ(WaitPauseText("4.0", c.np, c.ns), shown) << c.np << "," << c.ns;
        } else {
            EXPECT_EQ(WaitPauseText("4.0", c.np), shown) << c.np;
        }
    }
    EXPECT_EQ(WaitCycles(5), 5);
    EXPECT_EQ(WaitCycles(6), 25);
    EXPECT_EQ(WaitCycles(255, 255), 261121);
    // Twice the clock, half the pause; the units are microseconds.
    EXPECT_EQ(WaitPauseText("8", "6"), " 12.5");
    EXPECT_EQ(WaitPauseText("4,5", "128"), " 456");
    EXPECT_EQ(WaitPauseText("4.5", "128"), " 456");
    EXPECT_EQ(WaitPauseText("20", "255", "255"), " 52224.2");
}

TEST(WaitCalculator, PausesTheTranslatorRefusesShowNothing) {
    struct Case {
        const char *mhz, *np, *ns;
    };
    const Case cases[] = {
        {"4.0", "", nullptr},   {"4.0", "0", nullptr},   {"4.0", "0.4", nullptr},
        {"4.0", "-3", nullptr}, {"4.0", "256", nullptr}, {"4.0", "300", nullptr},
        {"", "128", nullptr},   {"0", "128", nullptr},   {"-4", "128", nullptr},
        {"4.0", "128", "0"},    {"4.0", "0", "128"},     {"4.0", "300", "1"},
        {"4.0", "1", "255.5"},  {"4.0", "", "128"},      {"1e-320", "255", "255"},
    };
    for (const Case& c : cases) {
        const std::string text =
            c.ns ? WaitPauseText(c.mhz, c.np, c.ns) : WaitPauseText(c.mhz, c.np);
        EXPECT_EQ(text, "") << c.mhz << "|" << c.np << "|" << (c.ns ? c.ns : "-");
    }
    // WaitCycles takes counts from 1 to 255 only; a count of 0, a second count of 0 or a count of
    // 256 gives no value.
    EXPECT_EQ(WaitCycles(0), std::nullopt);
    EXPECT_EQ(WaitCycles(256), std::nullopt);
    EXPECT_EQ(WaitCycles(1, 0), std::nullopt);
}

}  // namespace
}  // namespace tavolux::help
