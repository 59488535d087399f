#pragma once

#include <QtGlobal>

namespace rollwell {

// The game's time. Everything that "finishes" (a sound, a speech, a balloon,
// a pause in a flow) is timed on this clock, so a test that puts the clock on
// virtual time decides when time passes, and the flows move on as it does.
class GameClock {
public:
    // Milliseconds since the clock started.
    static qint64 now();
    // True while a VirtualTime lives.
    static bool isVirtual();
    // Moves virtual time on; nothing on real time.
    static void advanceVirtualTime(qint64 milliseconds);

    // While alive, time is virtual: it stands still until advanced, and the
    // game timers fire as it passes their time (GameTimer::fireDueTimers).
    class VirtualTime {
    public:
        VirtualTime();
        ~VirtualTime();
        VirtualTime(const VirtualTime&) = delete;
        VirtualTime& operator=(const VirtualTime&) = delete;
        void advance(qint64 milliseconds) { advanceVirtualTime(milliseconds); }
    };
};

// A flow waiting on the game's own work (a pause, a speech, a gesture, a
// sound), not on the player: while one lives, the game is busy. Whoever runs
// the game from outside (the tests, the tools) runs time on until none is.
class GameWork {
public:
    GameWork() { ++underWay_; }
    ~GameWork() { --underWay_; }
    GameWork(const GameWork&) = delete;
    GameWork& operator=(const GameWork&) = delete;
    static int underWay() { return underWay_; }

private:
    static inline int underWay_ = 0;
};

}  // namespace rollwell
