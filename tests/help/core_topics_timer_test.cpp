// The help topics of the timer and the interrupts: every text they show word
// for word, in order, the headings, the blanks that count, and example lines
// that translate.
#include <gtest/gtest.h>

#include <vector>

#include "help_topics.h"
#include "topic_checks.h"

namespace tavolux::help {
namespace {

using namespace topic_checks;

// The texts each topic shows word for word, in their order: whole lines,
// but for those marked kWithin, which stand within a line.
const std::vector<QuotedTopic>& Quotes() {
    // Built once, on the first call, as a function-local static, and handed out by reference, so
    // every test shares the one table. Each entry holds a topic name, a flag that is false in
    // every entry, and that topic's texts in the order the topic shows them. Each text is copied
    // exactly as the topic shows it, blanks at either end included. For example, "L'impostazione
    // predefinita è: " keeps its trailing space. Only the "Vedere: " text of
    // ShowTopicSetExtIntOnOff carries kWithin, since it stands inside a longer line.
    static const std::vector<QuotedTopic> table = {
        {"ShowTopicOnTimerInterrupt",
         false,
         {
             {"Intercetta l'interrupt del timer"},
             {"La sintassi è:"},
             {"                 ON TIMER INTERRUPT CALL <nome subroutine>"},
             {"L'impostazione predefinita è: "},
             {"       clock interno (frequenza quarzo / 4)"},
             {"       divisore di frequeza a 1:256 (prescaler 1:256)"},
             {"       frequenza di fransizione FF->00 256 "},
             {"   Freq. CALL = ((Fo/4) / (prescaler) 256 ) / (freq, TMR0) 256) = 30 Hz"},
             {"   Freq. CALL = ((Fo/4) / (prescaler) 256 ) / (freq, TMR0) 130) = 60 Hz"},
             {"..."},
             {"..."},
             {"SUB Display"},
             {"..."},
             {"..."},
             {"End Sub"},
             {"Attenzione: questa istruzione deve essere una delle prime istruzioni."},
             {"VEDERE: Set internal clock"},
             {"        Set external Clock"},
             {"        Set Timer Rate"},
             {"        Set Timer Edge"},
             {"        Set Timer On/Off"},
             {"        Set Init Timer to "},
         }},
        {"ShowTopicSetInternalClock",
         false,
         {
             {"Imposta il clock interno come segnale sorgente per timer"},
             {"..."},
             {"Set Internal Clock"},
             {"..."},
             {"VEDERE: On timer interrupt"},
             {"        Set external clock"},
             {"        Set Timer rate"},
         }},
        {"ShowTopicSetExternalClock",
         false,
         {
             {"Imposta il segnale sorgente per il timer il clock esterno"},
             {"..."},
             {"Set External Clock"},
             {"..."},
             {"VEDERE: On timer interrupt"},
             {"        Set internal clock"},
             {"        Set Timer rate"},
         }},
        {"ShowTopicSetTimerEdge",
         false,
         {
             {"Imposta il fronte di trasizione del clock"},
             {"La sintassi dell'istruzione è:"},
             {"Set Timer Edge Up    (Low->High)"},
             {"Set Timer Edge Down  (High->Low)"},
         }},
        {"ShowTopicSetTimerRate",
         false,
         {
             {"Imposta il divisore di frequenza"},
             {"I fattori di divisione di frequenza sono: 1)1:2 , 2)1:4 , 3)1:8 , 4)1:16 , 5)1:32 , "
              "6)1:64 , 7)1:128 , 8)1:256"},
             {"SET TIMER RATE TO <indice da 1 a 8>  oppure:"},
             {"SET TIMER RATE TO 1/<potenza del 2>"},
             {"Set Timer Rate to 3    (->Divisore 1:8)"},
             {"Set Timer Rate to 1/128"},
             {"VEDERE: On timer interrupt"},
             {"        Set internal clock"},
             {"        Set external clock"},
         }},
        {"ShowTopicSetTimerOnOff",
         false,
         {
             {"Abilita/Disabilita l'interrupt Timer"},
             {"Set Timer On    (->Abilita)"},
             {"Set Timer Off   (->Disabilita)"},
         }},
        {"ShowTopicSetInitTimer",
         false,
         {
             {"Inizializza il registro timer per le transizioni FF->00"},
             {"Set Init Timer To 34"},
             {"Set Init Timer To  X"},
             {"***ATTENZIONE***"},
         }},
        {"ShowTopicOnExternalInterrupt",
         false,
         {
             {"Intercetta un'interrupt su linea esterna B0"},
             {"La sintassi è:"},
             {"ON EXTERNAL INTERRUPT CALL <nome subroutine>"},
             {"..."},
             {"..."},
             {"SUB Display"},
             {"..."},
             {"..."},
             {"END SUB"},
             {"Attenzione: questa istruzione deve essere una delle prime istruzioni."},
         }},
        {"ShowTopicSetExtIntEdge",
         false,
         {
             {"Imposta il fronte di trasizione per l'interrupt esterna."},
             {"La sintassi dell'istruzione è:"},
             {"Set External Interrupt Edge Up    (Low->High)"},
             {"Set External Interrupt Edge Down  (High->Low)"},
         }},
        {"ShowTopicSetExtIntOnOff",
         false,
         {
             {"Abilita/Disabilita l'interrupt su linea esterna"},
             {"La corretta sintassi è la seguente:"},
             {"Set External Interrupt ON   (->Abilita)"},
             {"Set External Interrupt OFF  (->Disabilita)"},
             {"Vedere: ", kWithin},
             {"        Set External Interrupt Edge"},
         }},
        {"ShowTopicOnLineInterrupt",
         false,
         {
             {"Intercetta interrupt su linee B4-B7"},
             {"La sintassi dell'istruzione è:"},
             {"..."},
             {"..."},
             {"SUB Display"},
             {"..."},
             {"..."},
             {"END SUB"},
             {"Attenzione: questa istruzione deve essere una delle prime istruzioni."},
         }},
        {"ShowTopicSetLineInterrupt",
         false,
         {
             {"Abilita/Disabilita l'interrupt su linee esterne B4-B7"},
             {" "},
             {"La sintassi è:"},
             {"Set Line Interrupt On"},
             {"Set Line Interrupt Off"},
         }},
    };
    // The reference stays valid after the call returns, because the table is static and lives
    // until the program exits.
    return table;
}

// The heading and the quotes are checked together, so a topic whose texts are all present but out
// of order does not pass.
TEST(TopicsTimer, EveryTopicHoldsItsHeadingAndItsQuotesInOrder) {
    // TimerTopics() gives the topics as the program shows them, and Quotes() gives the expected
    // texts, each entry naming its topic by the string that opens it. Adding a topic to one side
    // and not the other should therefore show up here.
    ExpectQuotedTopics(TimerTopics(), Quotes());
}

// The quoted texts contain letters such as è. Each line must be valid UTF-8 and free of line ends,
// or the word-for-word comparison above could not hold.
TEST(TopicsTimer, LinesAreUtf8WithoutLineEnds) {
    // This checks the same topics as the first test, without the table, so a well-formed line is
    // required even where no quote covers it.
    ExpectWellFormedLines(TimerTopics());
}

// Comparing texts does not reveal blanks, so each blank that matters to the layout of the lines is
// pinned down here.
TEST(TopicsTimer, BlanksThatCountStay) {
    // Each entry names a topic and a whole line, then the number of blanks it opens with and the
    // number it ends with. For example, "        Set Init Timer to " gives 8 and 1, and "
    // frequenza di fransizione FF->00 256 " gives 7 and 1. The two entries with 0 and 0 have no
    // blanks at their edges; what they hold is the doubled blank inside the line, before "oppure:"
    // in one and before "X" in the other.
    ExpectBlanks({
        {"ShowTopicOnTimerInterrupt", "                 ON TIMER INTERRUPT CALL <nome subroutine>",
         17, 0},
        {"ShowTopicOnTimerInterrupt", "L'impostazione predefinita è: ", 0, 1},
        {"ShowTopicOnTimerInterrupt", "       divisore di frequeza a 1:256 (prescaler 1:256)", 7,
         0},
        {"ShowTopicOnTimerInterrupt", "       frequenza di fransizione FF->00 256 ", 7, 1},
        {"ShowTopicOnTimerInterrupt",
         "   Freq. CALL = ((Fo/4) / (prescaler) 256 ) / (freq, TMR0) 256) = 30 Hz", 3, 0},
        {"ShowTopicOnTimerInterrupt",
         "   Freq. CALL = ((Fo/4) / (prescaler) 256 ) / (freq, TMR0) 130) = 60 Hz", 3, 0},
        {"ShowTopicOnTimerInterrupt", "        Set Init Timer to ", 8, 1},
        {"ShowTopicSetTimerRate", "SET TIMER RATE TO <indice da 1 a 8>  oppure:", 0, 0},
        {"ShowTopicSetInitTimer", "Set Init Timer To  X", 0, 0},
        {"ShowTopicSetExtIntOnOff", "        Set External Interrupt Edge", 8, 0},
    });
}

// Each example is a short program built from the lines its topic shows, surrounded by just enough
// context, such as a Dim or the SUB that an ON ... CALL names, to form a whole program ending in
// END, with its routines after it.
TEST(TopicsTimer, ExampleLinesTranslate) {
    // An entry with a third string expects the translation to fail with exactly that message. For
    // example, "> Set Timer On" followed by END has no ON TIMER INTERRUPT CALL line, so its
    // message names that missing line. Likewise, a program that declares only a timer interrupt
    // and then sets the external interrupt ON gets the message that names ON EXTERNAL INTERRUPT
    // CALL. Two SET INIT TIMER TO lines in one program give the message about Init Timer having to
    // be unique, while a single one inside an IF block translates. In the Tick example, S rises
    // once for every 250 calls, because N returns to 0 at 250.
    ExpectExamplesTranslate({
        {"ShowTopicOnTimerInterrupt",
         {"> On Timer Interrupt call Display", "~ Set Init Timer to 126", "END", "> SUB Display",
          "~ WAIT 200", "> End Sub"}},
        // The seconds clock and the routine longer than a whole turn (the
        // chip tests run both).
        {"ShowTopicOnTimerInterrupt",
         {"> Dim N, S as Byte", "> On Timer Interrupt call Tick", "> Set Timer Rate to 5",
          "> Set Init Timer to 131", "END", "> SUB Tick", "> N = N + 1", "> If N = 250 Then",
          "> N = 0", "> S = S + 1", "> End If", "> End Sub"}},
        {"ShowTopicOnTimerInterrupt",
         {"Dim X as Byte", "On Timer Interrupt call Display", "~ Set Timer Rate to 0",
          "Giro:", "X = X + 1", "Goto Giro", "END", "SUB Display", "~ Wait 70", "End Sub"}},
        {"ShowTopicSetInternalClock", {"> Set Internal Clock", "END"}},
        {"ShowTopicSetExternalClock", {"> Set External Clock", "END"}},
        // A4 an input; the chip cases count its edges, and none while a CONFIG
        // of port A leaves it an output.
        {"ShowTopicSetExternalClock",
         {"~ Config A4 As Input", "~ Config A3 As Input", "> Set External Clock", "END"}},
        {"ShowTopicSetTimerEdge", {"> Set Timer Edge Up", "> Set Timer Edge Down", "END"}},
        {"ShowTopicSetTimerRate",
         {"> Set Timer Rate to 3", "> Set Timer Rate to 0", "> Set Timer Rate to 1/128", "END"}},
        {"ShowTopicSetTimerOnOff",
         {"On Timer Interrupt call T", "> Set Timer On", "> Set Timer Off", "END", "SUB T",
          "END SUB"}},
        {"ShowTopicSetTimerOnOff",
         {"> Set Timer On", "END"},
         "Nessuna routine per questa interrupt: manca ON TIMER INTERRUPT CALL"},
        // SET INIT TIMER TO may stand only once in a program.
        {"ShowTopicSetInitTimer", {"> Set Init Timer To 34", "END"}},
        {"ShowTopicSetInitTimer", {"Dim X as Byte", "> Set Init Timer To  X", "END"}},
        {"ShowTopicSetInitTimer",
         {"On Timer Interrupt call T", "Set Init Timer To 34", "Set Init Timer To 40", "END",
          "SUB T", "END SUB"},
         "L'istruzione 'Init Timer' deve essere unica."},
        // Anywhere in the program (the chip tests time the period of each).
        {"ShowTopicSetInitTimer",
         {"Dim X as Byte", "On Timer Interrupt call T", "X = 1", "IF X = 7 THEN",
          "> Set Init Timer To 34", "End If", "END", "SUB T", "END SUB"}},
        {"ShowTopicOnExternalInterrupt",
         {"> On External Interrupt call Display", "END", "> SUB Display", "> END SUB"}},
        // A routine that outlasts a button's bounces (the chip cases run both).
        {"ShowTopicOnExternalInterrupt",
         {"On External Interrupt call Display", "END", "SUB Display", "~ Wait 255,20", "END SUB"}},
        {"ShowTopicSetExtIntEdge",
         {"> Set External Interrupt Edge Up", "> Set External Interrupt Edge Down", "END"}},
        {"ShowTopicSetExtIntOnOff",
         {"On External Interrupt call E", "> Set External Interrupt ON",
          "> Set External Interrupt OFF", "END", "SUB E", "END SUB"}},
        {"ShowTopicSetExtIntOnOff",
         {"On Timer Interrupt call T", "> Set External Interrupt ON", "END", "SUB T", "END SUB"},
         "Nessuna routine per questa interrupt: manca ON EXTERNAL INTERRUPT CALL"},
        {"ShowTopicOnLineInterrupt",
         {"> On Line Interrupt call Display", "END", "> SUB Display", "> END SUB"}},
        // Which lines stay inputs (the chip cases show the calls).
        {"ShowTopicOnLineInterrupt",
         {"> Config B0,B4 As Input", "> On Line Interrupt call Display", "END", "> SUB Display",
          "> END SUB"}},
        {"ShowTopicOnLineInterrupt",
         {"~ Config B0 As Input", "On Line Interrupt call Display", "END", "SUB Display",
          "END SUB"}},
        {"ShowTopicOnLineInterrupt",
         {"~ Config B As Input", "On Line Interrupt call Display", "END", "SUB Display",
          "END SUB"}},
        {"ShowTopicSetLineInterrupt",
         {"On Line Interrupt call L", "> Set Line Interrupt On", "> Set Line Interrupt Off", "END",
          "SUB L", "END SUB"}},
        {"ShowTopicSetLineInterrupt",
         {"> Set Line Interrupt On", "END"},
         "Nessuna routine per questa interrupt: manca ON LINE INTERRUPT CALL"},
    });
}

}  // namespace
}  // namespace tavolux::help
