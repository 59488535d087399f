#pragma once

#include <array>
#include <string>

namespace rollwell {

class RandomSource;

// An idle gesture: which character plays which animation; slot 0 plays nothing.
struct IdleGesture {
    int slot = 0;
    std::string animation;
};

// The three idle-gesture timers' turns: the crew 7, 8, 9 in turn; the first
// three seats in turn; the second three running 4, 5, 6, 4, 4, 5, 6, 4...
// No character plays the same idle gesture twice running, and the shooter
// keeps still in its turn.
class IdleGestures {
public:
    IdleGesture nextCrew(RandomSource& random);
    IdleGesture nextFirstThree(RandomSource& random, int shooterSeat);
    IdleGesture nextSecondThree(RandomSource& random, int shooterSeat);

private:
    IdleGesture playerGesture(RandomSource& random, int slot, int shooterSeat);
    int drawNew(RandomSource& random, int slot, int choices);

    int crewTurn_ = 0;
    int firstThreeTurn_ = 0;
    int secondThreeCounter_ = 0;
    std::array<int, 12> lastGesture_{};
};

}  // namespace rollwell
