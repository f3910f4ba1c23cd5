// The nesting of the blocks, read once over the whole program before any
// pass pairs them, and what stands outside every routine.
//
// The pairing passes each look at one kind of block (SUB, FOR, DO, IF, and
// SELECT CASE before them) and pair its opening and closing lines without
// seeing the other kinds: blocks that cross, such as a FOR whose NEXT stands
// inside an IF opened in its body, would be paired each on its own and
// jump into one another. Here one scan with a stack of the open blocks
// refuses a line that closes (or continues, as ELSE and CASE do) a block
// that is open but is not the innermost one, and a SUB that begins while a
// block is open. A closing line whose block is not open at all, and a block
// left open at the end, are reported by the pairing passes, as before.
//
// The main program ends where the first SUB begins. After it, outside the
// subroutines, the chip runs nothing: only declarations may stand there.
//
// The contents of an ASM{ } block are the assembler's and are not read.
#include <string>
#include <string_view>
#include <vector>

#include "basic_text.h"
#include "translator.h"

namespace tavolux {

using text::BeginsWithWord;
using text::EndsWith;
using text::RTrim;
using text::StartsWith;

namespace {

enum class Block { kFor, kDo, kIf, kSelect, kSub };

struct BlockWords {
    Block block;
    const char* closes;  // what its closing word does: "chiude un ciclo FOR"
    const char* name;    // the open block, in a message: "il ciclo FOR"
    const char* closing;
};

constexpr BlockWords kBlocks[] = {
    {Block::kFor, "chiude un ciclo FOR", "il ciclo FOR", "NEXT"},
    {Block::kDo, "chiude un ciclo DO", "il ciclo DO", "LOOP"},
    {Block::kIf, "chiude un blocco IF", "il blocco IF", "END IF"},
    {Block::kSelect, "chiude un blocco SELECT CASE", "il blocco SELECT CASE", "END SELECT"},
    // Only ever the outermost block: no message names it as the one to close first.
    {Block::kSub, "chiude una subroutine", "il blocco SUB", "END SUB"},
};

const BlockWords& WordsOf(Block block) {
    for (const BlockWords& words : kBlocks) {
        if (words.block == block) return words;
    }
    return kBlocks[0];
}

// The block a line opens, as the pairing passes read it.
bool Opens(std::string_view line, Block& block) {
    if (StartsWith(line, "FOR ")) {
        block = Block::kFor;
    } else if (BeginsWithWord(line, "DO")) {
        block = Block::kDo;
    } else if (StartsWith(line, "IF ")) {
        block = Block::kIf;  // the pre-pass has made every IF a block
    } else if (StartsWith(line, "SELECT CASE ")) {
        block = Block::kSelect;
    } else if (StartsWith(line, "SUB ")) {
        block = Block::kSub;
    } else {
        return false;
    }
    return true;
}

// The block a line closes ("NEXT" and "NEXT I", "LOOP UNTIL X = 1"...).
bool Closes(std::string_view line, Block& block) {
    if (BeginsWithWord(line, "NEXT")) {
        block = Block::kFor;
    } else if (BeginsWithWord(line, "LOOP")) {
        block = Block::kDo;
    } else if (BeginsWithWord(line, "END IF")) {
        block = Block::kIf;
    } else if (BeginsWithWord(line, "END SELECT")) {
        block = Block::kSelect;
    } else if (BeginsWithWord(line, "END SUB")) {
        block = Block::kSub;
    } else {
        return false;
    }
    return true;
}

// The block a line continues: ELSE an IF, a CASE line a SELECT CASE.
bool Continues(std::string_view line, Block& block) {
    if (line == "ELSE") {
        block = Block::kIf;
    } else if (StartsWith(line, "CASE ")) {
        block = Block::kSelect;
    } else {
        return false;
    }
    return true;
}

// What may stand outside every routine after the main program: the
// declarations, which give no code where they stand. DIM, CONST, SYMBOL,
// CONFIG and DATA are empty lines by now, but for those their passes did not
// reach (written after the first IF), which keep the report they get.
bool IsDeclaration(std::string_view line) {
    for (std::string_view word : {"DIM ", "CONST ", "SYMBOL ", "CONFIG ", "DATA "}) {
        if (StartsWith(line, word)) return true;
    }
    for (const InterruptSourceRow& row : Translator::InterruptSources()) {
        if (StartsWith(line, row.handlerStatement)) return true;
    }
    return StartsWith(line, "SET INIT TIMER TO");
}

constexpr const char* kOutsideRoutines =
    "Istruzione fuori da ogni routine, che non verrebbe mai eseguita: istruzioni ed etichette "
    "stanno nel programma main, prima delle subroutine, o dentro una subroutine, tra SUB ed END "
    "SUB. Tra una subroutine e l'altra e dopo l'ultima possono stare solo dichiarazioni (DIM, "
    "CONST, SYMBOL, CONFIG, DATA, ON ... INTERRUPT CALL, SET INIT TIMER TO)";

// The variable of a FOR statement: "I" in "FOR I = 1 TO 5"; empty when
// the statement has no "=".
std::string ForVariable(std::string_view statement) {
    const size_t equals = statement.find('=');
    if (!StartsWith(statement, "FOR ") || equals == std::string_view::npos) return {};
    return text::Trim(statement.substr(4, equals - 4));
}

struct OpenBlock {
    Block block;
    int line;
};

}  // namespace

void Translator::CheckBlockNesting() {
    std::vector<OpenBlock> open;
    bool afterMain = false;  // a SUB has begun
    // "prima va chiuso con NEXT il ciclo FOR aperto da: FOR I = 1 TO 5"
    const auto innermost = [&]() {
        const BlockWords& words = WordsOf(open.back().block);
        return std::string("prima va chiuso con ") + words.closing + " " + words.name +
               " aperto da: " + Typed(open.back().line);
    };
    const auto isOpen = [&](Block block) {
        for (const OpenBlock& o : open) {
            if (o.block == block) return true;
        }
        return false;
    };

    for (int k = 1; k <= NoInput(); ++k) {
        const std::string& line = Line(k);
        if (line.empty()) continue;
        Block block{};
        if (Opens(line, block)) {
            if (block == Block::kSub) {
                // A SUB inside another one has its own report, in the SUB pairing.
                if (!open.empty() && open.back().block == Block::kSub) return;
                if (!open.empty()) {
                    Refuse(k,
                           "SUB inizia una subroutine, che non pu\xF2 stare dentro un altro "
                           "blocco: " +
                               innermost());
                    return;
                }
                afterMain = true;
            } else if (open.empty() && afterMain) {
                Refuse(k, kOutsideRoutines);
                return;
            }
            open.push_back({block, k});
            continue;
        }
        if (Closes(line, block)) {
            if (!open.empty() && open.back().block == block) {
                // A NEXT closes its own FOR: it names its variable.
                if (line == "NEXT") {
                    const std::string variable = ForVariable(Typed(open.back().line));
                    if (!variable.empty()) {
                        Refuse(k, "NEXT va scritto con la variabile del FOR: NEXT " + variable);
                        return;
                    }
                }
                open.pop_back();
            } else if (isOpen(block)) {
                Refuse(k, std::string(WordsOf(block).closing) + " " + WordsOf(block).closes +
                              ", ma " + innermost());
                return;
            }
            continue;  // a closing line with no block to close: the pairing reports it
        }
        if (Continues(line, block)) {
            if (!open.empty() && open.back().block != block && isOpen(block)) {
                const bool isElse = block == Block::kIf;
                Refuse(k, std::string(isElse ? "ELSE appartiene a un blocco IF, ma "
                                             : "CASE appartiene a un blocco SELECT CASE, ma ") +
                              innermost());
                return;
            }
        }
        if (open.empty() && afterMain && !IsDeclaration(line)) {
            Refuse(k, kOutsideRoutines);
            return;
        }
        // An ASM{ block runs up to the first line that ends with "}".
        if (StartsWith(line, "ASM{")) {
            while (k < NoInput() && !EndsWith(RTrim(Line(k)), "}")) ++k;
        }
    }
}

}  // namespace tavolux
