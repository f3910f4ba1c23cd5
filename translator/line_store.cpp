/*
 * Keeps the program's lines in a fixed-capacity gap buffer, numbered from 1, each line carrying
 * the SourceId of the statement it was made from, whose text is kept in sources_. The unused slots
 * form one gap, and Insert, Erase and Append first move the gap to where they work, so edits near
 * each other move few lines. Lines before the gap sit at their own index, lines after it past the
 * gap. Reads out of range give an empty string, and writes out of range go to a scratch string
 * that is cleared at each such access.
 */
#include "line_store.h"

#include <utility>

namespace tavolux {

LineStore::LineStore(int capacity)
    : capacity_(capacity), buf_(static_cast<size_t>(capacity)), gapEnd_(buf_.size()) {}

size_t LineStore::Physical(int k) const {
    const size_t i = static_cast<size_t>(k) - 1;
    return i < gapStart_ ? i : i + (gapEnd_ - gapStart_);
}

std::string& LineStore::operator[](int k) {
    if (k < 1 || k > count_) {
        outside_.clear();
        return outside_;
    }
    return buf_[Physical(k)].text;
}

const std::string& LineStore::operator[](int k) const {
    static const std::string empty;
    if (k < 1 || k > count_) return empty;
    return buf_[Physical(k)].text;
}

void LineStore::MoveGapTo(size_t logical) {
    while (gapStart_ > logical) {  // move lines before the gap to its end
        --gapStart_;
        --gapEnd_;
        // Each step moves one line across the gap, so the cost grows with the distance moved; the
        // vacated slots join the gap.
        buf_[gapEnd_] = std::move(buf_[gapStart_]);
    }
    while (gapStart_ < logical) {  // move lines after the gap to its start
        buf_[gapStart_] = std::move(buf_[gapEnd_]);
        ++gapStart_;
        ++gapEnd_;
    }
}

bool LineStore::Insert(int position, int count) {
    if (count < 1) return true;
    // A refused insert changes nothing; the gap always holds capacity_ - count_ slots.
    if (count > capacity_ - count_) return false;
    if (position < 1) position = 1;
    // A position past the last line appends empty lines with no source.
    if (position > count_) {
        // Nothing moves; the opened slots at the end are empty lines.
        MoveGapTo(static_cast<size_t>(count_));
        for (int i = 0; i < count; ++i) {
            Slot& slot = buf_[gapStart_++];
            slot.text.clear();
            slot.source = SourceId::kNone;
        }
        count_ += count;
        return true;
    }
    const size_t at = static_cast<size_t>(position) - 1;
    MoveGapTo(at);
    // The lines after the gap are the old lines from `position` on: copy the
    // first `count` of them into the gap's start. The room is opened for the
    // statement at `position`: every opened slot is made from it.
    const size_t after = static_cast<size_t>(count_) - at;
    // After MoveGapTo, buf_[gapEnd_] is the old line at `position`. With lines A, B, C, Insert(2,
    // 1) gives A, B, B, C, and Insert(2, 3) gives A, B, C, empty, B, C.
    const SourceId source = buf_[gapEnd_].source;
    for (int i = 0; i < count; ++i) {
        Slot& slot = buf_[gapStart_ + static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < after) {
            slot.text = buf_[gapEnd_ + static_cast<size_t>(i)].text;
        } else {
            slot.text.clear();
        }
        slot.source = source;
    }
    gapStart_ += static_cast<size_t>(count);
    count_ += count;
    return true;
}

bool LineStore::Append(std::string line) {
    // The capacity is checked first, so a refused line adds no entry to sources_.
    if (count_ >= capacity_) return false;
    const SourceId source = AddSource(line);
    return Append(std::move(line), source);
}

bool LineStore::Append(std::string line, SourceId source) {
    if (!Insert(count_ + 1, 1)) return false;
    // After Insert, line count_ is the slot just opened.
    Slot& slot = buf_[Physical(count_)];
    slot.text = std::move(line);
    slot.source = source;
    return true;
}

void LineStore::Erase(int position) {
    if (position < 1 || position > count_) return;
    // The erased line becomes the first slot after the gap and joins it by moving gapEnd_.
    MoveGapTo(static_cast<size_t>(position) - 1);
    buf_[gapEnd_].text.clear();
    buf_[gapEnd_].source = SourceId::kNone;
    ++gapEnd_;
    --count_;
}

void LineStore::Compact() {
    MoveGapTo(static_cast<size_t>(count_));
    size_t kept = 0;
    for (size_t i = 0; i < static_cast<size_t>(count_); ++i) {
        // Order is kept; empty lines and bare "A>" lines are dropped, and kept lines take their
        // sources with them.
        if (buf_[i].text.empty() || buf_[i].text == "A>") continue;
        if (kept != i) buf_[kept] = std::move(buf_[i]);
        ++kept;
    }
    for (size_t i = kept; i < static_cast<size_t>(count_); ++i) {
        buf_[i].text.clear();
        buf_[i].source = SourceId::kNone;
    }
    count_ = static_cast<int>(kept);
    // gapEnd_ is already at the buffer's end, so the gap is now every slot from kept on.
    gapStart_ = kept;
}

void LineStore::Clear() {
    MoveGapTo(static_cast<size_t>(count_));
    for (size_t i = 0; i < gapStart_; ++i) {
        buf_[i].text.clear();
        buf_[i].source = SourceId::kNone;
    }
    count_ = 0;
    gapStart_ = 0;
    // SourceIds handed out before are left out of range, so SourceText gives them an empty string.
    sources_.clear();
}

SourceId LineStore::AddSource(std::string statement) {
    sources_.push_back(std::move(statement));
    return static_cast<SourceId>(sources_.size() - 1);
}

SourceId LineStore::SourceOf(int k) const {
    if (k < 1 || k > count_) return SourceId::kNone;
    return buf_[Physical(k)].source;
}

const std::string& LineStore::SourceText(SourceId source) const {
    static const std::string none;
    const auto i = static_cast<size_t>(source);
    return source == SourceId::kNone || i >= sources_.size() ? none : sources_[i];
}

void LineStore::SetSource(int k, SourceId source) {
    if (k >= 1 && k <= count_) buf_[Physical(k)].source = source;
}

}  // namespace tavolux
