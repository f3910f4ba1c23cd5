// The main window's four pane layouts, computed in twips, and the one place
// where twips become pixels.
#pragma once

#include <QRect>
#include <array>

namespace tavolux::shell {

inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kTwipsPerPixel = 15;  // at 96 dots per inch

int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

// The next layout to apply: 1 side by side, 2 BASIC pane alone, 3 assembly
// pane alone, anything else stacked. 0 only before the first layout, which
// also places the two button columns.
enum PaneLayoutCode { kFirstLayout = 0, kSideBySide = 1, kBasicAlone = 2, kAsmAlone = 3 };

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

struct LayoutInput {
    int screenWidth = 0;   // twips
    int screenHeight = 0;  // twips
    int paneLayout = 0;
    double label1Width = 1095, label1Height = 405;  // the "ASM" label
    double label2Width = 1095, label2Height = 375;  // the "BAS" label
    double label2Top = 0;                           // where the first layout put it
    double buttonHeight = 405;                      // of the first BAS button
    // The least height a button may be given and still show its caption
    // whole; the first layout squeezes the columns no further.
    double minButtonHeight = 0;
    bool twoColumns = false;  // as the first layout placed the columns
};

// Where the first layout puts the two button columns. Stacked as designed
// where the window has the room: the BAS column from the BASIC pane's top,
// the ASM column from the assembly pane's top, 100 twips between buttons.
// Where the BAS column would reach the ASM column (a screen scaled up, or a
// low one), the rows are brought closer, down to a button just high enough
// for its caption; where even that is too much, the ASM column stands to
// the right of the BAS one, both from the top, and the panes give up its
// width. The columns never overlap, whatever the window's size.
struct LayoutResult {
    int windowWidth = 0, windowHeight = 0;
    bool moveBasic = false, moveAsm = false;  // a pane not moved keeps its place
    TwipsRect basic, assembly;
    bool showBasic = true, showAsm = true;
    // Only on the first layout: the two button columns, top to bottom.
    bool placeColumns = false;
    bool twoColumns = false;   // side by side; later layouts keep the room for them
    double columnLeft = 0;     // the BAS column
    double asmColumnLeft = 0;  // the ASM column: the same left unless side by side
    double label2Top = 0, label1Top = 0;
    // The controls' heights: as designed unless the rows were brought closer.
    double buttonHeight = 405, label1Height = 405, label2Height = 375;
    std::array<double, 8> basTops{};  // Salva, Apri, Help, Clear, Esempi, Timer, BackUp, Stampa
    std::array<double, 7> asmTops{};  // Salva, Clear, Pic.Def, Translate, layout, Stampa, Test
    int nextLayout = 1;
};

// A rectangle given in twips, in pixels.
QRect TwipsToPixels(const TwipsRect& r);
QRect TwipsToPixels(double left, double top, double width, double height);

// The window is 0.9 of the screen each way, held to 32767 twips.
LayoutResult ComputeLayout(const LayoutInput& in);

// ---- Windows on the screen (pixels) ------------------------------------------

// The largest inside a window may have on a screen whose free area is
// `available`, when the window system's frame adds `frame` to its size.
QSize RoomOnScreen(const QRect& available, const QSize& frame);

// The size of a window whose content scrolls: the content's `whole` size
// as far as `room` allows; a side cut short shows a scroll bar, `scrollBar`
// pixels across, which the other side makes room for where it can.
QSize ScrollingWindowSize(const QSize& whole, const QSize& room, int scrollBar);

// Where the frame of a window of `frameSize` goes: centred on `available`,
// moved back inside it where it sticks out; a frame larger than the area
// keeps its top-left corner, with the title and the controls there, on it.
QPoint PlaceOnScreen(const QSize& frameSize, const QRect& available);

}  // namespace tavolux::shell
