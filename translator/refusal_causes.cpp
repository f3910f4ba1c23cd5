// The real cause of a refusal, for the forms students write most: two
// comparisons in one condition, an assignment of more than one operation, a
// product or a quotient, an expression where a variable or a constant
// stands, a constant before the comparison. The passes find these forms
// refused for whatever their own reading stumbles on first ("Variabile non
// definita" for "IF X = 1 AND Y = 1", every variable being declared); these
// readers look at the statement as the student wrote it and say what it
// holds that the dialect does not have.
#include <string>
#include <string_view>

#include "basic_text.h"
#include "translator.h"

namespace tavolux {

using text::IsNameCharacter;
using text::Mid;
using text::StartsWith;
using text::Trim;

namespace {

// What a piece of a statement holds, read outside string literals.
struct Shape {
    int addSub = 0;                  // "+" and "-" between two operands, outside parentheses
    bool productOrQuotient = false;  // a "*" or "/" anywhere
    bool operatorOutside = false;    // any operator between operands, outside parentheses
    bool operatorInside = false;     // an operator, or another "(", inside parentheses
    bool parenthesis = false;        // a "(" anywhere
    bool logicWord = false;          // AND, OR or XOR anywhere
    int comparisons = 0;             // comparison operators ("<>" and "<=" count once)
};

bool IsComparisonCharacter(char c) {
    return c == '<' || c == '>' || c == '=';
}

Shape ReadShape(std::string_view s) {
    Shape shape;
    int depth = 0;
    char previous = 0;  // the last character read that is not a blank
    const auto operatorAt = [&](int level) {
        if (level == 0) {
            shape.operatorOutside = true;
        } else {
            shape.operatorInside = true;
        }
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ') continue;
        if (c == '"') {
            const size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
            previous = '"';
            continue;
        }
        if (IsNameCharacter(c)) {
            size_t end = i;
            while (end < s.size() && IsNameCharacter(s[end])) ++end;
            const std::string_view word = s.substr(i, end - i);
            if (word == "AND" || word == "OR" || word == "XOR") {
                shape.logicWord = true;
                operatorAt(depth);
                previous = 0;  // what follows a logic word is an operand
            } else {
                previous = s[end - 1];
            }
            i = end - 1;
            continue;
        }
        if (c == '(') {
            shape.parenthesis = true;
            if (depth > 0) shape.operatorInside = true;
            ++depth;
        } else if (c == ')') {
            if (depth > 0) --depth;
        } else if (c == '*' || c == '/') {
            shape.productOrQuotient = true;
            operatorAt(depth);
        } else if (c == '+' || c == '-') {
            // Between two operands; after an operator or at the start it is a sign.
            const bool afterOperand =
                previous != 0 && (IsNameCharacter(previous) || previous == ')' || previous == '"' ||
                                  previous == '.' || previous == '&');
            if (afterOperand) {
                if (depth == 0) ++shape.addSub;
                operatorAt(depth);
            }
        } else if (IsComparisonCharacter(c)) {
            if (!IsComparisonCharacter(previous)) ++shape.comparisons;
        }
        previous = c;
    }
    return shape;
}

// A call that is the whole operand: a name, "(", and its ")" at the end.
bool IsWholeCall(std::string_view operand) {
    const size_t open = operand.find('(');
    if (open == 0 || open == std::string_view::npos || operand.back() != ')') return false;
    for (size_t i = 0; i < open; ++i) {
        if (!IsNameCharacter(operand[i])) return false;
    }
    int depth = 0;
    for (size_t i = open; i < operand.size(); ++i) {
        if (operand[i] == '(') ++depth;
        if (operand[i] == ')' && --depth == 0) return i + 1 == operand.size();
    }
    return false;
}

// The condition of an IF, DO or LOOP statement as written: the text between
// IF and THEN, or after DO or LOOP and their WHILE, UNTIL and NOT words.
// Empty for any other statement.
std::string WrittenCondition(std::string_view statement) {
    if (StartsWith(statement, "IF ")) {
        const std::string rest = Mid(statement, 4);
        const int then = text::InStr(rest, " THEN");
        return Trim(then == 0 ? rest : Mid(rest, 1, then - 1));
    }
    std::string rest;
    if (text::BeginsWithWord(statement, "DO")) {
        rest = Trim(Mid(statement, 3));
    } else if (text::BeginsWithWord(statement, "LOOP")) {
        rest = Trim(Mid(statement, 5));
    } else {
        return {};
    }
    if (StartsWith(rest, "WHILE ") || StartsWith(rest, "UNTIL ")) rest = Trim(Mid(rest, 7));
    while (StartsWith(rest, "NOT ")) rest = Trim(Mid(rest, 5));
    return rest;
}

}  // namespace

bool HoldsTwoComparisons(std::string_view condition) {
    const Shape shape = ReadShape(condition);
    return shape.comparisons >= 2 && shape.logicWord;
}

bool IsExpression(std::string_view operandIn) {
    const std::string operand = Trim(operandIn);
    if (operand.empty() || Translator::IsNumber(operand)) return false;
    const Shape shape = ReadShape(operand);
    if (shape.operatorOutside) return true;
    // A call with an expression, or another call, for its argument.
    return IsWholeCall(operand) && shape.operatorInside;
}

bool IsComputed(std::string_view operand) {
    return IsExpression(operand) || ReadShape(operand).parenthesis;
}

std::string ExpressionCause(std::string_view expression) {
    const Shape shape = ReadShape(expression);
    if (shape.productOrQuotient) return kNoProduct;
    if (shape.addSub >= 2) return kOneOperation;
    // A function's value in a sum, or a function of an expression.
    if (shape.parenthesis && (shape.operatorOutside || shape.operatorInside)) {
        return kExpressionOperand;
    }
    return {};
}

std::string ConditionCause(std::string_view written, std::string_view condition) {
    std::string c = WrittenCondition(written);
    if (c.empty()) c = Trim(condition);
    if (HoldsTwoComparisons(c)) return kTwoComparisons;
    // NOT( computes a group; NOT and a blank stands before a comparison or a
    // function, which the IF does not negate (DO and LOOP do).
    if (StartsWith(c, "NOT ")) return kNotInCondition;
    const CompareOperator found = Translator::FindCompareOperator(c);
    if (found.op == Comparison::kNone) return {};
    const std::string left = Trim(Mid(c, 1, found.position - 1));
    const std::string right = Trim(Mid(c, found.position + found.length));
    // INPUT may stand on either side of the comparison.
    if (!text::Contains(c, "INPUT(") && Translator::IsNumber(left)) return kConstantFirst;
    if (IsExpression(left) || IsExpression(right)) return kExpressionOperand;
    return {};
}

}  // namespace tavolux
