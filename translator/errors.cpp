// The error report and the fixed tables' checked insertions.
#include "basic_text.h"
#include "translator.h"

namespace tavolux {

void Translator::ReportError(std::string_view message) {
    S.Flag_Error = true;
    S.AsmText += "<*> ERRORE : ";
    S.AsmText += message;
    S.AsmText += "\r\n";
    if (!S.CurrentStatement.empty()) {
        S.AsmText += "---istruzione---\r\n";
        S.AsmText += S.CurrentStatement;
    }
}

// The one place that decides what a report quotes: the statement the
// refused line came from, as the pre-pass made it out of what the student
// typed, never a line a later pass wrote in its place.
bool Translator::Refuse(int line, std::string_view message) {
    return Refuse(S.ArrayInput.SourceOf(line), message);
}

bool Translator::Refuse(SourceId source, std::string_view message) {
    S.CurrentStatement = S.ArrayInput.SourceText(source);
    ReportError(message);
    return false;
}

bool Translator::RefuseUnquoted(std::string_view message) {
    S.CurrentStatement.clear();
    ReportError(message);
    return false;
}

bool Translator::RefuseTyped(std::string_view typed, std::string_view message) {
    S.CurrentStatement = typed;
    ReportError(message);
    return false;
}

void Translator::ReportTableFull(std::string_view table, int limit, SourceId source) {
    // One overflow message per run is enough: the run ends at the next test.
    if (S.Flag_TableFull) {
        S.Flag_Error = true;
        return;
    }
    S.Flag_TableFull = true;
    std::string message = "Programma troppo grande: superato il limite di ";
    message += text::Str(limit);
    message += " ";
    message += table;
    Refuse(source, message);
}

bool Translator::AddFatRow(std::string name, std::string type, std::string size, SourceId source) {
    if (S.NoFAT() >= kMaxFat) {
        ReportTableFull("variabili", kMaxFat, source);
        return false;
    }
    S.FAT.push_back({std::move(name), std::move(type), std::move(size)});
    return true;
}

bool Translator::AddSubRow(std::string name, std::string count, std::string params,
                           SourceId source) {
    if (S.NoSUB() >= kMaxSub) {
        ReportTableFull("subroutine", kMaxSub, source);
        return false;
    }
    S.ArraySUB.push_back({std::move(name), std::move(count), std::move(params)});
    return true;
}

bool Translator::AddCallPair(std::string pair, SourceId source) {
    if (S.NoCALL() >= kMaxCall) {
        ReportTableFull("chiamate tra subroutine", kMaxCall, source);
        return false;
    }
    S.ArrayCALL.push_back(std::move(pair));
    return true;
}

bool Translator::AddDataValue(int value, SourceId source) {
    if (S.NoDATA() >= kMaxData) {
        ReportTableFull("valori DATA", kMaxData, source);
        return false;
    }
    S.ArrayDATA.push_back(value);
    return true;
}

bool Translator::AddConfigLine(std::string line) {
    if (S.NoCONFIG() >= kMaxConfig) {
        ReportTableFull("righe di configurazione delle porte", kMaxConfig);
        return false;
    }
    S.ArrayCONFIG.push_back(std::move(line));
    return true;
}

std::string StateTextToUtf8(std::string_view text) {
    return text::Cp1252ToUtf8(text);
}

}  // namespace tavolux
