#pragma once

#include <QtGlobal>

#include <functional>

namespace rollwell {

// Runs the game from outside, for the tests and the tools: lets its events
// and its game time pass. On virtual time each pass moves the clock 10 ms at
// once (or to the next game timer due, when that comes sooner) and fires the
// game timers due; on real time it waits for events.
// The game itself never runs these: its flows wait by events.
class GameRun {
public:
    // Runs until `done` holds or `limitMilliseconds` of game time pass; returns done().
    static bool until(const std::function<bool()>& done, int limitMilliseconds);
    // Runs `milliseconds` of game time.
    static void forTime(int milliseconds);
    // Lets pending events run once.
    static void events();
    // Runs until no flow waits on the game's own work (a pause, a speech, the
    // dice, a sound): what a player's click set going has run its course, up
    // to the next answer it waits for. False when that took over `limitMilliseconds`.
    static bool settle(int limitMilliseconds = 10 * 60 * 1000);

    // Real time that waits on virtual time spent with no event to handle,
    // only letting real-time timers come due: what a measurement of the
    // game's own work leaves out.
    static qint64 idleNanoseconds();
};

}  // namespace rollwell
