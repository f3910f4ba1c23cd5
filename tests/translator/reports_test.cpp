// A report quotes the statement as the student wrote it, never a line a later
// pass made of it, and names the real cause of the forms students write
// most. Each row is a program that translates beside the same program typed
// with the fault, which gets the whole report shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_tools.h"
#include "translator.h"

namespace {

using tavolux::testing::ToCrLf;

// Each row sets a program that translates beside the same program with one fault. The base run
// shows that the report comes from that fault and not from the rest of the program.
struct Row {
    const char* what;
    const char* base;   // translates
    const char* typed;  // refused with `report`
    // The report is the whole asmText of the refused run: the message and then the statement,
    // upper-cased as the rows show.
    std::string report;
};

// Every program declares the same bytes and a DATA area, and ends itself.
std::string Program(const char* body) {
    // Program puts one DIM line with seven bytes and three DATA values before the body, and a line
    // end after it. The body writes its own END, and any SUB blocks or DIM lines after it. ToCrLf
    // turns the line ends into CR LF.
    return ToCrLf(std::string("DIM X, Y, Z, I, K, VA, VB AS BYTE\nDATA 1, 2, 3\n") + body + "\n");
}

// The expected report uses CR LF between its parts and has no line end after the quoted statement.
std::string Report(const std::string& message, const char* statement) {
    return "<*> ERRORE : " + message + "\r\n---istruzione---\r\n" + statement;
}

// Both programs of a row go through the same Translator object, so each refused run starts right
// after a run on that object that succeeded.
void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // SCOPED_TRACE adds the row's description to every failure inside this iteration.
        SCOPED_TRACE(row.what);
        tavolux::Translator t;
        const auto base = t.TranslateProgram(Program(row.base), "");
        // If the base is refused, its asmText is printed, and it holds the report that explains
        // why.
        EXPECT_FALSE(base.flagError) << row.base << "\n----\n" << base.asmText;
        const auto typed = t.TranslateProgram(Program(row.typed), "");
        EXPECT_TRUE(typed.flagError) << row.typed;
        EXPECT_EQ(typed.asmText, row.report) << row.typed;
        // No name the translator makes shows in a report.
        EXPECT_EQ(typed.asmText.find("W#"), std::string::npos) << typed.asmText;
    }
}

// kTwoComparisons is given for AND and for OR, in IF blocks, in one-line IFs and in DO conditions,
// as the rows below show.
const std::string kTwoComparisons =
    "Una condizione contiene un solo confronto: per due confronti uniti da AND usare due IF "
    "annidati, per due confronti uniti da OR due IF uno dopo l'altro; in un ciclo DO il secondo "
    "confronto va in un IF con BREAK";
// kOneOperation covers three operands joined by the same operator twice. A + mixed with a - keeps
// "Struttura algebrica complessa" (see KeepTheMessagesThatNameTheirCause).
const std::string kOneOperation =
    "Un'assegnazione contiene una sola operazione: scrivere un'operazione per riga, per esempio "
    "X = Y + Z e poi X = X + K";
// kNoProduct is given when * or / appears, even when a + follows it. "Y * Z / K" keeps
// "Espressione algebrica complessa" instead.
const std::string kNoProduct =
    "Moltiplicazione e divisione non esistono: usare SHIFT LEFT per moltiplicare per 2, SHIFT "
    "RIGHT per dividere per 2, DIV10 per dividere per 10, o una somma (X = Y + Y)";
// kExpression is given where a bound, a step, a CASE value, an index, an address, an operand or a
// port value is computed instead of being a variable or a constant.
const std::string kExpression =
    "Dove va una variabile o una costante non si scrive un'espressione: calcolarne prima il "
    "valore in una variabile (per esempio T = VA + 1) e scrivere quella variabile";
// kConstantFirst is given when a constant stands to the left of the comparison, also when both
// sides are constants.
const std::string kConstantFirst =
    "Prima del segno di confronto va una variabile, non una costante: IF 5 < X si scrive IF X > 5";

// The statement a later pass rewrote, or made lines of, is quoted as typed.
TEST(Reports, QuoteTheStatementAsWritten) {
    // In every row a later pass rewrites the statement, yet the quote is the line as it was typed.
    // For example, the FOR row quotes "FOR I = 1 TO VA + 1" and not the IF made from its bound.
    // The CASE row passes 255 and refuses 256 at its CASE line. The one-line IF row gets its END
    // IF while the FOR is still open, so the message names that FOR.
    ExpectRows({
        {"a CASE value becomes an IF", "SELECT CASE Y\nCASE 255\nX = 1\nEND SELECT\nEND",
         "SELECT CASE Y\nCASE 256\nX = 1\nEND SELECT\nEND",
         Report("Costante numerica non ammessa", "CASE 256")},
        {"a FOR bound becomes an IF", "FOR I = 1 TO VA\nX = I\nNEXT I\nEND",
         "FOR I = 1 TO VA + 1\nX = I\nNEXT I\nEND", Report(kExpression, "FOR I = 1 TO VA + 1")},
        {"a DO condition becomes an IF", "DO WHILE X < VA\nX = X + 1\nLOOP\nEND",
         "DO WHILE X < VA + 1\nX = X + 1\nLOOP\nEND", Report(kExpression, "DO WHILE X < VA + 1")},
        {"a LOOP condition becomes an IF", "DO\nX = X + 1\nLOOP UNTIL X = 9\nEND",
         "DO\nX = X + 1\nLOOP UNTIL X = K * 2\nEND", Report(kExpression, "LOOP UNTIL X = K * 2")},
        {"a negated DO condition is rewritten", "DO WHILE NOT X > 0\nLOOP\nEND",
         "DO WHILE NOT X > 0\nLOOP UNTIL Y = 1\nEND",
         Report("Impossibile risolvere il ciclo Do While...LOOP", "DO WHILE NOT X > 0")},
        {"a function is taken out of the condition", "IF DIV10(X) = 3 THEN\nY = 1\nEND IF\nEND",
         "IF DIV10(GETDATA(1)) = 3 THEN\nY = 1\nEND IF\nEND",
         Report(kExpression, "IF DIV10(GETDATA(1)) = 3 THEN")},
        {"a function out of the condition, its address checked",
         "IF READ(63) > 5 THEN\nY = 1\nEND IF\nEND", "IF READ(100) > 5 THEN\nY = 1\nEND IF\nEND",
         Report("Indirizzo della memoria EEPROM fuori dall'intervallo 0-63",
                "IF READ(100) > 5 THEN")},
        {"groups become temporaries", "If (X And Y) = 1 Then\nZ = 1\nEnd If\nEND",
         "If (X = 1) And (Y = 1) Then\nZ = 1\nEnd If\nEND",
         Report(kTwoComparisons, "IF (X = 1) AND (Y = 1) THEN")},
        {"the INPUT argument becomes a temporary", "If Input(A0) = 0 Then\nX = 1\nEnd If\nEND",
         "If Input(A0) = 0 And X = 0 Then\nX = 1\nEnd If\nEND",
         Report(kTwoComparisons, "IF INPUT(A0) = 0 AND X = 0 THEN")},
        {"a constant named like a variable is refused at its own line", "CONST K2 = 3\nEND",
         "CONST Y = 3\nEND",
         Report("Nome di CONST/SYMBOL gi\xC3\xA0 usato per una variabile: Y", "CONST Y = 3")},
        {"a constant is replaced by its text", "CONST K2 = 3\nX = K2 + Y\nEND",
         "CONST K2 = 3\nX = K2 * Y\nEND", Report(kNoProduct, "X = K2 * Y")},
        {"a CALL argument becomes an assignment",
         "CALL M(X + 1)\nEND\nSUB M(P)\nEND SUB\nDIM P AS BYTE",
         "CALL M(X * 2)\nEND\nSUB M(P)\nEND SUB\nDIM P AS BYTE",
         Report(kNoProduct, "CALL M(X * 2)")},
        {"an OUTPUT to one line becomes an IF block", "OUTPUT B0, X\nEND", "OUTPUT B0, X + 1\nEND",
         Report(kExpression, "OUTPUT B0, X + 1")},
        {"a SUB header becomes a label", "CALL MOTORE\nEND\nSUB MOTORE\nX = 1\nEND SUB",
         "CALL MOVLW\nEND\nSUB MOVLW\nX = 1\nEND SUB",
         Report("Nome di etichetta non ammesso: MOVLW", "SUB MOVLW")},
        {"a one-line IF gets an END IF", "IF X = 0 THEN X = 3\nFOR I = 1 TO 3\nNEXT I\nEND",
         "IF X = 0 THEN FOR I = 1 TO 3\nNEXT I\nEND",
         Report("END IF chiude un blocco IF, ma prima va chiuso con NEXT il ciclo FOR aperto "
                "da: FOR I = 1 TO 3",
                "IF X = 0 THEN FOR I = 1 TO 3")},
        {"BREAK in a subroutine, outside every loop",
         "CALL S\nEND\nSUB S\nDO\nBREAK\nLOOP\nEND SUB", "CALL S\nEND\nSUB S\nBREAK\nEND SUB",
         Report("BREAK esce da un ciclo FOR o DO o da un blocco SELECT CASE, ma qui non sta "
                "dentro nessuno di essi: per uscire da una subroutine si usa EXIT SUB",
                "BREAK")},
    });
}

// The message names what the statement holds that the dialect does not have,
// and what to write instead.
TEST(Reports, NameTheRealCause) {
    // The quote is the statement after keyword case folding, not a byte-for-byte copy. "Input(Port
    // A)" is quoted as "INPUT( A)" and "ROTATE LEFT PORT B" as "ROTATE LEFT B". In the long logic
    // row, the typed expression has one more level of parentheses and one more operation than the
    // base, which is still accepted.
    ExpectRows({
        {"two comparisons joined by AND",
         "IF X = 1 THEN\nIF Y = 1 THEN\nZ = 1\nEND IF\nEND IF\nEND",
         "If X = 1 And Y = 1 Then\nZ = 1\nEnd If\nEND",
         Report(kTwoComparisons, "IF X = 1 AND Y = 1 THEN")},
        {"two comparisons joined by OR in a one-line IF", "IF X = 1 THEN Z = 1\nEND",
         "IF X = 1 OR Y = 1 THEN Z = 1\nEND", Report(kTwoComparisons, "IF X = 1 OR Y = 1 THEN")},
        {"two comparisons in a loop", "Do While X < 5\nIF Y <> 0 THEN BREAK\nX = X + 1\nLoop\nEND",
         "Do While X < 5 And Y = 0\nX = X + 1\nLoop\nEND",
         Report(kTwoComparisons, "DO WHILE X < 5 AND Y = 0")},
        {"three operands", "X = Y + Z\nX = X + K\nEND", "X = Y + Z + K\nEND",
         Report(kOneOperation, "X = Y + Z + K")},
        {"three operands, two differences", "X = Y - Z\nEND", "X = Y - Z - K\nEND",
         Report(kOneOperation, "X = Y - Z - K")},
        {"a product", "X = Y + Y\nEND", "X = Y * 2\nEND", Report(kNoProduct, "X = Y * 2")},
        {"a quotient", "X = DIV10(Y)\nEND", "X = Y / 10\nEND", Report(kNoProduct, "X = Y / 10")},
        {"a product and a sum", "X = Y + 1\nEND", "X = Y * 2 + 1\nEND",
         Report(kNoProduct, "X = Y * 2 + 1")},
        {"an expression as the GETDATA index", "X = GETDATA(I)\nEND", "X = GetData(I+1)\nEND",
         Report(kExpression, "X = GETDATA(I+1)")},
        {"an expression as the READ address", "X = READ(I)\nEND", "X = Read(I + 1)\nEND",
         Report(kExpression, "X = READ(I + 1)")},
        {"an expression written to a port", "OUTPUT B , X\nEND", "Output B , X + 1\nEND",
         Report(kExpression, "OUTPUT B , X + 1")},
        {"a function written to a port", "X = GETDATA(I)\nOUTPUT B , X\nEND",
         "Output B , GetData(I)\nEND", Report(kExpression, "OUTPUT B , GETDATA(I)")},
        {"a port read in a sum", "X = INPUT(A0)\nX = X + 1\nEND", "X = Input(A0) + 1\nEND",
         Report(kExpression, "X = INPUT(A0) + 1")},
        {"a port read as the SELECT CASE value",
         "X = INPUT(A)\nSELECT CASE X\nCASE 1\nY = 1\nEND SELECT\nEND",
         "Select Case Input(Port A)\nCase 1\nY = 1\nEnd Select\nEND",
         Report(kExpression, "SELECT CASE INPUT( A)")},
        {"an expression as a CASE value", "SELECT CASE X\nCASE VB\nY = 1\nEND SELECT\nEND",
         "SELECT CASE X\nCASE VB + 1\nY = 1\nEND SELECT\nEND", Report(kExpression, "CASE VB + 1")},
        {"an expression as the FOR step", "FOR I = 1 TO VA STEP K\nNEXT I\nEND",
         "FOR I = 1 TO VA STEP K + 1\nNEXT I\nEND",
         Report(kExpression, "FOR I = 1 TO VA STEP K + 1")},
        {"an expression compared", "IF X = Y THEN\nZ = 1\nEND IF\nEND",
         "IF X = Y + 1 THEN\nZ = 1\nEND IF\nEND", Report(kExpression, "IF X = Y + 1 THEN")},
        {"two constants compared", "IF X > 2 THEN\nZ = 1\nEND IF\nEND",
         "IF 3 > 2 THEN\nZ = 1\nEND IF\nEND", Report(kConstantFirst, "IF 3 > 2 THEN")},
        {"a constant before the comparison", "IF X > 5 THEN\nZ = 1\nEND IF\nEND",
         "IF 5 < X THEN\nZ = 1\nEND IF\nEND", Report(kConstantFirst, "IF 5 < X THEN")},
        {"NOT before a comparison", "IF X <= 5 THEN\nZ = 1\nEND IF\nEND",
         "IF NOT X > 5 THEN\nZ = 1\nEND IF\nEND",
         Report("In una condizione IF non si scrive NOT: scrivere il confronto opposto (IF NOT X "
                "> 5 si scrive IF X <= 5)",
                "IF NOT X > 5 THEN")},
        {"NEXT without its variable", "FOR I = 1 TO 5\nX = I\nNEXT I\nEND",
         "FOR I = 1 TO 5\nX = I\nNEXT\nEND",
         Report("NEXT va scritto con la variabile del FOR: NEXT I", "NEXT")},
        {"numbered lines", "X = 1\nEND", "10 X = 1\n20 END",
         Report("I numeri di riga non esistono in questo BASIC: per saltare a un punto del "
                "programma scrivere un'etichetta (per esempio CICLO:) e GOTO CICLO",
                "10 X = 1")},
        {"a long logic expression",
         "X = (((((((((((((((X AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y) OR X) "
         "AND Y) OR X) AND Y) OR X) AND Y) OR X\nEND",
         "X = ((((((((((((((((X AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y) OR X) "
         "AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y\nEND",
         Report("Espressione logica troppo lunga o con troppe parentesi: dividerla in pi\xC3\xB9 "
                "istruzioni, calcolandone prima una parte in una variabile",
                "X = ((((((((((((((((X AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y) "
                "OR X) AND Y) OR X) AND Y) OR X) AND Y) OR X) AND Y")},
        {"a port rotated", "X = INPUT(B)\nROTATE LEFT X\nOUTPUT B, X\nEND",
         "ROTATE LEFT PORT B\nEND",
         Report("SHIFT e ROTATE spostano i bit di una variabile, non di una porta o di una linea: "
                "leggere la porta in una variabile (X = INPUT(B)), spostarne i bit e poi "
                "scriverla sulla porta (OUTPUT B, X)",
                "ROTATE LEFT B")},
    });
}

// A message that names the cause that holds keeps its words.
TEST(Reports, KeepTheMessagesThatNameTheirCause) {
    // These messages stay as they are. Two details matter here. An undeclared name gets its name
    // after the message in a comparison but not in a sum. An unbalanced FOR...NEXT quotes the FOR
    // line, not the extra NEXT.
    ExpectRows({
        {"an undeclared name in a sum", "X = Y + 1\nEND", "X = Q + 1\nEND",
         Report("Variabile non definita", "X = Q + 1")},
        {"an undeclared name compared", "IF X = Y THEN\nZ = 1\nEND IF\nEND",
         "IF Q = 1 THEN\nZ = 1\nEND IF\nEND", Report("Variabile non definita Q", "IF Q = 1 THEN")},
        {"a sum and a difference", "X = Y + Z\nEND", "X = Y + Z - K\nEND",
         Report("Struttura algebrica complessa", "X = Y + Z - K")},
        {"a product and a quotient", "X = Y\nEND", "X = Y * Z / K\nEND",
         Report("Espressione algebrica complessa", "X = Y * Z / K")},
        {"a NEXT with no FOR", "FOR I = 1 TO 3\nNEXT I\nEND", "FOR I = 1 TO 3\nNEXT I\nNEXT\nEND",
         Report("Struttura FOR...NEXT non bilanciata.", "FOR I = 1 TO 3")},
        {"a DIV10 of a constant", "X = DIV10(Y)\nEND", "X = DIV10(5)\nEND",
         Report("La funzione Div10() richiede una variabile come argomento", "X = DIV10(5)")},
    });
}

// The readers of the forms, on the pieces of statements they are given: a
// sign is no operation, a call that is a plain value is no expression, and
// what stands between quotes is text.
TEST(Reports, TheFormsAreReadAsWritten) {
    // Each Form gives one piece of a statement and the answer expected from each of the three
    // readers.
    struct Form {
        const char* text;
        // twoComparisons is true only for two comparisons joined by AND or OR. "X >= 1 XOR Y" and
        // the chained "X = Y = 1" give false.
        bool twoComparisons;
        bool expression;  // where a condition takes a value or a plain call
        // expression and computed differ on a plain call such as INPUT(A0) and on a single group
        // such as "(X AND Y)": these count as computed but not as expression. A lone signed or &H
        // constant, and text between quotes, count as neither.
        bool computed;    // where only a variable or a constant stands
    };
    const Form forms[] = {
        {"X = 1 AND Y = 1", true, true, true},
        {"(X = 1) OR (Y <> 1)", true, true, true},
        {"X >= 1 XOR Y", false, true, true},
        {"X = Y = 1", false, false, false},
        {"VA + 1", false, true, true},
        {"Y + -1", false, true, true},
        {"-1", false, false, false},
        {"&H1F", false, false, false},
        {"Y AND 1", false, true, true},
        {"INPUT(A0)", false, false, true},
        {"DIV10(GETDATA(1))", false, true, true},
        {"GETDATA(I+1)", false, true, true},
        {"(X AND Y)", false, false, true},
        {"(X AND Y) + 1", false, true, true},
        {"\"A+B\"", false, false, false},
    };
    for (const Form& f : forms) {
        EXPECT_EQ(tavolux::HoldsTwoComparisons(f.text), f.twoComparisons) << f.text;
        EXPECT_EQ(tavolux::IsExpression(f.text), f.expression) << f.text;
        EXPECT_EQ(tavolux::IsComputed(f.text), f.computed) << f.text;
    }
    // ExpressionCause picks the message for a computed piece. A repeated + or - gives
    // kOneOperation, a * gives kNoProduct even with a + after it, and a function in a sum gives
    // kExpressionOperand.
    EXPECT_EQ(tavolux::ExpressionCause("A + B + C"), tavolux::kOneOperation);
    EXPECT_EQ(tavolux::ExpressionCause("A - B - C"), tavolux::kOneOperation);
    EXPECT_EQ(tavolux::ExpressionCause("Y * 2 + 1"), tavolux::kNoProduct);
    EXPECT_EQ(tavolux::ExpressionCause("READ(21) + 1"), tavolux::kExpressionOperand);
    // An empty string means none of these causes holds: a single operation, a signed operand, or
    // an operator inside quotes.
    for (const char* plain : {"Y + -1", "Y - -1", "-Y", "A + B", "\"*\" + 1"}) {
        EXPECT_EQ(tavolux::ExpressionCause(plain), "") << plain;
    }
}

}  // namespace
