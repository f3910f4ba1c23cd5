// The assembly program writer: the RAM layout, decided first, then the text:
// header, equates, reset and interrupt vectors, DATA table, port set-up,
// interrupt enables, the program, the library routines and END.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "basic_text.h"
#include "interrupt_saves.h"
#include "translator.h"

namespace tavolux {

namespace {

// A label in column 1 with the instruction after it, aligned on column 9.
std::string LabelAndInstruction(const std::string& label, const std::string& instruction) {
    std::string out = label + ":";
    if (out.size() < 8) {
        out.resize(8, ' ');
    } else {
        out += ' ';
    }
    return out + instruction;
}

// The bytes a variable table row takes.
int RowBytes(const FatRow& row) {
    return text::ToIntInRange(text::Val(row.size), 0, 0x7FFF).value_or(0);
}

}  // namespace

// The code the chip will hold, the labels the dispatcher calls and the RAM
// layout, handed to the analysis. The library routines are taken with the
// divide bytes they will be written with.
std::vector<std::string> Translator::FindInterruptSaves() {
    const std::vector<std::string> handlers = HandlerRoutines();
    if (handlers.empty()) return {};
    const std::vector<std::string> library = LibraryRoutineLines(false);
    const std::vector<std::string> table = DataTableLines();
    std::vector<std::string_view> code;
    code.reserve(static_cast<size_t>(NoInput()) + library.size() + table.size());
    for (int k = 1; k <= NoInput(); ++k) {
        if (!Line(k).empty()) code.push_back(Line(k));
    }
    const size_t routinesFrom = code.size();
    code.insert(code.end(), library.begin(), library.end());
    code.insert(code.end(), table.begin(), table.end());
    std::vector<RamByte> ram;
    int address = S.RamStart;
    for (const FatRow& row : S.FAT) {
        ram.push_back({row.name, address, RowBytes(row)});
        address += RowBytes(row);
    }
    return InterruptSharedBytes(code, routinesFrom, handlers, ram);
}

void Translator::EmitLine(std::string_view line) {
    S.AsmText += text::StartsWith(line, "A>") ? line.substr(2) : line;
    S.AsmText += "\r\n";
}

// The scratch bytes, then with interrupt routines the bytes the entry keeps:
// W, STATUS and the scratch bytes in any case (scratch2 for a two-counter
// WAIT), and beside them each byte the routines may write under the
// interrupted code, with a save byte of its own. These lie beyond the bytes
// kept out of the DIM budget, so the RAM they take counts as used. All of it
// must end within the chip's general-purpose registers (RamMax of them from
// RamStart, the last 0x4F): past them the program would use registers that
// do not exist, and no program is written.
bool Translator::LayOutRam() {
    AddFatRow("W#VLTx", "BYTE", "1");
    if (S.Flag_WaitDouble) AddFatRow("W#VLTy", "BYTE", "1");
    EntrySaves& saves = S.Saves;
    if (S.Interrupts.Any()) {
        saves.w = NewTempVar();
        saves.status = NewTempVar();
        saves.scratch = NewTempVar();
        if (S.Flag_WaitDouble) saves.scratch2 = NewTempVar();
        saves.shared = FindInterruptSaves();
        for (size_t k = 0; k < saves.shared.size() && !S.Flag_Error; ++k) {
            saves.kept.push_back(NewTempVar());
        }
        S.RamUsed += static_cast<int>(saves.kept.size());
        saves.guardedWrite =
            std::find(saves.shared.begin(), saves.shared.end(), "Reg_Eeadr") != saves.shared.end();
    }
    if (S.Flag_Error) return false;

    long long end = S.RamStart;
    for (const FatRow& row : S.FAT) end += RowBytes(row);
    const int lastRegister = S.RamStart + S.RamMax - 1;
    if (end - 1 > lastRegister) {
        return RefuseUnquoted("Memoria RAM insufficiente: le variabili superano l'indirizzo " +
                              FormatHexLiteral(lastRegister));
    }
    return true;
}

void Translator::WriteAsmProgram() {
    S.AsmText.clear();
    WriteHeader();
    WriteEquates();
    WriteResetAndInterruptEntry();  // with the DATA table
    WriteStartUp();                 // ports, interrupt enables
    WriteProgramLines();
    WriteLibraryRoutines(S.Saves.guardedWrite);  // library.cpp
    EmitLine("        END");
    if (!S.Interrupts.Any()) EmitLine("");
}

void Translator::WriteHeader() {
    EmitLine("        Title \"BASIC to PIC Translator\"");
    EmitLine("        Include \"PIC16F84.DEF\"");
}

// One equate per variable, addresses in table order from RamStart.
void Translator::WriteEquates() {
    size_t width = 8;
    for (const FatRow& row : S.FAT) width = std::max(width, row.name.size() + 1);
    int address = S.RamStart;
    for (const FatRow& row : S.FAT) {
        std::string name = row.name;
        name.resize(width, ' ');
        EmitLine(name + "EQU " + FormatHexLiteral(address) + "    ;" + row.type + "(" + row.size +
                 "-Byte)");
        address += RowBytes(row);
    }
}

// The reset vector; with interrupt routines the interrupt entry at address 4
// after it, and the DATA table before the start of the main program.
void Translator::WriteResetAndInterruptEntry() {
    EmitLine("        ORG 0");
    const bool hasData = S.NoDATA() > 0;
    if (!S.Interrupts.Any() && !hasData) return;
    const std::string start = NewLabel();
    EmitLine("        GOTO " + start);
    if (S.Interrupts.Any()) {
        WriteInterruptEntry();
        WriteDataTable();
        EmitLine(LabelAndInstruction(start, "NOP"));
    } else {
        WriteDataTable();
        EmitLine(start + ":");
    }
}

// The context save, the dispatcher and the way back.
void Translator::WriteInterruptEntry() {
    const EntrySaves& saves = S.Saves;
    EmitLine("        NOP");
    EmitLine("        NOP");
    EmitLine("        NOP");
    // From the vector, one cycle a line: the dispatcher counts them.
    std::vector<std::string> save = {"MOVWF " + saves.w,     "SWAPF " + saves.w + " , F",
                                     "SWAPF Reg_Status , W", "MOVWF " + saves.status,
                                     "SWAPF W#VLTx , W",     "MOVWF " + saves.scratch};
    if (!saves.scratch2.empty()) {
        save.push_back("SWAPF W#VLTy , W");
        save.push_back("MOVWF " + saves.scratch2);
    }
    // The interrupted program may be in bank 1; the handler runs in bank 0.
    // Restoring STATUS at the end gives the program its bank back.
    save.push_back("BCF Reg_Status2, Bit_5");
    // In bank 0 now, which EEDATA and EEADR need.
    for (size_t k = 0; k < saves.kept.size(); ++k) {
        save.push_back("MOVF " + saves.shared[k] + " , W");
        save.push_back("MOVWF " + saves.kept[k]);
    }
    for (const std::string& line : save) EmitLine("        " + line);

    for (const std::string& line : DispatcherLines(static_cast<int>(save.size()))) {
        EmitLine(line);
    }

    // The shared bytes back, then the scratch bytes, STATUS (and with it the
    // bank) and W. The dispatcher's exit label stands on the first line.
    std::string label = S.Interrupts.LabelEndINT;
    const auto emit = [&](const std::string& instruction) {
        EmitLine(label.empty() ? "        " + instruction
                               : LabelAndInstruction(label, instruction));
        label.clear();
    };
    for (size_t k = 0; k < saves.kept.size(); ++k) {
        emit("MOVF " + saves.kept[k] + " , W");
        emit("MOVWF " + saves.shared[k]);
    }
    emit("SWAPF " + saves.scratch + " , W");
    EmitLine("        MOVWF W#VLTx");
    if (!saves.scratch2.empty()) {
        EmitLine("        SWAPF " + saves.scratch2 + " , W");
        EmitLine("        MOVWF W#VLTy");
    }
    EmitLine("        SWAPF " + saves.status + " , W");
    EmitLine("        MOVWF Reg_Status");
    EmitLine("        SWAPF " + saves.w + " , W");
    EmitLine("        RETFIE");
}

// The port set-up, then the interrupt sources that have a routine.
void Translator::WriteStartUp() {
    for (const std::string& line : S.ArrayCONFIG) EmitLine(line);
    if (!S.Interrupts.Any()) return;
    for (const std::string& line : InterruptStartUpLines()) EmitLine(line);
}

void Translator::WriteProgramLines() {
    for (int k = 1; k <= NoInput(); ++k) {
        if (!Line(k).empty()) EmitLine(Line(k));
    }
}

}  // namespace tavolux
