/*
 * Converts twips to pixels at 15 twips each and computes the main window's pane layouts in twips.
 * ComputeLayout sizes the window, fits the BAS and ASM button columns with FitRows on the first
 * layout only, then sets the rectangles for the requested layout and the code of the one after it.
 * The first call's twoColumns and label2Top are what later calls must pass back in LayoutInput.
 * The last three functions size and place windows in pixels.
 */
#include "layout.h"

#include <algorithm>
#include <cmath>

namespace tavolux::shell {

// std::lround rounds halves away from zero: 405 twips give 27 pixels, and 7.5 twips give 1.
int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Round-trips with TwipsToPixels only for multiples of 15.
double PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QRect TwipsToPixels(const TwipsRect& r) {
    return TwipsToPixels(r.left, r.top, r.width, r.height);
}

QRect TwipsToPixels(double left, double top, double width, double height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

namespace {

constexpr double kButtonGap = 100;  // between two rows of a column, as designed
constexpr double kLeastGap = 15;    // one pixel: the least between two controls

// Rounded to whole twips and held to 0..32767. For example, a 20000-twip screen gives 18000, and
// 40000 gives 32767.
int WindowSide(int screenTwips) {
    double side = std::nearbyint(0.9 * screenTwips);
    return static_cast<int>(std::clamp(side, 0.0, 32767.0));
}

// A column of `rows` rows (a label, then buttons) in `room` twips, from the
// label's top to the last button's bottom: its step and its buttons' height.
struct Rows {
    // True only when the design step and button height fit unchanged.
    bool asDesigned = true;
    double step = 0, height = 0;
};

// Example with 9 rows, step 505 and height 405. In a room of 4000, 8*505+405 = 4445 is too much,
// so closer = 3595/8 = 449.4 ≥ 420 and the height stays. In a room of 3000, closer = 324.4, so the
// step becomes 3015/9 = 335 and the height 320, which fill 3000 exactly. rows must exceed 1.
Rows FitRows(double room, int rows, double designStep, double buttonHeight) {
    if ((rows - 1) * designStep + buttonHeight <= room) return {true, designStep, buttonHeight};
    // Closer rows first, then lower buttons.
    const double closer = (room - buttonHeight) / (rows - 1);
    if (closer >= buttonHeight + kLeastGap) return {false, closer, buttonHeight};
    const double step = std::max((room + kLeastGap) / rows, 2 * kLeastGap);
    return {false, step, step - kLeastGap};
}

}  // namespace

LayoutResult ComputeLayout(const LayoutInput& in) {
    LayoutResult r;
    const double W = r.windowWidth = WindowSide(in.screenWidth);
    const double H = r.windowHeight = WindowSide(in.screenHeight);
    // v is a third of the height left over by two 0.45H panes and the ASM label. With H=18000 and
    // a label of 405, v=465, basicTop=465 and asmTop=9030.
    const double v = std::max(0.0, (H - 0.45 * H - 0.45 * H - in.label1Height) / 3);
    const double basicTop = v, asmTop = 2 * v + 0.45 * H;

    // The columns, placed once, decide the room the panes leave them.
    bool twoColumns = in.twoColumns;
    if (in.paneLayout == kFirstLayout) {
        r.placeColumns = true;
        const double basStep = in.buttonHeight + kButtonGap, asmStep = in.label1Height + kButtonGap;
        // A pixel kept free below each column: positions and heights are each
        // rounded to pixels.
        const Rows bas = FitRows(asmTop - basicTop - kLeastGap, 9, basStep, in.buttonHeight);
        const Rows asmRows = FitRows(H - asmTop - kLeastGap, 8, asmStep, in.buttonHeight);
        double steps[2] = {basStep, asmStep};
        double height = in.buttonHeight;
        twoColumns = false;
        // When either column was squeezed, both take the smaller step and height so that they
        // match. Below minButtonHeight or one pixel, they stand side by side, both from basicTop,
        // and fit the whole height with the taller BAS column's 9 rows.
        if (!bas.asDesigned || !asmRows.asDesigned) {
            const double step = std::min(bas.step, asmRows.step);
            height = std::min(bas.height, asmRows.height);
            if (height >= std::max(in.minButtonHeight, kLeastGap)) {
                steps[0] = steps[1] = step;
            } else {
                twoColumns = true;
                const Rows side = FitRows(H - basicTop - kLeastGap, 9, basStep, in.buttonHeight);
                height = side.height;
                if (!side.asDesigned) steps[0] = steps[1] = side.step;
            }
        }
        r.twoColumns = twoColumns;
        r.buttonHeight = height;
        // Labels are capped at the button height so that none outgrows its row.
        r.label1Height = std::min(in.label1Height, height);
        r.label2Height = std::min(in.label2Height, height);
        r.label2Top = basicTop;
        r.label1Top = twoColumns ? basicTop : asmTop;
        double top = r.label2Top;
        // Each top is the previous one plus a step, so the first button sits one step below its
        // label.
        for (double& b : r.basTops) b = top = top + steps[0];
        top = r.label1Top;
        for (double& b : r.asmTops) b = top = top + steps[1];
    }

    // Across: the panes, gaps and the column block. As designed while one
    // column stands there with room to spare; otherwise the panes take what
    // the block and gaps of at least a pixel leave.
    const double g3 = (W - 0.87 * W - in.label1Width) / 3;
    const double g4 = (W - 0.43 * W - 0.43 * W - in.label2Width) / 4;
    const bool asDesigned = !twoColumns && g3 >= kLeastGap && 2 * g4 >= g3;
    const double g = std::max(g3, kLeastGap);
    const double block = twoColumns ? in.label2Width + g + in.label1Width : in.label1Width;
    // Otherwise the panes get what the block and three gaps of g leave, never below 0.
    const double paneWidth = asDesigned ? 0.87 * W : std::max(0.0, W - block - 3 * g);
    const double sideGap =
        asDesigned ? g4 : std::max({(W - 0.86 * W - block) / 4, g / 2, kLeastGap});
    const double sideWidth = asDesigned ? 0.43 * W : std::max(0.0, (W - block - 4 * sideGap) / 2);
    r.columnLeft = asDesigned ? 0.87 * W + 2 * g3 : g + paneWidth + g;
    r.asmColumnLeft = twoColumns ? r.columnLeft + in.label2Width + g : r.columnLeft;

    // Later layouts take their top from the label2Top the caller passes back.
    const double t = in.paneLayout == kFirstLayout ? v : in.label2Top;
    // Each case names its successor, so repeated calls cycle 1, 2, 3, 4, 1. Code 0, 4 and any
    // other value fall to the stacked default.
    switch (in.paneLayout) {
        case kSideBySide:
            r.moveBasic = r.moveAsm = true;
            r.basic = {sideGap, t, sideWidth, 0.92 * H};
            r.assembly = {2 * sideGap + sideWidth, t, sideWidth, 0.92 * H};
            r.nextLayout = kBasicAlone;
            break;
        case kBasicAlone:
            r.moveBasic = true;
            r.basic = {g, t, paneWidth, 0.92 * H};
            r.showAsm = false;
            r.nextLayout = kAsmAlone;
            break;
        case kAsmAlone:
            r.moveAsm = true;
            r.assembly = {g, t, paneWidth, 0.92 * H};
            r.showBasic = false;
            r.nextLayout = 4;
            break;
        default:
            r.moveBasic = r.moveAsm = true;
            r.basic = {g, basicTop, paneWidth, 0.45 * H};
            r.assembly = {g, asmTop, paneWidth, 0.45 * H};
            r.nextLayout = kSideBySide;
            break;
    }
    return r;
}

// Clamped at 0 when the frame alone is larger than the area.
QSize RoomOnScreen(const QRect& available, const QSize& frame) {
    return QSize(std::max(0, available.width() - frame.width()),
                 std::max(0, available.height() - frame.height()));
}

// With whole 800x600, room 700x700 and a bar of 17, the width is cut, so the height grows to 617.
// The height is then not short, so the result is 700x617. The second test sees the height already
// grown.
QSize ScrollingWindowSize(const QSize& whole, const QSize& room, int scrollBar) {
    QSize size = whole.boundedTo(room);
    if (size.width() < whole.width())
        size.setHeight(std::min(room.height(), size.height() + scrollBar));
    if (size.height() < whole.height())
        size.setWidth(std::min(room.width(), size.width() + scrollBar));
    return size;
}

QPoint PlaceOnScreen(const QSize& frameSize, const QRect& available) {
    // Centred, then pulled back so the end fits, and finally the start wins. Starting at 0 in a
    // room of 1000 with a size of 1200, centred is -100, the pull-back gives -200, and the result
    // is 0.
    auto side = [](int start, int room, int size) {
        const int centred = start + (room - size) / 2;
        return std::max(start, std::min(centred, start + room - size));
    };
    return QPoint(side(available.left(), available.width(), frameSize.width()),
                  side(available.top(), available.height(), frameSize.height()));
}

}  // namespace tavolux::shell
