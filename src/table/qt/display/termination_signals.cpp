/*
 * Bridges termination signals to Qt's event loop through a socket pair. The signal handler writes
 * one byte to one end, and a socket notifier on the other end calls the stored handler. The pair
 * and the notifier are set up only on the first call. Later calls swap the handler and install the
 * signal actions again.
 */
#include "table/qt/display/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace rollwell {
namespace {

constexpr int caughtSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler writes to one end, the event loop reads the other.
int signalPipe[2] = {-1, -1};
std::function<void()> terminationHandler;

void noteSignal(int signalNumber) {
    const int savedErrno = errno;  // the interrupted code may be about to read it
    const char byte = static_cast<char>(signalNumber);
    // write is async-signal-safe; a failed write is ignored.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

bool listenOnEventLoop() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return false;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        // Reading the byte takes it off the socket, so the notifier does not fire again for it.
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        if (terminationHandler) terminationHandler();
    });
    return true;
}

void catchSignalsOnce() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts each signal back to its default after its first catch; SA_RESTART restarts
    // system calls the signal interrupted.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signalNumber : caughtSignals) ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void onTerminationSignal(std::function<void()> handler) {
    static const bool listening = listenOnEventLoop();
    if (!listening) return;
    terminationHandler = std::move(handler);
    catchSignalsOnce();
}

}  // namespace rollwell
