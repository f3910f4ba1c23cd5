// The translation driver: one run, step by step. Each step is a call into
// the file that owns it (named beside the call); the steps work on the line
// store in place, each leaving simpler lines for the next, until only
// assembly lines are left for the writer.
#include <string>
#include <string_view>

#include "basic_text.h"
#include "translator.h"

namespace tavolux {

using text::InStr;
using text::StartsWith;

Translator::Translator() {
    InitTranslator();
}

void Translator::InitTranslator() {
    S = TranslatorState{};
}

void Translator::ResetRun() {
    static_cast<RunState&>(S) = RunState{};
}

TranslationResult Translator::TranslateProgram(std::string_view basicText,
                                               std::string_view currentFile) {
    TranslationResult result;
    result.basicText = std::string(basicText);
    if (!text::EndsWith(result.basicText, "\r\n")) result.basicText += "\r\n";

    ResetRun();
    S.BasicText = text::Utf8ToCp1252(basicText);
    S.CurrentFile = text::Utf8ToCp1252(currentFile);

    const auto run = [this]() {
        // Source, declaration and structure passes, back to back, so that one
        // run can collect several reports: after an error only the passes
        // marked "also after an error" run. Then an error ends the run.
        const auto unlessError = [this](void (Translator::*pass)()) {
            if (!S.Flag_Error) (this->*pass)();
        };
        PreprocessSource();                             // prepass.cpp
        unlessError(&Translator::ExpandConstants);      // constants.cpp
        unlessError(&Translator::DeclareVariables);     // declarations.cpp
        unlessError(&Translator::ConfigurePorts);       // ports_config.cpp
        unlessError(&Translator::CollectDataArea);      // data_area.cpp
        unlessError(&Translator::CheckBlockNesting);    // block_scan.cpp
        ExpandSelectCase();                             // select_case.cpp  also after an error
        unlessError(&Translator::ResolveSubsAndCalls);  // subroutines.cpp
        HoldDivideRemainder();                          // library.cpp      also after an error
        SplitLogicalExpressions();                      // logic_split.cpp  also after an error
        if (S.Flag_Error) return;

        // From here on the first error ends the run.
        HoistIfFunctions();  // if_blocks.cpp: DIV10, READ... out of IF conditions
        if (S.Flag_Error) return;
        SurveyInterrupts();  // interrupt_sources.cpp: routines, prescaler, inline OPTION
        if (!TranslateStatements()) return;   // each statement to statements.cpp
        if (!CheckGotoRoutines()) return;     // labels.cpp
        if (!PairSubBlocks()) return;         // subroutines.cpp
        if (!CheckCallDepth()) return;        // subroutines.cpp
        if (!CheckInterruptHalts()) return;   // subroutines.cpp
        if (!PairForLoops()) return;          // for_loops.cpp
        if (!PairDoLoops()) return;           // do_loops.cpp
        if (!PairIfBlocks()) return;          // if_blocks.cpp
        if (!TranslateAssignments()) return;  // each "=" line to assignments.cpp
        if (!CheckResidue()) return;          // nothing untranslated is left
        if (!CheckLabelNames()) return;       // labels.cpp

        // Output: the assembly text, then the statistics of a good run.
        CompactLines();            // line_ops.cpp
        OptimizeLabels();          // label_optimiser.cpp
        if (!LayOutRam()) return;  // writer.cpp: scratch and interrupt save bytes
        WriteAsmProgram();         // writer.cpp, library.cpp
        BuildStatistics();         // statistics.cpp
    };
    run();

    result.asmText = text::Cp1252ToUtf8(S.AsmText);
    result.flagError = S.Flag_Error;
    if (!S.Flag_Error) result.statistics = text::Cp1252ToUtf8(S.Statistics);
    return result;
}

bool Translator::TranslateStatements() {
    for (int k = 1; k <= NoInput(); ++k) {
        const std::string& line = Line(k);
        if (line.empty() || StartsWith(line, "A>")) continue;
        TranslateStatement(k);
        if (S.Flag_Error) return false;
    }
    return true;
}

bool Translator::TranslateAssignments() {
    for (int k = 1; k <= NoInput(); ++k) {
        const std::string& line = Line(k);
        if (StartsWith(line, "A>")) continue;
        const int equals = InStr(line, "=");
        if (equals == 0) continue;
        TranslateAssignment(k, equals);
        if (S.Flag_Error) return false;
    }
    return true;
}

namespace {

// The loops and the SELECT CASE blocks have turned their BREAK lines into
// jumps: one left over stands in none of them.
constexpr const char* kBreakOutside =
    "BREAK esce da un ciclo FOR o DO o da un blocco SELECT CASE, ma qui non sta dentro nessuno "
    "di essi: per uscire da una subroutine si usa EXIT SUB";

}  // namespace

bool Translator::CheckResidue() {
    for (int k = 1; k <= NoInput(); ++k) {
        const std::string& line = Line(k);
        if (line.empty() || StartsWith(line, "A>")) continue;
        if (line == "BREAK") return Refuse(k, kBreakOutside);
        return Refuse(k, "Istruzione non risolta");
    }
    return true;
}

}  // namespace tavolux
