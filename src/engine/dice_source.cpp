/*
 * Draws die1 and then die2 from the random source, each with pickRandom(6).
 */
#include "engine/dice_source.h"

#include "engine/random_source.h"

namespace rollwell {

ThrownDice RandomDice::nextDice() {
    const int die1 = random_.pickRandom(6);
    const int die2 = random_.pickRandom(6);
    return {die1, die2};
}

}  // namespace rollwell
