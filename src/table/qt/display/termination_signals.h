#pragma once

#include <functional>

namespace rollwell {

// Runs `handler` on the event loop when the program is asked to end by
// SIGTERM, SIGINT or SIGHUP (a signal handler itself may not touch Qt). A
// second such signal ends the program at once, as if none were caught,
// until the next call, which replaces the handler and catches them again.
// Needs the application object.
void onTerminationSignal(std::function<void()> handler);

}  // namespace rollwell
