// Line store operations and the makers of generated names.
#include "basic_text.h"
#include "translator.h"

namespace tavolux {

bool Translator::InsertLines(int position, int count) {
    if (count < 1) return true;
    if (!S.ArrayInput.Insert(position, count)) {
        ReportTableFull("righe di programma", kMaxInput, S.ArrayInput.SourceOf(position));
        return false;
    }
    return true;
}

bool Translator::ReplaceLine(int k, const std::vector<std::string>& lines) {
    // Opens one line fewer than the replacement has, so line k and the opened lines take it: three
    // lines fill k, k+1 and k+2. An empty vector leaves line k unchanged.
    if (!InsertLines(k, static_cast<int>(lines.size()) - 1)) return false;
    for (size_t i = 0; i < lines.size(); ++i) Line(k + static_cast<int>(i)) = lines[i];
    return true;
}

bool Translator::ReplaceWithInstructions(int k, const std::vector<std::string>& lines) {
    std::vector<std::string> marked;
    marked.reserve(lines.size());
    for (const std::string& line : lines) {
        // Lines already marked "A>" pass unchanged, and the rest go through Instruction.
        marked.push_back(text::StartsWith(line, "A>") ? line : Instruction(line));
    }
    return ReplaceLine(k, marked);
}

void Translator::MadeFrom(int line, int first, int last) {
    const SourceId source = S.ArrayInput.SourceOf(line);
    for (int k = first; k <= last; ++k) S.ArrayInput.SetSource(k, source);
}

void Translator::DeleteLine(int position) {
    S.ArrayInput.Erase(position);
}

void Translator::CompactLines() {
    S.ArrayInput.Compact();
}

std::string Translator::NewLabel() {
    // The counter moves before use, so each call takes a number one past the last.
    ++S.LabelCounter;
    return S.LabelPrefix + text::Str(S.LabelCounter);
}

std::string Translator::NewTempVar() {
    ++S.TempCounter;
    std::string name = S.TempPrefix + text::Str(S.TempCounter);
    // Each temporary gets its own one-byte row in the FAT.
    AddFatRow(name, "BYTE", "1");
    return name;
}

std::string Translator::NewDynamicVar() {
    int k = 0;
    for (int i = 1; i <= kDynVarCount && i <= static_cast<int>(S.DynVarPool.size()); ++i) {
        // A non-zero byte means slot i is free, and the lowest free slot is taken.
        if (S.DynVarPool[static_cast<size_t>(i) - 1] != 0) {
            k = i;
            break;
        }
    }
    if (k == 0) {
        RefuseUnquoted("Errore di sistema: impossibile generare variabili dinamiche");
        return "W#D?";
    }
    std::string name = "W#D" + text::Str(k);
    S.DynVarPool[static_cast<size_t>(k) - 1] = 0;
    // A row is added only when a slot number first exceeds the highest used, so a slot taken again
    // is not declared twice.
    if (k > S.DynVarMax) {
        S.DynVarMax = k;
        AddFatRow(name, "BYTE", "1");
    }
    return name;
}

bool Translator::HasFreeDynamicVar() const {
    return S.DynVarPool.find_first_not_of('\0') != std::string::npos;
}

void Translator::FreeDynamicVar(std::string_view name) {
    const auto k = text::ToIntInRange(text::Val(text::Mid(name, 4)), 1, kDynVarCount);
    // Names whose number after "W#D" lies outside 1..kDynVarCount or the pool are ignored; storing
    // the number marks the slot free.
    if (!k || static_cast<int>(S.DynVarPool.size()) < *k) return;  // "W#D?", "W#VLTx"...
    S.DynVarPool[static_cast<size_t>(*k) - 1] = static_cast<char>(*k);
}

}  // namespace tavolux
