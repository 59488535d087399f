// The game on a real X server (Xvfb) at a desktop's scale, one process per
// screen, some under a window manager: the screen's mode while it runs,
// where its window stands, in what frame and at what pixel ratio, whether
// its pictures stay sharp, whether a click through the server lands, and
// the mode given back when it closes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "settings/qt/qsettings_store.h"
#include "table/qt/xvfb_screen.h"

namespace rollwell {
namespace {

struct WindowCase {
    const char* name;
    QSize screen;
    std::vector<QSize> offered;  // modes the output offers besides its own
    const char* scaleFactor;     // QT_SCALE_FACTOR, the desktop's scale; null: unscaled
    bool keepResolution;
    bool waylandSession;  // the X server is Xwayland's
    QSize modeDuring;
    QSize window;  // in device pixels
    double ratio;
    bool windowManager = false;  // openbox frames the window
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

const WindowCase windowCases[] = {
    {"Unscaled1280", {1280, 1024}, {{1024, 768}}, nullptr, false, false, {1024, 768}, {1024, 768}, 1},
    {"ScaledBy2On4KOffering1024", {3840, 2160}, {{1024, 768}}, "2", false, false, {3840, 2160}, {2048, 1536}, 2},
    {"ScaledBy2On4KOffering2048", {3840, 2160}, {{1024, 768}, {2048, 1536}}, "2", false, false, {2048, 1536},
     {2048, 1536}, 2},
    {"ScaledBy2OnFullHd", {1920, 1080}, {{1024, 768}}, "2", false, false, {1920, 1080}, {1024, 768}, 1},
    {"Kept4K", {3840, 2160}, {{1024, 768}}, nullptr, true, false, {3840, 2160}, {2048, 1536}, 2},
    {"KeptFullHd", {1920, 1080}, {{1024, 768}}, nullptr, true, false, {1920, 1080}, {1024, 768}, 1},
    {"XwaylandIsNeverSwitched", {1280, 1024}, {{1024, 768}}, nullptr, false, true, {1280, 1024}, {1024, 768}, 1},
    // A frame would push the table's bottom off a screen of its size: it takes the whole screen.
    {"FramedOn1024By768", {1024, 768}, {}, nullptr, false, false, {1024, 768}, {1024, 768}, 1, true},
    {"FramedSwitchedTo1024By768", {1280, 1024}, {{1024, 768}}, nullptr, false, false, {1024, 768}, {1024, 768}, 1,
     true},
    {"FramedOn1280By1024", {1280, 1024}, {}, nullptr, false, false, {1280, 1024}, {1024, 768}, 1, true},
    // Room for the table but not for its frame: the frame goes.
    {"FramedOn1100By780", {1100, 780}, {}, nullptr, true, false, {1100, 780}, {1024, 768}, 1, true},
};

// The report's lines by their first word ("screen during", "screen after": by their first two).
std::map<std::string, std::string> reportLines(const QByteArray& output) {
    std::map<std::string, std::string> lines;
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        const qsizetype blank = text.indexOf(' ', text.startsWith("screen ") ? 7 : 0);
        if (blank > 0) lines[text.left(blank).toStdString()] = text.mid(blank + 1).toStdString();
    }
    return lines;
}

std::string size(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

class ScaledWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScaledWindow, ShowsTheTableWholeAndGivesTheModeBack) {
    const WindowCase& c = GetParam();
    if (!testing::XvfbScreen::installed()) GTEST_SKIP() << "no Xvfb";
    if (c.windowManager && !testing::XvfbScreen::windowManagerInstalled()) {
        GTEST_SKIP() << "no openbox";
    }
    testing::XvfbScreen server;
    ASSERT_TRUE(server.start(c.screen)) << "Xvfb did not start";
    for (QSize mode : c.offered) server.offerMode(mode.width(), mode.height());
    if (c.windowManager) {
        ASSERT_TRUE(server.startWindowManager()) << "openbox did not start";
    }

    QTemporaryDir folder;
    const QString settingsFile = folder.filePath("settings.conf");
    if (c.keepResolution) QSettingsStore(settingsFile).writeSetting("parameters", "Keep Screen Resolution", "true");
    // Beside the test program, with the other tests' pictures, wherever it is run from.
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    pictures.mkpath(QStringLiteral("."));
    const QString picture = pictures.absoluteFilePath(QStringLiteral("scaled_%1.png").arg(c.name));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(server.displayName()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(name);
    if (c.scaleFactor) environment.insert("QT_SCALE_FACTOR", c.scaleFactor);
    if (c.waylandSession) environment.insert("XDG_SESSION_TYPE", "wayland");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(ROLLWELL_SCALED_WINDOW_REPORT, {settingsFile, picture});
    ASSERT_TRUE(game.waitForFinished(50000)) << "the game did not close";
    const QByteArray output = game.readAllStandardOutput();
    ASSERT_EQ(game.exitCode(), 0) << output.toStdString() << game.readAllStandardError().toStdString();
    std::map<std::string, std::string> report = reportLines(output);

    EXPECT_EQ(report["screen during"], size(c.modeDuring));
    EXPECT_EQ(report["screen after"], size(c.screen));
    EXPECT_EQ(report["ratio"], QString::number(c.ratio).toStdString());
    const QStringList place = QString::fromStdString(report["window"]).split(' ');
    ASSERT_EQ(place.size(), 4) << output.toStdString();
    const QRect window(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
    EXPECT_EQ(size(window.size()), size(c.window));
    const std::string screenDuring = report["screen during"];
    const QStringList duringSize = QString::fromStdString(screenDuring).split('x');
    ASSERT_EQ(duringSize.size(), 2);
    const QStringList frame = QString::fromStdString(report["frame"]).split(' ');
    ASSERT_EQ(frame.size(), 4) << output.toStdString();
    const QRect framed = window.adjusted(-frame[0].toInt(), -frame[1].toInt(), frame[2].toInt(), frame[3].toInt());
    EXPECT_TRUE(QRect(0, 0, duringSize[0].toInt(), duringSize[1].toInt()).contains(framed))
        << size(framed.size()) << " at " << framed.x() << "," << framed.y() << " on " << screenDuring;
    EXPECT_EQ(report["room"], "sharp");
    EXPECT_EQ(report["title"], "click landed");
    EXPECT_EQ(report["picture"], "saved");
}

INSTANTIATE_TEST_SUITE_P(OnXvfb, ScaledWindow, ::testing::ValuesIn(windowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rollwell
