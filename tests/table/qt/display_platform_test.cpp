// The Qt side of the display guard. The tests run offscreen, which, like
// Wayland, cannot change modes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <csignal>

#include "table/qt/display/display_mode_exit.h"
#include "table/qt/display/display_mode_guard.h"
#include "table/qt/display/mode_change_refusal_box.h"
#include "table/qt/display/platform_display_backend.h"
#include "table/qt/display/screen_display_backend.h"
#include "table/qt/fake_display_backend.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"

namespace rollwell {
namespace {

// The platform backend's mode matches the primary screen's size. Its mode list is empty on every
// platform but xcb.
TEST(DisplayPlatform, TheBackendReadsTheScreenTheGameRunsOn) {
    const std::unique_ptr<DisplayBackend> backend = platformDisplayBackend();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const DisplayMode mode = backend->currentMode();
    EXPECT_EQ(mode.width, screen->size().width());
    EXPECT_EQ(mode.height, screen->size().height());
    // Only X11 offers modes to change to.
    EXPECT_EQ(backend->displayModes().empty(), QGuiApplication::platformName() != "xcb");
}

// The backend cannot switch modes, so a full start-to-exit cycle never reports a refusal. The
// guard still counts a change on any screen not 1024 wide, as the fake-backend test with no game
// mode shows.
TEST(DisplayPlatform, WithoutModeChangesTheGuardOnlyReadsTheScreen) {
    ScreenDisplayBackend backend;
    bool told = false;
    DisplayModeGuard guard(backend, [&](const ModeChangeRefusal&) { told = true; });
    guard.start(1, false);
    guard.minimised();
    guard.restored();
    guard.exit();
    EXPECT_EQ(guard.displayModeChanged(), backend.currentMode().width != 1024);
    EXPECT_FALSE(told);
}

// A restart refusal becomes a Question box and an unsupported mode a Critical one. Both carry the
// game's title, the refusal's exact text and only an OK button.
TEST(DisplayPlatform, ARefusalIsShownWithTheShortTitleAndOneButton) {
    const std::pair<ModeChangeResult, QMessageBox::Icon> refusals[] = {
        {ModeChangeResult::restartNeeded, QMessageBox::Question},
        {ModeChangeResult::notSupported, QMessageBox::Critical},
    };
    for (const auto& [result, icon] : refusals) {
        const ModeChangeRefusal refusal = *refusalFor(result);
        const std::unique_ptr<QMessageBox> box = modeChangeRefusalBox(refusal, nullptr);
        EXPECT_EQ(box->windowTitle(), "Rollwell");
        EXPECT_EQ(box->text().toStdString(), refusal.text);
        EXPECT_EQ(box->icon(), icon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    }
}

// The guard has switched to index 1 before giveBackDisplayModeAtEveryExit is installed. Clearing
// the log leaves only what the signal causes: a single give-back of index 0, seen within one
// second of game time.
TEST(DisplayPlatform, TerminationGivesTheModeBackAtOnce) {
    std::vector<std::string> steps;
    testing::FakeDisplayBackend backend({1280, 1024, 32}, {{1280, 1024, 32}, {1024, 768, 32}}, steps);
    DisplayModeGuard guard(backend, [](const ModeChangeRefusal&) {});
    guard.start(1, false);
    giveBackDisplayModeAtEveryExit(guard);
    steps.clear();
    // The wait for the give-back runs on the game clock's virtual time while this object lives.
    GameClock::VirtualTime virtualTime;
    std::raise(SIGTERM);
    EXPECT_TRUE(GameRun::until([&] { return !steps.empty(); }, 1000));
    EXPECT_EQ(steps, (std::vector<std::string>{"mode 0 1280x1024x32"}));
}

}  // namespace
}  // namespace rollwell
