// The BASIC to PIC16F84A translator.
//
// One run of TranslateProgram turns the text of a BASIC program into the
// text of an assembly program, or into error reports. Inside, the run is a
// fixed list of passes over one shared state (TranslatorState): the program
// line store, the variable and subroutine tables and the feature flags that
// the statements set and the writer reads.
//
// All text inside the state is Windows-1252, one byte per character; the
// interface takes and gives UTF-8.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "line_store.h"
#include "number_reader.h"

namespace tavolux {

// Table sizes.
inline constexpr int kMaxInput = 3000;
inline constexpr int kMaxFat = 100;
inline constexpr int kMaxSub = 50;
inline constexpr int kMaxCall = 100;
inline constexpr int kMaxInt = 30;  // lines of the interrupt dispatcher
inline constexpr int kMaxData = 252;
inline constexpr int kMaxDataValues =
    numbers::kDataIndex.hi;  // the values a program may give in DATA
inline constexpr int kMaxConfig = 20;
inline constexpr int kMaxConst = 100;  // CONST and SYMBOL definitions
inline constexpr int kDynVarCount = 15;
inline constexpr int kStackLevels = 8;  // the chip's return stack

// The chip's data EEPROM: addresses 0 to 63.
inline constexpr int kEepromLast = numbers::kEepromAddress.hi;
inline constexpr const char* kEepromRange =
    "Indirizzo della memoria EEPROM fuori dall'intervallo 0-63";

// The report of a constant outside the range of the place it is used in
// (number_reader.h), a byte wherever the program uses one.
inline constexpr const char* kConstantNotAllowed = "Costante numerica non ammessa";

// The report of a CONFIG or RECONFIG whose direction is neither INPUT nor OUTPUT.
inline constexpr const char* kUnknownDirection =
    "Impossibile determinare se configurazione di Input o Output";

// The reports that name the real cause of the forms students write most
// (refusal_causes.cpp reads the forms).
inline constexpr const char* kTwoComparisons =
    "Una condizione contiene un solo confronto: per due confronti uniti da AND usare due IF "
    "annidati, per due confronti uniti da OR due IF uno dopo l'altro; in un ciclo DO il secondo "
    "confronto va in un IF con BREAK";
inline constexpr const char* kOneOperation =
    "Un'assegnazione contiene una sola operazione: scrivere un'operazione per riga, per esempio "
    "X = Y + Z e poi X = X + K";
inline constexpr const char* kNoProduct =
    "Moltiplicazione e divisione non esistono: usare SHIFT LEFT per moltiplicare per 2, SHIFT "
    "RIGHT per dividere per 2, DIV10 per dividere per 10, o una somma (X = Y + Y)";
inline constexpr const char* kExpressionOperand =
    "Dove va una variabile o una costante non si scrive un'espressione: calcolarne prima il "
    "valore in una variabile (per esempio T = VA + 1) e scrivere quella variabile";
inline constexpr const char* kNotInCondition =
    "In una condizione IF non si scrive NOT: scrivere il confronto opposto (IF NOT X > 5 si "
    "scrive IF X <= 5)";
inline constexpr const char* kConstantFirst =
    "Prima del segno di confronto va una variabile, non una costante: IF 5 < X si scrive "
    "IF X > 5";

// The mark and indent of a finished instruction line in the store.
inline constexpr const char* kAsmIndent = "A>        ";

// A finished instruction line: the mark, the indent and the instruction.
inline std::string Instruction(std::string_view instruction) {
    std::string line = kAsmIndent;
    line += instruction;
    return line;
}

struct FatRow {
    std::string name;  // column 1
    std::string type;  // column 2: "BYTE", "INTEGER", "WORD", "LONG", "SINGLE", "FLOAT"
    std::string size;  // column 3: size in bytes as decimal text
};

struct SubRow {
    std::string name;    // column 1
    std::string count;   // column 2: parameter count as decimal text
    std::string params;  // column 3: parameter list as written
};

// The call pairs ("A->B") read as a graph: each caller with its callees.
using CallGraph = std::map<std::string, std::vector<std::string>>;

// The pool of reusable temporaries with all of them free.
inline std::string FreeDynVarPool() {
    std::string pool;
    for (int k = 1; k <= kDynVarCount; ++k) pool.push_back(static_cast<char>(k));
    return pool;
}

// The chip's three interrupt sources: TMR0's overflow, an edge on B0, a
// change of B4-B7.
enum class InterruptSource { kTimer, kExternal, kLine };

// One interrupt source as the translator uses it (interrupt_sources.cpp
// holds the table of the three): the statements that name it, and its two
// bits of INTCON. Its flag is raised by its event whether the source is on
// or not; its enable bit lets the flag interrupt.
struct InterruptSourceRow {
    InterruptSource source;
    const char* handlerStatement;  // "ON TIMER INTERRUPT CALL ", with its routine after it
    const char* switchOn;          // the statement that switches the source on
    const char* switchOff;         // the one that switches it off
    const char* flagBit;           // INTCON's bit raised by the event
    const char* enableBit;         // INTCON's bit that enables the interrupt
    bool reloadsTimer;             // the dispatcher reloads TMR0 and clears the flag first
    bool readsPortB;               // a read of port B ends a change before the flag is cleared
};

// A routine named by ON ... INTERRUPT CALL, and the source that runs it.
struct InterruptHandler {
    InterruptSource source;
    std::string routine;
};

// The two owners the prescaler can have.
enum class PrescalerOwner { kTimer, kWatchdog };

// Who may hold the prescaler: the watchdog, which holds it from reset, and
// the timer; and whether the watchdog may have it with the rate 1:1 or 1:2.
struct PrescalerOwners {
    bool timer = false;
    bool watchdog = false;
    bool lowWatchdogRate = false;
};

// The instructions that give the prescaler to another owner, where the
// owner may change: the part that runs in bank 0, before the switch to
// bank 1, and the part in bank 1, the write of OPTION's PSA bit included.
struct PrescalerHandOver {
    std::vector<std::string> inBank0;
    std::vector<std::string> inBank1;
};

// The interrupt sources and the timer as the whole program uses them, for
// the statements and the writer. The survey step (SurveyInterrupts) reads
// the program once, before its statements are translated: the routines,
// the prescaler's possible owners, inline assembly that writes OPTION. The
// statements then set the reload value and the dispatcher's exit label,
// each when it is translated, so that their reports keep the program's
// order.
struct InterruptSurvey {
    // In the order of their statements, the dispatcher's order; a source
    // may have more than one.
    std::vector<InterruptHandler> handlers;
    // Where a SET TIMER RATE TO may run: the watchdog holds the prescaler
    // from reset, the start-up gives it to the timer when there is a timer
    // routine, and each rate statement gives it to one of them.
    PrescalerOwners prescaler;
    // The rates of the program's SET TIMER RATE TO statements, bit r for
    // rate r (0, no prescaler, to 8, 1:256); and whether it gives the timer
    // the external clock on A4 (SET EXTERNAL CLOCK).
    unsigned timerRates = 0;
    bool externalClock = false;
    // A write to OPTION in inline assembly: the owner and the rate may then
    // be anything.
    bool optionWrittenInline = false;

    // Set by SET INIT TIMER TO: the value the timer restarts from after each
    // overflow, a number or a variable.
    int InitTimerValue = 0;
    std::string InitTimerVar;
    int NoInitTimer = 0;  // 8-bit unsigned in use
    // The dispatcher's common exit, made at the first ON ... INTERRUPT CALL;
    // and the dispatcher lines its statements have claimed so far.
    std::string LabelEndINT;
    int dispatcherLines = 0;

    bool Any() const { return !handlers.empty(); }
    bool HasHandler(InterruptSource source) const {
        for (const InterruptHandler& h : handlers) {
            if (h.source == source) return true;
        }
        return false;
    }
};

// A GOTO statement: the label it names, the routine it stands in (a SUB's
// label, empty for the main program) and its statement, for a report.
struct GotoStatement {
    std::string target;
    std::string routine;
    SourceId source = SourceId::kNone;
};

// A STOP or END in a SUB: the SUB's label, the word, and its statement.
struct RoutineHalt {
    std::string routine;
    std::string word;
    SourceId source = SourceId::kNone;
};

// A GOTO or CALL written in inline assembly: the label it names (the name
// its operand begins with), the routine it stands in (empty for the main
// program) and the inline text as the program gives it, for a report.
struct InlineJump {
    std::string mnemonic;  // "GOTO" or "CALL"
    std::string target;
    std::string routine;
    std::string statement;
};

// The statement that sets the timer's prescaler, with its rate after it.
inline constexpr const char* kRateStatement = "SET TIMER RATE TO ";
// Among the timer's rates 0 to 8, the bit that stands for the external clock.
inline constexpr int kExternalClockBit = 9;

// One line of an ASM{ } block as its translation reads it: the slot, and the
// text with the blanks around it and a closing "}" taken off ("&H" read as
// "0x" once).
struct InlineLine {
    int slot = 0;
    std::string text;
};

// An ASM{ } block: from its statement to the first line that ends with "}".
// A line the pre-pass already made a label ("A>LOOP:") is no text of it.
struct InlineBlock {
    enum class Fault {
        kNone,
        kOpenBrace,       // a "{" inside the block
        kTextAfterBrace,  // a "}" with more text after it
        kUnclosed,        // no line ends with "}"
    };
    std::vector<InlineLine> lines;  // up to the fault, when there is one
    int closingSlot = 0;            // a line that is only "}", 0 when none
    int last = 0;                   // the last slot read
    Fault fault = Fault::kNone;
};

// What the interrupt entry keeps beside the variables, as the RAM layout
// step decides it: the bytes that hold W, STATUS and the scratch bytes while
// a handler runs, and each byte the handlers may change under the code they
// interrupt with the byte that keeps it.
struct EntrySaves {
    std::string w, status, scratch, scratch2;  // scratch2 only with a two-counter WAIT
    std::vector<std::string> shared;
    std::vector<std::string> kept;  // kept[k] keeps shared[k]
    // The EEPROM is shared, and so is a write in progress.
    bool guardedWrite = false;
};

// What one run builds. Every run starts again from these values: the reset
// is one assignment (Translator::ResetRun). Counts are the sizes of their
// tables (NoFAT is FAT.size() and so on).
struct RunState {
    // Variables and RAM.
    std::vector<FatRow> FAT;
    int NoFAT() const { return static_cast<int>(FAT.size()); }
    int RamUsed = 0;

    // Subroutines and calls.
    std::vector<SubRow> ArraySUB;
    int NoSUB() const { return static_cast<int>(ArraySUB.size()); }
    std::vector<std::string> ArrayCALL;
    int NoCALL() const { return static_cast<int>(ArrayCALL.size()); }
    int MaxCallDepth = 0;
    // What the main program calls outside every SUB (subroutines and library
    // routines), each once; and the deepest stack the program can reach,
    // with an interrupt on top of the main program's deepest call.
    std::vector<std::string> MainCallees;
    int StackLevel = 1;

    // Interrupts, timer and delays.
    InterruptSurvey Interrupts;
    EntrySaves Saves;
    bool Flag_WaitDouble = false;

    // DATA values and port set-up.
    std::vector<int> ArrayDATA;
    int NoDATA() const { return static_cast<int>(ArrayDATA.size()); }
    std::vector<std::string> ArrayCONFIG;
    int NoCONFIG() const { return static_cast<int>(ArrayCONFIG.size()); }

    // Library flags.
    bool Flag_Library = false;
    bool Flag_EepromWrite = false;
    bool Flag_EepromRead = false;
    bool Flag_Div10 = false;

    // Name makers: the first label of a run is "@1", the first temporary "W#1".
    int LabelCounter = 0;
    int TempCounter = 0;
    // Character k has the code k while "W#D" k is free, 0 while taken.
    std::string DynVarPool = FreeDynVarPool();
    int DynVarMax = 0;
    // The byte the divide routine leaves the remainder in, held out of the
    // pool for the whole run when the program reads it (DIV10R); empty
    // otherwise.
    std::string DivRemainder;
    // The byte that keeps the first of two values an IF condition calls for
    // (two of READ and GETDATA, or two of DIV10 and DIV10R) while the second
    // is computed: a temporary of its own, made at the first such condition
    // and shared by all of them; empty while none needs it.
    std::string ConditionFirstValue;

    // Error state.
    bool Flag_Error = false;
    std::string CurrentStatement;
    // The GOTO statements, in order, and the routine the statement
    // translator is in while it runs.
    std::vector<GotoStatement> Gotos;
    std::string StatementRoutine;
    // Each STOP and END that stands in a SUB.
    std::vector<RoutineHalt> RoutineHalts;
    // The GOTO and CALL words of inline assembly that name a label, with
    // their routine and the text that holds them, for the same check.
    std::vector<InlineJump> InlineJumps;
    bool Flag_TableFull = false;  // a fixed table overflowed in this run (reported once)

    // The run's input and output.
    std::string BasicText;  // the program as the pre-pass reads it
    std::string AsmText;    // the assembly text, or the error reports
    std::string CurrentFile;
    std::string Statistics;
};

// The whole state of the translator: what a run builds, and what stays from
// run to run (the chip's RAM layout, the prefixes of generated names, and
// the line store's slots, which the pre-pass fills anew for every run).
struct TranslatorState : RunState {
    // Program line store.
    LineStore ArrayInput{kMaxInput};
    int NoInput() const { return ArrayInput.size(); }

    // RAM: variables from RamStart; RamMax bytes, RamReserved of them kept
    // out of the DIM budget.
    int RamStart = 12;
    int RamMax = 68;
    int RamReserved = 7;

    // Prefixes of generated labels and temporaries.
    std::string LabelPrefix = "@";
    std::string TempPrefix = "W#";
};

// The comparison operators of conditions, in the order FindCompareOperator
// looks for them: "<>", "<=" and ">=" before the "=", "<" and ">" they hold.
enum class Comparison { kNone, kNotEqual, kLessEqual, kGreaterEqual, kEqual, kLess, kGreater };

// The first comparison operator of a text: which one, at which position
// (1-based) and how long; kNone, at 0 with length 0, when there is none.
struct CompareOperator {
    Comparison op = Comparison::kNone;
    int position = 0;
    int length = 0;
};

// The divide routine's work bytes: the quotient, the dividend that becomes
// the remainder, the shifted divisor.
struct DivideBytes {
    std::string quotient;
    std::string remainder;
    std::string divisor;
};

// How the pairing scan knows a line of a block: a test of the line against
// a text, such as text::StartsWith with "FOR ".
struct LineMarker {
    bool (*test)(std::string_view line, std::string_view text);
    std::string_view text;
    bool Marks(std::string_view line) const { return test(line, text); }
};

// The lines of one kind of block: its opening line, the closing line that
// ends the pending block, and a closing line met where no block is open; and
// what the scan reports when they do not pair.
struct BlockMarkers {
    LineMarker opening;
    LineMarker closing;
    LineMarker unclaimed;
    const char* unclaimedMessage;  // a closing line that no opening line claimed
    const char* unclosedMessage;   // an opening line left without its closing line
};

struct TranslationResult {
    std::string basicText;   // the BASIC text as the run leaves it (UTF-8)
    std::string asmText;     // the program, or the error reports (UTF-8)
    std::string statistics;  // only after a run without errors (UTF-8)
    bool flagError = false;
};

class Translator {
  public:
    Translator();

    // Sets the constants and clears the state; called once at start-up.
    void InitTranslator();
    // Translates one program. `currentFile` is the path of the BASIC file,
    // empty when there is none.
    TranslationResult TranslateProgram(std::string_view basicText, std::string_view currentFile);

    // The decimal separator of the statistics' percentages ("." by default).
    // A setting of the caller: neither InitTranslator nor a run changes it.
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    // The tables as the last run left them.
    const TranslatorState& State() const { return S; }

    // Runs the source pre-pass alone on `basicText` (UTF-8) and returns the
    // lines it stored (Windows-1252); any report is in State().AsmText.
    std::vector<std::string> PreprocessOnly(std::string_view basicText);

  private:
    friend class TranslatorTestAccess;  // unit tests reach single passes through it

    // ---- driver.cpp: the run, step by step -------------------------------
    void ResetRun();  // every RunState member back to its first value
    bool TranslateStatements();
    bool TranslateAssignments();
    bool CheckResidue();
    bool CheckLabelNames();    // labels.cpp
    bool CheckGotoRoutines();  // labels.cpp
    // The routine the lines after `line` stand in, given the one `line`
    // stands in: a SUB from its header to its END SUB, the main program
    // (empty) elsewhere. Read while SUB headers are still BASIC lines.
    static void FollowRoutine(std::string_view line, std::string& routine);
    void BuildStatistics();  // statistics.cpp

    // ---- errors.cpp: the error report and the checked tables ------------
    // The report: the message and the statement in CurrentStatement. Only
    // the refusals below call it: they decide what the report quotes.
    void ReportError(std::string_view message);
    // Reports `message` quoting the source statement of the line in slot
    // `line`, or `source` itself; false, so that a check can end with
    // `return Refuse(...)`.
    bool Refuse(int line, std::string_view message);
    bool Refuse(SourceId source, std::string_view message);
    // A report that concerns no single statement.
    bool RefuseUnquoted(std::string_view message);
    // A report that quotes a text as the student typed it: the pre-pass's
    // source line, or a name of a statement.
    bool RefuseTyped(std::string_view typed, std::string_view message);
    // The source statement of slot `line`, for a message that repeats it.
    const std::string& Typed(int line) const { return S.ArrayInput.Source(line); }
    // A fixed table is full: the run ends with one message naming the limit,
    // quoting the statement that needed one more row when there is one.
    void ReportTableFull(std::string_view table, int limit, SourceId source = SourceId::kNone);
    bool AddFatRow(std::string name, std::string type, std::string size,
                   SourceId source = SourceId::kNone);
    bool AddSubRow(std::string name, std::string count, std::string params,
                   SourceId source = SourceId::kNone);
    bool AddCallPair(std::string pair, SourceId source = SourceId::kNone);
    bool AddDataValue(int value, SourceId source = SourceId::kNone);
    bool AddConfigLine(std::string line);

    // ---- line_ops.cpp: line store operations and name makers ------------
    std::string& Line(int k) { return S.ArrayInput[k]; }
    int NoInput() const { return S.ArrayInput.size(); }
    bool InsertLines(int position, int count);
    // Puts `lines` in the place of the line in slot k, as they are.
    bool ReplaceLine(int k, const std::vector<std::string>& lines);
    // The same for a statement's instructions: lines not yet marked "A>"
    // get the mark and the indent of an instruction.
    bool ReplaceWithInstructions(int k, const std::vector<std::string>& lines);
    // The lines in slots first..last were made from the statement of slot
    // `line`, not from the one they stand in the place of: they quote it.
    void MadeFrom(int line, int first, int last);
    void DeleteLine(int position);
    void CompactLines();
    std::string NewLabel();
    std::string NewTempVar();
    std::string NewDynamicVar();
    void FreeDynamicVar(std::string_view name);
    bool HasFreeDynamicVar() const;  // NewDynamicVar would not run out

    // ---- symbols.cpp: literal and symbol tests ---------------------------
  public:
    // The shared number reader and the byte immediate's writer (number_reader.h).
    static std::string FormatHexLiteral(int value);
    static bool IsNumber(std::string_view text);
    // The value of a text that IsNumber takes (0 for any other text).
    static double NumberValue(std::string_view number);
    bool IsVariable(std::string_view name) const;
    int GetVarSize(std::string_view name) const;
    bool IsSubName(std::string_view name) const;
    static bool IsPortName(std::string_view name);
    // The direction of CONFIG and RECONFIG, the text after " AS ": true for
    // INPUT, false for OUTPUT, nothing for any other text.
    static std::optional<bool> ReadDirection(std::string_view text);
    static bool IsPinName(std::string_view name);
    static CompareOperator FindCompareOperator(std::string_view text);
    // True for a word the dialect reads as a statement, function, operator or
    // flag (declarations.cpp; exact, upper case).
    static bool IsDialectWord(std::string_view name);
    // True for a dialect word and for every other word of the statements
    // ("TIMER", "RATE", "LEFT", "BYTE"...), and for the register TMR0
    // (declarations.cpp; exact, upper case).
    static std::vector<std::string> DimListItems(std::string_view list);  // declarations.cpp
    static bool IsStatementWord(std::string_view name);

  private:
    // ---- prepass.cpp -------------------------------------------------------
    void PreprocessSource();

    // ---- declarations.cpp, ports_config.cpp, data_area.cpp ----------------
    void ExpandConstants();
    void DeclareVariables();
    // True, with Flag_Error set, for a name that cannot be a variable.
    bool IsReservedName(std::string_view name);
    // True for a mnemonic, directive or predefined symbol of the assembler.
    static bool IsAssemblerWord(std::string_view name);
    void ConfigurePorts();
    void CollectDataArea();

    // ---- block_scan.cpp: blocks that cross, and statements outside every
    // routine, refused before any pass pairs the blocks.
    void CheckBlockNesting();

    // ---- structure passes: select_case.cpp, subroutines.cpp, logic_split.cpp
    void ExpandSelectCase();
    bool ExpandSelectBlock(int start);  // false when it reported an error
    void ResolveSubsAndCalls();
    void SplitLogicalExpressions();
    bool SplitLogicalLines(bool forLines);  // false when it reported an error

    // ---- statements.cpp: the dispatcher, flow and inline assembly --------
    void TranslateStatement(int k);
    void TranslateInlineAsm(int k);
    void TranslateInlineAsmBlock(int k);
    InlineBlock ReadInlineBlock(int k);
    // The text of ASM(...): inside the parentheses, without the blanks around
    // it, "&H" read as "0x" once.
    static std::string InlineText(std::string_view statement);
    // The inline texts of the statement in slot k, ASM(...) or a whole ASM{ }
    // block, in order; `last` gets the statement's last slot.
    std::vector<std::string> InlineWords(int k, int& last);
    // Notes a GOTO or CALL of an inline text for the routine check.
    void NoteInlineJump(const std::string& text, const std::string& statement);
    // A SLEEP before the statement in slot `next` wants no NOP after it: the
    // word that follows is a NOP already, or END's own SLEEP.
    bool WordAfterSleepIsSafe(int next);

    // ---- the statement families: port_statements.cpp, timer_statements.cpp,
    // shift_wait.cpp, write_eeprom.cpp. Each replaces the statement in slot k.
    void TranslatePortStatement(int k);
    void TranslateTimerStatement(int k);
    // The exponent R of SET TIMER RATE TO r ("1/2" to "1/256", or a whole
    // number from 0 to 8): the prescaler's rate is 1:2 to the power R, and
    // R = 0 leaves the timer without it. Nothing for any other r.
    static std::optional<int> TimerRateExponent(std::string_view r);
    void TranslateShiftRotate(int k);
    void TranslateWait(int k);
    void TranslateWrite(int k);

    // ---- block pairing scans and block translators ------------------------
    // block_pairing.cpp: finds the blocks of one kind, innermost first, and
    // hands each to `translate` (with its ELSE line, -1 when it has none).
    using BlockTranslator = std::function<void(int opening, int closing, int elseLine)>;
    bool PairBlocks(const BlockMarkers& markers, const BlockTranslator& translate);
    bool PairSubBlocks();                                        // subroutines.cpp
    CallGraph CallsByCaller() const;                             // subroutines.cpp
    bool CheckCallDepth();                                       // subroutines.cpp
    bool CheckInterruptHalts();                                  // subroutines.cpp
    void TranslateSubBlock(int header, int end);                 // subroutines.cpp
    bool PairForLoops();                                         // for_loops.cpp
    void TranslateForNext(int forLine, int nextLine);            // for_loops.cpp
    bool PairDoLoops();                                          // do_loops.cpp
    void TranslateDoLoop(int doLine, int loopLine);              // do_loops.cpp
    void HoistIfFunctions();                                     // if_blocks.cpp
    bool PairIfBlocks();                                         // if_blocks.cpp
    void TranslateIfBlock(int ifLine, int endIf, int elseLine);  // if_blocks.cpp
    // A condition refused with `message`, or with the report of the form it
    // holds when the statement as written holds one (if_blocks.cpp).
    bool RefuseCondition(int ifLine, std::string_view message);
    void TranslateAssignment(int k, int equalsPos);         // assignments.cpp
    void TranslateLogicalAssignment(int k, int equalsPos);  // logic_assign.cpp
    // input_conditions.cpp: the test of an IF condition on INPUT(...)
    void TranslateInputCondition(int ifLine, const std::string& falseLabel);

    // ---- float_constants.cpp: a decimal constant into a four-byte variable
    // A value no four bytes of this layout hold is reported, quoting `source`.
    std::string ConvertFloatToHex(float value, SourceId source = SourceId::kNone);
    static std::string ConvertBinToHex(std::string_view bits);
    std::vector<std::string> FloatConstantLines(const std::string& target,
                                                std::string_view constant, SourceId source);

    // ---- interrupt_sources.cpp: the three sources and what the program does
    // with them, read by the statements and the writer ----------------------
  public:
    static std::span<const InterruptSourceRow> InterruptSources();
    static const InterruptSourceRow& SourceRow(InterruptSource source);
    // The instructions that switch a source's interrupt on, at start-up and
    // by the statements. A flag is raised by its event whether its source is
    // on or not: it is cleared first, so that an event that came while the
    // source was off does not run the handler; for B4-B7 a read of port B
    // first ends a change that came meanwhile.
    static std::vector<std::string> SwitchOnLines(InterruptSource source);
    // The instructions that give the prescaler to `to`, from the owners it
    // may have there.
    static PrescalerHandOver HandOverPrescaler(PrescalerOwner to, const PrescalerOwners& from);

  private:
    void SurveyInterrupts();
    bool MayWriteOption(std::string_view word) const;
    // One routine's entry of the dispatcher, with the timer's reload for a
    // timer routine, and the whole dispatcher, which begins `cycle` cycles
    // after the interrupt vector's first instruction.
    std::vector<std::string> DispatcherEntry(const InterruptHandler& handler,
                                             const std::vector<std::string>& reload) const;
    std::vector<std::string> DispatcherLines(int cycle) const;
    // The rates the timer may count the internal clock at when its
    // interrupt comes, bit r for rate r, and bit kExternalClockBit when it may
    // count the external clock; and the reload of TMR0 that begins `cycle`
    // cycles after the vector.
    unsigned TimerRates() const;
    std::vector<std::string> TimerReload(int cycle) const;
    void AppendRateTest(unsigned rates, int cycle, std::vector<std::string>& lines) const;
    void AppendRateReload(int rate, int cycle, bool inBank1, std::vector<std::string>& lines) const;
    // The routines the dispatcher calls, in its order.
    std::vector<std::string> HandlerRoutines() const;
    std::vector<std::string> InterruptStartUpLines() const;

    // ---- label_optimiser.cpp, writer.cpp, library.cpp ----------------------
    void OptimizeLabels();
    // Lays out the RAM beside the variables (scratch bytes, the interrupt
    // entry's save bytes) and checks that it ends within the chip's registers.
    bool LayOutRam();
    void WriteAsmProgram();
    void WriteHeader();
    void WriteEquates();
    void WriteResetAndInterruptEntry();
    void WriteInterruptEntry();
    void WriteStartUp();
    void WriteProgramLines();
    void EmitLine(std::string_view line);
    void WriteDataTable();
    // The guarded write routine serves a program whose interrupt handlers
    // and the code they interrupt both use the EEPROM.
    void WriteLibraryRoutines(bool guardedWrite = false);
    std::vector<std::string> DataTableLines();
    std::vector<std::string> LibraryRoutineLines(bool guardedWrite);
    // writer.cpp, with interrupt_saves.cpp: the bytes the interrupt entry keeps beside W,
    // STATUS and the scratch bytes, for the program as it will be written.
    std::vector<std::string> FindInterruptSaves();
    void HoldDivideRemainder();
    DivideBytes TakeDivideBytes();
    void ReturnDivideBytes(const DivideBytes& bytes);

    TranslatorState S;
    std::string decimalSeparator_ = ".";
};

// ---- refusal_causes.cpp: the forms read from a statement as written ------
// A condition with two comparisons joined by AND, OR or XOR.
bool HoldsTwoComparisons(std::string_view condition);
// An operand that computes something: an operator between two operands, or
// a call whose argument is an expression or another call ("VA + 1",
// "Y AND 1", "DIV10(GETDATA(1))"); not a number, a name or a plain call
// such as INPUT(A0), which a condition takes.
bool IsExpression(std::string_view operand);
// The same, or any call or parenthesis: what cannot stand where only a
// variable or a constant may ("GETDATA(I)" in OUTPUT B, GETDATA(I)).
bool IsComputed(std::string_view operand);
// The report for the expression of an assignment that holds a product or
// a quotient, more than one operation, or a function inside an expression;
// empty for any other expression.
std::string ExpressionCause(std::string_view expression);
// The report for a refused condition: `written` is the statement as the
// student wrote it (an IF, DO or LOOP statement gives its condition), and
// `condition` the condition the refused IF line holds, read when the
// written statement is another one (the IF made of a CASE or a FOR bound).
// Empty when it holds none of the forms.
std::string ConditionCause(std::string_view written, std::string_view condition);

// Encoding helpers for callers that show the state (the tables view).
std::string StateTextToUtf8(std::string_view text);

}  // namespace tavolux
