/*
 * Chooses idle gesture animations for crew and player slots. Which slot gets a turn rotates
 * through fixed sequences, and lastGesture_ makes sure no slot is given the same gesture twice
 * running. The shooter's slot always gets an empty gesture.
 */
#include "characters/idle_gestures.h"

#include "base/character_slots.h"
#include "engine/random_source.h"

namespace rollwell {

namespace {
const std::array<const char*, 7> playerGestures{"", "random1", "random2", "random3", "random4", "victory", "defeat"};
}

int IdleGestures::drawNew(RandomSource& random, int slot, int choices) {
    // Redraws until the gesture differs from the one this slot last received, then records it.
    int gesture = random.pickRandom(choices);
    while (gesture == lastGesture_[static_cast<std::size_t>(slot)]) gesture = random.pickRandom(choices);
    lastGesture_[static_cast<std::size_t>(slot)] = gesture;
    return gesture;
}

IdleGesture IdleGestures::nextCrew(RandomSource& random) {
    // The turn cycles 1, 2, 3, 1…, giving crew slots 7, 8 and 9 and one of four random gestures.
    crewTurn_ = crewTurn_ % 3 + 1;
    const int slot = crewTurn_ + 6;
    return {slot, "random" + std::to_string(drawNew(random, slot, 4))};
}

IdleGesture IdleGestures::playerGesture(RandomSource& random, int slot, int shooterSeat) {
    // Returns an empty gesture for the shooter's slot without touching lastGesture_.
    if (slot == seatSlot(shooterSeat)) return {};
    return {slot, playerGestures[static_cast<std::size_t>(drawNew(random, slot, 6))]};
}

IdleGesture IdleGestures::nextFirstThree(RandomSource& random, int shooterSeat) {
    firstThreeTurn_ = firstThreeTurn_ % 3 + 1;
    // The turn cycles 1, 2, 3, so the first three slots take turns.
    return playerGesture(random, firstThreeTurn_, shooterSeat);
}

IdleGesture IdleGestures::nextSecondThree(RandomSource& random, int shooterSeat) {
    secondThreeCounter_ += 1;
    int slot = secondThreeCounter_ + 3;
    // With the counter at 3, the next call computes slot 7, so it uses slot 4 and resets the
    // counter to 0. The call after that gives slot 4 again, with the counter at 1.
    if (slot > 6) {
        secondThreeCounter_ = 0;
        slot = 4;
    }
    return playerGesture(random, slot, shooterSeat);
}

}  // namespace rollwell
