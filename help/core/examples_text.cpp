/*
 * Builds the examples window's text from program sources, ending every line with CR LF, and sizes
 * that window and its text box from the screen's size in twips.
 */
#include "examples_text.h"

#include <algorithm>
#include <string_view>

namespace tavolux::help {

namespace {

// The lines of a text whose lines end in LF or CR LF; a last line without
// an end counts too.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A CR is dropped only where it ends a line, before an LF or at the end of the text; a CR
        // inside a line stays.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // A final LF ends the loop without adding an empty line, so "a\n" gives one line, and
        // empty text gives none.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::string ExamplesText(const std::vector<std::string>& programs) {
    const std::string crlf = "\r\n";
    std::string text = std::string(kExamplesHeader) + crlf + crlf;
    for (size_t i = 0; i < programs.size(); ++i) {
        if (i > 0) text += crlf + crlf + crlf;
        for (const std::string& line : LinesOf(programs[i])) text += line + crlf;
    }
    return text + crlf;
}

ExamplesLayout FitExamplesToScreen(double screenWidth, double screenHeight) {
    ExamplesLayout r{};
    r.windowWidth = 0.9 * screenWidth;
    r.windowHeight = 0.9 * screenHeight;
    r.textWidth = 0.95 * r.windowWidth;
    r.textHeight = 0.9 * r.windowHeight;
    r.textLeft = (r.windowWidth - r.textWidth) / 2;
    // Example: a 10000 by 8000 screen gives a 9000 by 7200 window and an 8550 by 6480 text box
    // with left 225 and top 360 - 190 = 170. A window lower than 3800 twips clamps the top to 0.
    r.textTop = std::max(0.0, (r.windowHeight - r.textHeight) / 2 - 190);
    return r;
}

}  // namespace tavolux::help
