// The help topics IF to WRITE: every text they show word for word, in
// order, the headings, the blanks that count, and example lines that translate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help_topics.h"
#include "topic_checks.h"
#include "translator.h"

namespace tavolux::help {
namespace {

using namespace topic_checks;

// The texts each topic shows word for word, in their order: whole lines,
// but for those marked kWithin, which stand within a line.
const std::vector<QuotedTopic>& Quotes() {
    // The table is built on the first call and then kept for the rest of the run, so the reference
    // returned stays valid for every test that uses it. Each entry holds a topic name, a bool and
    // that topic's quotes. The quotes are matched word for word, so spellings such as "BIRARY",
    // "Equivalenta" and "Instruzione" must stay exactly as the topic shows them. Any change to a
    // topic's text needs the same change here.
    static const std::vector<QuotedTopic> table = {
        {"ShowTopicIf",
         false,
         {
             {"Istruzione di salto condizionato IF"},
             {"IF x=3 Then y=9"},
             {"IF x=3 Then"},
             {"   [Blocco 1]"},
             {"Else"},
             {"   [Blocco 2]"},
             {"End If"},
             {"IF x=y Then"},
             {"..."},
             {"IF Input(A3) = 1 Then..."},
             {"IF Input(A3) = 0 Then..."},
             {"IF Input(A3) = X Then..."},
             {"IF Input(B) > 100 Then..."},
             {"IF Input(B) > X   Then..."},
             {"IF Input(B5) Then..."},
             {"IF GetData(5) > 100 Then..."},
             {"IF GetData(X) > Y   Then..."},
             {"IF GetData(3) Then..."},
             {"IF X<>0 Then..."},
             {"IF X>=1 Then..."},
             {"IF ((X AND Y) OR Z) = 76 THEN R=1"},
         }},
        {"ShowTopicInput",
         false,
         {
             {"Istruzione di lettura di una porta/linea"},
             {"X = Input( Line B3 )"},
             {"Y = Input( port A )"},
             {"IF Input(A3) = 1 Then "},
             {"IF Input(Line A3) Then "},
             {"IF Input(Port B) > 0x3A Then "},
             {"VEDERE: OUTPUT"},
         }},
        {"ShowTopicOutput",
         false,
         {
             {"Scrittura di un dato a 8 bit su porta di Output"},
             {"Output B , 0x3A "},
             {"Output port B , 0x3A "},
             {"Output port B , X ( X una variabile )"},
             {"Output Line B2 , 1  (Equivalente a SET B2)"},
             {"Output Line A3 , 0  (Equivalenta a RESET A3)"},
             {"Output Line B2 , X  ( X una variabile )"},
             {"VEDERE: INPUT, SET, RESET"},
         }},
        {"ShowTopicRead",
         false,
         {
             {"Lettura dei dati in EEPROM"},
             {"x = Read( 21 )"},
             {"..."},
             {"y=5"},
             {"x = Read( y )"},
             {"..."},
             {"IF Read(x)>y THEN"},
             {"Attenzione: l'<indirizzo> deve essere un indice intero tra 0 e 63. Un indirizzo "
              "scritto come numero fuori da questo intervallo è rifiutato con il messaggio:"},
             {"Indirizzo della memoria EEPROM fuori dall'intervallo 0-63"},
             {"Un indirizzo dato da una variabile non è controllato."},
             {"VEDERE: WRITE"},
         }},
        {"ShowTopicReconfig",
         false,
         {
             {"Riconfigura una porta I/O del micro"},
             {"Reconfig A3 As Input"},
             {"Reconfig B  As Output"},
             {"Reconfig A,B1,B7 as Input"},
             {"VEDERE: CONFIG"},
         }},
        {"ShowTopicReset",
         false,
         {
             {"Reset (OFF) di una linea di output"},
             {"Reset <linea/porta di output>", kWithin},
             {"Reset line A4"},
             {"Reset B0"},
             {"Reset Port A"},
             {"Reset B"},
             {"VEDERE: SET, OUTPUT"},
         }},
        {"ShowTopicResetCarry",
         false,
         {
             {"Imposta il flag Carry a 0, livello logico OFF"},
             {"Reset Flag Carry"},
             {"Reset Carry"},
         }},
        {"ShowTopicRnd",
         false,
         {
             {"La funzione permette di ottenere un numero casuale."},
             {"Sintassi:   Var.Numero = RND"},
             {"            Var.Numero = RND()"},
             {"Esempio:"},
             {"X = RND   'X conterrà un numero casuale"},
         }},
        {"ShowTopicRotate",
         false,
         {
             {"Rotazione circolare con l'appoggio del carry"},
             {"Sintassi: Rotate left <Var> , <n-spostamenti>"},
             {"Sintassi: Rotate right <Var> , <n-spostamenti>"},
             {"Rotate Right X"},
             {"Rotate Right X , 3"},
             {"Rotate Left X"},
             {"Rotate Left X , 3"},
         }},
        {"ShowTopicSelectCase",
         false,
         {
             {"Istruzione di blocco selettivo Select Case"},
             {"La sintassi è "},
             {"SELECT CASE <Var. di controllo>"},
             {"       CASE 1           : <istruzione>"},
             {"       CASE 2           : <istruzione>"},
             {"       CASE IS > Numero : <istruzione>"},
             {"       CASE N1 to N2    : <istruzione>"},
             {"       CASE ELSE        : <istruzione>"},
             {"END SELECT"},
             {"..."},
             {"..."},
             {"Select Case X"},
             {"Case 1       : Y=1"},
             {"               Z=5"},
             {"Case 2       : Y=2"},
             {"               Z=15"},
             {"Case Is > 3  : Y=3"},
             {"Case 9 To 20 : Y=4"},
             {"Case Else    : Y=5"},
             {"               Z=6"},
             {"End select"},
         }},
        {"ShowTopicSet",
         false,
         {
             {"Instruzione di settaggio (ON) di una linea o una porta di Output"},
             {"SET <Linea di output>."},
             {"SET <Porta di Output>."},
             {"Set Line B4"},
             {"Set A2"},
             {"Set Port B"},
             {"VEDERE: RESET, OUTPUT"},
         }},
        {"ShowTopicSetCarry",
         false,
         {
             {"Imposta il flag Carry a 1, livello logico ON"},
             {"Set Flag Carry"},
             {"Set Carry"},
         }},
        {"ShowTopicShift",
         false,
         {
             {"Scorrimento dei bit a destra/sinistra"},
             {"Sintassi: Shift left <Var> , <n-spostamenti>"},
             {"Sintassi: Shift right <Var> , <n-spostamenti>"},
             {"Shift Right X"},
             {"Shift Right X , 3"},
             {"Shift Left X"},
             {"Shift Left X , 3"},
         }},
        {"ShowTopicStop",
         false,
         {
             {"Istruzione di arresto del programma"},
             {"Dim X as Byte"},
             {"X=100"},
             {"..."},
             {"IF X>5 THEN STOP"},
             {"..."},
             {"END"},
             {"VEDERE: END"},
         }},
        {"ShowTopicSub",
         false,
         {
             {"Istruzione di definizione di una subroutine"},
             {"SUB Test"},
             {"..."},
             {"..."},
             {"END SUB"},
             {"Attenzione:", kWithin},
         }},
        {"ShowTopicSwap",
         true,
         {
             {"*** SWAP BIRARY ***"},
             {"Esempio:"},
             {"X = 0x3A"},
             {"Swap Binary X    'X assume il valore 0xA3"},
             {"Swap Binary X    'X assume il valore 0x3A"},
             {"*** SWAP BYTE ***"},
             {"Esempio:"},
             {"X = 0x3A"},
             {"Y = 0xAB"},
             {"Swap Byte X , Y     'X assume il valore 0xAB"},
             {"                    'Y assume il valore 0x3A"},
         }},
        {"ShowTopicWait",
         false,
         {
             {"Istruzione di pausa"},
             {"   a) Wait <Np Indice>"},
             {"   b) Wait <Np Ind. Primario> , <Ns Ind. Secondario>"},
             {" "},
             {"---Esempi---"},
             {"Wait 5,90     'Viene eseguito un ciclo di 5 volte Wait 90"},
             {"Wait X,Y      'Viene eseguita X Volte l'istruzione 'Wait Y'"},
             {"Wait 255      'Max ritardo di  1 msec con quarzo da 4 MHz"},
             {"Wait 255,255  'Max ritardo di 261 msec con quarzo da 4 MHz"},
             {" "},
             {"..."},
         }},
        {"ShowTopicWrite",
         false,
         {
             {"Scrittura nell'area dati EEPROM"},
             {"WRITE Dato1, Dato2, Dato3, .... Dato-n , <Indirizzo>"},
             {"---Esempio--- "},
             {"Write 12 , 33 "},
             {"..."},  // the line after each example
             {"Write 41 , 0x4A , 62 "},
             {"Write X , 34 , 39  "},
             {"Write 12 , Y  "},
             {"Write XDato , YIndirizzo   "},
             {" , Indirizzo ", kWithin},
             {"Write  12 ,  0x4A , B'011011'  , Y_Ind "},
             {"Attenzione: l'<indirizzo> deve essere un numero tra 0 e 63, e così gli indirizzi "
              "dei dati che lo seguono. Un indirizzo scritto come numero che porta i dati fuori "
              "da questo intervallo è rifiutato con il messaggio:"},
             {"Indirizzo della memoria EEPROM fuori dall'intervallo 0-63"},
             {"Un indirizzo dato da una variabile non è controllato."},
             {"VEDERE: READ"},
         }},
    };
    // Every call returns the same object, with no copy of the table.
    return table;
}

// Each topic of the IF-to-WRITE group is checked against the table above: its heading and its
// quotes, in the order they are listed there.
TEST(TopicsIfToWrite, EveryTopicHoldsItsHeadingAndItsQuotesInOrder) {
    // StatementTopicsIfToWrite() gives the topics under test and Quotes() the texts expected in
    // them. The table names topics by strings such as "ShowTopicIf", the same names the other
    // tests in this file use.
    ExpectQuotedTopics(StatementTopicsIfToWrite(), Quotes());
}

// Several texts hold non-ASCII letters, such as "è" in "La sintassi è " and "à" in "conterrà", so
// the encoding of each line is checked here, as is the absence of line-end characters.
TEST(TopicsIfToWrite, LinesAreUtf8WithoutLineEnds) {
    ExpectWellFormedLines(StatementTopicsIfToWrite());
}

// Each entry gives a topic, one of its lines, and the number of blanks the line has before and
// after its text. For example, "Write X , 34 , 39  " has none before and two after, and "
// Var.Numero = RND()" has twelve before and none after. These blanks are part of the layout shown,
// such as the column alignment of the SELECT CASE and SWAP examples.
TEST(TopicsIfToWrite, BlanksAtTheEndsOfLinesStay) {
    // Some of these lines also appear, blanks included, among the example lines translated below.
    // For example, "> Output B , 0x3A " is translated with its trailing blank.
    ExpectBlanks({
        {"ShowTopicInput", "IF Input(A3) = 1 Then ", 0, 1},
        {"ShowTopicInput", "IF Input(Port B) > 0x3A Then ", 0, 1},
        {"ShowTopicOutput", "Output B , 0x3A ", 0, 1},
        {"ShowTopicRnd", "            Var.Numero = RND()", 12, 0},
        {"ShowTopicSelectCase", "La sintassi è ", 0, 1},
        {"ShowTopicSelectCase", "       CASE IS > Numero : <istruzione>", 7, 0},
        {"ShowTopicSelectCase", "               Z=15", 15, 0},
        {"ShowTopicSwap", "                    'Y assume il valore 0x3A", 20, 0},
        {"ShowTopicWait", "   b) Wait <Np Ind. Primario> , <Ns Ind. Secondario>", 3, 0},
        {"ShowTopicWrite", "---Esempio--- ", 0, 1},
        {"ShowTopicWrite", "Write X , 34 , 39  ", 0, 2},
        {"ShowTopicWrite", "Write XDato , YIndirizzo   ", 0, 3},
        {"ShowTopicWrite", "Write  12 ,  0x4A , B'011011'  , Y_Ind ", 0, 1},
    });
}

// The translator gives WAIT 1 to 5 as that many NOPs and counts a loop from
// 6 on: the topic gives both delays.
TEST(TopicsIfToWrite, WaitGivesTheDelayOfBothShortForms) {
    // The Wait topic is read as a list of lines, and the quotes below are looked for inside them.
    const std::vector<std::string> lines = TopicLines("ShowTopicWait", {});
    // A worked check of the formulas: (4*Np+1)*Tcpu with Np = 255 gives 1021 Tcpu, and
    // (4*Np*(Ns+1)+1)*Tcpu with 255,255 gives 4*255*256+1 = 261121 Tcpu. The topic's "1 msec" and
    // "261 msec" for a 4 MHz crystal match a Tcpu of 1 µs. The NOP form gives Np*Tcpu, so Wait 3
    // takes 3 Tcpu. The quotes must appear in this order, with the short forms first.
    EXPECT_TRUE(HoldsQuotesInOrder(lines, {{"da 1 a 5", kWithin},
                                           {"Np istruzioni NOP", kWithin},
                                           {"Np*Tcpu", kWithin},
                                           {"(4*Np+1)*Tcpu", kWithin},
                                           {"(4*Np*(Ns+1)+1)*Tcpu", kWithin}}));
}

// STOP's SLEEP is followed by a NOP, but where END follows at once (blank
// and comment lines aside): END's own SLEEP is the word after it there.
TEST(TopicsIfToWrite, StopGetsItsNopUnlessEndFollows) {
    // The topic must state the exception and then name the IF ... THEN STOP followed by END case,
    // in that order. That case is also the last program below.
    EXPECT_TRUE(
        HoldsQuotesInOrder(TopicLines("ShowTopicStop", {}),
                           {{"Il NOP manca solo quando STOP sta subito prima di END", kWithin},
                            {"IF X>5 THEN STOP seguito da END", kWithin}}));
    // Each case is a whole program with CRLF line ends, plus whether a NOP must follow the first
    // SLEEP of its assembly. Only the third and fourth cases expect none: there END follows STOP
    // with at most blank and comment lines between. The label "Fine:" in the second case is enough
    // to keep the NOP.
    const struct {
        // The text is passed to TranslateProgram as it stands, CRLF line ends included.
        const char* program;
        // True when the translated text must hold "        NOP\r\n" right after the SLEEP line.
        bool nop;
    } cases[] = {
        {"Dim X as Byte\r\nX = 1\r\nSTOP\r\nX = 2\r\nEND\r\n", true},
        {"Dim X as Byte\r\nX = 1\r\nSTOP\r\nFine:\r\nEND\r\n", true},
        {"Dim X as Byte\r\nX = 1\r\nSTOP\r\n\r\n' fine\r\nEND\r\n", false},
        {"Dim X as Byte\r\nX = 100\r\nIF X>5 THEN STOP\r\nEND\r\n", false},
    };
    // The four programs are translated one after another, each checked on its own.
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the program text to every failure reported in this iteration, so a
        // failure shows which of the four cases caused it.
        SCOPED_TRACE(c.program);
        // A new Translator is made for each case, so every program is translated by a freshly
        // constructed object.
        Translator translator;
        const TranslationResult result = translator.TranslateProgram(c.program, "");
        // An ASSERT failure returns from the whole test function, so the cases after a failing one
        // do not run. The assembly text is printed to show what was produced.
        ASSERT_FALSE(result.flagError) << result.asmText;
        // The search finds the first SLEEP line, with its eight-blank indent and CRLF. The test
        // takes that line as the one STOP produces.
        const size_t sleep = result.asmText.find("        SLEEP\r\n");
        // Without any SLEEP line there is nothing to measure from, so the case stops here rather
        // than reading from npos.
        ASSERT_NE(sleep, std::string::npos) << result.asmText;
        // 15 is the length of "        SLEEP\r\n" (eight blanks, five letters, CR and LF), and 13
        // is the length of "        NOP\r\n" (eight, three, two). So next is exactly the line
        // after SLEEP when that line is a NOP. If fewer than 13 characters remain, substr returns
        // the shorter tail, which then compares unequal.
        const std::string next = result.asmText.substr(sleep + 15, 13);
        // When no NOP is expected, the line after SLEEP can be anything that follows, such as
        // END's own code; it only has to differ from the NOP line.
        EXPECT_EQ(next == "        NOP\r\n", c.nop) << result.asmText;
    }
}

// These are the examples of each topic, together with variants the translator must accept or
// refuse.
TEST(TopicsIfToWrite, ExampleLinesTranslate) {
    // This is the EEPROM range message, shared by the READ and WRITE cases that use a numeric
    // address outside 0 to 63.
    constexpr std::string_view kEepromRange =
        "Indirizzo della memoria EEPROM fuori dall'intervallo 0-63";
    // Each entry names a topic and its program lines, and, where given, the message expected.
    // Pairs show the range rule: Read( 64 ) is refused, but y = 64 followed by Read( y ) is
    // accepted, since an address held in a variable is not checked. Write 12 , 64 is refused, and
    // so is Write 41 , 0x4A , 63, because its second datum would land at 64. Other pairs set a
    // refused form beside its accepted rewrite, such as IF x=3 And y=9 beside two nested IF
    // blocks.
    ExpectExamplesTranslate({
        {"ShowTopicIf",
         {"Data 10, 20, 30, 40, 150",
          "Dim x as Byte",
          "Dim y as Byte",
          "Dim Z, R as Byte",
          "> IF x=3 Then y=9",
          "> IF x=3 Then",
          "y = 1",
          "> Else",
          "y = 2",
          "> End If",
          "> IF x=y Then",
          "y = 3",
          "End If",
          "> IF Input(A3) = 1 Then",
          "y = 4",
          "End If",
          "> IF Input(A3) = 0 Then",
          "y = 5",
          "End If",
          "> IF Input(A3) = X Then",
          "y = 6",
          "End If",
          "> IF Input(B) > 100 Then",
          "y = 7",
          "End If",
          "> IF Input(B) > X   Then",
          "y = 8",
          "End If",
          "> IF Input(B5) Then",
          "y = 9",
          "End If",
          "> IF GetData(5) > 100 Then",
          "y = 10",
          "End If",
          "> IF GetData(X) > Y   Then",
          "y = 11",
          "End If",
          "> IF GetData(3) Then",
          "y = 12",
          "End If",
          "> IF GetData(X) = GetData(Y) Then",
          "y = 15",
          "End If",
          "> IF Div10(X) < Div10(Y) Then",
          "y = 16",
          "End If",
          "~ X = 200",
          "> IF X<>0 Then",
          "y = 13",
          "End If",
          "> IF X>=1 Then",
          "y = 14",
          "End If",
          "> IF ((X AND Y) OR Z) = 76 THEN R=1",
          "END"}},
        // A comparison inside parentheses.
        {"ShowTopicIf", {"Dim X as Byte", "~ IF (X>3) THEN", "X = 1", "End If", "END"}, {}, true},
        // One comparison, a variable before it, no NOT and no expression; two
        // comparisons joined by AND are two IF blocks, one inside the other.
        {"ShowTopicIf",
         {"Dim x, y as Byte", "~ IF x=3 And y=9 Then", "y = 1", "End If", "END"},
         "Una condizione contiene un solo confronto: per due confronti uniti da AND usare due IF "
         "annidati, per due confronti uniti da OR due IF uno dopo l'altro; in un ciclo DO il "
         "secondo confronto va in un IF con BREAK"},
        {"ShowTopicIf",
         {"Dim x, y as Byte", "> IF x=3 Then", "> IF y=9 Then", "y = 1", "> End If", "> End If",
          "> IF 5 >= Input(A) Then", "y = 2", "End If", "END"}},
        {"ShowTopicIf",
         {"Dim x as Byte", "~ IF 5 < x Then", "x = 1", "End If", "END"},
         "Prima del segno di confronto va una variabile, non una costante: IF 5 < X si scrive "
         "IF X > 5"},
        {"ShowTopicIf",
         {"Dim x as Byte", "~ IF Not x > 5 Then", "x = 1", "End If", "END"},
         "In una condizione IF non si scrive NOT: scrivere il confronto opposto (IF NOT X > 5 si "
         "scrive IF X <= 5)"},
        {"ShowTopicIf",
         {"Dim x, y as Byte", "~ IF x = y + 1 Then", "x = 1", "End If", "END"},
         {},
         true},
        // One statement after THEN on a line.
        {"ShowTopicIf", {"Dim x, y, z as Byte", "~ IF x=3 Then y=9 : z=10", "END"}, {}, true},
        // A block opened inside another closes first: the NEXT inside the IF is
        // refused; with End If before Next I the loop translates.
        {"ShowTopicIf",
         {"Dim X, I as Byte", "> For I = 1 to 5", "> IF X = 0 Then", "> X = 2", "> Next I",
          "> End If", "END"},
         {},
         true},
        {"ShowTopicIf",
         {"Dim X, I as Byte", "For I = 1 to 5", "IF X = 0 Then", "X = 2", "End If", "Next I",
          "END"}},
        // THEN is a word of its own, alone on the line or after a colon.
        {"ShowTopicIf", {"Dim x, y as Byte", "~ IF x=3 Theny=9", "END"}, {}, true},
        {"ShowTopicIf", {"Dim x, y as Byte", "x=1 : IF x=3 Theny=9", "END"}, {}, true},
        {"ShowTopicInput",
         {"Dim X as Byte", "Dim Y as Byte", "> X = Input( Line B3 )", "> Y = Input( port A )",
          "> IF Input(A3) = 1 Then ", "X = 1", "End If", "> IF Input(Line A3) Then ", "X = 2",
          "End If", "> IF Input(Port B) > 0x3A Then ", "X = 3", "End If", "END"}},
        {"ShowTopicOutput",
         {"Dim X as Byte", "> Output B , 0x3A ", "> Output port B , 0x3A ", "> Output port B , X",
          "> Output Line B2 , 1", "> Output Line A3 , 0", "> Output Line B2 , X", "END"}},
        {"ShowTopicRead",
         {"Dim x as Byte", "Dim y as Byte", "> x = Read( 21 )", "> y=5", "> x = Read( y )",
          "> IF Read(x)>y THEN", "y = 1", "End If", "END"}},
        {"ShowTopicRead", {"Dim x as Byte", "x = Read( 64 )", "END"}, kEepromRange},
        {"ShowTopicRead", {"Dim x, y as Byte", "y = 64", "x = Read( y )", "END"}},
        {"ShowTopicReconfig",
         {"> Reconfig A3 As Input", "> Reconfig B  As Output", "> Reconfig A,B1,B7 as Input",
          "END"}},
        // Only the lines named change (the chip cases read TRISB after each).
        {"ShowTopicReconfig",
         {"~ Config B As Input", "~ Reconfig B2 As Output", "~ Reconfig B As Output", "END"}},
        {"ShowTopicReset", {"> Reset line A4", "> Reset B0", "> Reset Port A", "> Reset B", "END"}},
        {"ShowTopicResetCarry", {"> Reset Flag Carry", "> Reset Carry", "END"}},
        {"ShowTopicRnd", {"Dim X as Byte", "> X = RND   'X conterrà un numero casuale", "END"}},
        {"ShowTopicRotate",
         {"Dim X as Byte", "> Rotate Right X", "> Rotate Right X , 3", "> Rotate Left X",
          "> Rotate Left X , 3", "END"}},
        {"ShowTopicSelectCase", {"Dim X as Byte",        "Dim Y as Byte",
                                 "Dim Z as Byte",        "> Select Case X",
                                 "> Case 1       : Y=1", ">                Z=5",
                                 "> Case 2       : Y=2", ">                Z=15",
                                 "> Case Is > 3  : Y=3", "> Case 9 To 20 : Y=4",
                                 "> Case Else    : Y=5", ">                Z=6",
                                 "> End select",         "Select Case X",
                                 "~ Case Is >= 1",       "Y = 1",
                                 "~ Case 9 To 20",       "Y = 4",
                                 "End Select",           "END"}},
        // CASE ELSE last and once; a case line is CASE and its value.
        {"ShowTopicSelectCase",
         {"Dim X, Y as Byte", "Select Case X", "Case 1 : Y=1", "Case Else : Y=5", "Case 2 : Y=2",
          "End Select", "END"},
         {},
         true},
        {"ShowTopicSelectCase",
         {"Dim X, Y as Byte", "Select Case X", "Case Else : Y=5", "Case Else : Y=6", "End Select",
          "END"},
         {},
         true},
        {"ShowTopicSelectCase",
         {"Dim X, Y as Byte", "Select Case X", "~ Case1 : Y=1", "End Select", "END"},
         {},
         true},
        {"ShowTopicSelectCase",
         {"Dim X, Y as Byte", "Select Case X", "Case 1 : Y=1", "~ CaseElse : Y=5", "End Select",
          "END"},
         {},
         true},
        {"ShowTopicSelectCase",
         {"Dim X, Y as Byte", "Select Case X", "Case 1 : Y=1", "~ Default : Y=5", "End Select",
          "END"},
         {},
         true},
        // A FOR opened in a case closes before the next CASE.
        {"ShowTopicSelectCase",
         {"Dim X, Y, I as Byte", "Select Case X", "Case 1", "For I = 1 to 3", "Y = Y + I", "Case 2",
          "Next I", "End Select", "END"},
         {},
         true},
        {"ShowTopicSet", {"> Set Line B4", "> Set A2", "> Set Port B", "END"}},
        {"ShowTopicSetCarry", {"> Set Flag Carry", "> Set Carry", "END"}},
        {"ShowTopicShift",
         {"Dim X as Byte", "> Shift Right X", "> Shift Right X , 3", "> Shift Left X",
          "> Shift Left X , 3", "END"}},
        {"ShowTopicStop", {"> Dim X as Byte", "> X=100", "> IF X>5 THEN STOP", "> END"}},
        // STOP in the routine of an interrupt.
        {"ShowTopicStop",
         {"Dim X as Byte", "On Timer Interrupt Call H", "X = 1", "END", "SUB H", "IF X>5 THEN STOP",
          "END SUB"},
         {},
         true},
        {"ShowTopicSub", {"CALL Test", "END", "> SUB Test", "> END SUB"}},
        // Declarations after the subroutines; a statement there is refused.
        {"ShowTopicSub",
         {"Dim X as Byte", "CALL Test", "END", "SUB Test", "X = 1", "END SUB", "Dim Y as Byte",
          "Data 1, 2", "Const K = 3"}},
        {"ShowTopicSub",
         {"Dim X as Byte", "CALL Test", "END", "SUB Test", "X = 1", "END SUB", "X = 7"},
         {},
         true},
        {"ShowTopicSwap",
         {"Dim X as Byte", "Dim Y as Byte", "> X = 0x3A",
          "> Swap Binary X    'X assume il valore 0xA3",
          "> Swap Binary X    'X assume il valore 0x3A", "> Y = 0xAB",
          "> Swap Byte X , Y     'X assume il valore 0xAB",
          ">                     'Y assume il valore 0x3A", "END"}},
        {"ShowTopicWait",
         {"Dim X as Byte", "Dim Y as Byte",
          "> Wait          'Viene eseguita una sola istruzione NOP",
          "> Wait 127      'Viene eseguito un ciclo di attesa di (4*127+1)*Tcpu",
          "> Wait 5,90     'Viene eseguito un ciclo di 5 volte Wait 90",
          "> Wait X,Y      'Viene eseguita X Volte l'istruzione 'Wait Y'", "~ Wait X",
          "> Wait 255      'Max ritardo di  1 msec con quarzo da 4 MHz",
          "> Wait 255,255  'Max ritardo di 261 msec con quarzo da 4 MHz", "END"}},
        {"ShowTopicWrite",
         {"Dim X as Byte", "Dim Y as Byte", "Dim XDato as Byte", "Dim YIndirizzo as Byte",
          "Dim Indirizzo as Byte", "Dim Y_Ind as Byte", "> Write 12 , 33 ",
          "> Write 41 , 0x4A , 62 ", "> Write X , 34 , 39  ", "> Write 12 , Y  ",
          "> Write XDato , YIndirizzo   ", "> Write \"Ciao\" , Indirizzo ",
          "> Write  12 ,  0x4A , B'011011'  , Y_Ind ", "END"}},
        {"ShowTopicWrite", {"Write 12 , 64", "END"}, kEepromRange},
        {"ShowTopicWrite", {"Write 41 , 0x4A , 63", "END"}, kEepromRange},
    });
}

}  // namespace
}  // namespace tavolux::help
