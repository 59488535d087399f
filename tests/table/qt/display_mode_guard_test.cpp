/*
 * Drives DisplayModeGuard against a FakeDisplayBackend and checks, call by call, which modes the
 * guard applies and which refusals it reports. GuardedScreen joins the fake screen and the guard's
 * refusal callback into one shared step log, so a mode switch and the icon of the refusal that
 * follows it appear in the order they happened. The cases go through start, minimised, restored
 * and exit for screens wider, narrower and exactly 1024 pixels wide, for kept resolutions, for a
 * table scale of 2 and for queued failures. The last cases cover whether the window goes full
 * screen and the refusal texts themselves.
 */
#include "table/qt/display/display_mode_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/qt/fake_display_backend.h"

namespace rollwell {
namespace {

using testing::FakeDisplayBackend;
using Steps = std::vector<std::string>;

// A guard over a fake screen; every step lands in one log, messages too.
struct GuardedScreen {
    // The backend receives `steps` by reference and the guard receives the backend. This works
    // because members are built in declaration order: steps, messages, backend, guard.
    GuardedScreen(DisplayMode start, std::vector<DisplayMode> modes)
        : backend(start, std::move(modes), steps), guard(backend, [this](const ModeChangeRefusal& refusal) {
              // A restart refusal is logged as "question" and every other refusal as "error". The
              // test can then check which icon the guard chose without showing a box.
              steps.push_back(refusal.icon == ModeChangeRefusal::Icon::question ? "question" : "error");
              messages.emplace_back(refusal.text);
          }) {}

    // The steps of one call of the guard.
    template <typename Call>
    Steps stepsOf(Call call) {
        // The log is cleared first, so the returned copy holds only this call's steps. Steps from
        // earlier calls are not part of the result.
        steps.clear();
        call(guard);
        return steps;
    }

    Steps steps;
    std::vector<std::string> messages;
    FakeDisplayBackend backend;
    DisplayModeGuard guard;
};

// The steps name modes by their index here: 0 is 1280x1024x32, 1 is 1024x768x16, and 2 and 3 are
// both 1024x768x32. The guard is expected to take index 2, the first 32-bit 1024x768 entry,
// skipping the 16-bit one.
const std::vector<DisplayMode> wideScreenModes{
    {1280, 1024, 32}, {1024, 768, 16}, {1024, 768, 32}, {1024, 768, 32}, {800, 600, 32}};

// A screen already 1024 wide is left alone at every stage, whatever its height or depth, and
// reports no change.
TEST(DisplayModeGuard, AScreen1024WideIsNeverSwitchedWhateverItsHeightOrDepth) {
    for (DisplayMode start : {DisplayMode{1024, 768, 32}, DisplayMode{1024, 600, 16}, DisplayMode{1024, 1280, 0}}) {
        GuardedScreen screen(start, wideScreenModes);
        EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, false); }), Steps{});
        EXPECT_FALSE(screen.guard.displayModeChanged());
        EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), Steps{});
        EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), Steps{});
        EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), Steps{});
    }
}

// Minimising gives back index 0, the entry equal to the start mode. Restoring takes index 2 again,
// and exiting gives index 0 back once more.
TEST(DisplayModeGuard, AWiderScreenTakesTheFirstGameModeAndGetsItsOwnBack) {
    GuardedScreen screen({1280, 1024, 32}, wideScreenModes);
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, false); }), (Steps{"mode 2 1024x768x32"}));
    EXPECT_TRUE(screen.guard.displayModeChanged());
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), (Steps{"mode 0 1280x1024x32"}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), (Steps{"mode 2 1024x768x32"}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 0 1280x1024x32"}));
    EXPECT_TRUE(screen.messages.empty());
}

// The mode given back is the entry matching the start mode, here index 4 (800x600x32), not simply
// the first entry.
TEST(DisplayModeGuard, ANarrowerScreenIsSwitchedToo) {
    GuardedScreen screen({800, 600, 32}, wideScreenModes);
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, false); }), (Steps{"mode 2 1024x768x32"}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 4 800x600x32"}));
}

// The list has no 1024x768x32 entry, so start applies nothing and says nothing. The guard still
// counts the mode as changed, and exit still applies index 0.
TEST(DisplayModeGuard, WithoutAGameModeNothingIsSaidAndTheExitStillGivesBack) {
    GuardedScreen screen({1280, 1024, 32}, {{1280, 1024, 32}, {1024, 768, 16}});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, false); }), Steps{});
    EXPECT_TRUE(screen.guard.displayModeChanged());
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 0 1280x1024x32"}));
    EXPECT_TRUE(screen.messages.empty());
}

TEST(DisplayModeGuard, APlatformWithoutModesLeavesTheScreenAlone) {
    GuardedScreen screen({1920, 1080, 24}, {});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, false); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), Steps{});
}

// A reported depth of 0 is stored as 32. Because of that, the start mode matches index 0
// (1280x1024x32) at exit.
TEST(DisplayModeGuard, AScreenReportingNoDepthCountsAs32Bits) {
    GuardedScreen screen({1280, 1024, 0}, wideScreenModes);
    screen.guard.start(1, false);
    EXPECT_EQ(screen.guard.displayModeAtStart(), (DisplayMode{1280, 1024, 32}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 0 1280x1024x32"}));
}

// Each refused result is queued for the single switch at start. The log shows the attempt followed
// by its icon, and the message equals refusalFor's text. The queue is then empty, so the exit
// succeeds.
TEST(DisplayModeGuard, ARefusedChangeIsToldAndTheGameGoesOn) {
    const std::pair<ModeChangeResult, const char*> refusals[] = {
        {ModeChangeResult::restartNeeded, "question"}, {ModeChangeResult::invalidFlags, "error"},
        {ModeChangeResult::storingFailed, "error"},    {ModeChangeResult::notSupported, "error"},
        {ModeChangeResult::driverFailed, "error"},
    };
    for (const auto& [result, icon] : refusals) {
        GuardedScreen screen({1280, 1024, 32}, wideScreenModes);
        screen.backend.results = {result};
        EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, false); }), (Steps{"mode 2 1024x768x32", icon}));
        ASSERT_EQ(screen.messages.size(), 1u);
        EXPECT_EQ(screen.messages[0], refusalFor(result)->text);
        EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 0 1280x1024x32"}));
    }
}

// The failure is queued only after start succeeded. The first give-back, on minimising, therefore
// fails and is reported with the error icon.
TEST(DisplayModeGuard, AFailedGiveBackIsToldToo) {
    GuardedScreen screen({1280, 1024, 32}, wideScreenModes);
    screen.guard.start(1, false);
    screen.backend.results = {ModeChangeResult::driverFailed};
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), (Steps{"mode 0 1280x1024x32", "error"}));
}

// After the first exit gives the mode back, no further call applies anything.
TEST(DisplayModeGuard, TheModeIsGivenBackOnlyOnceAndNothingFollowsTheExit) {
    GuardedScreen screen({1280, 1024, 32}, wideScreenModes);
    screen.guard.start(1, false);
    screen.guard.exit();
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), Steps{});
}

// With a scale of 2 the table needs 2048x1536, and 1024x768 is the only smaller entry. No switch
// happens, yet exit still applies index 0.
TEST(DisplayModeGuard, OnADesktopScaledBy2TheScreenIsNeverShrunkBelowTheScaledTable) {
    const DisplayMode uhd{3840, 2160, 32};
    GuardedScreen screen(uhd, {uhd, {1024, 768, 32}});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(2, false); }), Steps{});
    EXPECT_EQ(screen.guard.fit().tableScale, 2);
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 0 3840x2160x32"}));
}

// Doubling 1024x768 gives 2048x1536. That entry exists at index 2, so the guard takes it and gives
// back index 0.
TEST(DisplayModeGuard, OnADesktopScaledBy2TheScaledTablesModeIsTakenAndGivenBack) {
    const DisplayMode uhd{3840, 2160, 32};
    GuardedScreen screen(uhd, {uhd, {1024, 768, 32}, {2048, 1536, 32}});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(2, false); }), (Steps{"mode 2 2048x1536x32"}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), (Steps{"mode 0 3840x2160x32"}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), (Steps{"mode 2 2048x1536x32"}));
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), (Steps{"mode 0 3840x2160x32"}));
}

// Passing true as the second argument of start keeps the resolution. Nothing is applied at any
// stage and no change is reported.
TEST(DisplayModeGuard, AKeptResolutionIsNeverSwitched) {
    GuardedScreen screen({1280, 1024, 32}, wideScreenModes);
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.start(1, true); }), Steps{});
    EXPECT_FALSE(screen.guard.displayModeChanged());
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.minimised(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.restored(); }), Steps{});
    EXPECT_EQ(screen.stepsOf([](auto& g) { g.exit(); }), Steps{});
}

// The screen's usable area is read from the platform as the guard starts.
TEST(DisplayModeGuard, AFrameThatWouldNotFitTakesTheWindowFullScreen) {
    // Cases 1 and 2 differ only in the usable height: 999 fits the window frame and 740 does not.
    // In the fourth case the guard switches to 1024x768, and full screen is expected even though
    // the fake keeps reporting the 1278x999 area.
    const struct {
        const char* screen;
        DisplayMode start;
        std::vector<DisplayMode> modes;
        ScreenArea usable;
        bool fullScreen;
    } cases[] = {
        {"1280 x 1024, room for the frame", {1280, 1024, 32}, {}, {1278, 999}, false},
        {"1280 x 1024 under a tall panel", {1280, 1024, 32}, {}, {1278, 740}, true},
        {"1024 x 768 under a frame", {1024, 768, 32}, {}, {1022, 743}, true},
        {"switched to 1024 x 768", {1280, 1024, 32}, wideScreenModes, {1278, 999}, true},
    };
    // A fresh screen is built for each case. The usable area is set before start because start is
    // where the guard reads it.
    for (const auto& c : cases) {
        GuardedScreen screen(c.start, c.modes);
        screen.backend.usable = c.usable;
        screen.guard.start(1, false);
        EXPECT_EQ(screen.guard.fit().fullScreen, c.fullScreen) << c.screen;
    }
}

// Success is the only result with no refusal. Each of the five refused results has a text naming
// the required mode.
TEST(ModeChangeRefusal, OnlyASuccessGoesUntold) {
    EXPECT_EQ(refusalFor(ModeChangeResult::success), std::nullopt);
    const ModeChangeResult refused[] = {ModeChangeResult::restartNeeded, ModeChangeResult::invalidFlags,
                                        ModeChangeResult::storingFailed, ModeChangeResult::notSupported,
                                        ModeChangeResult::driverFailed};
    std::vector<std::string_view> texts;
    for (ModeChangeResult result : refused) {
        const auto refusal = refusalFor(result);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->text.find("1024x768 pixels, 16 bit color is required."), std::string_view::npos);
        // Counting before the push checks that no two refusals share a text.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), refusal->text), 0);
        texts.push_back(refusal->text);
    }
}

}  // namespace
}  // namespace rollwell
