#pragma once

#include <array>
#include <vector>

#include "engine/table_layout.h"

namespace rollwell {

class RandomSource;
struct TableState;

// The dice fly between the two walls of the table; once a die has hit the
// far wall it bounces back between the two rails. The places are a die's
// top-left corner; the felt is where the rooms draw it, its right and
// bottom edges the first pixels of the walls.
namespace tableEdge {
inline constexpr int leftWall = 232;
inline constexpr int rightWall = 784;
inline constexpr int farRail = 504;
inline constexpr int nearRail = 636;
inline constexpr int feltLeft = 226;
inline constexpr int feltTop = 492;
inline constexpr int feltRight = 806;
inline constexpr int feltBottom = 660;
}  // namespace tableEdge

// The dice pictures are squares of these sides: the dice that come to rest
// where they were thrown, and the big dice.
inline constexpr int restingDieSize = 17;
inline constexpr int bigDieSize = 38;

// Once the dice are at rest the stickman has them: the big dice lie on the
// near side of the felt beside him, clear of every bet and marker, and the
// small ones leave the table.
inline constexpr std::array<Point, 2> bigDicePlaces{{{380, 622}, {336, 622}}};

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
