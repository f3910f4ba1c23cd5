// Logical assignments: "X = Y AND Z", "X = Y XOR Z", "X = Y OR Z" and
// "X = NOT(Y)", bit by bit on one byte, each operand a variable or a number.
// Parenthesised expressions have already been split into chains of these.
#include <optional>
#include <string>
#include <string_view>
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

struct LogicOperator {
    std::string_view text;
    std::string_view instruction;
};

// Tried in this order; the first whose operands fit decides.
constexpr LogicOperator kOperators[] = {
    {" AND ", "ANDWF "},
    {" XOR ", "XORWF "},
    {" OR ", "IORWF "},
};

}  // namespace

void Translator::TranslateLogicalAssignment(int k, int equalsPos) {
    const std::string statement = Line(k);
    // Blanks at both ends go, as for any assignment: a CALL's parameter
    // assignment keeps the blank that followed the comma (" Q = J AND 1").
    const std::string target = Trim(Mid(statement, 1, equalsPos - 1));
    const std::string e = text::LTrim(Mid(statement, equalsPos + 1));
    if (!IsVariable(target)) {
        Refuse(k, "Variabile non definita");
        return;
    }

    std::vector<std::string> lines;
    for (const LogicOperator& op : kOperators) {
        const int at = InStr(e, op.text);
        if (at == 0) continue;
        std::string l = Trim(Mid(e, 1, at - 1));
        std::string r = Trim(Mid(e, at + static_cast<int>(op.text.size())));
        const std::string instruction(op.instruction);
        if (IsNumber(l) && IsNumber(r)) {
            const auto kl = numbers::ByteImmediate(l);
            const auto kr = numbers::ByteImmediate(r);
            if (!kl || !kr) {
                Refuse(k, kConstantNotAllowed);
                return;
            }
            lines = {"MOVLW " + *kl, "MOVWF " + target, "MOVLW " + *kr,
                     instruction + target + " , F"};
            break;
        }
        if (IsNumber(l) && IsVariable(r)) std::swap(l, r);
        if (IsVariable(l) && IsNumber(r)) {
            const auto kr = numbers::ByteImmediate(r);
            if (!kr) {
                Refuse(k, kConstantNotAllowed);
                return;
            }
            lines = {"MOVLW " + *kr, instruction + l + " , W", "MOVWF " + target};
            break;
        }
        if (IsVariable(l) && IsVariable(r)) {
            lines = {"MOVF " + l + " , W", instruction + r + " , W", "MOVWF " + target};
            break;
        }
    }

    if (lines.empty()) {
        if (!StartsWith(e, "NOT(")) {
            Refuse(k, "Errore di sintassi");
            return;
        }
        if (!text::EndsWith(e, ")")) {
            Refuse(k, "Controllare l'istruzione");
            return;
        }
        const std::string a = Trim(Mid(e, 5, static_cast<int>(e.size()) - 5));
        if (a == target) {
            lines = {"COMF " + target + " , F"};
        } else if (IsVariable(a)) {
            lines = {"COMF " + a + " , W", "MOVWF " + target};
        } else if (IsNumber(a)) {
            const auto value = numbers::Whole(a, numbers::kUnsignedByte);
            if (!value) {
                Refuse(k, "Costante numerica troppo alta");
                return;
            }
            lines = {"MOVLW " + FormatHexLiteral(*value), "MOVWF " + target,
                     "COMF " + target + " , F"};
        } else {
            Refuse(k, "Errore di sintassi");
            return;
        }
    }

    ReplaceWithInstructions(k, lines);
}

}  // namespace tavolux
