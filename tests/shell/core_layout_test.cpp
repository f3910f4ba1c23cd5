#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "layout.h"

namespace tavolux::shell {
namespace {

LayoutInput Screen(int width, int height, int layout, double label2Top = 0) {
    LayoutInput in;
    in.screenWidth = width;
    in.screenHeight = height;
    in.paneLayout = layout;
    in.label2Top = label2Top;
    return in;
}

TEST(ShellLayout, FirstLayoutStacksThePanesAndPlacesTheColumns) {
    LayoutResult r = ComputeLayout(Screen(19200, 14400, kFirstLayout));
    EXPECT_EQ(r.windowWidth, 17280);
    EXPECT_EQ(r.windowHeight, 12960);
    EXPECT_DOUBLE_EQ(r.basic.left, 383.8);
    EXPECT_DOUBLE_EQ(r.basic.top, 297);
    EXPECT_DOUBLE_EQ(r.basic.width, 15033.6);
    EXPECT_DOUBLE_EQ(r.basic.height, 5832);
    EXPECT_DOUBLE_EQ(r.assembly.top, 6426);
    EXPECT_TRUE(r.showBasic && r.showAsm);
    ASSERT_TRUE(r.placeColumns);
    EXPECT_DOUBLE_EQ(r.columnLeft, 15801.2);
    EXPECT_DOUBLE_EQ(r.label2Top, 297);
    EXPECT_DOUBLE_EQ(r.basTops[0], 802);
    EXPECT_DOUBLE_EQ(r.basTops[7], 802 + 7 * 505);
    EXPECT_DOUBLE_EQ(r.label1Top, 6426);
    EXPECT_DOUBLE_EQ(r.asmTops[0], 6931);
    EXPECT_DOUBLE_EQ(r.asmTops[6], 6931 + 6 * 505);
    EXPECT_EQ(r.nextLayout, kSideBySide);
}

TEST(ShellLayout, CycleThroughTheFourLayouts) {
    struct Case {
        int layout;
        bool showBasic, showAsm, moveBasic, moveAsm;
        int next;
    };
    const Case cases[] = {
        {kSideBySide, true, true, true, true, kBasicAlone},
        {kBasicAlone, true, false, true, false, kAsmAlone},
        {kAsmAlone, false, true, false, true, 4},
        {4, true, true, true, true, kSideBySide},
    };
    for (const Case& c : cases) {
        LayoutResult r = ComputeLayout(Screen(19200, 14400, c.layout, 297));
        EXPECT_EQ(r.showBasic, c.showBasic) << c.layout;
        EXPECT_EQ(r.showAsm, c.showAsm) << c.layout;
        EXPECT_EQ(r.moveBasic, c.moveBasic) << c.layout;
        EXPECT_EQ(r.moveAsm, c.moveAsm) << c.layout;
        EXPECT_EQ(r.nextLayout, c.next) << c.layout;
        EXPECT_FALSE(r.placeColumns) << c.layout;
    }
}

TEST(ShellLayout, SingleAndSideBySidePanesLineUpWithTheBasLabel) {
    LayoutResult side = ComputeLayout(Screen(19200, 14400, kSideBySide, 297));
    // G4 = (17280 - 2 * 7430.4 - 1095) / 4 = 331.05
    EXPECT_DOUBLE_EQ(side.basic.left, 331.05);
    EXPECT_DOUBLE_EQ(side.assembly.left, 2 * 331.05 + 7430.4);
    EXPECT_DOUBLE_EQ(side.basic.top, 297);
    EXPECT_DOUBLE_EQ(side.assembly.top, 297);
    EXPECT_DOUBLE_EQ(side.basic.height, 0.92 * 12960);
    LayoutResult alone = ComputeLayout(Screen(19200, 14400, kAsmAlone, 297));
    EXPECT_DOUBLE_EQ(alone.assembly.left, 383.8);
    EXPECT_DOUBLE_EQ(alone.assembly.width, 15033.6);
    EXPECT_DOUBLE_EQ(alone.assembly.top, 297);
}

TEST(ShellLayout, ScreenSizes) {
    struct Case {
        int width, height, windowWidth, windowHeight;
    };
    const Case cases[] = {
        {12000, 9000, 10800, 8100},    // 800 x 600 pixels
        {20490, 11520, 18441, 10368},  // 1366 x 768
        {15, 15, 14, 14},              // 13.5 rounds to the even neighbour
        {57600, 32400, 32767, 29160},  // 3840 x 2160: held to 32767
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LayoutResult r = ComputeLayout(Screen(c.width, c.height, kFirstLayout));
        EXPECT_EQ(r.windowWidth, c.windowWidth) << c.width;
        EXPECT_EQ(r.windowHeight, c.windowHeight) << c.height;
        if (c.width < 12000) continue;
        EXPECT_LE(r.basic.left + r.basic.width, r.columnLeft);
        EXPECT_LE(r.assembly.top + r.assembly.height, r.windowHeight + 1e-9);
    }
}

// Screens scaled up, or low ones: the BAS column would reach the ASM one.
// Its rows come closer (buttons as designed, then lower ones down to the
// height a caption needs), and where that is not enough the ASM column
// stands beside the BAS one; the panes give up the room. Whatever the size,
// the columns never overlap, stay in the window, and leave the panes alone.
TEST(ShellLayout, ColumnsThatWouldMeetComeCloserOrStandSideBySide) {
    enum Mode { AsDesigned, Closer, Lower, SideBySide };
    struct Case {
        int width, height;  // the screen, twips
        Mode mode;
    };
    const Case cases[] = {
        {19200, 14400, AsDesigned},  // 1280 x 960
        {20490, 11520, AsDesigned},  // 1366 x 768
        {16395, 9210, Closer},       // 1366 x 768 at a scale of 1.25
        {12000, 9000, Closer},       // 800 x 600
        {13665, 7680, SideBySide},   // 1366 x 768 at 1.5
        {14400, 8100, Lower},        // 1920 x 1080 at 2
        {11715, 6585, SideBySide},   // 1366 x 768 at 1.75
        {7680, 5760, SideBySide},    // 1024 x 768 at 2
        {5115, 3840, SideBySide},    // 1024 x 768 at 3
        {1500, 1500, SideBySide},    // less than any window needs
    };
    const double leastButton = 345;  // 23 pixels
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        LayoutInput in = Screen(c.width, c.height, kFirstLayout);
        in.minButtonHeight = leastButton;
        const LayoutResult r = ComputeLayout(in);
        const double step = r.basTops[1] - r.basTops[0];
        const Mode mode = r.twoColumns           ? SideBySide
                          : r.buttonHeight < 405 ? Lower
                          : step < 505           ? Closer
                                                 : AsDesigned;
        EXPECT_EQ(mode, c.mode);
        if (mode != SideBySide) {
            EXPECT_GE(r.buttonHeight, leastButton);
        }
        const double basBottom = r.basTops[7] + r.buttonHeight;
        const double asmBottom = r.asmTops[6] + r.buttonHeight;
        if (r.twoColumns) {
            EXPECT_GE(r.asmColumnLeft, r.columnLeft + 1095);
            EXPECT_DOUBLE_EQ(r.label1Top, r.label2Top);
        } else {
            EXPECT_DOUBLE_EQ(r.asmColumnLeft, r.columnLeft);
            EXPECT_LT(basBottom, r.label1Top);
            EXPECT_DOUBLE_EQ(r.label1Top, r.assembly.top);  // level with its pane
        }
        if (c.width >= 5115) {
            EXPECT_LE(std::max(basBottom, asmBottom), r.windowHeight);
            EXPECT_LE(r.asmColumnLeft + 1095, r.windowWidth);
        }
        EXPECT_LE(r.basic.left + r.basic.width, r.columnLeft);
        // The later layouts keep the room the columns took.
        for (int layout : {int(kSideBySide), int(kBasicAlone), int(kAsmAlone), 4}) {
            LayoutInput next = in;
            next.paneLayout = layout;
            next.label2Top = r.label2Top;
            next.twoColumns = r.twoColumns;
            const LayoutResult n = ComputeLayout(next);
            for (const TwipsRect& pane : {n.basic, n.assembly}) {
                EXPECT_LE(pane.left + pane.width, r.columnLeft + 1e-9) << layout;
                EXPECT_GE(pane.width, 0) << layout;
            }
        }
    }
}

TEST(ShellLayout, TwipsAndPixels) {
    EXPECT_EQ(TwipsToPixels(1440), 96);
    EXPECT_EQ(TwipsToPixels(1095), 73);
    EXPECT_EQ(TwipsToPixels(405), 27);
    EXPECT_EQ(PixelsToTwips(800), 12000);
}

// A window opens centred on the screen's free area, and wholly on it where
// it fits; one too large keeps its top-left corner on the screen.
TEST(ShellLayout, WindowsOpenOnTheScreen) {
    const QRect projector(0, 0, 1024, 768), belowAPanel(0, 32, 1024, 736);
    struct Case {
        QRect available;
        QSize frame;
        QPoint at;
    };
    const Case cases[] = {
        {projector, {956, 530}, {34, 119}},
        {projector, {1024, 768}, {0, 0}},
        {projector, {1159, 530}, {0, 119}},  // wider than the screen
        {belowAPanel, {956, 530}, {34, 135}},
        {belowAPanel, {400, 900}, {312, 32}},                   // higher than the free area
        {QRect(1024, 0, 1920, 1080), {956, 530}, {1506, 275}},  // a second screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceOnScreen(c.frame, c.available), c.at)
            << c.frame.width() << "x" << c.frame.height();
    }
    EXPECT_EQ(RoomOnScreen(projector, QSize(4, 4)), QSize(1020, 764));
    EXPECT_EQ(RoomOnScreen(belowAPanel, QSize(10, 38)), QSize(1014, 698));
    EXPECT_EQ(RoomOnScreen(QRect(0, 0, 2, 2), QSize(10, 38)), QSize(0, 0));

    // A window whose content scrolls: held to the room, a scroll bar (16)
    // taken from the other side where it can.
    const std::tuple<QSize, QSize, QSize> sizes[] = {
        {{1183, 432}, {1920, 1200}, {1183, 432}}, {{1183, 432}, {1020, 764}, {1020, 448}},
        {{600, 900}, {1020, 764}, {616, 764}},    {{1183, 900}, {1020, 764}, {1020, 764}},
        {{1183, 760}, {1020, 764}, {1020, 764}},
    };
    for (const auto& [whole, room, size] : sizes) {
        EXPECT_EQ(ScrollingWindowSize(whole, room, 16), size)
            << whole.width() << "x" << whole.height();
    }
}

}  // namespace
}  // namespace tavolux::shell
