#pragma once

#include <array>
#include <vector>

#include "engine/table_layout.h"

namespace rollwell {

class RandomSource;
struct TableState;

// The dice fly between the two walls of the table; once a die has hit the
// far wall it bounces back between the two rails.
namespace tableEdge {
inline constexpr int leftWall = 232;
inline constexpr int rightWall = 784;
inline constexpr int farRail = 504;
inline constexpr int nearRail = 636;
}  // namespace tableEdge

// A die still tumbling shows a random rolling face; one that has stopped
// shows its small face of the thrown value.
enum class DieLook { rolling, stopped };

struct DieSight {
    Point place;
    int face = 0;
    DieLook look = DieLook::rolling;
};

// What the table shows when the animation next waits, and for how long.
struct DiceFrame {
    std::array<DieSight, 2> dice;
    int waitMilliseconds = 0;
};

// One throw of the two dice, worked out before any of it is shown.
struct DiceThrow {
    std::array<int, 2> stopX{};          // where each die means to stop after the bounce
    std::array<Point, 2> rest{};         // where the dice came to rest
    std::array<Point, 2> finalPlaces{};  // after dice lying on each other were pushed apart
    std::vector<DiceFrame> frames;
};

// The dice with these faces thrown by the shooter in `shooterSeat`.
DiceThrow planDiceThrow(int shooterSeat, std::array<int, 2> faces, RandomSource& random);

// The throw of the dice in `state.dice` by the shooter; the big dice leave
// the table while the small ones roll.
DiceThrow throwDiceAcrossTable(TableState& state, RandomSource& random);

// Quick rolls show a throw in a few of its frames, evenly spread and ending
// on its last, each shown briefly.
inline constexpr int quickFrameCount = 4;
inline constexpr int quickFrameMilliseconds = 40;
std::vector<DiceFrame> quickFrames(const std::vector<DiceFrame>& frames);

// Where the two dice lie in front of a shooter before the throw.
std::array<Point, 2> diceBeforeShooter(int shooterSeat);

// The dice go back in front of the shooter and the big dice leave the table.
std::array<Point, 2> bringDiceBackToShooter(TableState& state);

}  // namespace rollwell
