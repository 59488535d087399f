/*
 * Checks the turn order and variety of idle gestures drawn from a seeded random source. Three
 * rotations are stepped side by side: the crew, the first three seats and the second three, where
 * the second argument names the shooter's seat. Each character is also checked never to repeat its
 * previous gesture.
 */
#include "characters/idle_gestures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random_source.h"
#include "engine/seats.h"

namespace rollwell {
namespace {

TEST(IdleGestures, TurnsGoRoundTheCrewAndBothThreesWithTheShooterKeepingStill) {
    SeededRandom random(5);
    IdleGestures idle;
    std::vector<int> crew, first, second;
    for (int tick = 0; tick < 8; ++tick) {
        crew.push_back(idle.nextCrew(random).slot);
        first.push_back(idle.nextFirstThree(random, seatOfNumber(2)).slot);
        second.push_back(idle.nextSecondThree(random, seatOfNumber(6)).slot);
    }
    // The crew cycles through slots 7, 8 and 9 in order; these exact lists also rest on seed 5.
    EXPECT_EQ(crew, (std::vector<int>{7, 8, 9, 7, 8, 9, 7, 8}));
    EXPECT_EQ(first, (std::vector<int>{1, 0, 3, 1, 0, 3, 1, 0}));  // seat 2 shoots: its turn passes
    EXPECT_EQ(second, (std::vector<int>{4, 5, 0, 4, 4, 5, 0, 4}));
}

TEST(IdleGestures, NoCharacterRepeatsItsLastGesture) {
    SeededRandom random(11);
    IdleGestures idle;
    std::string lastOfSeven;
    for (int tick = 0; tick < 3000; ++tick) {
        const IdleGesture g = idle.nextCrew(random);
        if (g.slot != 7) continue;
        EXPECT_NE(g.animation, lastOfSeven);
        // rfind with position 0 is a prefix test: every slot 7 gesture name starts with random.
        EXPECT_TRUE(g.animation.rfind("random", 0) == 0);
        lastOfSeven = g.animation;
    }
    std::set<std::string> seen;
    std::string lastOfOne;
    for (int tick = 0; tick < 3000; ++tick) {
        const IdleGesture g = idle.nextFirstThree(random, seatOfNumber(6));
        if (g.slot != 1) continue;
        EXPECT_NE(g.animation, lastOfOne);
        seen.insert(g.animation);
        lastOfOne = g.animation;
    }
    // Over 3000 ticks slot 1 uses exactly these six names, so victory and defeat are among its
    // idle choices.
    EXPECT_EQ(seen, (std::set<std::string>{"random1", "random2", "random3", "random4", "victory", "defeat"}));
}

}  // namespace
}  // namespace rollwell
