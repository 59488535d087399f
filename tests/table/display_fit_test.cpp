/*
 * Checks fitDisplay, which takes the screen as the game starts (its mode, the modes it offers, the
 * desktop's scale ratio and, optionally, the usable area left by frame and panels) plus whether to
 * keep the resolution, and returns a DisplayFit. The DisplayFit holds the mode to ask for, the
 * mode actually shown, the table's scale, whether the mode changes, whether it runs full screen
 * and its scale over the desktop. One table of screens drives both the exact-result test and a
 * property test that the scaled table fits. Two smaller tests pin scaleOverDesktop and the
 * handling of ratios that are not positive numbers.
 */
#include "table/display_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rollwell {
namespace {

// Compared as text so that a failure prints both modes readably, for example "1024x768x32" against
// "1280x1024x32", bit depth included.
std::string describe(const DisplayMode& m) {
    return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bitsPerPixel);
}

// One row of the table: the input start and keepResolution, then the five expected results in the
// order the first test checks them. When a row leaves out the usable area, its width is zero,
// which the second test reads as not measured.
struct ScreenCase {
    const char* screen;
    ScreenAtStart start;
    bool keepResolution;
    bool displayModeChanged;
    DisplayMode gameMode;
    DisplayMode shownMode;
    // Factor the 1024 x 768 table is drawn at; the second test multiplies both sides by it.
    double tableScale;
    bool fullScreen;
};

constexpr DisplayMode uhd{3840, 2160, 32};
constexpr DisplayMode fullHd{1920, 1080, 32};
constexpr DisplayMode sxga{1280, 1024, 32};
// The table's own size at scale 1; table2x is the same in device pixels at scale 2.
constexpr DisplayMode table1x{1024, 768, 32};
constexpr DisplayMode table2x{2048, 1536, 32};

// Worked rows: 1920 x 1080 at 1.5 asks for 1536 x 1152, but 1152 > 1080, so it keeps the desktop
// mode at scale 1. Kept 5K allows 5120/1024 = 5 and 2880/768 = 3.75, so the whole factor is 3.
// Kept 2560 x 1600 needs 1536 rows for two tables, so 1540 usable rows leave room for a frame
// while 1530 force full screen.
const ScreenCase screenCases[] = {
    // The unscaled desktop: as the game always did, the game mode full screen.
    {"1280 wide, the game mode offered", {sxga, {sxga, table1x}, 1}, false, true, table1x, table1x, 1, true},
    {"1280 wide, only a 16-bit game mode", {sxga, {sxga, {1024, 768, 16}}, 1}, false, true, table1x, sxga, 1, false},
    {"1024 x 768", {table1x, {table1x}, 1}, false, false, table1x, table1x, 1, true},
    // Too small for the table: without a frame it shows the most it can.
    {"1024 wide at any height", {{1024, 600, 16}, {table1x}, 1}, false, false, table1x, {1024, 600, 16}, 1, true},
    {"800 x 600 without the game mode", {{800, 600, 32}, {{800, 600, 32}}, 1}, false, true, table1x,
     {800, 600, 32}, 1, true},
    // A desktop scaled by 2 wants the table's 2048 x 1536 device pixels.
    {"4K scaled by 2, only 1024 x 768 offered", {uhd, {uhd, table1x}, 2}, false, true, table2x, uhd, 2, false},
    {"4K scaled by 2, 2048 x 1536 offered", {uhd, {uhd, table1x, table2x}, 2}, false, true, table2x, table2x, 2,
     true},
    {"2048 wide scaled by 2", {table2x, {table2x, table1x}, 2}, false, false, table2x, table2x, 2, true},
    {"1920 x 1080 scaled by 2 holds only the unscaled table", {fullHd, {fullHd, table1x}, 2}, false, true,
     table2x, fullHd, 1, false},
    {"1920 x 1080 scaled by 1.5 is too low for 1152", {fullHd, {fullHd, table1x}, 1.5}, false, true,
     {1536, 1152, 32}, fullHd, 1, false},
    {"2560 x 1600 scaled by 1.25 holds it", {{2560, 1600, 32}, {table1x}, 1.25}, false, true, {1280, 960, 32},
     {2560, 1600, 32}, 1.25, false},
    // Keeping the screen's resolution: never switched, the largest whole factor.
    {"kept 4K, unscaled", {uhd, {uhd, table1x}, 1}, true, false, table1x, uhd, 2, false},
    {"kept 4K scaled by 2", {uhd, {uhd, table1x}, 2}, true, false, table2x, uhd, 2, false},
    {"kept 1920 x 1080", {fullHd, {fullHd, table1x}, 1}, true, false, table1x, fullHd, 1, false},
    {"kept 5K scaled by 2", {{5120, 2880, 32}, {}, 2}, true, false, table2x, {5120, 2880, 32}, 3, false},
    {"kept 3072 x 2304, exactly three tables", {{3072, 2304, 32}, {}, 1}, true, false, table1x,
     {3072, 2304, 32}, 3, true},
    {"kept 800 x 600, smaller than the table", {{800, 600, 32}, {table1x}, 1}, true, false, table1x,
     {800, 600, 32}, 1, true},
    {"kept 1024 x 768", {table1x, {table1x}, 1}, true, false, table1x, table1x, 1, true},
    // Wayland offers no modes.
    {"no modes, scaled by 2", {uhd, {}, 2}, false, true, table2x, uhd, 2, false},
    // The window manager's frame and the desktop's panels take their part.
    {"1024 x 768 under a frame", {table1x, {table1x}, 1, {1022, 743}}, false, false, table1x, table1x, 1, true},
    {"1280 x 1024 switched: the frame measured before does not count", {sxga, {sxga, table1x}, 1, {1278, 740}},
     false, true, table1x, table1x, 1, true},
    {"1280 x 1024 kept, the frame leaves room", {sxga, {sxga}, 1, {1278, 999}}, true, false, table1x, sxga, 1, false},
    {"1366 x 768 on Wayland under a 30 pixel title", {{1366, 768, 32}, {}, 1, {1360, 735}}, false, true, table1x,
     {1366, 768, 32}, 1, true},
    {"1280 x 800 kept, with a panel", {{1280, 800, 32}, {}, 1, {1278, 747}}, true, false, table1x,
     {1280, 800, 32}, 1, true},
    {"kept 2048 x 1536 with a panel: two tables fill it", {table2x, {}, 1, {2048, 1480}}, true, false, table1x,
     table2x, 2, true},
    {"kept 2560 x 1600, the panel leaves room for two", {{2560, 1600, 32}, {}, 1, {2556, 1540}}, true, false,
     table1x, {2560, 1600, 32}, 2, false},
    {"kept 2560 x 1600, the panel would cut two", {{2560, 1600, 32}, {}, 1, {2556, 1530}}, true, false, table1x,
     {2560, 1600, 32}, 2, true},
    {"4K scaled by 2 under a tall panel", {uhd, {}, 2, {3836, 1500}}, false, true, table2x, uhd, 2, true},
    {"kept 800 x 600 under a frame", {{800, 600, 32}, {table1x}, 1, {798, 575}}, true, false, table1x,
     {800, 600, 32}, 1, true},
    {"a usable area bigger than the screen counts as the screen", {{1100, 800, 32}, {}, 1, {1500, 900}}, true,
     false, table1x, {1100, 800, 32}, 1, false},
    {"a screen that tells no size", {{0, 0, 0}, {}, 1}, true, false, table1x, {0, 0, 0}, 1, false},
};

// Every row runs in one loop, and the streamed name tells which screen failed.
TEST(DisplayFit, EachScreenGetsItsModeAndScale) {
    for (const ScreenCase& c : screenCases) {
        const DisplayFit fit = fitDisplay(c.start, c.keepResolution);
        EXPECT_EQ(fit.displayModeChanged, c.displayModeChanged) << c.screen;
        EXPECT_EQ(describe(fit.gameMode), describe(c.gameMode)) << c.screen;
        EXPECT_EQ(describe(fit.shownMode), describe(c.shownMode)) << c.screen;
        // A double compare, since scales such as 1.25 and 1.5 are fractional.
        EXPECT_DOUBLE_EQ(fit.tableScale, c.tableScale) << c.screen;
        EXPECT_EQ(fit.fullScreen, c.fullScreen) << c.screen;
    }
}

// Framed, the table and its frame stay in the usable area (a switched
// screen's is all of it); where they would not, the frame goes.
TEST(DisplayFit, TheScaledTableShowsWholeOnEveryScreenThatHoldsTheTable) {
    // Holds for any row: the table at its chosen scale never overflows the mode it is shown in.
    for (const ScreenCase& c : screenCases) {
        const DisplayFit fit = fitDisplay(c.start, c.keepResolution);
        // Screens smaller than the table, such as 800 x 600, show only part of it, so there is
        // nothing to check.
        if (fit.shownMode.width < 1024 || fit.shownMode.height < 768) continue;
        // Rounded to whole pixels, so at 1.25 the table is 1280 x 960.
        const long width = std::lround(1024 * fit.tableScale), height = std::lround(768 * fit.tableScale);
        EXPECT_LE(width, fit.shownMode.width) << c.screen;
        EXPECT_LE(height, fit.shownMode.height) << c.screen;
        // The usable area only counts when the screen kept its starting mode and an area was
        // given, because an area measured before a switch describes the old mode.
        const bool measured = fit.shownMode == c.start.mode && c.start.usable.width > 0;
        // Full screen has no frame, so only a framed window must fit the usable area.
        if (!fit.fullScreen && measured) {
            EXPECT_LE(width, c.start.usable.width) << c.screen;
            EXPECT_LE(height, c.start.usable.height) << c.screen;
        }
    }
}

// Each expected value equals the first table's tableScale divided by the desktop ratio: 2/2 = 1,
// 1/2 = 0.5, 2/1 = 2 and 3/2 = 1.5.
TEST(DisplayFit, TheGameScalesItselfOnlyWhereTheDesktopsRatioDoesNotFit) {
    const struct {
        ScreenAtStart start;
        bool keep;
        double over;
    } cases[] = {
        {{uhd, {}, 2}, false, 1},
        {{fullHd, {}, 2}, false, 0.5},
        {{uhd, {}, 1}, true, 2},
        {{{5120, 2880, 32}, {}, 2}, true, 1.5},
    };
    for (const auto& c : cases) {
        const DisplayFit fit = fitDisplay(c.start, c.keep);
        EXPECT_DOUBLE_EQ(fit.scaleOverDesktop, c.over) << describe(c.start.mode);
    }
}

// Zero, negative, NaN and infinite ratios must all give the same result as the 1280 x 1024 row
// with ratio 1: the 1024 x 768 game mode, a switch and scale 1.
TEST(DisplayFit, ARatioThatIsNoPositiveNumberCountsAsOne) {
    for (double ratio : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const DisplayFit fit = fitDisplay({sxga, {sxga, table1x}, ratio}, false);
        EXPECT_EQ(describe(fit.gameMode), describe(table1x)) << ratio;
        EXPECT_TRUE(fit.displayModeChanged) << ratio;
        EXPECT_DOUBLE_EQ(fit.tableScale, 1) << ratio;
        EXPECT_DOUBLE_EQ(fit.scaleOverDesktop, 1) << ratio;
    }
}

}  // namespace
}  // namespace rollwell
