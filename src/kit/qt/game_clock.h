#pragma once

#include <QtGlobal>

#include <functional>

namespace rollwell {

// The game's time and its one way of waiting. Every wait runs the event loop,
// so clicks and timers keep working inside a roll. Everything that "finishes"
// (a sound, a speech, a balloon) is timed on this clock, so a test that puts
// the clock on virtual time sees every wait finish at once.
class GameClock {
public:
    // Milliseconds since the clock started.
    static qint64 now();
    // True while a VirtualTime lives.
    static bool isVirtual();
    // Waits at least `milliseconds`, pumping events.
    static void waitMilliseconds(int milliseconds);
    // Pumps events until `done` holds or `limitMilliseconds` pass; returns done().
    static bool waitUntil(const std::function<bool()>& done, int limitMilliseconds);
    // Lets pending events run once.
    static void pumpEvents();
    // While the game closes, every wait returns at once, so a roll or a
    // speech in progress runs out without delay and the program ends promptly.
    static void setClosing(bool closing);

    // Real time that waits on virtual time spent with no event to handle,
    // only letting real-time timers come due: what a measurement of the
    // game's own work leaves out.
    static qint64 idleNanoseconds();

    // While alive, time is virtual: each pass of a wait advances it 10 ms at
    // once instead of sleeping, fires the game timers due, then runs events.
    class VirtualTime {
    public:
        VirtualTime();
        ~VirtualTime();
        VirtualTime(const VirtualTime&) = delete;
        VirtualTime& operator=(const VirtualTime&) = delete;
        void advance(qint64 milliseconds);
    };
};

}  // namespace rollwell
