// Blocks close in the reverse order they open, statements stand inside a
// routine, and no interrupt routine puts the chip to sleep. Each row is a
// program that translates, beside the same program typed with the fault,
// which gets the whole report shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_tools.h"
#include "translator.h"

namespace {

using tavolux::testing::ToCrLf;

// One fault check: a description for the trace, a program that must translate cleanly, the same
// program with one statement moved or added, and the exact asmText the altered one must produce.
struct Row {
    const char* what;
    const char* base;   // translates
    const char* typed;  // refused with `report`
    // The whole refused output: the error line, the "---istruzione---" separator and the quoted
    // statement, joined by CRLF with no trailing line break.
    const char* report;
};

// Every program declares the same bytes.
std::string Program(const char* body) {
    // Row bodies are written with "\n"; the whole text, with the DIM in front and a final newline,
    // goes through ToCrLf, and the reports are compared with "\r\n" separators.
    return ToCrLf(std::string("DIM X, Y, I, N AS BYTE\n") + body + "\n");
}

// The message of a program outside every routine, quoting `statement`.
std::string OutsideRoutines(const std::string& statement) {
    // The message is fixed text listing the declarations allowed outside routines; only the quoted
    // statement after the separator changes from case to case.
    return "<*> ERRORE : Istruzione fuori da ogni routine, che non verrebbe mai eseguita: "
           "istruzioni ed etichette stanno nel programma main, prima delle subroutine, o dentro "
           "una subroutine, tra SUB ed END SUB. Tra una subroutine e l'altra e dopo l'ultima "
           "possono stare solo dichiarazioni (DIM, CONST, SYMBOL, CONFIG, DATA, ON ... INTERRUPT "
           "CALL, SET INIT TIMER TO)\r\n---istruzione---\r\n" +
           statement;
}

// One Translator serves every row and both runs of each row, so a clean run follows a refused one
// on the same object; the expectations hold only if each TranslateProgram call starts from its own
// state.
void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // SCOPED_TRACE attaches the row's description to every failure reported inside this loop
        // body.
        SCOPED_TRACE(row.what);
        tavolux::Translator t;
        const auto base = t.TranslateProgram(Program(row.base), "");
        // On failure the program and the asmText produced are printed, so the unexpected report
        // can be read directly.
        EXPECT_FALSE(base.flagError) << row.base << "\n----\n" << base.asmText;
        const auto typed = t.TranslateProgram(Program(row.typed), "");
        EXPECT_TRUE(typed.flagError) << row.typed;
        // The report is compared as a whole string, so an extra line or any changed wording fails
        // the row.
        EXPECT_EQ(typed.asmText, row.report) << row.typed;
    }
}

// Each altered program puts a closing word before the end of an inner block, so the report names
// the block still open, the word that closes it and the statement that opened it.
TEST(BlockNesting, ABlockOpenedInsideAnotherClosesFirst) {
    // The rows cover NEXT, LOOP, END IF, ELSE, CASE, END SELECT, END SUB and SUB as the word that
    // comes too early; the one-line IF row quotes the whole IF line and asks for END IF although
    // the program has none.
    ExpectRows({
        {"NEXT inside an IF of the loop's body",
         "FOR I = 1 TO 5\nIF X = 0 THEN\nX = 2\nEND IF\nNEXT I\nEND",
         "FOR I = 1 TO 5\nIF X = 0 THEN\nX = 2\nNEXT I\nEND IF\nEND",
         "<*> ERRORE : NEXT chiude un ciclo FOR, ma prima va chiuso con END IF il blocco IF "
         "aperto da: IF X = 0 THEN\r\n---istruzione---\r\nNEXT I"},
        {"NEXT inside a DO of the loop's body", "FOR I = 1 TO 5\nDO\nX = X + 1\nLOOP\nNEXT I\nEND",
         "FOR I = 1 TO 5\nDO\nX = X + 1\nNEXT I\nLOOP\nEND",
         "<*> ERRORE : NEXT chiude un ciclo FOR, ma prima va chiuso con LOOP il ciclo DO aperto "
         "da: DO\r\n---istruzione---\r\nNEXT I"},
        {"LOOP inside a FOR of the loop's body", "DO\nFOR I = 1 TO 5\nX = X + 1\nNEXT I\nLOOP\nEND",
         "DO\nFOR I = 1 TO 5\nX = X + 1\nLOOP\nNEXT I\nEND",
         "<*> ERRORE : LOOP chiude un ciclo DO, ma prima va chiuso con NEXT il ciclo FOR aperto "
         "da: FOR I = 1 TO 5\r\n---istruzione---\r\nLOOP"},
        {"END IF inside a DO WHILE of the THEN part",
         "IF X = 0 THEN\nDO WHILE X < 3\nX = X + 1\nLOOP\nEND IF\nEND",
         "IF X = 0 THEN\nDO WHILE X < 3\nX = X + 1\nEND IF\nLOOP\nEND",
         "<*> ERRORE : END IF chiude un blocco IF, ma prima va chiuso con LOOP il ciclo DO aperto "
         "da: DO WHILE X < 3\r\n---istruzione---\r\nEND IF"},
        {"ELSE inside a FOR of the THEN part",
         "IF X = 0 THEN\nFOR I = 1 TO 5\nNEXT I\nELSE\nX = 1\nEND IF\nEND",
         "IF X = 0 THEN\nFOR I = 1 TO 5\nELSE\nNEXT I\nX = 1\nEND IF\nEND",
         "<*> ERRORE : ELSE appartiene a un blocco IF, ma prima va chiuso con NEXT il ciclo FOR "
         "aperto da: FOR I = 1 TO 5\r\n---istruzione---\r\nELSE"},
        {"CASE inside a DO of the case before",
         "SELECT CASE X\nCASE 1\nDO WHILE Y < 3\nY = Y + 1\nLOOP\nCASE 2\nY = 0\nEND SELECT\nEND",
         "SELECT CASE X\nCASE 1\nDO WHILE Y < 3\nY = Y + 1\nCASE 2\nLOOP\nY = 0\nEND SELECT\nEND",
         "<*> ERRORE : CASE appartiene a un blocco SELECT CASE, ma prima va chiuso con LOOP il "
         "ciclo DO aperto da: DO WHILE Y < 3\r\n---istruzione---\r\nCASE 2"},
        {"END SELECT inside an IF of a case",
         "SELECT CASE X\nCASE 1\nIF Y = 0 THEN\nY = 1\nEND IF\nEND SELECT\nEND",
         "SELECT CASE X\nCASE 1\nIF Y = 0 THEN\nY = 1\nEND SELECT\nEND IF\nEND",
         "<*> ERRORE : END SELECT chiude un blocco SELECT CASE, ma prima va chiuso con END IF il "
         "blocco IF aperto da: IF Y = 0 THEN\r\n---istruzione---\r\nEND SELECT"},
        {"END SUB inside a FOR of the subroutine",
         "CALL P\nEND\nSUB P\nFOR I = 1 TO 3\nNEXT I\nEND SUB",
         "CALL P\nEND\nSUB P\nFOR I = 1 TO 3\nEND SUB\nNEXT I",
         "<*> ERRORE : END SUB chiude una subroutine, ma prima va chiuso con NEXT il ciclo FOR "
         "aperto da: FOR I = 1 TO 3\r\n---istruzione---\r\nEND SUB"},
        {"a SUB inside a FOR of the main program", "FOR I = 1 TO 3\nNEXT I\nEND\nSUB P\nEND SUB",
         "FOR I = 1 TO 3\nEND\nSUB P\nNEXT I\nEND SUB",
         "<*> ERRORE : SUB inizia una subroutine, che non pu\xC3\xB2 stare dentro un altro "
         "blocco: prima va chiuso con NEXT il ciclo FOR aperto da: FOR I = 1 TO 3\r\n"
         "---istruzione---\r\nSUB P"},
        // A one-line IF is a block of one statement, which cannot open a loop.
        {"a loop opened after the THEN of a one-line IF",
         "IF X = 0 THEN X = 3\nFOR I = 1 TO 3\nX = X + 1\nNEXT I\nEND",
         "IF X = 0 THEN FOR I = 1 TO 3\nX = X + 1\nNEXT I\nEND",
         "<*> ERRORE : END IF chiude un blocco IF, ma prima va chiuso con NEXT il ciclo FOR "
         "aperto da: FOR I = 1 TO 3\r\n---istruzione---\r\nIF X = 0 THEN FOR I = 1 TO 3"},
        // The inner blocks and the ELSE of one-line IF, and an ASM{ } block, whose
        // lines are the assembler's, inside well-nested blocks.
        {"one-line IF, ELSE, BREAK, END and inline assembly inside the blocks",
         "DO\nIF X = 1 THEN Y = 2 ELSE Y = 3\nFOR I = 1 TO 3\nIF I = 2 THEN BREAK\nASM{\n"
         "NOP\n}\nNEXT I\nIF X = 9 THEN END\nSELECT CASE Y\nCASE 2\nBREAK\nEND SELECT\nLOOP\nEND",
         "DO\nIF X = 1 THEN Y = 2 ELSE Y = 3\nFOR I = 1 TO 3\nIF I = 2 THEN BREAK\nASM{\n"
         "NOP\n}\nIF X = 9 THEN END\nSELECT CASE Y\nCASE 2\nBREAK\nNEXT I\nEND SELECT\nLOOP\nEND",
         "<*> ERRORE : NEXT chiude un ciclo FOR, ma prima va chiuso con END SELECT il blocco "
         "SELECT CASE aperto da: SELECT CASE Y\r\n---istruzione---\r\nNEXT I"},
    });
}

// A closing word with no block of its kind open, and a block left open,
// keep the reports of the pairing passes.
TEST(BlockNesting, AClosingWordWithoutItsBlockKeepsItsReport) {
    // Only the report is compared here, not flagError; two reports end right after the message
    // with no quoted statement, while the others quote the statement that was left unpaired.
    const struct {
        const char* program;
        const char* report;
    } rows[] = {
        {"IF X = 0 THEN\nNEXT I\nEND IF\nEND",
         "<*> ERRORE : Struttura FOR...NEXT non bilanciata.\r\n"},
        {"IF X = 0 THEN\nLOOP\nEND IF\nEND",
         "<*> ERRORE : Struttura Do While...Loop non bilanciata, LOOP senza il DO.\r\n"},
        {"FOR I = 1 TO 3\nIF X = 0 THEN\nEND IF\nEND",
         "<*> ERRORE : Struttura FOR...NEXT non bilanciata\r\n---istruzione---\r\nFOR I = 1 TO "
         "3"},
        {"END\nSUB P\nEND SUB\nEND SUB",
         "<*> ERRORE : Struttura SUB...END SUB non bilanciata\r\n---istruzione---\r\nEND SUB"},
    };
    // Unlike ExpectRows, each row gets a fresh Translator.
    for (const auto& row : rows) {
        tavolux::Translator t;
        const auto r = t.TranslateProgram(Program(row.program), "");
        EXPECT_EQ(r.asmText, row.report) << row.program;
    }
}

TEST(OutsideEveryRoutine, OnlyDeclarationsFollowTheMainProgram) {
    const char* const base = "CALL P\nCALL Q\nEND\nSUB P\nX = 1\nEND SUB\nSUB Q\nX = 2\nEND SUB";
    // typed inserts `between` after SUB P and `after` after SUB Q; pieces placed between lines end
    // in "\n", while the trailing one needs none because Program adds it.
    const auto typed = [](const char* between, const char* after) {
        return std::string("CALL P\nCALL Q\nEND\nSUB P\nX = 1\nEND SUB\n") + between +
               "SUB Q\nX = 2\nEND SUB\n" + after;
    };
    // The quoted statement is the first line outside a routine, so the FOR row quotes only the FOR
    // line although its NEXT stands outside too.
    const std::vector<std::string> faults[] = {
        {typed("Y = 7\n", ""), OutsideRoutines("Y = 7")},
        {typed("", "Y = 7"), OutsideRoutines("Y = 7")},
        {typed("", "FOR I = 1 TO 3\nNEXT I"), OutsideRoutines("FOR I = 1 TO 3")},
        {typed("FINE:\n", ""), OutsideRoutines("FINE:")},
        {typed("", "ASM(NOP)"), OutsideRoutines("ASM(NOP)")},
        {typed("END\n", ""), OutsideRoutines("END")},
        {typed("", "ELSE"), OutsideRoutines("ELSE")},
    };
    // The same Translator runs the clean base, every faulty program, the declarations program and
    // the late DATA program in turn.
    tavolux::Translator t;
    const auto r = t.TranslateProgram(Program(base), "");
    EXPECT_FALSE(r.flagError) << r.asmText;
    for (const auto& fault : faults) {
        const auto typedResult = t.TranslateProgram(Program(fault[0].c_str()), "");
        EXPECT_EQ(typedResult.asmText, fault[1]) << fault[0];
    }
    // Declarations, comments and blank lines may stand between and after the
    // subroutines, as they do today.
    const std::string declarations =
        typed("\n' le dichiarazioni\nDIM Z AS BYTE\nCONST K = 3\nSYMBOL LED = B0\nDATA 1, 2\n",
              "CONFIG B0 AS OUTPUT\nON TIMER INTERRUPT CALL Q\nSET INIT TIMER TO 100\n\n' fine\n");
    const auto accepted = t.TranslateProgram(Program(declarations.c_str()), "");
    EXPECT_FALSE(accepted.flagError) << accepted.asmText;
    // A DATA the DATA pass does not reach (after the first IF) keeps its report.
    const std::string lateData = "IF X = 1 THEN Y = 2\n" + typed("", "DATA 1, 2");
    // The leading one-line IF ends the DATA pass before anything else, so the DATA after SUB Q is
    // left in the program and reported as unresolved rather than as a statement outside every
    // routine.
    EXPECT_EQ(t.TranslateProgram(Program(lateData.c_str()), "").asmText,
              "<*> ERRORE : Istruzione non risolta\r\n---istruzione---\r\nDATA 1, 2");
}

// In each base STOP or END appears only in the main program or in a subroutine no interrupt
// routine reaches; the altered program puts it where the interrupt routine runs, directly or
// through calls.
TEST(InterruptRoutines, NeitherStopNorEndInWhatAnInterruptRuns) {
    // This shared tail ends with the separator, so only the offending statement follows it in each
    // report.
    const char* const sleeping =
        ": il micro si fermerebbe dentro l'interrupt, con le interrupt sospese, e il programma "
        "main resterebbe fermo\r\n---istruzione---\r\n";
    const std::string stopInRoutine =
        std::string("<*> ERRORE : STOP non \xC3\xA8 ammesso nella routine di interrupt H") +
        sleeping + "STOP";
    // The report spells out the call chain from the routine to the subroutine holding END, H -> K
    // -> L, even though the main program also calls K.
    const std::string endInChain =
        std::string(
            "<*> ERRORE : END non \xC3\xA8 ammesso nella subroutine L, chiamata dalla routine di "
            "interrupt H (H -> K -> L)") +
        sleeping + "END";
    // The report names the subroutine M1 for the line SUB M(N), with the chain H -> M1.
    const std::string stopInSubWithParameters =
        std::string(
            "<*> ERRORE : STOP non \xC3\xA8 ammesso nella subroutine M1, chiamata dalla routine "
            "di interrupt H (H -> M1)") +
        sleeping + "STOP";
    // P holds both STOP and END, yet the report names only STOP, the earlier of the two.
    const std::string stopInSharedSub =
        std::string(
            "<*> ERRORE : STOP non \xC3\xA8 ammesso nella subroutine P, chiamata dalla routine "
            "di interrupt H (H -> P)") +
        sleeping + "STOP";
    // In the last row the base is accepted although P holds STOP and END, because only the main
    // program calls P; adding CALL P to H is what makes them refused.
    ExpectRows({
        {"STOP in the timer routine",
         "ON TIMER INTERRUPT CALL H\nX = 1\nSTOP\nEND\nSUB H\nX = X + 1\nEND SUB",
         "ON TIMER INTERRUPT CALL H\nX = 1\nSTOP\nEND\nSUB H\nX = X + 1\nIF X = 9 THEN STOP\n"
         "END SUB",
         stopInRoutine.c_str()},
        {"END in a subroutine the external routine reaches through another",
         "ON EXTERNAL INTERRUPT CALL H\nCALL K\nEND\nSUB H\nCALL K\nEND SUB\nSUB K\nCALL L\n"
         "END SUB\nSUB L\nX = 1\nEND SUB",
         "ON EXTERNAL INTERRUPT CALL H\nCALL K\nEND\nSUB H\nCALL K\nEND SUB\nSUB K\nCALL L\n"
         "END SUB\nSUB L\nIF X = 1 THEN END\nEND SUB",
         endInChain.c_str()},
        {"STOP in a subroutine with a parameter that the line routine calls",
         "ON LINE INTERRUPT CALL H\nCALL M(X)\nSTOP\nEND\nSUB H\nCALL M(Y)\nEND SUB\n"
         "SUB M(N)\nX = N\nEND SUB",
         "ON LINE INTERRUPT CALL H\nCALL M(X)\nEND\nSUB H\nCALL M(Y)\nEND SUB\n"
         "SUB M(N)\nX = N\nSTOP\nEND SUB",
         stopInSubWithParameters.c_str()},
        // STOP and END in a subroutine that only the main program calls; the
        // routine calling it too.
        {"a subroutine of the main program that the routine calls too",
         "ON TIMER INTERRUPT CALL H\nCALL P\nEND\nSUB H\nX = 1\nEND SUB\n"
         "SUB P\nIF Y = 1 THEN STOP\nIF Y = 2 THEN END\nEND SUB",
         "ON TIMER INTERRUPT CALL H\nCALL P\nEND\nSUB H\nCALL P\nEND SUB\n"
         "SUB P\nIF Y = 1 THEN STOP\nIF Y = 2 THEN END\nEND SUB",
         stopInSharedSub.c_str()},
    });
}

}  // namespace
