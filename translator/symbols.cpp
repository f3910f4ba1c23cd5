// The shared tests that classify the words of a statement, and the writer of
// byte immediates.
#include <algorithm>
#include <string_view>
#include <utility>

#include "basic_text.h"
#include "number_reader.h"
#include "translator.h"

namespace tavolux {

std::string Translator::FormatHexLiteral(int value) {
    return numbers::HexLiteral(value);
}

bool Translator::IsNumber(std::string_view text) {
    return numbers::Read(text).has_value();
}

double Translator::NumberValue(std::string_view number) {
    return numbers::Read(number).value_or(0);
}

bool Translator::IsVariable(std::string_view name) const {
    if (name.empty()) return false;
    // A generated temporary or scratch byte, declared or not: "W#" and a
    // name of letters and digits. A longer text that merely begins with such
    // a name ("W#D1 OR Z", "W#D1 + 1", left by the logic split) is not one.
    if (text::StartsWith(name, "W#")) {
        return name.size() > 2 && std::all_of(name.begin() + 2, name.end(), [](char c) {
                   return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9');
               });
    }
    for (const FatRow& row : S.FAT) {
        if (row.name == name) return true;
    }
    return false;
}

int Translator::GetVarSize(std::string_view name) const {
    if (name.empty()) return 0;
    for (const FatRow& row : S.FAT) {
        if (row.name != name) continue;
        if (row.type == "INTEGER" || row.type == "WORD") return 2;
        if (row.type == "SINGLE" || row.type == "FLOAT") return 4;
        if (row.type == "LONG") return 8;
        return 1;
    }
    return 0;
}

bool Translator::IsSubName(std::string_view name) const {
    // A CALL names a subroutine by its label: the bare name for a SUB without
    // parameters, the name followed by the parameter count otherwise.
    if (name.empty()) return false;
    for (const SubRow& row : S.ArraySUB) {
        const bool hasParams = !row.count.empty() && row.count != "0";
        if (hasParams ? name == row.name + row.count : name == row.name) return true;
    }
    return false;
}

bool Translator::IsPortName(std::string_view name) {
    return name == "A" || name == "B";
}

std::optional<bool> Translator::ReadDirection(std::string_view text) {
    const std::string word = text::Trim(text);
    if (word == "INPUT") return true;
    if (word == "OUTPUT") return false;
    return std::nullopt;
}

bool Translator::IsPinName(std::string_view name) {
    if (name.size() != 2) return false;
    if (name[0] == 'A') return name[1] >= '0' && name[1] <= '4';
    if (name[0] == 'B') return name[1] >= '0' && name[1] <= '7';
    return false;
}

CompareOperator Translator::FindCompareOperator(std::string_view t) {
    static constexpr std::pair<std::string_view, Comparison> kOperators[] = {
        {"<>", Comparison::kNotEqual},     {"<=", Comparison::kLessEqual},
        {">=", Comparison::kGreaterEqual}, {"=", Comparison::kEqual},
        {"<", Comparison::kLess},          {">", Comparison::kGreater},
    };
    if (t.empty()) return {};
    for (const auto& [written, op] : kOperators) {
        const int at = text::InStr(t, written);
        if (at > 0) return {op, at, static_cast<int>(written.size())};
    }
    return {};
}

}  // namespace tavolux
