// The RandR backend against a real X server of its own (Xvfb), whose one
// output is given a 1024 x 768 mode the way a monitor would offer it.
#include "table/qt/display/randr_display_backend.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "table/qt/display/display_mode_guard.h"

// Xlib's macros (Bool, Status, None) break the Qt and gtest headers: it comes last.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
// clang-format on

namespace rollwell {
namespace {

class XServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "no Xvfb";
        // Xvfb picks a free display and names it on standard output once it is ready.
        server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        ASSERT_TRUE(server.waitForReadyRead(20000)) << "Xvfb did not start";
        displayName = ":" + server.readAllStandardOutput().trimmed().toStdString();
    }

    void TearDown() override {
        if (monitor) XCloseDisplay(monitor);
        server.terminate();
        server.waitForFinished(20000);
    }

    // The mode lives as long as the connection that made it.
    void offer1024By768() {
        monitor = XOpenDisplay(displayName.c_str());
        ASSERT_NE(monitor, nullptr);
        Display* display = monitor;
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
        char name[] = "1024x768";
        XRRModeInfo mode{};
        mode.width = 1024;
        mode.height = 768;
        mode.dotClock = 65000000;
        mode.hTotal = 1344;
        mode.vTotal = 806;
        mode.name = name;
        mode.nameLength = sizeof name - 1;
        XRRAddOutputMode(display, resources->outputs[0], XRRCreateMode(display, DefaultRootWindow(display), &mode));
        XRRFreeScreenResources(resources);
        XSync(display, False);
    }

    QProcess server;
    std::string displayName;
    Display* monitor = nullptr;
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

TEST(RandrDisplayBackend, NoServerNoBackend) {
    EXPECT_EQ(RandrDisplayBackend::open(":4711"), nullptr);
}

}  // namespace
}  // namespace rollwell
