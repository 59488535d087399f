// The RandR backend against a real X server of its own (Xvfb), whose one
// output is given a 1024 x 768 mode the way a monitor would offer it.
#include "table/qt/display/randr_display_backend.h"

#include <gtest/gtest.h>

#include "table/qt/display/display_mode_guard.h"
#include "table/qt/xvfb_screen.h"

namespace rollwell {
namespace {

class XServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing::XvfbScreen::installed()) GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(server.start({1280, 1024})) << "Xvfb did not start";
        displayName = server.displayName();
    }

    void offer1024By768() { server.offerMode(1024, 768); }

    testing::XvfbScreen server;
    std::string displayName;
};

TEST_F(XServer, ReadsTheScreenAndItsModes) {
    const auto backend = RandrDisplayBackend::open(displayName.c_str());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->currentMode(), (DisplayMode{1280, 1024, 32}));  // depth 24 is stored in 32 bits a pixel
    EXPECT_EQ(backend->displayModes(), (std::vector<DisplayMode>{{1280, 1024, 32}}));
}

TEST_F(XServer, WithoutAGameModeTheScreenStaysAsItIs) {
    const auto backend = RandrDisplayBackend::open(displayName.c_str());
    ASSERT_NE(backend, nullptr);
    DisplayModeGuard guard(*backend, [](const ModeChangeRefusal& r) { ADD_FAILURE() << r.text; });
    guard.start(1, false);
    EXPECT_TRUE(guard.displayModeChanged());
    EXPECT_EQ(backend->currentMode().width, 1280);
    guard.exit();
    EXPECT_EQ(backend->currentMode().width, 1280);
}

TEST_F(XServer, TheGuardSwitchesTheScreenAndGivesItBack) {
    offer1024By768();
    const auto backend = RandrDisplayBackend::open(displayName.c_str());
    ASSERT_NE(backend, nullptr);
    DisplayModeGuard guard(*backend, [](const ModeChangeRefusal& r) { ADD_FAILURE() << r.text; });
    const DisplayMode wide{1280, 1024, 32};
    guard.start(1, false);
    EXPECT_EQ(backend->currentMode(), gameDisplayMode);
    guard.minimised();
    EXPECT_EQ(backend->currentMode(), wide);
    guard.restored();
    EXPECT_EQ(backend->currentMode(), gameDisplayMode);
    guard.exit();
    EXPECT_EQ(backend->currentMode(), wide);
}

// Without a window manager a window has the whole screen; openbox frames it
// and says how, before any window is shown.
TEST_F(XServer, TheUsableAreaIsTheScreenLessTheWindowManagersFrame) {
    const auto backend = RandrDisplayBackend::open(displayName.c_str());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->usableArea(1), (ScreenArea{1280, 1024}));
    if (!testing::XvfbScreen::windowManagerInstalled()) GTEST_SKIP() << "no openbox";
    ASSERT_TRUE(server.startWindowManager());
    const ScreenArea framed = backend->usableArea(1);
    EXPECT_LE(framed.width, 1280);
    EXPECT_LT(framed.height, 1024 - 10);  // a title bar at least
    EXPECT_GT(framed.height, 1024 - 100);
}

TEST(RandrDisplayBackend, NoServerNoBackend) {
    EXPECT_EQ(RandrDisplayBackend::open(":4711"), nullptr);
}

}  // namespace
}  // namespace rollwell
