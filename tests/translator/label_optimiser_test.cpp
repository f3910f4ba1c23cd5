// The label optimiser on finished assembly lines.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "basic_text.h"
#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::TranslatorTestAccess;
using Lines = std::vector<std::string>;

// Puts eight blanks after the "A>" marker, the form an instruction takes when no label shares its
// line; Parse relies on those eight blanks to tell an instruction from a label line.
std::string I(const std::string& instruction) {
    return "A>        " + instruction;
}

// Each test gets its own Translator with a freshly reset run, so the fixture's calls of Optimise
// within one test share that state and nothing else.
class LabelOptimiser : public ::testing::Test {
  protected:
    LabelOptimiser() : access_(translator_) { access_.ResetRun(); }

    // `handlers`: the routines the interrupt dispatcher calls.
    Lines Optimise(const Lines& lines, const Lines& handlers = {}) {
        auto& state = access_.State();
        state.ArrayInput.Clear();
        // The EXPECT on Append makes a refused line fail the test, rather than quietly optimising
        // a shortened input.
        for (const auto& line : lines) EXPECT_TRUE(state.ArrayInput.Append(line));
        // The handlers are cleared first, so routines passed to an earlier Optimise in the same
        // test do not stay in the list the optimiser sees.
        state.Interrupts.handlers.clear();
        for (const auto& routine : handlers) {
            // Every routine is given the same source; only the routine names differ between calls.
            state.Interrupts.handlers.push_back({tavolux::InterruptSource::kTimer, routine});
        }
        access_.OptimizeLabels();
        Lines out;
        // The store counts from 1, so its lines are read from slot 1 through slot size().
        for (int k = 1; k <= state.ArrayInput.size(); ++k) out.push_back(state.ArrayInput[k]);
        return out;
    }

    tavolux::Translator translator_;
    TranslatorTestAccess access_;
};

TEST_F(LabelOptimiser, LabelsGoOntoTheNextInstruction) {
    // "@1:" has three characters, so five blanks follow it and MOVLW starts in column 9 after the
    // marker.
    EXPECT_EQ(Optimise({"A>@1:", I("MOVLW 5")}), (Lines{"A>@1:     MOVLW 5"}));
    // Up to seven characters with the colon, the instruction starts in column
    // 9 of the output; a longer label gets one blank.
    EXPECT_EQ(
        Optimise({"A>ABCDEF:", I("NOP"), "A>ABCDEFG:", I("NOP"), "A>LAMPEGGIO:", I("MOVLW 5")}),
        (Lines{"A>ABCDEF: NOP", "A>ABCDEFG: NOP", "A>LAMPEGGIO: MOVLW 5"}));
    // Inline assembly with a label of its own on the line is left as it is.
    EXPECT_EQ(Optimise({"A>GIRO: INCF 0x22 , 1", I("GOTO GIRO")}),
              (Lines{"A>GIRO: INCF 0x22 , 1", I("GOTO GIRO")}));
}

TEST_F(LabelOptimiser, LabelAtTheEndMarksANop) {
    // A label with no instruction after it is given a NOP, so it still marks an address.
    EXPECT_EQ(Optimise({I("MOVLW 5"), "A>@1:"}), (Lines{I("MOVLW 5"), "A>@1:     NOP"}));
    EXPECT_EQ(Optimise({I("MOVLW 5"), "A>FINE_PROG:"}), (Lines{I("MOVLW 5"), "A>FINE_PROG: NOP"}));
}

// Trace: @1 and @2 stand alone before GOTO @9, so both GOTOs take @9; @1's line is left empty, and
// @2, the group's last label, moves onto the GOTO.
TEST_F(LabelOptimiser, LoneLabelsLeadingToAGotoGoStraightToItsTarget) {
    EXPECT_EQ(
        Optimise({I("GOTO @1"), I("GOTO @2"), "A>@1:", "A>@2:", I("GOTO @9"), "A>@9:", I("NOP")}),
        (Lines{I("GOTO @9"), I("GOTO @9"), "", "A>@2:     GOTO @9", "A>@9:     NOP"}));
}

// Here the group leads to a NOP rather than a GOTO, so GOTO @1 is renamed to @2, the group's last
// label, and the line of @1 is emptied.
TEST_F(LabelOptimiser, LoneLabelsLeadingToCodeNameItsLabel) {
    EXPECT_EQ(Optimise({I("GOTO @1"), "A>@1:", "A>@2:", I("NOP")}),
              (Lines{I("GOTO @2"), "", "A>@2:     NOP"}));
}

// A user label is treated like a generated one, for CALL as well as GOTO; @4, already on its
// RETURN, is left as written.
TEST_F(LabelOptimiser, UserLabelAloneIsRedirectedForGotoAndCall) {
    EXPECT_EQ(Optimise({I("CALL PAUSA"), I("GOTO PAUSA"), "A>PAUSA:", "A>@3:", I("NOP"),
                        "A>@4:     RETURN"}),
              (Lines{I("CALL @3"), I("GOTO @3"), "", "A>@3:     NOP", "A>@4:     RETURN"}));
}

TEST_F(LabelOptimiser, AGotoOutsideAGroupIsNotThreaded) {
    // @5 shares its line with its GOTO instead of standing in a group, so GOTO @5 is kept; @8,
    // which no jump names, is emptied and @9 moves onto the NOP.
    const Lines lines = {I("GOTO @5"), "A>@5:     GOTO @9", "A>@8:", "A>@9:", I("NOP")};
    EXPECT_EQ(Optimise(lines), (Lines{I("GOTO @5"), "A>@5:     GOTO @9", "", "A>@9:     NOP"}));
}

// Trace: GOTO @1 reaches GOTO @4, and @4 stands alone before @5 and a NOP, so both GOTOs end at
// @5.
TEST_F(LabelOptimiser, ChainsOfLoneLabelsEndAtCode) {
    // @1 leads to a GOTO @4, and @4 is itself a lone label before @5.
    EXPECT_EQ(Optimise({I("GOTO @1"), "A>@1:", "A>@2:", I("GOTO @4"), "A>@3:", I("NOP"),
                        "A>@4:", "A>@5:", I("NOP")}),
              (Lines{I("GOTO @5"), "", "A>@2:     GOTO @5", "A>@3:     NOP", "", "A>@5:     NOP"}));
}

// INIZIO and ANCORA lead only to a GOTO back to INIZIO; following the chain would never reach
// code, so INIZIO stays a label of its own.
TEST_F(LabelOptimiser, LoopsOfLabelsKeepTheLabelTheyName) {
    EXPECT_EQ(Optimise({"A>INIZIO:", "A>ANCORA:", I("GOTO INIZIO")}),
              (Lines{"A>INIZIO:", "A>ANCORA: GOTO INIZIO"}));
    // Two groups whose GOTOs lead to each other.
    const Lines out =
        Optimise({I("GOTO L1"), "A>L1:", "A>L2:", I("GOTO L3"), "A>L3:", "A>L4:", I("GOTO L1")});
    // Since the output of the two-group loop is not fixed, the test checks only that every GOTO
    // target is defined exactly once.
    std::set<std::string> defined;
    for (const auto& line : out) {
        const int colon = tavolux::text::InStr(line, ":");
        // The label is the text between the "A>" marker and the colon: InStr gives the colon's
        // position, counting from 1, and 0 when there is no colon.
        if (colon > 0) defined.insert(tavolux::text::Mid(line, 3, colon - 3));
    }
    for (const auto& line : out) {
        const int at = tavolux::text::InStr(line, "GOTO ");
        if (at > 0) {
            EXPECT_EQ(defined.count(tavolux::text::Mid(line, at + 5)), 1u) << line;
        }
    }
}

// TICK0 is in the handler list, so its label line is kept even though the program's own CALL is
// redirected to @2.
TEST_F(LabelOptimiser, LabelsTheDispatcherCallsStay) {
    // The subroutine's own label is alone before a loop label: the program's
    // CALL moves on, the dispatcher's CALL still needs the label.
    EXPECT_EQ(Optimise({I("CALL TICK0"), "A>TICK0:", "A>@2:", I("NOP"), I("RETURN")}, {"TICK0"}),
              (Lines{I("CALL @2"), "A>TICK0:", "A>@2:     NOP", I("RETURN")}));
}

// Redirecting GOTO ETI past @2 would be fine, but threading a jump onto "GOTO $+2" itself would
// move where the relative jump counts from.
TEST_F(LabelOptimiser, RelativeJumpsAreNotThreaded) {
    // "GOTO $+2" counts from where it stands: a jump to ETI must land on it.
    EXPECT_EQ(Optimise({I("GOTO ETI"), "A>ETI:", "A>@2:", I("GOTO $+2"), I("NOP"), I("NOP")}),
              (Lines{I("GOTO @2"), "", "A>@2:     GOTO $+2", I("NOP"), I("NOP")}));
}

// Where each jump finally lands: the first instruction that is not a GOTO,
// reached from the label through GOTOs; "loop" when the GOTOs never end.
struct Program {
    std::vector<std::string> instructions;  // in order
    std::map<std::string, size_t> labels;   // label -> index of its instruction
};

// Several labels standing alone are held back until the next instruction and all map to it; labels
// at the end with nothing after them are dropped, and blank lines are skipped.
Program Parse(const Lines& lines) {
    Program p;
    std::vector<std::string> pending;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        const std::string body = line.substr(2);
        std::string instruction;
        if (tavolux::text::StartsWith(body, "        ")) {
            instruction = tavolux::text::Trim(body);
        } else {
            const int colon = tavolux::text::InStr(body, ":");
            pending.push_back(tavolux::text::Left(body, colon - 1));
            instruction = tavolux::text::Trim(tavolux::text::Mid(body, colon + 1));
        }
        if (instruction.empty()) continue;
        for (const auto& label : pending) p.labels[label] = p.instructions.size();
        pending.clear();
        p.instructions.push_back(instruction);
    }
    return p;
}

// Follows GOTOs from the label until an instruction that is not a GOTO. A round names at most
// eleven labels, so a chain that never repeats ends well within a hundred steps; more steps means
// a cycle.
std::string Landing(const Program& p, std::string label) {
    for (int step = 0; step < 100; ++step) {
        const auto it = p.labels.find(label);
        if (it == p.labels.end()) return "undefined " + label;
        const std::string& instruction = p.instructions[it->second];
        if (!tavolux::text::StartsWith(instruction, "GOTO ")) return instruction;
        label = instruction.substr(5);
    }
    return "loop";
}

TEST_F(LabelOptimiser, EveryJumpLandsWhereItDidBefore) {
    // The fixed seed makes all 500 rounds the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        const int labels = 2 + static_cast<int>(random() % 10);
        // n = 0, 3, 6 and 9 give user labels "L0", "L3"; the others give generated ones such as
        // "@1" and "@2", so both kinds are mixed.
        auto name = [](int n) { return (n % 3 == 0 ? "L" : "@") + std::to_string(n); };
        Lines lines;
        int code = 0;
        for (int n = 0; n < labels; ++n) {
            lines.push_back("A>" + name(n) + ":");
            // When no instruction follows, the next label joins this one, building the groups of
            // lone labels the optimiser threads.
            const int after = static_cast<int>(random() % 3);  // 0: another label follows
            for (int i = 0; i < after; ++i) {
                lines.push_back(random() % 2
                                    ? I("GOTO " + name(static_cast<int>(random() % labels)))
                                    : I("MOVLW " + std::to_string(++code)));
            }
        }
        // The final MOVLW keeps the last label from ending the program, where it would be given a
        // NOP and the instruction counts would no longer match.
        lines.push_back(I("MOVLW " + std::to_string(++code)));

        const Program before = Parse(lines);
        const Program after = Parse(Optimise(lines));
        // The optimiser only moves labels and rewrites jump targets, so the instructions line up
        // one for one.
        ASSERT_EQ(after.instructions.size(), before.instructions.size());
        for (size_t i = 0; i < before.instructions.size(); ++i) {
            const std::string& was = before.instructions[i];
            if (!tavolux::text::StartsWith(was, "GOTO ")) {
                EXPECT_EQ(after.instructions[i], was);
                continue;
            }
            const std::string& now = after.instructions[i];
            ASSERT_TRUE(tavolux::text::StartsWith(now, "GOTO ")) << now;
            // Two chains that both cycle both compare as "loop".
            EXPECT_EQ(Landing(after, now.substr(5)), Landing(before, was.substr(5)))
                << "round " << round << ", instruction " << i;
        }
    }
}

}  // namespace
