// The topics from ASC to GOTO: every fixed text of each topic in its place,
// the lines whose blanks matter, and the few facts the topics state about
// what the translator accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "help_topics.h"
#include "topic_checks.h"
#include "translator.h"

namespace tavolux::help {
namespace {

using namespace topic_checks;

// The fixed texts of each topic in their order: whole lines, but for those
// marked kWithin, pieces of a line that the topic completes with its own
// words. The first is the heading, the first line.
const std::vector<QuotedTopic>& Table() {
    // Built once, on the first call, as a function-local static, and then shared by every test
    // that calls Table. Each entry names a topic's procedure and lists the texts that must appear
    // in that topic in this order; every entry passes false as its second member. Entries follow
    // the topics alphabetically from ASC to GOTO. The empty lines that separate blocks inside a
    // topic are not listed here. The test of runs below pins the ones that matter.
    static const std::vector<QuotedTopic> table = {
        {"ShowTopicAsc",
         false,
         {{"Istruzione Ascii"},
          {"In fase di compilazione (translation)", kWithin},
          {"---Esempio---"},
          {"..."},
          {"Write X , 0"},
          {"..."},
          {" , 15", kWithin},
          {"..."},
          {"Attenzione: Non ammette variabili come argomento."}}},
        {"ShowTopicAsm",
         false,
         {{"Inserimento di un'istruzione assembly"},
          {" ASM{ Istruzione 1"},
          {"      Istruzione 2"},
          {"      Istruzione 3"},
          {"          . . ."},
          {"          . . ."},
          {"      Istruzione n }"},
          {"---Esempio---"},
          {"..."},
          {"X=10"},
          {"ASM( MOVLW  5 )"},
          {"ASM( ADDLW 31 )"},
          {"..."},
          {"..."},
          {"ASM{ Clrf X      "},
          {"     Movwf Y     "},
          {"     Goto Lab1   "},
          {"     Movwf Y    }"},
          {"..."},
          {"..."},
          {"***ATTENZIONE***"},
          {"ASM( ADDLW 31 ) somma 0x31", kWithin},
          {"ASM( ADDLW .31 )"},
          {"ASM( ADDLW 0x1F )"}}},
        {"ShowTopicBreak",
         false,
         {{"Interrompe incondizionatamente un ciclo DO While oppure un ciclo For Next"},
          {"Do While X>0"},
          {". . ."},
          {". . ."},
          {"IF Z=1 THEN BREAK"},
          {". . ."},
          {". . ."},
          {"LOOP"}}},
        {"ShowTopicCall",
         false,
         {{"Istruzione di chiamata di un sottoprogramma"},
          {"---Esempio---"},
          {"'Programma main"},
          {"..."},
          {"CALL Test"},
          {"..."},
          {"..."},
          {"END"},
          {"SUB Test"},
          {"..."},
          {"..."},
          {"END SUB"},
          {"..."},
          {" "},
          {"Può essere usata la seguente sintassi:"},
          {"    Call Volume( 10 , 20 , 30 )"},
          {"SUB Volume( Altezza , Larghezza , Spessore )"},
          {"..."},
          {"..."},
          {"END SUB"},
          {" "},
          {"SUB Area( LatoX , LatoY )"},
          {"SUB Area( LatoX , LatoY , LatoZ )"},
          {" "},
          {"Superato il livello massimo di CALL a subroutine"}}},
        {"ShowTopicClear",
         false,
         {{"Azzeramento Porta/Linea"},
          {"---Esempio---"},
          {"Clear A       'Azzera la porta A"},
          {"Clear Port B  'Azzera la porta B"},
          {"Clear B4      'Azzera linea di I/O B4"},
          {"Clear Line A2 'Azzera linea di I/O A2"},
          {"L'istruzione è equivalente a: OUTPUT PORT A , 0"},
          {"VEDERE: SET CARRY, RESET CARRY, OUTPUT, SET, RESET"}}},
        {"ShowTopicClearCarry",
         false,
         {{"Imposta il flag Carry a 0, livello logico OFF"},
          {"---Esempio---"},
          {"Clear Carry"},
          {"Clear Flag Carry"},
          {"VEDERE: SET CARRY, RESET CARRY"}}},
        {"ShowTopicConfig",
         false,
         {{"Configura le porte I/O del micro"},
          {"---Esempio---"},
          {"Config A3 As Input"},
          {"Config A1,B5 As Output"},
          {"Config B As Input"},
          {"Config A3 As Input da sola rende output A0, A1, A2 e A4.", kWithin},
          {"Attenzione: l'istruzione CONFIG deve essere una delle prime istruzioni."},
          {"VEDERE: RECONFIG"}}},
        {"ShowTopicConst",
         false,
         {{"Definisce una costante simbolica per il l'intero programma."},
          {"---Esempio---"},
          {"Const LineaInput = A3"},
          {"Const LineaRicezione = B0"},
          {"Symbol PortIo = B"},
          {". . ."},
          {". . ."},
          {"X = Input( LineaInput )"},
          {". . ."},
          {". . ."},
          {"Attenzione: l'istruzione CONST/SYMBOL deve essere una delle prime istruzioni."}}},
        {"ShowTopicData",
         false,
         {{"Dimensionamento di un'area DATA"},
          {" "},
          {"---Esempio---"},
          {"DATA 3, 7, 123, 78"},
          {"DATA 0x5A , ", kWithin},
          {" , B'01101100'", kWithin}}},
        {"ShowTopicDim",
         false,
         {{"Dimensionamento di variabili."},
          {"--Esempio--"},
          {"Dim X as Byte     (riserva 1 Byte dell'area RAM)"},
          {"Dim Y as Integer  (riserva 2 Byte della RAM)"},
          {"Dim Z as Single   (riserva 4 Byte della RAM)"},
          {"Dim Temp, Lato as Byte  (dimensionamento multiplo)"},
          {"Nome di variabile riservato dal sistema o sintassi sbagliata"},
          {"Attenzione: l'istruzione DIM deve essere una delle prime istruzioni."}}},
        {"ShowTopicDiv10",
         false,
         {{"La funzione permette di eseguire la divisione per 10 (Div10) ottenendo la parte "
           "intera del quoziente."},
          {"Sintassi:   Var.Quoziente = Div10( Var.Dividendo )"},
          {"            Var.Resto     = Div10r()"},
          {"Esempio:"},
          {"X = 207"},
          {"Y = Div10( X )  'Y assumerà il valore 20"},
          {"Z = Div10r()    'Z assumerà il valore 7"}}},
        {"ShowTopicDo",
         false,
         {{"Definizione di un ciclo iterativo"},
          {"---Esempio---"},
          {"Do While X>Y"},
          {" <istruz. da eseguire>"},
          {" <istruz. da eseguire>"},
          {"Loop"},
          {" "},
          {"=,>,<,<>,<=,>="},
          {"Do While X > [cost. numerica a 8 bit]"},
          {"Do"},
          {"..."},
          {"Loop"},
          {"Do While Input(A3)=1"},
          {"..."},
          {"Loop"},
          {"Do while GetData(5)>9"},
          {"..."},
          {"Loop"},
          {"Do Not <cond.> ... Loop"},
          {"Do While Not <cond.> ... Loop"},
          {"Do ... Loop While <cond.>"},
          {"Do ... Loop Until <cond.>"}}},
        {"ShowTopicEnd",
         false,
         {{"Istruzione di fine programma"},
          {"---Esempio---"},
          {"Dim X as Byte"},
          {"X=0"},
          {"..."},
          {"END"},
          {"SUB Test"},
          {"..."},
          {"END SUB"},
          {"VEDERE: STOP"}}},
        {"ShowTopicEndSub",
         false,
         {{"Istruzione di chiusura di una subroutine"},
          {"---Esempio---"},
          {"SUB Display"},
          {"..."},
          {"..."},
          {"END SUB"}}},
        {"ShowTopicExitSub",
         false,
         {{"Interruzione di una subroutine"},
          {"---Esempio---"},
          {"SUB Display"},
          {"..."},
          {"If X=1 Then Exit sub"},
          {"..."},
          {"END SUB"}}},
        {"ShowTopicFlagCarry",
         false,
         {{"Lettura dello stato logico del flag carry"},
          {"---Esempio---"},
          {"X = Flag_Carry"},
          {"IF Flag_Carry = 1 THEN ..."}}},
        {"ShowTopicFlagZero",
         false,
         {{"Lettura dello stato logico del flag zero"},
          {"---Esempio---"},
          {"X = Flag_Zero "},
          {"IF Flag_Zero = 1 THEN ..."}}},
        {"ShowTopicFor",
         false,
         {{"Definizione di un ciclo iterativo For...Next"},
          {" "},
          {"FOR [var]=[Val. iniziale] TO [Val. finale] STEP [incremnto]"},
          {"---Esempio---"},
          {"For I = 1 to 10"},
          {"<Istr.>"},
          {"<Istr.>"},
          {"Next I"},
          {" "},
          {"For I=1 to 10 step 9"},
          {"..."},
          {"Next I"},
          {"Esempio di ciclo FOR/NEXT"},
          {"For I=10 to 1 step -9"},
          {"..."},
          {"Next I"},
          {"Esempio di ciclo FOR/NEXT"},
          {"For I=X to Y step K"},
          {"..."},
          {"Next I"},
          {"Esempio di ciclo FOR/NEXT con l'uso di variabili"}}},
        {"ShowTopicGetData",
         false,
         {{"Lettura dell'area di memoria DATA"},
          {"            Variabile = GETDATA( Indice )"},
          {"---Esempio---"},
          {"X = GetData(1)"},
          {"Y = GetData(Indice)"},
          {"IF GetData(X) > Y THEN ..."}}},
        {"ShowTopicGoto",
         false,
         {{"L'istruzione permette di eseguire un salto incondizionato."},
          {"Esempio"},
          {"Inizio: X=0"},
          {"        X = X + 1"},
          {"        . . . "},
          {"        . . . "},
          {"        Goto Inizio"},
          {"        . . ."}}},
    };
    // The reference stays valid after the call because it refers to the static, not to a copy made
    // for this call.
    return table;
}

// Looks up a topic by its procedure name in the ASC to GOTO group. Callers test the result against
// nullptr before they use it.
const TopicText* Find(std::string_view procedure) {
    // The search is linear and stops at the first topic with that name, so if two topics shared a
    // name, only the first could be found.
    for (const TopicText& topic : StatementTopicsAscToGoto()) {
        if (topic.procedure == procedure) return &topic;
    }
    // Reached only when no topic has that name. The ASSERT_NE in each caller then ends that test
    // rather than dereferencing null.
    return nullptr;
}

// The topics that end with an empty line; every other one ends with text.
const std::set<std::string_view> kEndWithEmptyLine = {"ShowTopicAsc", "ShowTopicFlagCarry",
                                                      "ShowTopicFlagZero", "ShowTopicGetData"};

// Hands the topics and the table of their fixed texts to the shared checker. A text that is
// reworded, dropped or moved past a later text makes this test fail.
TEST(HelpTopicsAscToGoto, EveryFixedTextStandsInItsPlace) {
    // The table is built on this first call to Table, if no earlier test has built it.
    ExpectQuotedTopics(StatementTopicsAscToGoto(), Table());
}

// Pins the trailing empty line in both directions. A topic in kEndWithEmptyLine that ends with
// text fails, and so does a topic outside it that ends with an empty line.
TEST(HelpTopicsAscToGoto, OnlyTheTopicsThatShouldEndWithAnEmptyLine) {
    for (const TopicText& topic : StatementTopicsAscToGoto()) {
        // lines.back() on an empty vector is undefined, so an empty topic has to stop here.
        // Because this is an ASSERT, that failure also ends the loop for every topic that follows.
        ASSERT_FALSE(topic.lines.empty()) << topic.procedure;
        // The failure message prints the offending last line, so a stray text or a missing blank
        // shows at once.
        EXPECT_EQ(topic.lines.back().empty(), kEndWithEmptyLine.contains(topic.procedure))
            << topic.procedure << ": " << topic.lines.back();
    }
}

// Runs the shared line-format check from topic_checks on every topic of this group.
TEST(HelpTopicsAscToGoto, LinesArePlainUtf8WithoutLineEnds) {
    ExpectWellFormedLines(StatementTopicsAscToGoto());
}

// Runs of lines that must follow one another exactly, blanks included.
TEST(HelpTopicsAscToGoto, LinesWhoseBlanksAndNeighboursMatter) {
    // The string_views point at string literals, so they stay valid for the whole test. An empty
    // entry in a run stands for an empty line of the topic. A run can repeat a line the table
    // already lists, but here the neighbours must match too, including every leading and trailing
    // blank. ShowTopicAsm appears twice because its two ASM blocks are checked separately.
    const struct {
        // The same procedure may appear in several cases, each with a run of its own.
        std::string_view procedure;
        // These are the exact lines expected back to back. One added, dropped or differently
        // padded line breaks the match.
        std::vector<std::string_view> run;
    } cases[] = {
        {"ShowTopicAsm",
         {" ASM{ Istruzione 1", "      Istruzione 2", "      Istruzione 3", "          . . .",
          "          . . .", "      Istruzione n }"}},
        {"ShowTopicAsm",
         {"ASM{ Clrf X      ", "     Movwf Y     ", "     Goto Lab1   ", "     Movwf Y    }"}},
        {"ShowTopicGoto",
         {"Esempio", "", "Inizio: X=0", "        X = X + 1", "        . . . ", "        . . . ",
          "        Goto Inizio", "        . . ."}},
        {"ShowTopicDim",
         {"--Esempio--", "Dim X as Byte     (riserva 1 Byte dell'area RAM)",
          "Dim Y as Integer  (riserva 2 Byte della RAM)",
          "Dim Z as Single   (riserva 4 Byte della RAM)",
          "Dim Temp, Lato as Byte  (dimensionamento multiplo)"}},
        {"ShowTopicDiv10",
         {"Sintassi:   Var.Quoziente = Div10( Var.Dividendo )",
          "            Var.Resto     = Div10r()"}},
        {"ShowTopicData", {"Dimensionamento di un'area DATA", " "}},
        {"ShowTopicBreak",
         {"Interrompe incondizionatamente un ciclo DO While oppure un ciclo For Next", "",
          "Do While X>0"}},
        {"ShowTopicClear",
         {"L'istruzione è equivalente a: OUTPUT PORT A , 0",
          "VEDERE: SET CARRY, RESET CARRY, OUTPUT, SET, RESET"}},
        {"ShowTopicCall", {"END", "", "SUB Test"}},
        {"ShowTopicEnd", {"END", "", "SUB Test"}},
    };
    // The cases are independent, but an ASSERT failure inside this loop returns from the whole
    // test body. That skips the later cases and the DIV10 check below.
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the procedure to every failure reported inside this iteration of the
        // loop.
        SCOPED_TRACE(c.procedure);
        // A renamed or removed procedure shows up here as null, not as a missing run.
        const TopicText* topic = Find(c.procedure);
        ASSERT_NE(topic, nullptr);
        const auto& lines = topic->lines;
        bool found = false;
        // Tries every start where the whole run still fits. For a topic of 10 lines and a run of
        // 3, start goes from 0 to 7. A run longer than the topic gives no start at all, so found
        // stays false. The !found test stops the scan at the first match.
        for (size_t start = 0; start + c.run.size() <= lines.size() && !found; ++start) {
            // std::equal compares only run.size() elements from lines.begin() + start. The loop
            // bound keeps that range inside the topic.
            found = std::equal(c.run.begin(), c.run.end(), lines.begin() + start);
        }
        // Only the first line of the run is printed, which is enough to tell which of the two
        // ShowTopicAsm runs failed.
        EXPECT_TRUE(found) << "not found as consecutive lines, starting with \"" << c.run.front()
                           << "\"";
    }
    // The DIV10 heading is followed at once by its two explanation lines.
    const TopicText* div10 = Find("ShowTopicDiv10");
    ASSERT_NE(div10, nullptr);
    // Guards the indexing of lines[1] to lines[3]. A topic with fewer than four lines stops here.
    ASSERT_GE(div10->lines.size(), 4u);
    EXPECT_FALSE(div10->lines[1].empty());
    EXPECT_FALSE(div10->lines[2].empty());
    EXPECT_TRUE(div10->lines[3].empty());
}

// What the topics say the translator accepts or refuses, so that a change of
// the translator that makes a topic wrong shows here.
TEST(HelpTopicsAscToGoto, TheTranslatorDoesWhatTheTopicsSay) {
    // Each case pairs a statement from a topic with a program that exercises it. said serves only
    // as the trace label, and accepted is the expected outcome of the translation.
    const struct {
        const char* said;
        std::string program;
        // true means the translation must end without flagError. The six and seven level cases
        // find the nesting limit between them. The five levels plus WRITE case shows that a
        // library routine takes the sixth level.
        bool accepted;
    } cases[] = {
        {"Input() in the condition of a DO loop",
         "DIM X AS BYTE\r\nDO WHILE INPUT(A0)=1\r\nX = 1\r\nLOOP\r\nEND\r\n", true},
        {"GetData() is refused in the condition of a DO loop",
         "DATA 1, 2, 3, 4, 5, 6\r\nDIM X AS BYTE\r\nDO WHILE GETDATA(5)>9\r\nX = "
         "1\r\nLOOP\r\nEND\r\n",
         false},
        {"GetData() with a variable index and inside IF",
         "DATA 3, 7\r\nDIM X, Y, INDICE AS BYTE\r\nX = GETDATA(1)\r\nY = GETDATA(INDICE)\r\n"
         "IF GETDATA(X) > Y THEN\r\nX = 0\r\nEND IF\r\nEND\r\n",
         true},
        {"a numeric GetData() index past the DATA area is refused",
         "DATA 3, 7\r\nDIM X AS BYTE\r\nX = GETDATA(3)\r\nEND\r\n", false},
        {"six levels of subroutines",
         "CALL S1\r\nEND\r\nSUB S1\r\nCALL S2\r\nEND SUB\r\nSUB S2\r\nCALL S3\r\nEND SUB\r\n"
         "SUB S3\r\nCALL S4\r\nEND SUB\r\nSUB S4\r\nCALL S5\r\nEND SUB\r\nSUB S5\r\nCALL S6\r\n"
         "END SUB\r\nSUB S6\r\nEND SUB\r\n",
         true},
        {"seven levels of subroutines",
         "CALL S1\r\nEND\r\nSUB S1\r\nCALL S2\r\nEND SUB\r\nSUB S2\r\nCALL S3\r\nEND SUB\r\n"
         "SUB S3\r\nCALL S4\r\nEND SUB\r\nSUB S4\r\nCALL S5\r\nEND SUB\r\nSUB S5\r\nCALL S6\r\n"
         "END SUB\r\nSUB S6\r\nCALL S7\r\nEND SUB\r\nSUB S7\r\nEND SUB\r\n",
         false},
        {"a label may not begin with '@'", "@INIZIO: GOTO @INIZIO\r\nEND\r\n", false},
        {"five levels of subroutines and a WRITE in the deepest",
         "CALL S1\r\nEND\r\nSUB S1\r\nCALL S2\r\nEND SUB\r\nSUB S2\r\nCALL S3\r\nEND SUB\r\n"
         "SUB S3\r\nCALL S4\r\nEND SUB\r\nSUB S4\r\nCALL S5\r\nEND SUB\r\nSUB S5\r\n"
         "WRITE 5 , 10\r\nEND SUB\r\n",
         true},
        {"names that only begin like a reserved one",
         "DIM WX, F1, _T, W1 AS BYTE\r\nWX = 1\r\nEND\r\n", true},
    };
    // Every program ends its lines with \r\n, which matches the line ends these programs are
    // written with throughout the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // A new Translator for each case, so nothing one program defines can affect the next.
        Translator translator;
        const TranslationResult result = translator.TranslateProgram(c.program, "");
        // Inverts flagError so that it compares with accepted. The generated text is printed on a
        // mismatch, to show where the translation went.
        EXPECT_EQ(!result.flagError, c.accepted) << result.asmText;
    }
}

// The ASM topic on what the translator makes of the text: upper case, but
// for the names of the equates text; a binary number in hexadecimal.
TEST(HelpTopicsAscToGoto, TheAsmTextIsUpperCasedButTheEquatesNamesAreNot) {
    // These pieces are not in the table above. They are checked here, next to the translation that
    // bears them out, and the three must appear in this order.
    const std::vector<std::string> lines = TopicLines("ShowTopicAsm", {});
    EXPECT_TRUE(
        HoldsQuotesInOrder(lines, {{"(Reg_Status, Bit_5): Goto Lab1 diventa GOTO LAB1", kWithin},
                                   {"B'0101' diventa", kWithin},
                                   {"0x5, e &H1F diventa 0x1F", kWithin}}));
    // The program mixes a one-line ASM( ) with a multi-line ASM{ } block. Its lines are written in
    // lower, mixed and upper case and use binary and &H numbers, so each claim of the topic gets a
    // line to test.
    Translator translator;
    const TranslationResult result = translator.TranslateProgram(
        "Dim X as Byte\r\nASM( Goto Lab1 )\r\nASM{ movlw B'0101'\r\n bsf reg_status , bit_5\r\n"
        " Bcf Reg_Status , Bit_5 }\r\nASM( Movlw &H1F )\r\nLab1: X = 1\r\nEND\r\n",
        "");
    // If the program were refused, the text searches below would fail without saying why, so the
    // refusal is stopped here.
    ASSERT_FALSE(result.flagError) << result.asmText;
    // Traced from the program: Goto Lab1 becomes GOTO LAB1. B'0101' becomes 0x5. bsf reg_status ,
    // bit_5 keeps the equates names in the case Reg_Status , Bit_5 while the opcode becomes BSF.
    // &H1F becomes 0x1F. The label becomes LAB1: at the start of a line. Each instruction is
    // expected with eight leading spaces and \r\n.
    for (const char* line :
         {"        GOTO LAB1\r\n", "        MOVLW 0x5\r\n", "        BSF Reg_Status , Bit_5\r\n",
          "        BCF Reg_Status , Bit_5\r\n", "        MOVLW 0x1F\r\n", "\r\nLAB1:"}) {
        // find only checks that each line is present. It does not check their order or how many
        // times they occur.
        EXPECT_NE(result.asmText.find(line), std::string::npos) << line << result.asmText;
    }
}

// The CONFIG topic's way to start an output port at 0: CONFIG sets the lines
// before the program's statements, so the port is written while it is still
// an input and made an output only after that.
TEST(HelpTopicsAscToGoto, TheConfigExampleWritesThePortBeforeItBecomesAnOutput) {
    // The program follows the CONFIG topic: set port B as input, write 0 to it, then make it an
    // output with RECONFIG.
    Translator translator;
    const TranslationResult result = translator.TranslateProgram(
        "Config B As Input\r\nOutput B , 0\r\nReconfig B As Output\r\nEND\r\n", "");
    // A refused program would leave nothing to scan, so the scan would fail without a reason. The
    // refusal is stopped here.
    ASSERT_FALSE(result.flagError) << result.asmText;
    // The writes to TRISB and PORTB in their order, each with the literal W holds.
    std::vector<std::string> writes;
    // This is the last MOVLW operand seen. It is empty until the first MOVLW, and any later MOVLW
    // overwrites it.
    std::string literal;
    std::istringstream lines(result.asmText);
    // getline splits at \n and leaves the \r of each \r\n line end in place. The >> extraction
    // below treats that \r as whitespace, so it never ends up in an operand.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string op, operand;
        // Takes only the first two words of a line. Commas and any further operands are ignored,
        // and a line with fewer words leaves op or operand empty.
        words >> op >> operand;
        // Only the opcode is upper-cased, so MOVLW matches in any case. The operand is still
        // compared case-sensitively with Reg_TrisB and Reg_PortB.
        std::transform(op.begin(), op.end(), op.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (op == "MOVLW") literal = operand;
        // Writes to any other register are skipped, so only the order of the TRIS and PORT writes
        // is checked.
        if (op == "MOVWF" && (operand == "Reg_TrisB" || operand == "Reg_PortB")) {
            writes.push_back(operand + " = " + literal);
        }
    }
    // The expected trace is TRIS set to 0xFF, all lines input, then PORT B set to 0 while still
    // input, and only then TRIS set to 0, all output. Any other order, or an extra write to either
    // register, fails.
    EXPECT_EQ(writes,
              (std::vector<std::string>{"Reg_TrisB = 0xFF", "Reg_PortB = 0", "Reg_TrisB = 0"}))
        << result.asmText;
}

// The CONST topic's example of a name beside quoted text: Write "K", 1
// writes the letter K (0x4B), Write K, 1 the number 3.
TEST(HelpTopicsAscToGoto, TheConstExampleLeavesQuotedTextAlone) {
    // The CONST topic's example: K is a constant 3, and the quoted "K" is the letter. The first
    // Write must therefore get the character code and the second the constant's value.
    Translator translator;
    const TranslationResult result =
        translator.TranslateProgram("Const K = 3\r\nWrite \"K\", 1\r\nWrite K, 1\r\nEND\r\n", "");
    // A refused program would leave no CALLs to collect, so the refusal is stopped here.
    ASSERT_FALSE(result.flagError) << result.asmText;
    // The literal W holds at each CALL of the write routine.
    std::vector<std::string> written;
    std::string literal;
    std::istringstream lines(result.asmText);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string op, operand;
        // As in the CONFIG test, only the first two words count. Here the opcode is not
        // upper-cased, so it must match MOVLW and CALL exactly as written.
        words >> op >> operand;
        if (op == "MOVLW") literal = operand;
        // Records the literal last loaded before each CALL @@WRT. The expected values show this to
        // be the value written, so a change in how the arguments are loaded would show here.
        if (op == "CALL" && operand == "@@WRT") written.push_back(literal);
    }
    // 0x4B for the quoted "K" and 0x03 for the constant 3, in the order of the two Writes.
    EXPECT_EQ(written, (std::vector<std::string>{"0x4B", "0x03"})) << result.asmText;
}

// Six levels of subroutines with `deepest` in the sixth.
std::vector<std::string_view> SixLevelsAround(std::string_view deepest) {
    // The main program calls S1, each S calls the next, and S6 holds deepest, which makes six
    // levels of CALL before any library routine. The DATA line gives GetData(1) an index inside
    // the area. The returned views are valid only as long as deepest is, and every caller here
    // passes a literal.
    return {"Data 1, 2", "Dim X, Y as Byte", "CALL S1", "END",     "SUB S1", "CALL S2",
            "END SUB",   "SUB S2",           "CALL S3", "END SUB", "SUB S3", "CALL S4",
            "END SUB",   "SUB S4",           "CALL S5", "END SUB", "SUB S5", "CALL S6",
            "END SUB",   "SUB S6",           deepest,   "END SUB"};
}

// A main program whose deepest call is at `levels` (S1 calls S2 and so on,
// the last sets X), under an interrupt whose routine Gestore stands in
// `routines` with what it calls.
std::vector<std::string_view> MainProgramAtLevelUnderAnInterrupt(
    int levels, const std::vector<std::string_view>& routines) {
    // These are static constexpr so that the string_views pushed into the returned vector point at
    // storage that lasts for the whole program. The six entries bound levels to the range 1 to 6.
    static constexpr std::string_view kSubs[] = {"SUB S1", "SUB S2", "SUB S3",
                                                 "SUB S4", "SUB S5", "SUB S6"};
    // kCalls[level] is the call from level level to the next one. kCalls[0] is the main program's
    // CALL S1.
    static constexpr std::string_view kCalls[] = {"CALL S1", "CALL S2", "CALL S3",
                                                  "CALL S4", "CALL S5", "CALL S6"};
    // The interrupt is registered before the main CALL S1. From then on Gestore may run on top of
    // any depth the main calls reach.
    std::vector<std::string_view> lines = {"Dim X, Y as Byte", "On External Interrupt call Gestore",
                                           kCalls[0], "END"};
    // For levels 2 this gives SUB S1, CALL S2, END SUB, SUB S2, X = 1, END SUB. The deepest SUB
    // sets X and calls nothing further.
    for (int level = 1; level <= levels; ++level) {
        lines.push_back(kSubs[level - 1]);
        lines.push_back(level < levels ? kCalls[level] : "X = 1");
        lines.push_back("END SUB");
    }
    // The interrupt routine and the SUBs it calls come after the main program's SUBs. routines is
    // copied as views, so its strings must outlive the program.
    lines.insert(lines.end(), routines.begin(), routines.end());
    return lines;
}

// Six levels of subroutines under an interrupt whose routine holds `line`.
std::vector<std::string_view> SixLevelsUnderAnInterrupt(std::string_view line) {
    // SUB K is empty and is there only so that a CALL K in Gestore has a target. With six main
    // levels, the interrupt and Gestore take the seventh and eighth, so any call from Gestore is a
    // ninth level.
    return MainProgramAtLevelUnderAnInterrupt(6,
                                              {"SUB Gestore", line, "END SUB", "SUB K", "END SUB"});
}

// Five levels of subroutines under an interrupt whose routine calls U, then
// V, then the library routines of DIV10, WRITE and READ, one after another;
// U holds `inU`.
std::vector<std::string_view> FiveLevelsUnderARoutineCallingInTurn(std::string_view inU) {
    // With five main levels, the interrupt and Gestore take levels six and seven. Each call
    // Gestore makes, to U, V, Div10, Write or Read, returns before the next one, so each uses
    // level eight only. A call inside U would reach level nine.
    return MainProgramAtLevelUnderAnInterrupt(
        5, {"SUB Gestore", "CALL U", "CALL V", "Y = Div10( X )", "Write Y , 5", "Y = Read( 5 )",
            "END SUB", "SUB U", inU, "END SUB", "SUB V", "Y = 2", "END SUB"});
}

// A DATA line of `count` values.
std::string_view DataOf(int count) {
    // Each count's line is built once and kept in this static cache, so the string_view returned
    // stays valid after the call. at() throws std::out_of_range for a count outside 0 to 255.
    static std::vector<std::string> lines(256);
    std::string& line = lines.at(static_cast<size_t>(count));
    // The empty check is what marks a line as not built yet. A line once built is never rebuilt.
    if (line.empty()) {
        line = "DATA 1";
        // For a count of 3 this gives "DATA 1, 1, 1". A count of 0 or 1 both leave "DATA 1", a
        // single value.
        for (int i = 1; i < count; ++i) line += ", 1";
    }
    return line;
}

// Each entry names a topic, the program lines, an optional expected error text and an optional
// flag. The error texts match the translator's Italian messages word for word, with accents
// spelled as UTF-8 escapes.
TEST(HelpTopicsAscToGoto, ExampleLinesTranslate) {
    // Shared by every DIM case with a name the translator refuses. These include single letters
    // such as W, F and B, statement words, opcodes and names that start with a digit or contain #.
    constexpr std::string_view kReserved =
        "Nome di variabile riservato dal sistema o sintassi sbagliata";
    // Shared by every case that goes one CALL level past the limit, whether through a SUB, a
    // library routine or an interrupt.
    constexpr std::string_view kTooDeep = "Superato il livello massimo di CALL a subroutine";
    // Several limits are traced with their numbers. 245 DATA values plus the five characters of
    // "Prova" make 250 bytes and pass, while 246 plus five make 251 and are refused. Dim A[55]
    // plus six bytes makes 61 bytes and passes, but adding a timer interrupt, WAIT and DIV10
    // pushes the variables past 0x4F. FOR 5 to 2 is refused, and NEXT without its variable is
    // refused.
    ExpectExamplesTranslate({
        {"ShowTopicAsc",
         {"Dim X as Byte", "> X = ASC(\"A\")", "> Write X , 0", "> Write ASC(\"T\") , 15", "END"}},
        {"ShowTopicAsm",
         {"Dim X as Byte", "Dim Y as Byte", "> X=10", "> ASM( MOVLW  5 )", "> ASM( ADDLW 31 )",
          "> ASM( ADDLW .31 )", "> ASM( ADDLW 0x1F )", "> ASM{ Clrf X      ", ">      Movwf Y     ",
          ">      Goto Lab1   ", ">      Movwf Y    }", "Lab1: X = 1", "END"}},
        // Inline jumps keep to their routine; a CALL of a SUB by its name,
        // SLEEP and a write to OPTION translate.
        {"ShowTopicAsm",
         {"Dim X as Byte", "CALL Test", "Fuori: X = 1", "END", "SUB Test", "ASM( Goto Fuori )",
          "END SUB"},
         "GOTO verso un'altra routine"},
        {"ShowTopicAsm",
         {"Dim X as Byte", "CALL Test", "END", "SUB Test", "ASM{ Movlw 3", "Call Dentro }",
          "END SUB", "SUB Altra", "Dentro: X = 1", "END SUB"},
         "CALL verso un'altra routine"},
        {"ShowTopicAsm",
         {"Dim X as Byte", "ASM( Call Test )", "Set Timer Rate to 3", "END", "SUB Test",
          "ASM( Bsf Reg_Option , Bit_3 )", "ASM( Sleep )", "X = 1", "END SUB"}},
        {"ShowTopicBreak",
         {"Dim X as Byte", "Dim Z as Byte", "> Do While X>0", "X = X - 1", "> IF Z=1 THEN BREAK",
          "> LOOP", "END"}},
        // A BREAK of a case body, in an IF, belongs to the SELECT; one outside
        // every loop and SELECT is refused (the chip cases run both kinds).
        {"ShowTopicBreak",
         {"Dim X, Z, V as Byte", "Do While X>0", "Select Case V", "Case 1", "IF Z=1 THEN BREAK",
          "X = 2", "End Select", "X = X - 1", "Loop", "END"}},
        {"ShowTopicBreak",
         {"Dim Z as Byte", "IF Z=1 THEN BREAK", "END"},
         "BREAK esce da un ciclo FOR o DO o da un blocco SELECT CASE, ma qui non sta dentro "
         "nessuno di essi: per uscire da una subroutine si usa EXIT SUB"},
        {"ShowTopicCall",
         {"Dim Altezza, Larghezza, Spessore as Byte", "Dim LatoX, LatoY, LatoZ as Byte",
          "> 'Programma main", "> CALL Test", ">     Call Volume( 10 , 20 , 30 )",
          "Call Area( 1 , 2 )", "Call Area( 1 , 2 , 3 )", "> END", "> SUB Test", "> END SUB",
          "> SUB Volume( Altezza , Larghezza , Spessore )", "END SUB",
          "> SUB Area( LatoX , LatoY )", "END SUB", "> SUB Area( LatoX , LatoY , LatoZ )",
          "END SUB"}},
        // A library routine takes a level of its own.
        {"ShowTopicCall", SixLevelsAround("Write X , 10"), kTooDeep},
        {"ShowTopicCall", SixLevelsAround("Y = Read( 3 )"), kTooDeep},
        {"ShowTopicCall", SixLevelsAround("Y = Div10( X )"), kTooDeep},
        {"ShowTopicCall", SixLevelsAround("Y = Div10r()"), kTooDeep},
        {"ShowTopicCall", SixLevelsAround("Y = GetData(1)"), kTooDeep},
        // Under an interrupt: six levels, one for the interrupt and one for
        // its routine fill the eight; a call from the routine is one too many.
        {"ShowTopicCall", SixLevelsUnderAnInterrupt("Y = X + 1")},
        {"ShowTopicCall", SixLevelsUnderAnInterrupt("CALL K"), kTooDeep},
        {"ShowTopicCall", SixLevelsUnderAnInterrupt("Write X , 10"), kTooDeep},
        // Calls one after another take one level; a call inside U one more.
        {"ShowTopicCall", FiveLevelsUnderARoutineCallingInTurn("Y = 1")},
        {"ShowTopicCall", FiveLevelsUnderARoutineCallingInTurn("Y = Div10( X )"), kTooDeep},
        {"ShowTopicClear",
         {"> Clear A       'Azzera la porta A", "> Clear Port B  'Azzera la porta B",
          "> Clear B4      'Azzera linea di I/O B4", "> Clear Line A2 'Azzera linea di I/O A2",
          "~ OUTPUT PORT A , 0", "END"}},
        {"ShowTopicClearCarry", {"> Clear Carry", "> Clear Flag Carry", "END"}},
        {"ShowTopicConfig",
         {"> Config A3 As Input", "> Config A1,B5 As Output", "> Config B As Input",
          "~ Config port A as Input", "~ Config line A2 as Input", "END"}},
        {"ShowTopicConfig",
         {"> Config B As Input", "> Output B , 0", "> Reconfig B As Output", "END"}},
        {"ShowTopicConfig", {"~ Config B0, B5As Input", "END"}, {}, true},
        {"ShowTopicConst",
         {"Dim X as Byte", "> Const LineaInput = A3", "> Const LineaRicezione = B0",
          "> Symbol PortIo = B", "> X = Input( LineaInput )", "> X = Input( A3 )",
          "X = Input( LineaRicezione )", "X = Input( PortIo )", "END"}},
        {"ShowTopicData", {"> DATA 3, 7, 123, 78", "> DATA 0x5A , \"Prova\" , B'01101100'", "END"}},
        {"ShowTopicConst",
         {"Dim X as Byte", "~ Const K = 3", "~ Write \"K\", 1", "~ Write K, 1", "END"}},
        {"ShowTopicConst",
         {"Const K = 3", "Const K = 4", "END"},
         "Costante gi\xC3\xA0 definita: K"},
        {"ShowTopicConst",
         {"~ Const Timer = 3", "END"},
         "Nome riservato dal sistema, non ammesso per CONST/SYMBOL: TIMER"},
        {"ShowTopicConst",
         {"~ Dim X, Y as Byte", "~ Const Y = 3", "END"},
         "Nome di CONST/SYMBOL gi\xC3\xA0 usato per una variabile: Y"},
        {"ShowTopicData", {"~ DATA 300", "END"}, "Costante numerica non ammessa"},
        {"ShowTopicData", {"~ DATA 007", "~ DATA -0", "END"}},
        // 250 bytes, the characters of a string included, and one more.
        {"ShowTopicData", {DataOf(245), "DATA \"Prova\"", "END"}},
        {"ShowTopicData",
         {DataOf(246), "DATA \"Prova\"", "END"},
         "L'area DATA \xC3\xA8 troppo estesa, \xC3\xA8 stato superato il limite di 250 byte"},
        {"ShowTopicDim",
         {"> Dim X as Byte", "> Dim Y as Integer", "> Dim Z as Single", "> Dim Temp, Lato as Byte",
          "~ Z = 2.75", "END"}},
        // 61 bytes of variables, and the translator's own bytes on top of them.
        {"ShowTopicDim", {"Dim A[55] as Byte", "Dim X, Y, Z, K, R, Q as Byte", "X = Y", "END"}},
        {"ShowTopicDim",
         {"Dim A[55] as Byte", "Dim X, Y, Z, K, R, Q as Byte", "On Timer Interrupt call T",
          "Wait 3, 4", "X = Div10( Y )", "END", "SUB T", "K = 1", "END SUB"},
         "Memoria RAM insufficiente: le variabili superano l'indirizzo 0x4F"},
        {"ShowTopicDim", {"Dim W as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim F as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim Then as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim Next as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim Wait as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim Rnd as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim Flag_Carry as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim B as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim Movf as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim W#1 as Byte", "END"}, kReserved},
        {"ShowTopicDim", {"Dim 1X as Byte", "END"}, kReserved},
        {"ShowTopicDiv10",
         {"Dim X, Y, Z as Byte", "> X = 207", "> Y = Div10( X )  'Y assumerà il valore 20",
          "> Z = Div10r()    'Z assumerà il valore 7", "END"}},
        {"ShowTopicDo",
         {"Dim X, Y as Byte", "> Do While X>Y", "X = X - 1", "> Loop", "> Do While Input(A3)=1",
          "X = 2", "Loop", "> Do", "X = 3", "> Loop", "~ Do While X<>0", "X = X - 1", "Loop",
          "~ Do While X>=1", "X = X - 1", "Loop", "END"}},
        // One comparison: a second one goes into an IF with BREAK.
        {"ShowTopicDo",
         {"Dim X, Y as Byte", "~ Do While X<10 And Y<20", "X = X + 1", "Loop", "END"},
         "Una condizione contiene un solo confronto: per due confronti uniti da AND usare due IF "
         "annidati, per due confronti uniti da OR due IF uno dopo l'altro; in un ciclo DO il "
         "secondo confronto va in un IF con BREAK"},
        {"ShowTopicDo",
         {"Dim X, Y as Byte", "> Do While X<10", "> IF Y>=20 THEN BREAK", "X = X + 1", "> Loop",
          "END"}},
        // A FOR opened in the loop closes before LOOP.
        {"ShowTopicDo",
         {"Dim I, X as Byte", "Do", "For I = 1 to 5", "X = X + 1", "Loop", "Next I", "END"},
         {},
         true},
        {"ShowTopicEnd",
         {"> Dim X as Byte", "> X=0", "CALL Test", "> END", "> SUB Test", "> END SUB"}},
        // END in a subroutine that an interrupt routine calls.
        {"ShowTopicEnd",
         {"Dim X as Byte", "On External Interrupt Call H", "END", "SUB H", "CALL Test", "END SUB",
          "SUB Test", "IF X = 0 THEN END", "END SUB"},
         {},
         true},
        {"ShowTopicEndSub", {"CALL Display", "END", "> SUB Display", "> END SUB"}},
        {"ShowTopicExitSub",
         {"Dim X as Byte", "CALL Display", "END", "> SUB Display", "> If X=1 Then Exit sub",
          "X = 2", "> END SUB"}},
        {"ShowTopicFlagCarry",
         {"Dim X as Byte", "> X = Flag_Carry", "> IF Flag_Carry = 1 THEN", "X = 2", "End If",
          "END"}},
        // What the flags hold after each of these: the chip cases read them.
        {"ShowTopicFlagCarry",
         {"Dim X, Y, Z as Byte", "~ X = Y - Z", "~ X = Y + Z", "~ X = Flag_Carry", "END"}},
        {"ShowTopicFlagZero",
         {"Dim X, Y, Z, C as Byte", "~ X = Y - Z", "~ X = Y + Z", "~ C = Flag_Carry",
          "~ Z = Flag_Zero", "END"}},
        {"ShowTopicFlagZero",
         {"Dim X as Byte", "> X = Flag_Zero ", "> IF Flag_Zero = 1 THEN", "X = 2", "End If",
          "END"}},
        {"ShowTopicFor",
         {"Dim I, X, Y, K as Byte", "> For I = 1 to 10", "X = I", "> Next I",
          "> For I=1 to 10 step 9", "X = I", "> Next I", "> For I=10 to 1 step -9", "X = I",
          "Next I", "> For I=X to Y step K", "X = I", "Next I", "END"}},
        {"ShowTopicFor",
         {"Dim I, X, Y, N as Byte", "~ X = 5", "~ Y = 2", "~ For I = X to Y", "N = N + 1", "Next I",
          "END"}},
        // A variable step read with its sign (the chip tests count the passes).
        {"ShowTopicFor",
         {"Dim I, S, N as Byte", "~ S = 200", "~ For I = 0 to 250 step S", "N = N + 1", "Next I",
          "END"}},
        {"ShowTopicFor",
         {"Dim I, N as Byte", "~ For I = 5 to 2", "N = N + 1", "Next I", "END"},
         "Controllare l'istruzione FOR...NEXT"},
        // NEXT names the loop's variable; the end and the step are no expressions.
        {"ShowTopicFor",
         {"Dim I, X as Byte", "For I = 1 to 10", "X = I", "Next", "END"},
         "NEXT va scritto con la variabile del FOR: NEXT I"},
        {"ShowTopicFor",
         {"Dim I, X, N as Byte", "~ For I = 1 to X + 1", "N = N + 1", "Next I", "END"},
         {},
         true},
        // A DO opened in the loop closes before NEXT.
        {"ShowTopicFor",
         {"Dim I, X as Byte", "For I = 1 to 5", "Do While X < 3", "X = X + 1", "Next I", "Loop",
          "END"},
         {},
         true},
        {"ShowTopicGetData",
         {"Data 3, 7", "Dim X, Y, Indice as Byte", "> X = GetData(1)", "> Y = GetData(Indice)",
          "> IF GetData(X) > Y THEN", "X = 0", "End If", "END"}},
        {"ShowTopicGoto",
         {"Dim X as Byte", "> Inizio: X=0", ">         X = X + 1", ">         Goto Inizio", "END"}},
        // The label defined with its colon, named without it.
        {"ShowTopicGoto", {"Dim X as Byte", "~ Inizio:", "X = 0", "~ Goto Inizio", "END"}},
        {"ShowTopicGoto",
         {"Dim X as Byte", "CALL Conta", "> Inizio: X=0", "END", "SUB Conta", "X = X + 1",
          ">         Goto Inizio", "END SUB"},
         "GOTO verso un'altra routine"},
    });
}

}  // namespace
}  // namespace tavolux::help
