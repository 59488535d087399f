#pragma once

#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <chrono>
#include <poll.h>
#include <string>

// Xlib's macros (Bool, Status, None) break the Qt and gtest headers: it comes last.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
// clang-format on

namespace rollwell::testing {

// An X server of its own (Xvfb) with one output, to which modes can be
// offered the way a monitor offers them. The server ends with the object.
class XvfbScreen {
public:
    static bool installed() { return !QStandardPaths::findExecutable("Xvfb").isEmpty(); }

    // False when the server does not come up.
    bool start(QSize size) {
        const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
        // Xvfb picks a free display and names it on standard output once it is ready.
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screen});
        if (!server_.waitForReadyRead(20000)) return false;
        displayName_ = ":" + server_.readAllStandardOutput().trimmed().toStdString();
        monitor_ = XOpenDisplay(displayName_.c_str());
        return monitor_ != nullptr;
    }

    ~XvfbScreen() {
        if (monitor_) XCloseDisplay(monitor_);
        windowManager_.terminate();
        windowManager_.waitForFinished(20000);
        server_.terminate();
        server_.waitForFinished(20000);
    }

    static bool windowManagerInstalled() { return !QStandardPaths::findExecutable("openbox").isEmpty(); }

    // Openbox on the server, as on a plain desktop: it frames every window.
    // False when it does not take the screen.
    bool startWindowManager() {
        Display* display = monitor_;
        const Window root = DefaultRootWindow(display);
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        XSelectInput(display, root, PropertyChangeMask);
        XSync(display, False);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", QString::fromStdString(displayName_));
        windowManager_.setProcessEnvironment(environment);
        windowManager_.start("openbox", {"--sm-disable"});
        // It names its own window on the root once it manages the screen.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == PropertyNotify && event.xproperty.atom == check) return true;
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 1000);
        }
        return false;
    }

    const std::string& displayName() const { return displayName_; }

    // A mode of the output; it lives as long as this object's connection.
    void offerMode(int width, int height) {
        Display* display = monitor_;
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
        std::string name = std::to_string(width) + "x" + std::to_string(height);
        XRRModeInfo mode{};
        mode.width = static_cast<unsigned>(width);
        mode.height = static_cast<unsigned>(height);
        mode.hTotal = static_cast<unsigned>(width + width / 3);
        mode.vTotal = static_cast<unsigned>(height + height / 20);
        mode.dotClock = static_cast<unsigned long>(mode.hTotal) * mode.vTotal * 60;
        mode.name = name.data();
        mode.nameLength = static_cast<unsigned>(name.size());
        XRRAddOutputMode(display, resources->outputs[0], XRRCreateMode(display, DefaultRootWindow(display), &mode));
        XRRFreeScreenResources(resources);
        XSync(display, False);
    }

private:
    QProcess server_;
    QProcess windowManager_;
    std::string displayName_;
    Display* monitor_ = nullptr;
};

}  // namespace rollwell::testing
