/*
 * Tests the line store and the translator's name makers. The store counts from 1 and has a fixed
 * capacity. Insert opens slots by shifting later lines without clearing the opened ones, Compact
 * drops empty lines and bare "A>" markers, and reads or writes out of range have no effect. Each
 * line carries the statement it came from through every edit. The name makers hand out labels,
 * temporaries and a pool of fifteen reusable dynamic variables, and report once when the pool or
 * the hundred-row variable table runs out.
 */
#include "line_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_access.h"
#include "translator.h"

namespace {

using tavolux::LineStore;

// Reads slots 1 through size() into a vector for whole-content comparisons.
std::vector<std::string> Lines(const LineStore& s) {
    std::vector<std::string> out;
    for (int k = 1; k <= s.size(); ++k) out.push_back(s[k]);
    return out;
}

// The default capacity of 3000 is far above what these tests append; NothingIsWrittenPastTheStore
// passes a small capacity to reach the limit.
LineStore Store(const std::vector<std::string>& lines, int capacity = 3000) {
    LineStore s(capacity);
    for (const auto& l : lines) EXPECT_TRUE(s.Append(l));
    return s;
}

TEST(LineStore, InsertLeavesTheOpenedSlotsHoldingTheirOldLines) {
    LineStore s = Store({"1", "2", "3", "4", "5", "6", "7", "8"});
    ASSERT_TRUE(s.Insert(5, 2));
    EXPECT_EQ(Lines(s),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "5", "6", "7", "8"}));
    // Opening zero slots changes nothing.
    ASSERT_TRUE(s.Insert(3, 0));
    EXPECT_EQ(s.size(), 10);
    // Past the end nothing moves and the new slots are empty.
    ASSERT_TRUE(s.Insert(11, 2));
    EXPECT_EQ(s.size(), 12);
    EXPECT_EQ(s[12], "");
    // Opening more slots than lines follow copies what there is.
    LineStore t = Store({"A", "B"});
    // Trace: "B" moves from slot 2 to slot 5; slot 2 keeps "B", and slots 3 and 4, past the old
    // end, come out empty.
    ASSERT_TRUE(t.Insert(2, 3));
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"A", "B", "", "", "B"}));
}

TEST(LineStore, EditsFarApartKeepOrder) {
    // The gap moves back and forth; the lines must come out in order.
    LineStore s = Store({"a", "b", "c", "d", "e"});
    s.Insert(5, 1);
    s[5] = "E0";
    s.Insert(1, 1);
    s[1] = "A0";
    s.Erase(4);  // "c"
    // After the erase the store holds A0 a b d E0 e; opening slot 3 copies "b" there, and "X" then
    // replaces it.
    s.Insert(3, 1);
    s[3] = "X";
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"A0", "a", "X", "b", "d", "E0", "e"}));
}

TEST(LineStore, CompactRemovesEmptyAndBareMarkerLines) {
    // Only an empty line or a marker with nothing after it is removed; a marker followed by an
    // instruction stays.
    LineStore s = Store({"X", "", "Y", "A>", "A>        NOP", ""});
    s.Compact();
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"X", "Y", "A>        NOP"}));
    // A second Compact on an already compacted store changes nothing.
    s.Compact();
    EXPECT_EQ(s.size(), 3);
}

TEST(LineStore, NothingIsWrittenPastTheStore) {
    LineStore s = Store({"A", "B"}, 3);
    // Two more slots would make four lines against a capacity of three, so the insert is refused
    // and both lines stay in place.
    EXPECT_FALSE(s.Insert(1, 2));
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(s.Append("C"));
    EXPECT_FALSE(s.Append("D"));
    // Slot 4 lies past the capacity and slot 0 before the first line; both writes are dropped and
    // reads there give "".
    s[4] = "written nowhere";
    s[0] = "nor here";
    EXPECT_EQ(s[4], "");
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"A", "B", "C"}));
    // Erasing past the end leaves the size unchanged.
    s.Erase(9);
    EXPECT_EQ(s.size(), 3);
}

// The statement each line came from follows the line through insertions,
// removals and compaction; the room opened at a line is made from it.
TEST(LineStore, EveryLineKeepsTheStatementItCameFrom) {
    LineStore s = Store({"A", "B", "C"});
    const auto sources = [&s]() {
        std::vector<std::string> out;
        for (int k = 1; k <= s.size(); ++k) out.push_back(s.Source(k));
        return out;
    };
    s[2] = "IF X = B THEN";  // a pass rewrote it: the source stays
    ASSERT_TRUE(s.Insert(2, 2));
    EXPECT_EQ(Lines(s),
              (std::vector<std::string>{"A", "IF X = B THEN", "C", "IF X = B THEN", "C"}));
    EXPECT_EQ(sources(), (std::vector<std::string>{"A", "B", "B", "B", "C"}));
    // A line appended without a source id has its own text as its source, as "A", "B" and "C"
    // show; AddSource registers a statement text and returns its id.
    const tavolux::SourceId typed = s.AddSource("CASE 256");
    ASSERT_TRUE(s.Append("IF Y = 256 THEN", typed));
    s.SetSource(1, typed);
    s[3] = "";
    // Before the erase the store holds A, IF, "", IF, C and IF Y. Erasing slot 2 and compacting
    // away the emptied line leaves the second IF, which still carries source "B".
    s.Erase(2);
    s.Compact();
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"A", "IF X = B THEN", "C", "IF Y = 256 THEN"}));
    EXPECT_EQ(sources(), (std::vector<std::string>{"CASE 256", "B", "C", "CASE 256"}));
    // Outside the store, and for slots opened past its end, there is none.
    EXPECT_EQ(s.SourceOf(0), tavolux::SourceId::kNone);
    EXPECT_EQ(s.Source(99), "");
    // A slot opened past the end copies no line, so it has no source either.
    ASSERT_TRUE(s.Insert(s.size() + 1, 1));
    EXPECT_EQ(s.Source(s.size()), "");
    // Clear drops the lines together with their sources, so the next Append starts again at slot
    // 1.
    s.Clear();
    ASSERT_TRUE(s.Append("END"));
    EXPECT_EQ(sources(), (std::vector<std::string>{"END"}));
}

// Freeing W#D2 makes it the next name handed out, while "W#D?" and "W#VLTx" are not pool names and
// freeing them changes nothing. Reusing W#D2 adds no second row to the table.
TEST(NameMakers, LabelsTemporariesAndThePool) {
    tavolux::Translator t;
    tavolux::TranslatorTestAccess a(t);
    a.ResetRun();
    EXPECT_EQ(a.NewLabel(), "@1");
    EXPECT_EQ(a.NewLabel(), "@2");
    EXPECT_EQ(a.NewTempVar(), "W#1");
    EXPECT_EQ(a.NewDynamicVar(), "W#D1");
    EXPECT_EQ(a.NewDynamicVar(), "W#D2");
    EXPECT_EQ(a.NewDynamicVar(), "W#D3");
    a.FreeDynamicVar("W#D2");
    a.FreeDynamicVar("W#D?");
    a.FreeDynamicVar("W#VLTx");
    EXPECT_EQ(a.NewDynamicVar(), "W#D2");
    std::vector<std::string> names;
    for (const auto& row : a.State().FAT) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"W#1", "W#D1", "W#D2", "W#D3"}));
    EXPECT_FALSE(a.State().Flag_Error);
}

TEST(NameMakers, AnEmptyPoolIsReported) {
    tavolux::Translator t;
    tavolux::TranslatorTestAccess a(t);
    a.ResetRun();
    // The pool holds fifteen names; the sixteenth request returns "W#D?" and reports the error.
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(a.NewDynamicVar(), "W#D" + std::to_string(k));
    EXPECT_EQ(a.NewDynamicVar(), "W#D?");
    EXPECT_TRUE(a.State().Flag_Error);
    EXPECT_EQ(a.State().AsmText,
              "<*> ERRORE : Errore di sistema: impossibile generare variabili dinamiche\r\n");
}

TEST(NameMakers, AFullVariableTableEndsTheRunWithOneMessage) {
    tavolux::Translator t;
    tavolux::TranslatorTestAccess a(t);
    a.ResetRun();
    // A hundred temporaries fill the table exactly; the two requests after them fail, the table
    // stays at 100 rows and the message appears once.
    for (int k = 0; k < 100; ++k) a.NewTempVar();
    EXPECT_FALSE(a.State().Flag_Error);
    a.NewTempVar();
    a.NewTempVar();
    EXPECT_EQ(a.State().NoFAT(), 100);
    EXPECT_TRUE(a.State().Flag_Error);
    EXPECT_EQ(a.State().AsmText,
              "<*> ERRORE : Programma troppo grande: superato il limite di 100 variabili\r\n");
}

}  // namespace
