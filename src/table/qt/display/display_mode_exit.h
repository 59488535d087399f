#pragma once

namespace rollwell {

class DisplayModeGuard;

// Gives the start mode back however the program ends short of a crash:
// when the event loop quits, and on SIGTERM, SIGINT or SIGHUP, which then
// quit it. The window's own shut-down calls `exit` first; the guard gives
// back only once. The guard must live as long as the application object.
void giveBackDisplayModeAtEveryExit(DisplayModeGuard& guard);

}  // namespace rollwell
