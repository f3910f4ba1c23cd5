// CONST and SYMBOL: named pieces of text. The definitions at the head of the
// program are collected and their names replaced, as whole words, by their
// texts throughout the line store before any statement is translated.
//
// The substitution is plain text: it knows nothing of types. Text between
// double quotes is the program's own data and is never substituted. Since a
// name is replaced everywhere, it must be one nothing else uses: a name
// defined twice, a word of the statements, or a name the program declares
// (a variable, a label, a subroutine) is refused at its definition.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "basic_text.h"
#include "translator.h"

namespace tavolux {

using text::InStr;
using text::Mid;
using text::StartsWith;
using text::Trim;

namespace {

// A replacement may hold a name defined later, which is replaced in its turn
// ("CONST A = B B", "CONST B = C C", ...), so a line can double in length
// with every definition. A line that would grow past this length ends the
// pass with a report instead of filling the memory.
constexpr size_t kMaxSubstitutedLine = 4000;

struct Definition {
    std::string name;
    std::string text;
};

// "A" to "Z" and "0" to "9"; everything else, "_" included, separates words.
bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Replaces every whole-word occurrence of `name` in `line` that stands
// outside string literals by `replacement`, scanning on behind each inserted
// text. False when the line would pass kMaxSubstitutedLine.
bool ReplaceWord(std::string& line, const std::string& name, const std::string& replacement) {
    bool inLiteral = false;
    size_t read = 0;  // the quotes before this position are counted in inLiteral
    size_t at = line.find(name);
    while (at != std::string::npos) {
        for (; read < at; ++read) {
            if (line[read] == '"') inLiteral = !inLiteral;
        }
        const size_t end = at + name.size();
        const bool wordBefore = at > 0 && IsWordChar(line[at - 1]);
        const bool wordAfter = end < line.size() && IsWordChar(line[end]);
        if (inLiteral || wordBefore || wordAfter) {
            at = line.find(name, at + 1);
            continue;
        }
        if (line.size() - name.size() + replacement.size() > kMaxSubstitutedLine) return false;
        line.replace(at, name.size(), replacement);
        for (char c : replacement) {
            if (c == '"') inLiteral = !inLiteral;
        }
        read = at + replacement.size();
        at = line.find(name, read);
    }
    return true;
}

// What the program declares by name before any substitution: its variables
// (DIM), its labels and its subroutines (SUB), each with the word a report
// names it by.
std::unordered_map<std::string, const char*> DeclaredNames(const LineStore& store) {
    std::unordered_map<std::string, const char*> names;
    for (int k = 1; k <= store.size(); ++k) {
        const std::string& line = store[k];
        if (StartsWith(line, "DIM ")) {
            const int as = InStr(line, " AS ");
            const std::string list = as == 0 ? Mid(line, 5) : Mid(line, 5, as - 5);
            for (const std::string& item : Translator::DimListItems(list)) {
                const std::string name = Trim(item.substr(0, item.find('[')));
                if (!name.empty()) names.try_emplace(name, "una variabile");
            }
        } else if (StartsWith(line, "A>") && text::EndsWith(line, ":")) {
            names.try_emplace(line.substr(2, line.size() - 3), "un'etichetta");
        } else if (StartsWith(line, "SUB ")) {
            const int open = InStr(line, "(");
            const std::string name = Trim(open == 0 ? Mid(line, 5) : Mid(line, 5, open - 5));
            if (!name.empty()) names.try_emplace(name, "una subroutine");
        }
    }
    return names;
}

}  // namespace

void Translator::ExpandConstants() {
    // 1. Collecting, up to the first IF, FOR or DO line.
    const auto declared = DeclaredNames(S.ArrayInput);
    std::vector<Definition> table;
    for (int k = 1; k <= NoInput(); ++k) {
        std::string& line = Line(k);
        if (StartsWith(line, "IF ") || StartsWith(line, "FOR ") || StartsWith(line, "DO")) break;
        if (!StartsWith(line, "CONST ") && !StartsWith(line, "SYMBOL ")) continue;
        if (table.size() >= static_cast<size_t>(kMaxConst)) {
            ReportTableFull("definizioni CONST/SYMBOL", kMaxConst, S.ArrayInput.SourceOf(k));
            return;
        }
        const int equals = InStr(line, "=");
        if (equals == 0) {
            Refuse(k, "Definizione errata di CONST/SYMBOL");
            return;
        }
        const int blank = InStr(line, " ");
        std::string name = blank < equals ? Trim(Mid(line, blank + 1, equals - blank - 1)) : "";
        std::string replacement = Trim(Mid(line, equals + 1));
        // A definition names something and gives it a text: "SYMBOL = CONTA"
        // and "CONST A1 =" define nothing; a name holding a double quote
        // would reach into string literals.
        if (name.empty() || replacement.empty() || text::Contains(name, "\"")) {
            Refuse(k, "Definizione errata di CONST/SYMBOL");
            return;
        }
        // The name is replaced everywhere: a second definition would never
        // be used, a word of the statements ("CONST TIMER = 3") would change
        // statements far from it, and so would a declared name ("DIM X, Y"
        // read as "DIM X, 3").
        const bool twice = std::any_of(table.begin(), table.end(),
                                       [&](const Definition& d) { return d.name == name; });
        if (twice) {
            Refuse(k, "Costante gi\xE0 definita: " + name);
            return;
        }
        if (IsStatementWord(name)) {
            Refuse(k, "Nome riservato dal sistema, non ammesso per CONST/SYMBOL: " + name);
            return;
        }
        if (const auto use = declared.find(name); use != declared.end()) {
            Refuse(k, std::string("Nome di CONST/SYMBOL gi\xE0 usato per ") + use->second + ": " +
                          name);
            return;
        }
        table.push_back({std::move(name), std::move(replacement)});
        line.clear();
    }

    // 2, 3. Substituting, in every line and in table order. The mark "A>" of a finished label line
    // is no text of the program and stays: "CONST A = 5" leaves "A>CICLO:" a label line.
    if (table.empty()) return;
    for (int k = 1; k <= NoInput(); ++k) {
        if (Line(k).empty()) continue;
        const bool finished = StartsWith(Line(k), "A>");
        std::string body = finished ? Line(k).substr(2) : Line(k);
        for (const Definition& d : table) {
            if (!ReplaceWord(body, d.name, d.text)) {
                Refuse(k, "Sostituzione di CONST/SYMBOL troppo estesa: la riga supera " +
                              text::Str(static_cast<long long>(kMaxSubstitutedLine)) +
                              " caratteri");
                return;
            }
        }
        Line(k) = finished ? "A>" + body : body;
    }
}

}  // namespace tavolux
