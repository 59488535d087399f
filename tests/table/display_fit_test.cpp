#include "table/display_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rollwell {
namespace {

std::string describe(const DisplayMode& m) {
    return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bitsPerPixel);
}

struct ScreenCase {
    const char* screen;
    ScreenAtStart start;
    bool keepResolution;
    bool displayModeChanged;
    DisplayMode gameMode;
    DisplayMode shownMode;
    double tableScale;
};

constexpr DisplayMode uhd{3840, 2160, 32};
constexpr DisplayMode fullHd{1920, 1080, 32};
constexpr DisplayMode sxga{1280, 1024, 32};
constexpr DisplayMode table1x{1024, 768, 32};
constexpr DisplayMode table2x{2048, 1536, 32};

const ScreenCase screenCases[] = {
    // The unscaled desktop: as the game always did.
    {"1280 wide, the game mode offered", {sxga, {sxga, table1x}, 1}, false, true, table1x, table1x, 1},
    {"1280 wide, only a 16-bit game mode", {sxga, {sxga, {1024, 768, 16}}, 1}, false, true, table1x, sxga, 1},
    {"1024 wide at any height", {{1024, 600, 16}, {table1x}, 1}, false, false, table1x, {1024, 600, 16}, 1},
    {"800 x 600 without the game mode", {{800, 600, 32}, {{800, 600, 32}}, 1}, false, true, table1x,
     {800, 600, 32}, 1},
    // A desktop scaled by 2 wants the table's 2048 x 1536 device pixels.
    {"4K scaled by 2, only 1024 x 768 offered", {uhd, {uhd, table1x}, 2}, false, true, table2x, uhd, 2},
    {"4K scaled by 2, 2048 x 1536 offered", {uhd, {uhd, table1x, table2x}, 2}, false, true, table2x, table2x, 2},
    {"2048 wide scaled by 2", {table2x, {table2x, table1x}, 2}, false, false, table2x, table2x, 2},
    {"1920 x 1080 scaled by 2 holds only the unscaled table", {fullHd, {fullHd, table1x}, 2}, false, true,
     table2x, fullHd, 1},
    {"1920 x 1080 scaled by 1.5 is too low for 1152", {fullHd, {fullHd, table1x}, 1.5}, false, true,
     {1536, 1152, 32}, fullHd, 1},
    {"2560 x 1600 scaled by 1.25 holds it", {{2560, 1600, 32}, {table1x}, 1.25}, false, true, {1280, 960, 32},
     {2560, 1600, 32}, 1.25},
    // Keeping the screen's resolution: never switched, the largest whole factor.
    {"kept 4K, unscaled", {uhd, {uhd, table1x}, 1}, true, false, table1x, uhd, 2},
    {"kept 4K scaled by 2", {uhd, {uhd, table1x}, 2}, true, false, table2x, uhd, 2},
    {"kept 1920 x 1080", {fullHd, {fullHd, table1x}, 1}, true, false, table1x, fullHd, 1},
    {"kept 5K scaled by 2", {{5120, 2880, 32}, {}, 2}, true, false, table2x, {5120, 2880, 32}, 3},
    {"kept 3072 x 2304, exactly three tables", {{3072, 2304, 32}, {}, 1}, true, false, table1x,
     {3072, 2304, 32}, 3},
    {"kept 800 x 600, smaller than the table", {{800, 600, 32}, {table1x}, 1}, true, false, table1x,
     {800, 600, 32}, 1},
    {"kept 1024 x 768", {table1x, {table1x}, 1}, true, false, table1x, table1x, 1},
    // Wayland offers no modes.
    {"no modes, scaled by 2", {uhd, {}, 2}, false, true, table2x, uhd, 2},
};

TEST(DisplayFit, EachScreenGetsItsModeAndScale) {
    for (const ScreenCase& c : screenCases) {
        const DisplayFit fit = fitDisplay(c.start, c.keepResolution);
        EXPECT_EQ(fit.displayModeChanged, c.displayModeChanged) << c.screen;
        EXPECT_EQ(describe(fit.gameMode), describe(c.gameMode)) << c.screen;
        EXPECT_EQ(describe(fit.shownMode), describe(c.shownMode)) << c.screen;
        EXPECT_DOUBLE_EQ(fit.tableScale, c.tableScale) << c.screen;
    }
}

TEST(DisplayFit, TheScaledTableShowsWholeOnEveryScreenThatHoldsTheTable) {
    for (const ScreenCase& c : screenCases) {
        const DisplayFit fit = fitDisplay(c.start, c.keepResolution);
        if (fit.shownMode.width < 1024 || fit.shownMode.height < 768) continue;
        EXPECT_LE(std::lround(1024 * fit.tableScale), fit.shownMode.width) << c.screen;
        EXPECT_LE(std::lround(768 * fit.tableScale), fit.shownMode.height) << c.screen;
    }
}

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
