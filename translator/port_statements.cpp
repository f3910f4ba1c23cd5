// The port, line and bit statements: SWAP BINARY and SWAP BYTE, the carry
// flag, CLEAR, SET and RESET of a port or line, OUTPUT of a byte to a port
// and RECONFIG, which changes the direction of ports and lines at run time.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "basic_text.h"
#include "number_reader.h"
#include "translator.h"

namespace tavolux {

using text::InStr;
using text::Mid;
using text::StartsWith;
using text::Trim;

namespace {

// A RECONFIG list names at most this many items.
constexpr int kMaxReconfigItems = 30;

// These take an item already checked by IsPortName or IsPinName: Port is its first character, Bit
// its last, and Mask the bit of that last digit, so an item ending in 3 gives 1 << 3 = 8.
std::string Port(const std::string& item) {
    return item.substr(0, 1);
}
std::string Bit(const std::string& item) {
    return item.substr(item.size() - 1);
}
int Mask(const std::string& item) {
    return 1 << (item.back() - '0');
}

// The lines that change one line's direction in bank 1: set its TRIS bit for
// an input, clear it for an output.
void AppendLineDirection(std::vector<std::string>& lines, const std::string& item, bool input) {
    // The port's Reg_Tris register is read, changed and written back through W, so the port's
    // other lines keep their direction: for bit 3 an input ORs 0x08 and an output ANDs 255 - 8 =
    // 247.
    lines.push_back("MOVF Reg_Tris" + Port(item) + " , W");
    lines.push_back(input ? "IORLW " + Translator::FormatHexLiteral(Mask(item))
                          : "ANDLW " + Translator::FormatHexLiteral(255 - Mask(item)));
    lines.push_back("MOVWF Reg_Tris" + Port(item));
}

}  // namespace

// The families are tried in order and the first match decides. A refused statement returns before
// ReplaceWithInstructions, so it writes no instructions, and a statement of no family leaves line
// k untouched.
void Translator::TranslatePortStatement(int k) {
    const std::string statement = Line(k);
    const auto refuse = [&](std::string_view message) { Refuse(k, message); };
    std::vector<std::string> lines;

    if (StartsWith(statement, "SWAP BINARY ")) {
        // Position 13 is just past "SWAP BINARY ", and only a variable of size 1 may have its
        // nibbles swapped.
        const std::string v = Trim(Mid(statement, 13));
        if (GetVarSize(v) != 1) {
            return refuse("Variabile non definita o istruzione SWAP Binary non ammessa");
        }
        lines = {"SWAPF " + v + " , F"};
    } else if (StartsWith(statement, "SWAP BYTE ")) {
        const std::string rest = Mid(statement, 11);
        const int comma = InStr(rest, ",");
        if (comma == 0) return refuse("Sintassi errata per l'istruzione SWAP Byte");
        const std::string a = Trim(Mid(rest, 1, comma - 1));
        const std::string b = Trim(Mid(rest, comma + 1));
        if (!IsVariable(a) || !IsVariable(b)) return refuse("Swap con variabile non definita");
        // The exchange goes through the temporary W#VLTx: a is saved, b is copied into a, then the
        // saved value goes into b.
        lines = {"MOVF " + a + " , W", "MOVWF W#VLTx",    "MOVF " + b + " , W",
                 "MOVWF " + a,         "MOVF W#VLTx , W", "MOVWF " + b};
    } else if (statement == "CLEAR CARRY" || statement == "CLEAR FLAG CARRY" ||
               statement == "RESET CARRY" || statement == "RESET FLAG CARRY") {
        // The carry texts are compared whole, before the CLEAR, SET and RESET prefixes, so "CLEAR
        // CARRY" never reaches the port branch.
        lines = {"BCF Reg_Status , Flag_C"};
    } else if (statement == "SET FLAG CARRY" || statement == "SET CARRY") {
        lines = {"BSF Reg_Status , Flag_C"};
    } else if (StartsWith(statement, "CLEAR ")) {
        // A port name clears the whole port, while a line name such as B4 clears only its bit.
        const std::string operand = text::LTrim(Mid(statement, 7));
        if (IsPortName(operand)) {
            lines = {"CLRF Reg_Port" + operand};
        } else if (IsPinName(operand)) {
            lines = {"BCF Reg_Port" + Port(operand) + " , Bit_" + Bit(operand)};
        } else {
            return refuse("Azzeramento di porta/linea non valido");
        }
    } else if (StartsWith(statement, "RESET ") || StartsWith(statement, "SET ")) {
        // One port or one line, and nothing else: "SET B4, B5" is refused.
        const bool set = StartsWith(statement, "SET ");
        // Positions 5 and 7 skip "SET " and "RESET ".
        const std::string operand = Trim(Mid(statement, set ? 5 : 7));
        if (IsPinName(operand)) {
            lines = {std::string(set ? "BSF" : "BCF") + " Reg_Port" + Port(operand) + " , Bit_" +
                     Bit(operand)};
        } else if (IsPortName(operand)) {
            const std::string& port = operand;
            if (set) {
                // Setting a whole port writes 0xFF through W, and resetting it clears it with
                // CLRF.
                lines = {"MOVLW 0xFF", "MOVWF Reg_Port" + port};
            } else {
                lines = {"CLRF Reg_Port" + port};
            }
        } else {
            return refuse("Indice della linea di I/O non valido");
        }
    } else if (StartsWith(statement, "OUTPUT ")) {
        // The search starts at position 8, just past "OUTPUT ", so the port name lies between
        // there and the comma.
        const int comma = InStr(statement, ",", 8);
        if (comma == 0) return refuse("Sintassi non corretta dell'istruzione");
        const std::string p = Trim(Mid(statement, 8, comma - 8));
        const std::string x = Trim(Mid(statement, comma + 1));
        if (!IsPortName(p)) return refuse("Istruzione OUTPUT non riconosciuta");
        // A constant must fit kByte, so a negative one is written as its two's complement byte.
        if (IsNumber(x)) {
            const auto value = numbers::ByteImmediate(x);
            if (!value) return refuse(kConstantNotAllowed);
            lines = {"MOVLW " + *value, "MOVWF Reg_Port" + p};
        } else if (IsVariable(x)) {
            lines = {"MOVF " + x + " , W", "MOVWF Reg_Port" + p};
        } else {
            // "OUTPUT B, X + 1", "OUTPUT B, GETDATA(I)"
            return refuse(IsComputed(x) ? kExpressionOperand
                                        : "Istruzione OUTPUT non riconosciuta");
        }
    } else if (StartsWith(statement, "RECONFIG ")) {
        const int as = InStr(statement, " AS ");
        if (as == 0) {
            return refuse("Controllore l'istruzione di riconfiggurazionePorta/Linea I/O");
        }
        // True means input: it sets TRIS bits (0xff, or the OR of a mask), and false clears them.
        const auto input = ReadDirection(Mid(statement, as + 4));
        if (!input) return refuse(kUnknownDirection);
        // The items stand between "RECONFIG " (position 10) and " AS "; max keeps the length from
        // going negative.
        const std::string items = Trim(Mid(statement, 10, std::max(0, as - 10)));
        if (items.empty()) {
            return refuse("Controllore l'istruzione di ReConfig Porta Input/Output");
        }
        // Every TRIS write of every branch comes after this selection and before the last line of
        // the list.
        lines = {"BSF Reg_Status , Bit_5"};
        // A single character is one port and two characters are one line; anything longer must be
        // a comma list.
        if (items.size() == 1) {
            if (!IsPortName(items)) return refuse("Porta non gestibile");
            lines.push_back(*input ? "MOVLW 0xff" : "MOVLW 0");
            lines.push_back("MOVWF Reg_Tris" + items);
        } else if (items.size() == 2) {
            if (!IsPinName(items)) return refuse("Linea di Input/Output non gestibile");
            AppendLineDirection(lines, items, *input);
        } else {
            if (!text::Contains(items, ",")) {
                return refuse("Riconfigurazioni multiple non valide");
            }
            int count = 0;
            std::string rest = items;
            for (;;) {
                const int comma = InStr(rest, ",");
                const std::string item = Trim(comma == 0 ? rest : Mid(rest, 1, comma - 1));
                // The count is checked before the item itself, so a 31st item is refused even when
                // it names a valid port.
                if (++count > kMaxReconfigItems) {
                    return refuse("Riconfigurazioni multiple non valide: al massimo " +
                                  text::Str(kMaxReconfigItems) + " porte o linee");
                }
                // Every item must name a port or a port line of the chip; an
                // empty one is a port or line forgotten.
                if (IsPortName(item)) {
                    lines.push_back(*input ? "MOVLW 0xFF" : "MOVLW 0");
                    lines.push_back("MOVWF Reg_Tris" + item);
                } else if (IsPinName(item)) {
                    AppendLineDirection(lines, item, *input);
                } else {
                    return refuse("Riconfigurazioni multiple non valide");
                }
                // The last item is the text after the final comma, so a trailing comma leaves an
                // empty item, which the check above refuses.
                if (comma == 0) break;
                rest = Mid(rest, comma + 1);
            }
        }
        lines.push_back("BCF Reg_Status2 , Bit_5");
    } else {
        return;  // not a statement of this family
    }

    ReplaceWithInstructions(k, lines);
}

}  // namespace tavolux
