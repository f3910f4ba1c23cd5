// The statement dispatcher, and the statements it translates itself: GOTO,
// CALL, END, STOP and inline assembly.
#include "basic_text.h"
#include "equates.h"
#include "translator.h"

namespace tavolux {

using text::EndsWith;
using text::Mid;
using text::StartsWith;
using text::Trim;

namespace {

enum class Match { kBegins, kIs };

enum class Family {
    kPortBits,     // SWAP, CLEAR, SET, RESET, OUTPUT, RECONFIG and the carry
    kTimer,        // timer set-up and interrupt handlers
    kShiftRotate,  // SHIFT and ROTATE
    kWait,         // WAIT
    kWrite,        // WRITE to the EEPROM
    kInlineAsm,
    kGoto,
    kCall,
    kEnd,
    kStop,
};

struct Rule {
    Match match;
    const char* text;
    Family family;
};

// The first rule that holds decides; the order matters ("SET TIMER ON" before "SET ").
constexpr Rule kRules[] = {
    {Match::kBegins, "SWAP BINARY ", Family::kPortBits},
    {Match::kBegins, "SWAP BYTE ", Family::kPortBits},
    {Match::kBegins, "ASM", Family::kInlineAsm},
    {Match::kBegins, "GOTO ", Family::kGoto},
    {Match::kBegins, "CALL ", Family::kCall},
    {Match::kIs, "CLEAR CARRY", Family::kPortBits},
    {Match::kIs, "CLEAR FLAG CARRY", Family::kPortBits},
    {Match::kBegins, "CLEAR ", Family::kPortBits},
    {Match::kIs, "END", Family::kEnd},
    {Match::kBegins, "SET INIT TIMER TO", Family::kTimer},
    {Match::kBegins, "ON TIMER INTERRUPT CALL ", Family::kTimer},
    {Match::kBegins, "ON EXTERNAL INTERRUPT CALL ", Family::kTimer},
    {Match::kBegins, "ON LINE INTERRUPT CALL ", Family::kTimer},
    {Match::kBegins, "OUTPUT ", Family::kPortBits},
    {Match::kBegins, "RECONFIG ", Family::kPortBits},
    {Match::kBegins, "RESET ", Family::kPortBits},
    {Match::kBegins, "ROTATE RIGHT ", Family::kShiftRotate},
    {Match::kBegins, "ROTATE LEFT ", Family::kShiftRotate},
    {Match::kIs, "SET TIMER ON", Family::kTimer},
    {Match::kIs, "SET TIMER OFF", Family::kTimer},
    {Match::kIs, "SET INTERNAL CLOCK", Family::kTimer},
    {Match::kIs, "SET EXTERNAL CLOCK", Family::kTimer},
    {Match::kBegins, "SET TIMER RATE TO ", Family::kTimer},
    {Match::kIs, "SET TIMER EDGE UP", Family::kTimer},
    {Match::kIs, "SET TIMER EDGE DOWN", Family::kTimer},
    {Match::kIs, "SET EXTERNAL INTERRUPT EDGE UP", Family::kTimer},
    {Match::kIs, "SET EXTERNAL INTERRUPT EDGE DOWN", Family::kTimer},
    {Match::kIs, "SET EXTERNAL INTERRUPT ON", Family::kTimer},
    {Match::kIs, "SET EXTERNAL INTERRUPT OFF", Family::kTimer},
    {Match::kIs, "SET LINE INTERRUPT ON", Family::kTimer},
    {Match::kIs, "SET LINE INTERRUPT OFF", Family::kTimer},
    {Match::kIs, "SET FLAG CARRY", Family::kPortBits},
    {Match::kBegins, "SET ", Family::kPortBits},
    {Match::kBegins, "SHIFT RIGHT ", Family::kShiftRotate},
    {Match::kBegins, "SHIFT LEFT ", Family::kShiftRotate},
    {Match::kIs, "STOP", Family::kStop},
    {Match::kBegins, "WAIT", Family::kWait},
    {Match::kBegins, "WRITE ", Family::kWrite},
};

bool IsAsmWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The inline text with every name of the equates text spelled as the equates
// text spells it: the pre-pass has upper-cased "Reg_Status" to "REG_STATUS",
// a symbol the assembler does not know. A name the program declared as a
// variable stays; so does text between double quotes.
std::string RespellEquates(const Translator& t, const std::string& asmText) {
    std::string out;
    out.reserve(asmText.size());
    size_t i = 0;
    while (i < asmText.size()) {
        const char c = asmText[i];
        if (c == '"') {
            const size_t close = asmText.find('"', i + 1);
            const size_t end = close == std::string::npos ? asmText.size() : close + 1;
            out.append(asmText, i, end - i);
            i = end;
        } else if (IsAsmWordCharacter(c)) {
            size_t end = i;
            while (end < asmText.size() && IsAsmWordCharacter(asmText[end])) ++end;
            const std::string word = asmText.substr(i, end - i);
            const std::string_view symbol = EquateSpelling(word);
            out += symbol.empty() || t.IsVariable(word) ? std::string_view(word) : symbol;
            i = end;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// The instruction of an inline text: what follows its label, if any.
std::string InstructionOf(std::string_view inlineText) {
    const size_t colon = inlineText.find(':');
    return Trim(colon == std::string_view::npos ? inlineText : inlineText.substr(colon + 1));
}

// A character of a label as the assembler takes it.
bool IsLabelCharacter(char c) {
    return IsAsmWordCharacter(c) || static_cast<unsigned char>(c) > 127 || c == '#' || c == '.' ||
           c == '?';
}

// The instruction of an inline text is SLEEP, or NOP (in any letter case:
// the text between quotes keeps its case, and an instruction has none).
bool IsInstruction(const std::string& inlineText, std::string_view mnemonic) {
    const std::string instruction = InstructionOf(inlineText);
    const size_t end = instruction.find(' ');
    return text::UCase(instruction.substr(0, end)) == mnemonic;
}

bool IsSleep(const std::string& inlineText) {
    return IsInstruction(inlineText, "SLEEP");
}

bool IsNop(const std::string& inlineText) {
    return IsInstruction(inlineText, "NOP");
}

// An assembly line of inline text: a label line when it holds ":", an
// instruction line otherwise.
std::string AsmLine(const Translator& t, const std::string& asmText) {
    const std::string line = RespellEquates(t, asmText);
    return text::Contains(line, ":") ? "A>" + line : Instruction(line);
}

}  // namespace

void Translator::TranslateStatement(int k) {
    const std::string statement = Line(k);
    FollowRoutine(statement, S.StatementRoutine);
    const Rule* rule = nullptr;
    for (const Rule& r : kRules) {
        if (r.match == Match::kIs ? statement == r.text : StartsWith(statement, r.text)) {
            rule = &r;
            break;
        }
    }
    if (rule == nullptr) return;  // left for the block and assignment steps

    switch (rule->family) {
        case Family::kGoto:
            S.Gotos.push_back(
                {Trim(Mid(statement, 6)), S.StatementRoutine, S.ArrayInput.SourceOf(k)});
            Line(k) = Instruction(statement);
            break;
        case Family::kCall:
            // Only the exact label of a subroutine: "M" for SUB M, "M1" for SUB M(A).
            if (IsSubName(Trim(Mid(statement, 6)))) {
                Line(k) = Instruction(statement);
            } else {
                Refuse(k, "Subroutine non definita");
            }
            break;
        case Family::kEnd:
            if (!S.StatementRoutine.empty()) {
                S.RoutineHalts.push_back({S.StatementRoutine, "END", S.ArrayInput.SourceOf(k)});
            }
            if (!InsertLines(k, 1)) return;
            Line(k) = Instruction("SLEEP");
            Line(k + 1) = Instruction("GOTO $-1");
            break;
        case Family::kStop:
            if (!S.StatementRoutine.empty()) {
                S.RoutineHalts.push_back({S.StatementRoutine, "STOP", S.ArrayInput.SourceOf(k)});
            }
            // An interrupt that wakes the chip runs only after the word that
            // follows SLEEP: a NOP there, so that the next statement sees
            // what the handler did.
            if (WordAfterSleepIsSafe(k + 1)) {
                Line(k) = Instruction("SLEEP");
            } else {
                ReplaceWithInstructions(k, {"SLEEP", "NOP"});
            }
            break;
        case Family::kInlineAsm:
            TranslateInlineAsm(k);
            break;
        case Family::kPortBits:
            TranslatePortStatement(k);
            break;
        case Family::kTimer:
            TranslateTimerStatement(k);
            break;
        case Family::kShiftRotate:
            TranslateShiftRotate(k);
            break;
        case Family::kWait:
            TranslateWait(k);
            break;
        case Family::kWrite:
            TranslateWrite(k);
            break;
    }
}

// Inline assembly is written as it stands, under the rules that hold for
// the BASIC statements: a GOTO or CALL that names a label is noted for the
// routine check, and a SLEEP gets the NOP that STOP gets.
void Translator::TranslateInlineAsm(int k) {
    const std::string statement = Line(k);
    if (StartsWith(statement, "ASM(")) {
        if (!EndsWith(statement, ")")) {
            Refuse(k, "Controllare l'istruzione ASM: " + Typed(k));
            return;
        }
        const std::string inner = InlineText(statement);
        Line(k) = AsmLine(*this, inner);
        NoteInlineJump(inner, statement);
        if (IsSleep(inner) && !WordAfterSleepIsSafe(k + 1)) {
            if (!InsertLines(k + 1, 1)) return;
            Line(k + 1) = Instruction("NOP");
        }
    } else if (StartsWith(statement, "ASM{")) {
        TranslateInlineAsmBlock(k);
    } else {
        Refuse(k, "Errore si sintassi, controllare : " + Typed(k));
    }
}

std::string Translator::InlineText(std::string_view statement) {
    return text::ReplaceFirst(Trim(Mid(statement, 5, static_cast<int>(statement.size()) - 5)), "&H",
                              "0x");
}

InlineBlock Translator::ReadInlineBlock(int k) {
    InlineBlock block;
    for (int j = k;; ++j) {
        if (j > NoInput()) {
            block.fault = InlineBlock::Fault::kUnclosed;
            block.last = NoInput();
            return block;
        }
        block.last = j;
        // The first slot holds what follows "ASM{"; a label line of the
        // block is already finished assembly.
        const std::string raw = j == k ? Mid(Line(j), 5) : Line(j);
        if (StartsWith(raw, "A>")) continue;
        std::string t = Trim(raw);
        if (t.empty()) continue;
        t = text::ReplaceFirst(t, "&H", "0x");
        if (text::Contains(t, "{")) {
            block.fault = InlineBlock::Fault::kOpenBrace;
            return block;
        }
        if (t == "}") {
            block.closingSlot = j;
            return block;
        }
        const bool closes = EndsWith(t, "}");
        if (closes) t = text::RTrim(Mid(t, 1, static_cast<int>(t.size()) - 1));
        const bool stray = text::Contains(t, "}");
        block.lines.push_back({j, std::move(t)});
        if (stray) block.fault = InlineBlock::Fault::kTextAfterBrace;
        if (closes || stray) return block;
    }
}

std::vector<std::string> Translator::InlineWords(int k, int& last) {
    last = k;
    const std::string& statement = Line(k);
    if (StartsWith(statement, "ASM(")) return {InlineText(statement)};
    if (!StartsWith(statement, "ASM{")) return {};
    InlineBlock block = ReadInlineBlock(k);
    last = block.last;
    std::vector<std::string> words;
    for (InlineLine& line : block.lines) words.push_back(std::move(line.text));
    return words;
}

// ASM{ ... }: from the statement's own slot to the first line that ends with "}".
void Translator::TranslateInlineAsmBlock(int k) {
    const std::string first = Line(k);
    const InlineBlock block = ReadInlineBlock(k);
    Line(k) = Mid(first, 5);
    for (const InlineLine& line : block.lines) {
        Line(line.slot) = AsmLine(*this, line.text);
        NoteInlineJump(line.text, line.text);
    }
    if (block.closingSlot != 0) Line(block.closingSlot).clear();
    switch (block.fault) {
        case InlineBlock::Fault::kOpenBrace:
            Refuse(k, "Errore di sintassi, controllare le parentesi nell'istruzione: " + Typed(k));
            return;
        case InlineBlock::Fault::kTextAfterBrace:
            Refuse(k, "Errore si sintassi, controllare: " + Typed(k));
            return;
        case InlineBlock::Fault::kUnclosed:
            Refuse(k, "Blocco di istruzioni ASM non chiuso tra parentesi {}");
            return;
        case InlineBlock::Fault::kNone:
            break;
    }
    // A SLEEP gets its NOP unless the next word of the block, or after the
    // block's last one the next statement, is one already. From the last
    // line back, so that the slots of the lines before stay where they are.
    for (size_t n = block.lines.size(); n-- > 0;) {
        if (!IsSleep(block.lines[n].text)) continue;
        const bool safe = n + 1 < block.lines.size() ? IsNop(block.lines[n + 1].text)
                                                     : WordAfterSleepIsSafe(block.last + 1);
        if (safe) continue;
        const int at = block.lines[n].slot + 1;
        if (!InsertLines(at, 1)) return;
        Line(at) = Instruction("NOP");
    }
}

// The word after a SLEEP runs, on a wake-up by an interrupt, before the
// handler. Blank slots and END IF lines (which only place a label) are
// passed over; END's own SLEEP is followed by nothing that runs.
bool Translator::WordAfterSleepIsSafe(int next) {
    while (next <= NoInput() && (Line(next).empty() || Line(next) == "END IF")) ++next;
    if (next > NoInput()) return false;
    if (Line(next) == "END") return true;
    if (!StartsWith(Line(next), "ASM")) return false;
    int last = next;
    const std::vector<std::string> words = InlineWords(next, last);
    return !words.empty() && IsNop(words.front());
}

// The label a GOTO or CALL of inline assembly names: the name its operand
// begins with (a label, perhaps with an offset after it). Relative jumps
// ("$-1") and numbers name none.
void Translator::NoteInlineJump(const std::string& inlineText, const std::string& statement) {
    const std::string instruction = InstructionOf(inlineText);
    const std::string mnemonic = text::UCase(Mid(instruction, 1, 4));
    if ((mnemonic != "GOTO" && mnemonic != "CALL") || instruction.size() < 5 ||
        instruction[4] != ' ') {
        return;
    }
    const std::string operand = Trim(Mid(instruction, 6));
    size_t end = 0;
    while (end < operand.size() && IsLabelCharacter(operand[end])) ++end;
    if (end == 0 || (operand[0] >= '0' && operand[0] <= '9')) return;
    S.InlineJumps.push_back({mnemonic, operand.substr(0, end), S.StatementRoutine, statement});
}

}  // namespace tavolux
