/*
 * Test helpers that assemble generated PIC16F84 assembly with gpasm in a fresh temporary folder
 * and run the result in gpsim batch mode. They parse register values or breakpoint cycle counts
 * out of what gpsim prints. Assemble must come first: the gpsim helpers run in its folder on the
 * prog.cod left there. The folder is removed when the last copy of the Assembly's folderOwner is
 * released.
 */
#include "asm_tools.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "equates.h"

#ifndef TAVOLUX_GPASM
// The build can override the tool names, for example with full paths.
#define TAVOLUX_GPASM "gpasm"
#endif
#ifndef TAVOLUX_GPSIM
#define TAVOLUX_GPSIM "gpsim"
#endif

namespace tavolux::testing {

namespace fs = std::filesystem;

std::string CaseCurrentFile(const std::string& caseName) {
    return "C:\\TAVOLUX\\" + caseName + ".bas";
}

std::string ToCrLf(const std::string& text) {
    std::string out;
    // Reserves about one extra byte per 16 for the carriage returns that may be inserted.
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // A newline already preceded by \r is left alone, so CRLF input passes unchanged. For
        // example, "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string RunCommand(const std::string& command, int& exitCode) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A child that did not exit normally, such as one killed by a signal, reports -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

fs::path NewFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavolux-asm-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the name of the folder it
    // created.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace

Assembly Assemble(const std::string& asmText, bool forSimulation) {
    Assembly result;
    const fs::path folder = NewFolder();
    result.folder = folder.string();
    // A null pointer with a custom deleter: the deleter still runs when the last copy is released,
    // removing the folder and ignoring errors.
    result.folderOwner = std::shared_ptr<const void>(nullptr, [folder](const void*) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    // Written under the name that the program's Include line refers to.
    WriteFile(folder / "PIC16F84.DEF", BuildEquatesText());
    std::string program = asmText;
    if (forSimulation) {
        const std::string include = "        Include \"PIC16F84.DEF\"\r\n";
        // Only the exact Include line, indented eight spaces and ending in CRLF, is found. Without
        // it, no __CONFIG line is added.
        const size_t at = program.find(include);
        if (at != std::string::npos) {
            program.insert(at + include.size(), "        __CONFIG 0x3FF9\r\n");
        }
    }
    WriteFile(folder / "prog.asm", program);
    int code = 0;
    result.messages =
        RunCommand("cd '" + result.folder + "' && " TAVOLUX_GPASM " -p p16f84 prog.asm 2>&1", code);
    // Success needs both exit code 0 and no "Error" anywhere in gpasm's output.
    result.ok = code == 0 && result.messages.find("Error") == std::string::npos;
    return result;
}

namespace {

constexpr long kResetLength = 10;  // cycles MCLR is held low between two runs

// Runs gpsim in batch mode on the assembled program with the script given,
// written beside it under `name`; gives what gpsim printed.
std::string RunGpsimScript(const Assembly& assembly, const std::string& name,
                           const std::string& script) {
    WriteFile(fs::path(assembly.folder) / name, script);
    int code = 0;
    // Standard input comes from /dev/null, so gpsim cannot wait on the terminal.
    return RunCommand("cd '" + assembly.folder + "' && " TAVOLUX_GPSIM " -i -s prog.cod -c " +
                          name + " </dev/null 2>&1",
                      code);
}

}  // namespace

long RunStart(long cycles, int run) {
    // Run k above 0 starts kResetLength cycles after MCLR falls at cycles*k. For example, with
    // cycles 1000 and run 2, MCLR falls at 2000 and the run starts at 2010.
    return run == 0 ? 0 : cycles * run + kResetLength;
}

std::vector<std::map<int, int>> RunSeriesInGpsim(const Assembly& assembly, long cycles, int runs,
                                                 const std::vector<int>& registers,
                                                 const std::string& extraScript) {
    std::ostringstream script;
    script << extraScript;
    if (runs > 1) {
        // gpsim stops the run when MCLR falls; the registers are read then.
        script << "stimulus asynchronous_stimulus\ninitial_state 1\nstart_cycle 0\n{ ";
        // MCLR starts high, goes low at cycles*run for each later run, and goes high again at
        // RunStart. For example, runs 3 and cycles 1000 give { 1000, 0, 1010, 1, 2000, 0, 2010, 1
        // }.
        for (int run = 1; run < runs; ++run) {
            if (run > 1) script << ", ";
            script << cycles * run << ", 0, " << RunStart(cycles, run) << ", 1";
        }
        script << " }\nname tavolux_mclr\nend\nnode n_tavolux_mclr\n"
               << "attach n_tavolux_mclr tavolux_mclr MCLR\n";
    }
    // The cycle breakpoint at cycles*runs stops the last run; each earlier run stops when MCLR
    // falls.
    script << "break c " << cycles * runs << "\n";
    for (int run = 0; run < runs; ++run) {
        script << "run\n";
        for (int r : registers) {
            std::array<char, 32> line{};
            // Each register is read by address in two-digit hexadecimal, so 16 gives reg(0x10).
            std::snprintf(line.data(), line.size(), "reg(0x%02x)\n", r);
            script << line.data();
        }
    }
    script << "quit\n";
    const std::string output = RunGpsimScript(assembly, "run.stc", script.str());
    // "REG010[FIXME-ui.cc($10)] = $02", or with the register's own name
    // for the special ones: "pcl[FIXME-ui.cc($02)] = $05", in the order read.
    static const std::regex kRegister(R"(\(\$([0-9A-Fa-f]+)\)\] = \$([0-9A-Fa-f]+))");
    std::vector<std::map<int, int>> values;
    size_t read = 0;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), kRegister);
         it != std::sregex_iterator(); ++it, ++read) {
        // Matches are grouped registers.size() at a time, one map per run, keyed by the address in
        // each match. Fewer printed lines give fewer maps, and with no registers nothing is
        // parsed.
        if (registers.empty()) break;
        if (read % registers.size() == 0) values.emplace_back();
        values.back()[std::stoi((*it)[1].str(), nullptr, 16)] =
            std::stoi((*it)[2].str(), nullptr, 16);
    }
    return values;
}

std::vector<long> HitCycles(const Assembly& assembly, const std::string& where, int hits,
                            const std::string& extraScript) {
    std::ostringstream script;
    script << extraScript << "break e " << where << "\n";
    for (int k = 0; k < hits; ++k) script << "run\n";
    script << "quit\n";
    const std::string output = RunGpsimScript(assembly, "hits.stc", script.str());
    // After "Hit a Breakpoint!" the cycle counter, in hexadecimal, begins the
    // line of the instruction last run: "0x000000000000201B p16f84 0x0038 ...".
    static const std::regex kCycle(R"(\n0x([0-9A-F]{16}) p16f84 )");
    std::vector<long> cycles;
    const std::string hit = "Hit a Breakpoint!";
    // Only the 400 characters after each hit are searched for its cycle line. A hit without one
    // adds nothing, so the result can be shorter than hits.
    for (size_t at = output.find(hit); at != std::string::npos; at = output.find(hit, at + 1)) {
        std::smatch m;
        const std::string rest = output.substr(at, 400);
        if (std::regex_search(rest, m, kCycle))
            cycles.push_back(std::stol(m[1].str(), nullptr, 16));
    }
    return cycles;
}

std::map<int, int> RunInGpsim(const Assembly& assembly, long cycles,
                              const std::vector<int>& registers, const std::string& extraScript) {
    std::vector<std::map<int, int>> runs =
        RunSeriesInGpsim(assembly, cycles, 1, registers, extraScript);
    // If gpsim printed no register lines, the result is an empty map.
    return runs.empty() ? std::map<int, int>{} : runs.front();
}

}  // namespace tavolux::testing
