/*
 * Works out the frame the desktop puts around a window, so the game's window can be fitted to the
 * free area. On X11 it checks for an EWMH window manager, asks it for frame extents using an
 * unmapped test window and waits briefly for the answer. Where that fails it returns a usual
 * frame. On Wayland it shows a Qt window and reads the margins Qt draws. The X helpers read root
 * window properties through cardinals.
 */
#include "table/qt/display/window_frame.h"

#include <poll.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// Xlib's macros (Bool, Status, None) break the Qt headers: it comes last.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

namespace rollwell {
namespace {

// A window manager that says it answers may still be slow to.
constexpr std::chrono::milliseconds answerWait{500};

int devicePixels(double desktopPixels, double pixelRatio) {
    // Rounds up, so a part of a device pixel counts as a whole one: 3 desktop pixels at ratio 1.5
    // give 5.
    return static_cast<int>(std::ceil(desktopPixels * pixelRatio));
}

// The 32-bit values of a property, or none.
std::vector<long> cardinals(Display* display, Window window, Atom property, Atom type, long count) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // Anything other than a 32-bit property of the asked type gives no values; Xlib returns 32-bit
    // property data as an array of long.
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items, &after,
                           &data) == Success &&
        data != nullptr && format == 32 && actualType == type) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    // The reply is freed whatever its format was.
    if (data != nullptr) XFree(data);
    return values;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// An EWMH window manager names a window of its own on the root, which names itself.
bool windowManagerRuns(Display* display) {
    const Atom check = atom(display, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<long> own = cardinals(display, DefaultRootWindow(display), check, XA_WINDOW, 1);
    if (own.size() != 1) return false;
    // The window may be gone with a window manager that ended.
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const std::vector<long> again = cardinals(display, static_cast<Window>(own[0]), check, XA_WINDOW, 1);
    XSync(display, False);
    XSetErrorHandler(previous);
    // The window must name itself with the same id, otherwise the root's entry is stale.
    return again.size() == 1 && again[0] == own[0];
}

bool windowManagerSupports(Display* display, const char* name) {
    const Atom wanted = atom(display, name);
    const std::vector<long> supported =
        cardinals(display, DefaultRootWindow(display), atom(display, "_NET_SUPPORTED"), XA_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), static_cast<long>(wanted)) != supported.end();
}

// The extents a window manager puts on a window it was asked about
// (left, right, top, bottom); none when it does not answer in time.
std::vector<long> askFrameExtents(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom extents = atom(display, "_NET_FRAME_EXTENTS");
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    // A test window that is never mapped; its PropertyChangeMask lets the answer arrive as a
    // PropertyNotify event.
    const Window window = XCreateWindow(display, root, 0, 0, 1024, 768, 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWEventMask, &attributes);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = atom(display, "_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    // The request is sent to the root with the substructure masks, where a window manager listens
    // for client messages.
    XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
    XFlush(display);

    std::vector<long> answer;
    const auto until = std::chrono::steady_clock::now() + answerWait;
    // Drains queued events, then sleeps on the connection's socket until more data comes or the
    // deadline passes, so the whole wait lasts at most answerWait.
    while (answer.empty()) {
        while (answer.empty() && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == PropertyNotify && event.xproperty.window == window && event.xproperty.atom == extents)
                answer = cardinals(display, window, extents, XA_CARDINAL, 4);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (!answer.empty() || left.count() <= 0) break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XDestroyWindow(display, window);
    XFlush(display);
    // Only a complete answer of four values counts.
    return answer.size() == 4 ? answer : std::vector<long>{};
}

int atLeastNothing(long pixels) {
    return static_cast<int>(std::max(0L, pixels));
}

}  // namespace

WindowFrame usualFrame(double pixelRatio) {
    const int border = devicePixels(3, pixelRatio);
    // At ratio 1 this gives 3-pixel borders and a 30-pixel title bar; at ratio 1.5 it gives 5 and
    // 45.
    return {border, devicePixels(30, pixelRatio), border, border};
}

ScreenArea lessFrame(ScreenArea area, const WindowFrame& frame) {
    // Each dimension clamps at zero, so a frame wider than the area leaves a width of 0.
    return {std::max(0, area.width - frame.left - frame.right), std::max(0, area.height - frame.top - frame.bottom)};
}

std::optional<std::array<long, 4>> x11WorkArea(Display* display) {
    const Window root = DefaultRootWindow(display);
    const std::vector<long> desktop = cardinals(display, root, atom(display, "_NET_CURRENT_DESKTOP"), XA_CARDINAL, 1);
    const std::vector<long> areas = cardinals(display, root, atom(display, "_NET_WORKAREA"), XA_CARDINAL, 4096);
    // Each desktop has four values, so current desktop 2 uses entries 8 to 11. With no current
    // desktop, or a negative one, the first desktop's area is used.
    const std::size_t first = 4 * static_cast<std::size_t>(desktop.empty() ? 0 : std::max(0L, desktop[0]));
    if (areas.size() < first + 4) return std::nullopt;
    return std::array<long, 4>{areas[first], areas[first + 1], areas[first + 2], areas[first + 3]};
}

WindowFrame x11WindowFrame(Display* display, double pixelRatio) {
    if (display == nullptr || !windowManagerRuns(display)) return {};
    if (!windowManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS")) return usualFrame(pixelRatio);
    const std::vector<long> extents = askFrameExtents(display);
    if (extents.empty()) return usualFrame(pixelRatio);
    // The extents come as left, right, top, bottom and are reordered into the frame's left, top,
    // right, bottom; negative values become 0.
    return {atLeastNothing(extents[0]), atLeastNothing(extents[2]), atLeastNothing(extents[1]),
            atLeastNothing(extents[3])};
}

WindowFrame desktopWindowFrame(double pixelRatio) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : pixelRatio;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // A separate connection is opened for the question and closed afterwards; if the open
        // fails, the null display yields no frame.
        Display* display = XOpenDisplay(nullptr);
        const WindowFrame frame = x11WindowFrame(display, pixelRatio);
        if (display != nullptr) XCloseDisplay(display);
        return frame;
    }
    if (!platform.startsWith(QLatin1String("wayland"))) return {};
    // Qt makes its decorations as a window is shown; one shown and taken
    // away before the event loop runs never reaches the screen.
    QWindow probe;
    probe.resize(gameDisplayMode.width, gameDisplayMode.height);
    probe.show();
    const QMargins margins = probe.frameMargins();
    probe.hide();
    // Null margins mean Qt draws no decoration, so the usual frame is assumed.
    if (margins.isNull()) return usualFrame(pixelRatio);
    // Qt's margins are in desktop pixels and are turned into device pixels with the screen's own
    // ratio.
    return {devicePixels(margins.left(), ratio), devicePixels(margins.top(), ratio),
            devicePixels(margins.right(), ratio), devicePixels(margins.bottom(), ratio)};
}

}  // namespace rollwell
