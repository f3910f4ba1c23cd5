// The program line store: 1-based slots of text, at most `capacity` of them.
//
// Passes walk the store from the first line to the last and open room right
// at the line they translate, so the store is a gap buffer: the gap follows
// the place of the last change and an insertion costs the distance from the
// previous one, not the length of the program.
//
// Every line knows the source statement it came from: the statement as the
// pre-pass made it from what the student typed. A line written in the place
// of another one keeps that one's source, and the slots an insertion opens
// at a line take that line's source, so the lines a pass makes out of a
// statement (an IF out of a CASE, a temporary out of a condition) quote that
// statement in a report.
#pragma once

#include <string>
#include <vector>

namespace tavolux {

// A source statement of the store; kNone for a line that has none.
enum class SourceId : int { kNone = -1 };

class LineStore {
  public:
    explicit LineStore(int capacity = 3000);

    int size() const { return count_; }
    int capacity() const { return capacity_; }

    // Slot k, 1-based. A slot outside 1..size() reads as empty text and takes
    // writes without effect, so nothing is ever written past the store.
    std::string& operator[](int k);
    const std::string& operator[](int k) const;

    // Opens `count` slots at `position`; the opened slots keep the lines that
    // stood there (position .. position + count - 1), so right afterwards
    // those lines stand twice. The room is for the lines a pass makes out of
    // the statement at `position`: every opened slot takes its source. Slots
    // opened past the last line are empty and have no source.
    // Returns false, changing nothing, when the store would pass its capacity.
    bool Insert(int position, int count);
    // Appends one line that is its own source statement; false when the store is full.
    bool Append(std::string line);
    // Appends one line made from the source statement `source`.
    bool Append(std::string line, SourceId source);
    // Removes the line at `position` (1..size()); other positions do nothing.
    void Erase(int position);
    // Removes every empty line and every line that is exactly "A>".
    void Compact();
    // Empties the store and forgets its source statements.
    void Clear();

    // A new source statement, for the lines appended from it.
    SourceId AddSource(std::string statement);
    // The source statement of slot k (kNone outside the store), and its text
    // (empty for kNone).
    SourceId SourceOf(int k) const;
    const std::string& SourceText(SourceId source) const;
    const std::string& Source(int k) const { return SourceText(SourceOf(k)); }
    // Slot k was made from `source` rather than from the line it replaced.
    void SetSource(int k, SourceId source);

  private:
    struct Slot {
        std::string text;
        SourceId source = SourceId::kNone;
    };

    size_t Physical(int k) const;  // k in 1..count_
    void MoveGapTo(size_t logical);

    int capacity_;
    int count_ = 0;
    std::vector<Slot> buf_;
    size_t gapStart_ = 0;  // first slot of the gap
    size_t gapEnd_ = 0;    // one past the gap's last slot
    std::string outside_;  // what slots outside the store read and take
    std::vector<std::string> sources_;
};

}  // namespace tavolux
