/*
 * Computes the timer-interrupt frequency and period from three typed boxes. The inputs are trimmed
 * and checked in order: each must start with a number, then all must be in range. The frequency is
 * then derived step by step through Checked. Checked stops the && chain at the first division by
 * zero or non-finite result and records why. The outcome tells the caller which of the result's
 * text fields apply.
 */
#include "timer_calculator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "basic_text.h"
#include "number_text.h"

namespace tavolux::help {

namespace {

const char kDivisionByZero[] = "Divisione per zero";
const char kOverflow[] = "Overflow: valore troppo grande";

// Checked arithmetic: false, with the reason, when the step cannot be done.
class Checked {
  public:
    bool Times(double a, double b, double* out) { return Finite(a * b, out); }
    // failure keeps only the latest reason, but the && chains stop at the first false, so it names
    // the step that failed.
    bool Over(double a, double b, double* out) {
        if (b == 0) {
            failure = kDivisionByZero;
            return false;
        }
        return Finite(a / b, out);
    }
    std::string failure;

  private:
    bool Finite(double value, double* out) {
        if (!std::isfinite(value)) {
            failure = kOverflow;
            return false;
        }
        *out = value;
        return true;
    }
};

bool OutOfRange(const std::string& text, double lowest, double highest) {
    if (text.empty()) return true;
    const double value = ReadTypedNumber(text);
    return value < lowest || value > highest;
}

}  // namespace

std::string TimerNotANumber(std::string_view caption) {
    return "ERRORE: IL CAMPO \"" + std::string(caption) + "\" NON CONTIENE UN NUMERO.";
}

TimerResult ComputeTimerInterrupt(const TimerInputs& typed) {
    TimerResult r;
    r.stored = {text::Trim(typed.frequency), text::Trim(typed.prescaler), text::Trim(typed.tmr0)};
    const TimerInputs& in = r.stored;
    const std::pair<const std::string*, const char*> boxes[] = {
        {&in.frequency, "Frequenza quarzo"},
        {&in.prescaler, "Divisore prescaler"},
        {&in.tmr0, "Valore azzer. TMR0"}};
    for (const auto& [box, caption] : boxes) {
        if (!box->empty() && !ReadBoxNumber(*box)) {
            r.outcome = TimerOutcome::Invalid;
            r.invalid = TimerNotANumber(caption);
            return r;
        }
    }
    if (OutOfRange(in.frequency, 0, std::numeric_limits<double>::infinity()) ||
        OutOfRange(in.prescaler, 0, 256) || OutOfRange(in.tmr0, 0, 255)) {
        r.outcome = TimerOutcome::Invalid;
        r.invalid = kTimerInvalidInputs;
        return r;
    }

    Checked c;
    double f = 0, t = 0;
    std::string frequencyUnit, periodUnit;
    // Example: 4 MHz, prescaler 256 and TMR0 0 give 4000000 / 4 / 256 / 256 = 15.2587890625 Hz.
    // That is below 1000, so it is shown in Hz with the period 1000 / f = 65.536 m-sec.
    bool ok = c.Times(ReadTypedNumber(in.frequency), 1000000, &f) && c.Over(f, 4, &f) &&
              c.Over(f, ReadTypedNumber(in.prescaler), &f) &&
              c.Over(f, 256 - ReadTypedNumber(in.tmr0), &f);
    if (ok && f < 1000) {
        frequencyUnit = "Hz";
        periodUnit = "m-sec";
        ok = c.Over(1000, f, &t);
    } else if (ok && f < 1000000) {
        frequencyUnit = "KHz";
        periodUnit = kMicroSeconds;
        // The period is taken before f is rescaled: 3906.25 Hz gives t = 256 µ-sec, then f =
        // 3.90625 KHz.
        ok = c.Over(1000000, f, &t) && c.Over(f, 1000, &f);
    } else if (ok) {
        frequencyUnit = "MHz";
        periodUnit = kMicroSeconds;
        ok = c.Over(1000000, f, &t) && c.Over(f, 1000000, &f);
    }
    if (!ok) {
        r.outcome = TimerOutcome::Failed;
        // The caption line, then the reason recorded by Checked.
        r.failure = "Si \xC3\xA8 verificato il seguente errore:\r\n" + c.failure;
        return r;
    }
    r.outcome = TimerOutcome::Computed;
    r.frequency = NumberText(f);
    r.period = NumberText(t);
    r.frequencyUnit = frequencyUnit;
    r.periodUnit = periodUnit;
    return r;
}

}  // namespace tavolux::help
