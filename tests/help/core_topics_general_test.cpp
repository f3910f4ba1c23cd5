// The general help topics: the examples of "Aritmetica di base" translate,
// and the chip's program memory is as the topic on the chip says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help_topics.h"
#include "topic_checks.h"
#include "translator.h"

namespace tavolux::help {
namespace {

using namespace topic_checks;

// The reports the topic names on lines of their own.
constexpr const char* kOneOperation =
    "Un'assegnazione contiene una sola operazione: scrivere un'operazione per riga, per esempio "
    "X = Y + Z e poi X = X + K";
constexpr const char* kNoProduct =
    "Moltiplicazione e divisione non esistono: usare SHIFT LEFT per moltiplicare per 2, SHIFT "
    "RIGHT per dividere per 2, DIV10 per dividere per 10, o una somma (X = Y + Y)";
constexpr const char* kExpression =
    "Dove va una variabile o una costante non si scrive un'espressione: calcolarne prima il "
    "valore in una variabile (per esempio T = VA + 1) e scrivere quella variabile";
constexpr const char* kLongLogic =
    "Espressione logica troppo lunga o con troppe parentesi: dividerla in più istruzioni, "
    "calcolandone prima una parte in una variabile";

// X = (((...(X AND Y) OR X) AND Y) ...) with sixteen groups, one more than
// the translator has bytes for.
const char* LongLogic() {
    static const std::string line = [] {
        std::string text = "X = ";
        std::string inner = "X AND Y";
        for (int i = 0; i < 16; ++i) inner = "(" + inner + (i % 2 == 0 ? ") OR X" : ") AND Y");
        return text + inner;
    }();
    return line.c_str();
}

TEST(TopicsGeneral, ExampleLinesTranslate) {
    ExpectExamplesTranslate({
        {"ShowTopicArithmetic",
         {"Dim X, Y, Z, K as Byte", "~ X = Y AND Z", "~ X = Y OR Z", "~ X = NOT(Y)",
          "~ X = Y XOR Z", "> X = NOT( ( Y AND Z ) OR ( Z AND K ) )", "~ X = 28", "~ X = B'011101'",
          "~ X = 0x4A", "~ IF X > 0x3A THEN", "X = 1", "End If", "~ Write 0x12, 0x05", "~ X = 200",
          "~ X = -129", "END"}},
        // "0x" only after a blank or an operator or bracket.
        {"ShowTopicArithmetic",
         {"Dim X as Byte", "~ X=0x4A", "END"},
         "Variabile o Espressione algebrica non definita"},
        {"ShowTopicArithmetic",
         {"Dim X as Byte", "~ IF X>0x3A THEN", "X = 1", "End If", "END"},
         {},
         true},
        {"ShowTopicArithmetic", {"~ Write 0x12,0x05", "END"}, {}, true},
        // Wherever a byte is used, a constant no byte holds is refused.
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "~ X = 300", "END"},
         "Costante numerica non ammessa"},
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "~ X = Y + 300", "END"},
         "Costante numerica non ammessa"},
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "~ IF X > 300 THEN", "Y = 1", "End If", "END"},
         "Costante numerica non ammessa"},
        {"ShowTopicArithmetic", {"~ DATA 300", "END"}, "Costante numerica non ammessa"},
        // A binary number has only the digits 0 and 1.
        {"ShowTopicArithmetic", {"Dim X as Byte", "~ X = B'011012'", "END"}, {}, true},
        {"ShowTopicArithmetic", {"Write 300, 5", "END"}, "Costante numerica non ammessa"},
        // A decimal number with zeros before it, a negative constant in a sum.
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "~ X = 007", "~ X = Y + -1", "~ X = Y - 1", "END"}},
        {"ShowTopicArithmetic", {"Dim X, Y, Z as Byte", "~ X = Y + 1 - Z", "END"}, {}, true},
        // One operation per assignment, no product, no quotient, no expression
        // where a variable or a constant stands, no logic of too many groups.
        {"ShowTopicArithmetic", {"Dim X, Y, Z as Byte", "~ X = Y + 1", "~ X = Y - Z", "END"}},
        {"ShowTopicArithmetic",
         {"Dim X, Y, Z, K as Byte", "~ X = Y + Z + K", "END"},
         kOneOperation},
        {"ShowTopicArithmetic", {"Dim X, Y as Byte", "~ X = Y * 2", "END"}, kNoProduct},
        {"ShowTopicArithmetic", {"Dim X, Y as Byte", "~ X = Y / 2", "END"}, kNoProduct},
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "~ IF X = Y + 1 THEN", "X = 0", "End If", "END"},
         kExpression},
        {"ShowTopicArithmetic", {"Dim X as Byte", "~ X = Input(A0) + 1", "END"}, kExpression},
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "Do While X < Y + 1", "X = X + 1", "Loop", "END"},
         kExpression},
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "Select Case X", "Case Y + 1", "X = 0", "End Select", "END"},
         kExpression},
        {"ShowTopicArithmetic",
         {"Dim X, Y as Byte", "Select Case X + 1", "Case 1", "X = 0", "End Select", "END"},
         kExpression},
        {"ShowTopicArithmetic",
         {"Dim I, X, Y as Byte", "For I = 1 to 10 step Y + 1", "X = I", "Next I", "END"},
         kExpression},
        {"ShowTopicArithmetic", {"Dim X as Byte", "Output B, X + 1", "END"}, kExpression},
        {"ShowTopicArithmetic",
         {"Data 1, 2, 3", "Dim X, I as Byte", "X = GetData(I + 1)", "X = Read(I + 1)", "END"},
         kExpression},
        {"ShowTopicArithmetic", {"Dim X, I as Byte", "X = Read(I + 1)", "END"}, kExpression},
        {"ShowTopicArithmetic", {"Dim X, Y as Byte", LongLogic(), "END"}, kLongLogic},
        // The watchdog cleared by the program itself (the chip tests time it).
        {"ShowTopicMicro", {"~ ASM( CLRWDT )", "END"}},
    });
}

// A program longer than the chip's 1024 words is still written, and the
// statistics give its length against that limit.
TEST(TopicsGeneral, AProgramLongerThanTheChipIsWrittenWithItsLength) {
    EXPECT_TRUE(HoldsQuotesInOrder(TopicLines("ShowTopicMicro", {}),
                                   {{"1024 word", kWithin}, {"generato comunque", kWithin}}));
    std::string basic = "DIM X AS BYTE\r\n";
    for (int i = 0; i < 600; ++i) basic += "X = " + std::to_string(2 + i % 200) + "\r\n";
    basic += "END\r\n";
    Translator translator;
    const TranslationResult result = translator.TranslateProgram(basic, "");
    ASSERT_FALSE(result.flagError) << result.asmText;
    EXPECT_NE(result.asmText.find("        END"), std::string::npos);
    const std::string label = "Lunghezza programma ";
    const size_t at = result.statistics.find(label);
    ASSERT_NE(at, std::string::npos) << result.statistics;
    const int words = std::stoi(result.statistics.substr(at + label.size()));
    EXPECT_GT(words, 1024);
    EXPECT_NE(result.statistics.find(" word (max 1024)", at), std::string::npos)
        << result.statistics;
}

}  // namespace
}  // namespace tavolux::help
