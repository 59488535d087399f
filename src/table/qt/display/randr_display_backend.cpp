/*
 * Drives the X screen through RandR for the game's output. Each public call reads the screen
 * resources, the game's output and its CRTC afresh through readGameOutput, so nothing is kept from
 * one call to the next. The mode list and applyMode share one numbering, the output's own mode
 * order. For that reason a mode missing from the resources still takes a blank slot in the list. A
 * change runs under a grabbed server and an error trap: the X screen is grown to fit, the CRTC is
 * switched, then the screen is cut to what every lit CRTC needs.
 */
#include "table/qt/display/randr_display_backend.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "table/qt/display/window_frame.h"

namespace rollwell {
namespace {

// Deleter for RandR replies, so each reply is freed by its matching free function; a null reply is
// skipped.
template <typename T, void (*release)(T*)>
struct Releaser {
    void operator()(T* p) const {
        if (p) release(p);
    }
};
using Resources = std::unique_ptr<XRRScreenResources, Releaser<XRRScreenResources, XRRFreeScreenResources>>;
using OutputInfo = std::unique_ptr<XRROutputInfo, Releaser<XRROutputInfo, XRRFreeOutputInfo>>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, Releaser<XRRCrtcInfo, XRRFreeCrtcInfo>>;

using Size = std::pair<int, int>;

Window rootOf(Display* display) {
    return DefaultRootWindow(display);
}

Resources resourcesOf(Display* display) {
    return Resources(XRRGetScreenResourcesCurrent(display, rootOf(display)));
}

// The output the game's screen is: the primary one when lit, else the
// first lit output.
std::optional<RROutput> gameOutput(Display* display, XRRScreenResources* resources) {
    // The primary output goes first so it wins whenever it is lit. It may come again from the
    // resource list, which only repeats a check. None, where no primary is set, is skipped below.
    const RROutput primary = XRRGetOutputPrimary(display, rootOf(display));
    std::vector<RROutput> candidates{primary};
    candidates.insert(candidates.end(), resources->outputs, resources->outputs + resources->noutput);
    for (RROutput output : candidates) {
        if (output == None) continue;
        const OutputInfo info(XRRGetOutputInfo(display, resources, output));
        // An output counts only when it is connected and driven by a CRTC, that is, lit.
        if (info && info->crtc != None && info->connection == RR_Connected) return output;
    }
    return std::nullopt;
}

// All the pieces of one mode change, read in one go.
struct GameOutput {
    Resources resources;
    OutputInfo output;
    CrtcInfo crtc;
};

std::optional<GameOutput> readGameOutput(Display* display) {
    Resources resources = resourcesOf(display);
    if (!resources) return std::nullopt;
    const std::optional<RROutput> output = gameOutput(display, resources.get());
    if (!output) return std::nullopt;
    OutputInfo info(XRRGetOutputInfo(display, resources.get(), *output));
    // The CRTC of the chosen output; its position, geometry and rotation are what every later step
    // reads.
    CrtcInfo crtc(XRRGetCrtcInfo(display, resources.get(), info->crtc));
    if (!crtc) return std::nullopt;
    return GameOutput{std::move(resources), std::move(info), std::move(crtc)};
}

int bitsPerPixel(Display* display) {
    const int depth = DefaultDepth(display, DefaultScreen(display));
    int count = 0;
    // The stored pixel size of the default depth (depth 24 is often kept in 32 bits); where no
    // format matches, the depth itself is returned.
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    XFree(formats);
    return bits;
}

bool sideways(Rotation rotation) {
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

// The size a mode takes on the screen, turned with the output.
std::optional<Size> modeSize(const XRRScreenResources* resources, RRMode mode, Rotation rotation) {
    const XRRModeInfo* begin = resources->modes;
    const XRRModeInfo* end = begin + resources->nmode;
    const XRRModeInfo* info = std::find_if(begin, end, [&](const XRRModeInfo& m) { return m.id == mode; });
    if (info == end) return std::nullopt;
    const int width = static_cast<int>(info->width), height = static_cast<int>(info->height);
    // A rotation by 90 or 270 degrees swaps width and height: a 1920x1080 mode on a sideways
    // output takes 1080x1920.
    return sideways(rotation) ? Size{height, width} : Size{width, height};
}

// X errors while a change is made: the server refused the size or the mode.
bool xErrorSeen = false;
// The handler only records the error, so a refused request does not reach Xlib's default handler,
// which ends the program.
int noteXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : display_(display) {
        // Syncing first lets errors from earlier requests reach the previous handler instead of
        // being counted against this change.
        XSync(display_, False);
        xErrorSeen = false;
        previous_ = XSetErrorHandler(noteXError);
    }
    ~XErrorTrap() {
        // Syncing before restoring delivers any errors still in flight to noteXError rather than
        // to the previous handler.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    bool errorSeen() {
        // X errors arrive asynchronously; this round trip makes sure errors for all requests sent
        // so far are handled before the flag is read.
        XSync(display_, False);
        return xErrorSeen;
    }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

// The X screen's size as the server has it now (Xlib's own copy lags behind
// a change until its event is read).
Size rootSize(Display* display) {
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // XGetGeometry is a round trip to the server, so it reflects a resize made just before.
    XGetGeometry(display, rootOf(display), &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Resizes the X screen, keeping its pixels per millimetre.
void setScreenSize(Display* display, Size size) {
    const int screen = DefaultScreen(display);
    // Millimetres scale with pixels: a 1920-pixel, 508 mm screen resized to 1280 pixels gets
    // 508*1280/1920 = 338 mm. The divisor and the result are kept at 1 or more.
    const int widthMm = DisplayWidthMM(display, screen) * size.first / std::max(1, DisplayWidth(display, screen));
    const int heightMm = DisplayHeightMM(display, screen) * size.second / std::max(1, DisplayHeight(display, screen));
    XRRSetScreenSize(display, rootOf(display), size.first, size.second, std::max(1, widthMm), std::max(1, heightMm));
}

// The screen size that holds every lit CRTC once the game's shows `width` x `height`.
Size screenSizeNeeded(Display* display, const GameOutput& game, int width, int height) {
    // Starts from the game's CRTC at its current position with the new size, then widens to the
    // far edge of each other lit CRTC. A game at x=1920 showing 1280x1024, next to another CRTC at
    // 0,0 with 1920x1080, needs 3200x1080.
    int needWidth = game.crtc->x + width, needHeight = game.crtc->y + height;
    for (int i = 0; i < game.resources->ncrtc; ++i) {
        if (game.resources->crtcs[i] == game.output->crtc) continue;
        const CrtcInfo other(XRRGetCrtcInfo(display, game.resources.get(), game.resources->crtcs[i]));
        // A CRTC with no mode is off and needs no room.
        if (!other || other->mode == None) continue;
        needWidth = std::max(needWidth, other->x + static_cast<int>(other->width));
        needHeight = std::max(needHeight, other->y + static_cast<int>(other->height));
    }
    return {needWidth, needHeight};
}

// Config-time and time mismatches become invalidFlags; every other failing status becomes
// driverFailed.
ModeChangeResult resultOf(Status status) {
    switch (status) {
        case RRSetConfigSuccess:
            return ModeChangeResult::success;
        case RRSetConfigInvalidConfigTime:
        case RRSetConfigInvalidTime:
            return ModeChangeResult::invalidFlags;
        default:
            return ModeChangeResult::driverFailed;
    }
}

}  // namespace

std::unique_ptr<RandrDisplayBackend> RandrDisplayBackend::open(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    const bool hasRandr = XRRQueryExtension(display, &eventBase, &errorBase) &&
                          XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 3));
    if (!hasRandr) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<RandrDisplayBackend>(new RandrDisplayBackend(display));
}

RandrDisplayBackend::~RandrDisplayBackend() {
    XCloseDisplay(display_);
}

DisplayMode RandrDisplayBackend::currentMode() const {
    const int bits = bitsPerPixel(display_);
    // Where no lit output is found, the whole X screen's size is reported as the mode.
    if (const std::optional<GameOutput> game = readGameOutput(display_))
        return {static_cast<int>(game->crtc->width), static_cast<int>(game->crtc->height), bits};
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen), bits};
}

std::vector<DisplayMode> RandrDisplayBackend::displayModes() const {
    std::vector<DisplayMode> modes;
    const std::optional<GameOutput> game = readGameOutput(display_);
    if (!game) return modes;
    const int bits = bitsPerPixel(display_);
    for (int i = 0; i < game->output->nmode; ++i) {
        const auto size = modeSize(game->resources.get(), game->output->modes[i], game->crtc->rotation);
        // A mode missing from the resources still takes a slot as an empty mode, so index i here
        // is the number applyMode takes.
        modes.push_back(size ? DisplayMode{size->first, size->second, bits} : DisplayMode{});
    }
    return modes;
}

ScreenArea RandrDisplayBackend::usableArea(double pixelRatio) const {
    const DisplayMode mode = currentMode();
    // Starts from the current mode; with a game output, its CRTC rectangle in root coordinates
    // replaces that.
    long left = 0, top = 0, right = mode.width, bottom = mode.height;
    if (const std::optional<GameOutput> game = readGameOutput(display_)) {
        left = game->crtc->x;
        top = game->crtc->y;
        right = left + static_cast<long>(game->crtc->width);
        bottom = top + static_cast<long>(game->crtc->height);
    }
    // Intersects with the work area: a CRTC at 0,0 of 1920x1080 and a work area at 0,32 of
    // 1920x1048 leave 1920x1048. Rectangles that do not overlap clamp to zero below.
    if (const auto area = x11WorkArea(display_)) {
        left = std::max(left, (*area)[0]);
        top = std::max(top, (*area)[1]);
        right = std::min(right, (*area)[0] + (*area)[2]);
        bottom = std::min(bottom, (*area)[1] + (*area)[3]);
    }
    const ScreenArea free{static_cast<int>(std::max(0L, right - left)), static_cast<int>(std::max(0L, bottom - top))};
    return lessFrame(free, x11WindowFrame(display_, pixelRatio));
}

ModeChangeResult RandrDisplayBackend::applyMode(std::size_t number) {
    const std::optional<GameOutput> game = readGameOutput(display_);
    // `number` indexes the output's modes in displayModes' order; a number out of range or no lit
    // output gives notSupported.
    if (!game || number >= static_cast<std::size_t>(game->output->nmode)) return ModeChangeResult::notSupported;
    const RRMode mode = game->output->modes[number];
    const auto size = modeSize(game->resources.get(), mode, game->crtc->rotation);
    if (!size) return ModeChangeResult::notSupported;
    const auto [needWidth, needHeight] = screenSizeNeeded(display_, *game, size->first, size->second);
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    XRRGetScreenSizeRange(display_, rootOf(display_), &minWidth, &minHeight, &maxWidth, &maxHeight);
    // The server cannot make a screen above its maximum size; a size below its minimum is raised
    // to the minimum.
    if (needWidth > maxWidth || needHeight > maxHeight) return ModeChangeResult::notSupported;
    const int width = std::max(needWidth, minWidth), height = std::max(needHeight, minHeight);

    // The screen must hold the CRTC at every moment: grow it first, shrink it last.
    XErrorTrap trap(display_);
    // The grab keeps other clients from seeing or changing the screen between the steps.
    XGrabServer(display_);
    const Size before = rootSize(display_);
    // While the change runs, the screen takes the larger of its old and new sizes in each
    // direction, so it holds the CRTC in both the old and the new mode.
    const Size during{std::max(width, before.first), std::max(height, before.second)};
    if (during != before) setScreenSize(display_, during);
    const Status status =
        XRRSetCrtcConfig(display_, game->resources.get(), game->output->crtc, CurrentTime, game->crtc->x, game->crtc->y,
                         mode, game->crtc->rotation, game->crtc->outputs, game->crtc->noutput);
    // The screen is cut down only after the CRTC switch succeeded; on failure it stays at the
    // grown size.
    if (status == RRSetConfigSuccess && during != Size{width, height}) setScreenSize(display_, {width, height});
    XUngrabServer(display_);
    // Any X error during the steps, such as a refused size, counts as not supported before the
    // RandR status is looked at.
    if (trap.errorSeen()) return ModeChangeResult::notSupported;
    return resultOf(status);
}

}  // namespace rollwell
