// rollwell-scaled-window-report SETTINGS_FILE PICTURE: starts the game on the
// X display it is given, as the program does, and reports what the player's
// screen shows once the sign-in is up: the screen's mode, the window's place
// and size in device pixels, the frame a window manager put around it, its
// pixel ratio and whether the room's picture is drawn sharp (each picture
// pixel a square of device pixels). It saves
// the whole screen as PICTURE, then clicks the title through the X server,
// as a mouse does, reports whether the click landed, closes the game and
// reports the mode given back.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <optional>

#include "kit/qt/asset_folders.h"
#include "common/game_run.h"
#include "kit/qt/game_clock.h"
#include "kit/qt/widgets/text_label.h"
#include "table/qt/display/randr_display_backend.h"
#include "table/qt/display/table_application.h"
#include "table/qt/table_game.h"

// Xlib's macros (Bool, Status, None) break the Qt headers: it comes last.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
// clang-format on

namespace {

using namespace rollwell;

void reportMode(const char* when) {
    const std::unique_ptr<RandrDisplayBackend> screen = RandrDisplayBackend::open();
    const DisplayMode mode = screen ? screen->currentMode() : DisplayMode{};
    std::printf("screen %s %dx%d\n", when, mode.width, mode.height);
}

// The window's place on the X screen, in device pixels.
QRect placeOnScreen(Display* display, const QWidget& window) {
    const Window id = static_cast<Window>(window.winId());
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, id, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

// The frame a window manager drew around the window (left, top, right,
// bottom); none while it has not said, and none without a window manager.
std::optional<std::array<long, 4>> frameAround(Display* display, const QWidget& window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::array<long, 4>> frame;
    if (XGetWindowProperty(display, static_cast<Window>(window.winId()),
                           XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr && items == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        frame = std::array<long, 4>{values[0], values[2], values[1], values[3]};
    }
    if (data != nullptr) XFree(data);
    return frame;
}

bool windowManagerRuns(Display* display) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                       0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data);
    if (data != nullptr) XFree(data);
    return items == 1;
}

// A press and release at a point of the X screen, through the server.
void clickOnScreen(Display* display, QPoint at) {
    XTestFakeMotionEvent(display, DefaultScreen(display), at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// A piece of bare wall, as the room's file has it, against the screen: at a
// whole ratio every picture pixel must be a square of equal device pixels.
bool roomDrawnSharp(const QImage& screen, QPoint windowAt, qreal ratio) {
    const QRect wall(640, 262, 80, 36);
    const QImage room(assetFolder("rooms") + "/Green Apple 0.jpg");
    const QImage expected = room.copy(wall)
                                .scaled(wall.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = screen.copy(QRect(windowAt + wall.topLeft() * ratio, wall.size() * ratio))
                             .convertToFormat(QImage::Format_RGB32);
    return !room.isNull() && drawn == expected;
}

// The X server answers in its own time, not the game's clock.
bool waitForServer(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rollwell-scaled-window-report SETTINGS_FILE PICTURE\n");
        return 2;
    }
    const QString settingsFile = QString::fromLocal8Bit(argv[1]);
    const QString picture = QString::fromLocal8Bit(argv[2]);
    const TableApplication application(argc, argv, settingsFile);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    QTemporaryDir scratch;
    {
        GameClock::VirtualTime virtualTime;
        TableGame game({.settingsFile = settingsFile,
                        .dataFolder = scratch.filePath("Data"),
                        .seed = 12,
                        .scaleOverDesktop = application.scaleOverDesktop()});
        game.start();
        GameRun::settle();
        GameRun::forTime(8000);  // the players and the crew come to the table
        MainWindow& window = game.window();
        waitForServer([&] { return placeOnScreen(display, window).width() > 1; });
        const bool managed = windowManagerRuns(display);
        if (managed) waitForServer([&] { return frameAround(display, window).has_value(); });
        reportMode("during");
        const QRect place = placeOnScreen(display, window);
        const qreal ratio = window.devicePixelRatioF();
        std::printf("window %d %d %d %d\nratio %g\n", place.x(), place.y(), place.width(), place.height(), ratio);
        const std::array<long, 4> frame = frameAround(display, window).value_or(std::array<long, 4>{});
        std::printf("frame %ld %ld %ld %ld\n", frame[0], frame[1], frame[2], frame[3]);

        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        std::printf("picture %s\n", shown.save(picture) ? "saved" : "FAILED");
        std::printf("room %s\n", roomDrawnSharp(shown, place.topLeft(), ratio) ? "sharp" : "blurred");

        QWidget& title = *window.titles().gameName[0];
        const QPoint centre = title.mapTo(&window, title.rect().center());
        clickOnScreen(display, place.topLeft() + (QPointF(centre) * ratio).toPoint());
        std::printf("title click %s\n", waitForServer([&] { return !title.isVisible(); }) ? "landed" : "missed");
        window.close();
    }
    reportMode("after");
    XCloseDisplay(display);
    return 0;
}
