/*
 * Tests the dice throw planner and the helpers around it by replaying seeded throws from every
 * seat, so a failure names the seat and seed that bring it back. The checks cover which half a
 * throw starts in and its direction, where the dice stop and come to rest, the bounce off the far
 * wall, the frames' timing and faces, the quick-roll subset of a throw, and where the big dice and
 * the dice waiting for a shooter lie. The two whole-table tests also check that throwing the dice
 * or bringing them back clears the big dice's faces in the table's layout.
 */
#include "table/dice_throw.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random_source.h"
#include "engine/table_state.h"

namespace rollwell {
namespace {

using namespace tableEdge;

// Seeds tried per seat in the longer sweeps; the quicker tests use 50, 100 or 200.
constexpr int throwsPerSeat = 2000;

// The throw of the shooter at the seat numbered `number`.
DiceThrow seededThrow(int number, std::uint64_t seed, std::array<int, 2> faces = {3, 4}) {
    // A fresh generator for each call, so a seat, seed and pair of faces name the same throw in
    // every test that uses them.
    SeededRandom random(seed);
    // The faces default to 3 and 4, a total of seven.
    return planDiceThrow(seatOfNumber(number), faces, random);
}

// A seat number and whether its shooter throws from the right half towards the left wall.
struct SideCase {
    int seat;
    bool fromRight;
};

// Seats 1, 2 and 6 throw from the left and 3, 4 and 5 from the right; most tests loop over all
// six.
const SideCase sides[] = {{1, false}, {2, false}, {6, false}, {3, true}, {4, true}, {5, true}};

TEST(DiceThrow, EachSideThrowsFromItsOwnHalfTowardsTheOtherWall) {
    for (const SideCase& side : sides) {
        SCOPED_TRACE(side.seat);
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            ASSERT_GE(t.frames.size(), 2u);
            for (std::size_t die = 0; die < 2; ++die) {
                const int start = t.frames[0].dice[die].place.x;
                const int next = t.frames[1].dice[die].place.x;
                // A start right of x 508 marks the right half, and by the second frame each die
                // must already be moving towards the other wall: to smaller x for a right-side
                // throw.
                EXPECT_EQ(start > 508, side.fromRight) << "seed " << seed;
                EXPECT_EQ(next < start, side.fromRight) << "seed " << seed;
            }
        }
    }
}

TEST(DiceThrow, DiceStopWithinNinePixelsBeyondTheirStoppingPoints) {
    for (const SideCase& side : sides) {
        SCOPED_TRACE(side.seat);
        // Each die's stopping point lies in a 40-pixel band, 333 to 372 for right-side throws and
        // 644 to 683 for left-side ones; its rest place may then run at most 9 pixels past that
        // point.
        const int lowestStop = side.fromRight ? 333 : 644;
        for (std::uint64_t seed = 1; seed <= throwsPerSeat; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            for (std::size_t die = 0; die < 2; ++die) {
                EXPECT_GE(t.stopX[die], lowestStop) << "seed " << seed;
                EXPECT_LE(t.stopX[die], lowestStop + 39) << "seed " << seed;
                // Beyond is away from the wall the dice bounced off.
                const int beyond = side.fromRight ? t.rest[die].x - t.stopX[die] : t.stopX[die] - t.rest[die].x;
                EXPECT_GE(beyond, 0) << "seed " << seed << " die " << die;
                EXPECT_LE(beyond, 9) << "seed " << seed << " die " << die;
            }
        }
    }
}

TEST(DiceThrow, EachDieHitsTheFarWallBeforeComingBack) {
    for (const SideCase& side : sides) {
        SCOPED_TRACE(side.seat);
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            for (std::size_t die = 0; die < 2; ++die) {
                // Starts at the shooter's own wall and keeps the x closest to the far wall over
                // all frames: the minimum for right-side throws, the maximum for left-side ones.
                int nearest = side.fromRight ? rightWall : leftWall;
                for (const DiceFrame& f : t.frames)
                    nearest = side.fromRight ? std::min(nearest, f.dice[die].place.x)
                                             : std::max(nearest, f.dice[die].place.x);
                // Within one step of the wall, seen just after the bounce.
                EXPECT_LE(std::abs(nearest - (side.fromRight ? leftWall : rightWall)), 20) << "seed " << seed;
            }
        }
    }
}

TEST(DiceThrow, SeatTwoStartsHigherAndFortyPixelsFurtherLeft) {
    for (std::uint64_t seed = 1; seed <= throwsPerSeat; ++seed) {
        const DiceThrow two = seededThrow(2, seed);
        // Seat two's first frame has its first die at y 511 to 530; seats 1 and 6 start each die
        // exactly 40 pixels to its right and at a larger y.
        const int y = two.frames[0].dice[0].place.y;
        EXPECT_GE(y, 511) << "seed " << seed;
        EXPECT_LE(y, 530) << "seed " << seed;
        for (int other : {1, 6}) {
            const DiceThrow t = seededThrow(other, seed);
            for (std::size_t die = 0; die < 2; ++die) {
                EXPECT_EQ(t.frames[0].dice[die].place.x - two.frames[0].dice[die].place.x, 40) << "seed " << seed;
                EXPECT_GT(t.frames[0].dice[die].place.y, two.frames[0].dice[die].place.y) << "seed " << seed;
            }
        }
    }
}

TEST(DiceThrow, DiceRestingOnEachOtherEndNineteenPixelsApartAcross) {
    int onEachOther = 0;
    for (const SideCase& side : sides) {
        for (std::uint64_t seed = 1; seed <= throwsPerSeat; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            // Rest places within 18 pixels on both axes count as dice lying on each other; any
            // other throw must keep each die's final x equal to its rest x.
            const bool overlapped = std::abs(t.rest[0].x - t.rest[1].x) <= 18 && std::abs(t.rest[0].y - t.rest[1].y) <= 18;
            if (!overlapped) {
                EXPECT_EQ(t.finalPlaces[0].x, t.rest[0].x);
                EXPECT_EQ(t.finalPlaces[1].x, t.rest[1].x);
                continue;
            }
            ++onEachOther;
            SCOPED_TRACE(testing::Message() << "seat " << side.seat << " seed " << seed);
            EXPECT_GE(std::abs(t.finalPlaces[0].x - t.finalPlaces[1].x), 19);
            // Only the die further from the wall moves, and away from the wall.
            const int away = side.fromRight ? 1 : -1;
            // For a right-side throw the dice come back off the left wall, so away is +x and the
            // die with the larger rest x is the further one: rest x 400 and 410 make die 1
            // further, and its final x must then exceed 410.
            const std::size_t further = away * (t.rest[1].x - t.rest[0].x) > 0 ? 1 : 0;
            const std::size_t nearer = 1 - further;
            EXPECT_EQ(t.finalPlaces[nearer].x, t.rest[nearer].x);
            EXPECT_EQ(t.finalPlaces[nearer].y, t.rest[nearer].y);
            EXPECT_GT(away * (t.finalPlaces[further].x - t.rest[further].x), 0);
        }
    }
    // More than 50 overlaps among the 12,000 throws, so the moving-apart checks above are really
    // exercised.
    EXPECT_GT(onEachOther, 50);
}

TEST(DiceThrow, DiceStayBetweenTheWallsAndTheRails) {
    for (const SideCase& side : sides) {
        SCOPED_TRACE(side.seat);
        for (std::uint64_t seed = 1; seed <= throwsPerSeat; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            // Bounds are inclusive on all four sides and apply to every frame and to both final
            // places.
            auto inside = [](Point p) {
                return p.x >= leftWall && p.x <= rightWall && p.y >= farRail && p.y <= nearRail;
            };
            for (const DiceFrame& f : t.frames)
                for (const DieSight& d : f.dice) ASSERT_TRUE(inside(d.place)) << "seed " << seed << " at " << d.place.x << ", " << d.place.y;
            for (Point p : t.finalPlaces) ASSERT_TRUE(inside(p)) << "seed " << seed;
        }
    }
}

// A die's picture, by its top-left corner and side.
struct Box {
    // `side` is the box's width; only `height` may differ from it.
    int left, top, side, height;
    // Boxes meet when their spans overlap on both axes; the comparisons are strict, so boxes that
    // only touch at an edge do not meet.
    bool meets(const Box& o) const {
        return left < o.left + o.side && o.left < left + side && top < o.top + o.height && o.top < top + height;
    }
};

// A die fits only when its whole square of `side` pixels, measured from its top-left corner, lies
// inside the felt.
bool onTheFelt(Point p, int side) {
    return p.x >= feltLeft && p.y >= feltTop && p.x + side <= feltRight && p.y + side <= feltBottom;
}

// Where the dice come to rest from every seat, and the big dice the
// stickman shows them as: all on the felt, none on the floor around the table.
TEST(DiceAtRest, EveryDieComesToRestOnTheFelt) {
    for (const SideCase& side : sides) {
        SCOPED_TRACE(side.seat);
        for (std::uint64_t seed = 1; seed <= throwsPerSeat; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            for (Point p : t.finalPlaces)
                ASSERT_TRUE(onTheFelt(p, restingDieSize)) << "seed " << seed << " at " << p.x << ", " << p.y;
        }
    }
    // The two big dice are checked once, since their places do not depend on the seat or seed.
    for (Point p : bigDicePlaces) EXPECT_TRUE(onTheFelt(p, bigDieSize)) << "big die at " << p.x << ", " << p.y;
}

// The big dice stay on the table while the next bets are made.
TEST(DiceAtRest, TheBigDiceCoverNoChipMarkerOrPuckNorEachOther) {
    // Chips are treated as 12-pixel squares.
    constexpr int chip = 12;
    std::vector<std::pair<std::string, Box>> things;
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int place = 0; place <= slot::field; ++place) {
            const Point p = chipPlace(seat, place);
            // A chip place of (0, 0) is left out of the list.
            if (p.x != 0 || p.y != 0)
                things.push_back({"seat " + std::to_string(seat) + " place " + std::to_string(place), {p.x, p.y, chip, chip}});
        }
        // Number rows: odds 25 above, place and buy chips 5 below, a box 20 wide.
        const Point row = numberRow(seat);
        // Six number boxes per seat, 20 pixels apart, each 12 wide and 42 tall from 25 above the
        // row, so they cover both the odds chip and the place chip.
        for (int box = 0; box < 6; ++box)
            things.push_back({"seat " + std::to_string(seat) + " number " + std::to_string(box),
                              {row.x + 20 * box, row.y - 25, chip, chip + 30}});
    }
    const TableLayout layout;
    // Both the primary and the alternate place of each of the twelve markers count, each 12 wide
    // and 16 tall.
    for (int marker = 1; marker <= 12; ++marker)
        for (const WinLossMarker& m : {layout.primaryMarker(marker), layout.alternateMarker(marker)})
            things.push_back({"marker " + std::to_string(marker), {m.place.x, m.place.y, chip, 16}});
    // Number -1 builds the puck with its flag false, and 0 to 5 build it with the flag true on
    // each of six numbers, so every place the puck can take is covered.
    for (int number = -1; number < 6; ++number) {
        const Point p = Puck{number >= 0, number}.place();
        things.push_back({"puck " + std::to_string(number), {p.x, p.y, 16, 16}});
    }
    const Box first{bigDicePlaces[0].x, bigDicePlaces[0].y, bigDieSize, bigDieSize};
    const Box second{bigDicePlaces[1].x, bigDicePlaces[1].y, bigDieSize, bigDieSize};
    // The two big dice must not meet each other either.
    EXPECT_FALSE(first.meets(second));
    for (const Box& die : {first, second})
        for (const auto& [what, box] : things) EXPECT_FALSE(die.meets(box)) << what;
}

TEST(DiceThrow, RollingDiceTumbleAndStoppedDiceShowTheThrownValue) {
    const std::array<int, 2> faces{6, 2};
    // Counts per die of each face seen while tumbling, indexed by the face itself, so index 0
    // stays unused.
    std::array<std::array<int, 7>, 2> rollingFacesSeen{};
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        const DiceThrow t = seededThrow(4, seed, faces);
        for (const DiceFrame& f : t.frames)
            for (std::size_t die = 0; die < 2; ++die) {
                const DieSight& d = f.dice[die];
                ASSERT_GE(d.face, 1);
                ASSERT_LE(d.face, 6);
                // A stopped die must show the face it was thrown with; any other look is counted
                // as tumbling.
                if (d.look == DieLook::stopped)
                    EXPECT_EQ(d.face, faces[die]);
                else
                    ++rollingFacesSeen[die][static_cast<std::size_t>(d.face)];
            }
    }
    // Across 100 throws, each die must show every face from 1 to 6 at least once while tumbling.
    for (std::size_t die = 0; die < 2; ++die)
        for (int face = 1; face <= 6; ++face) EXPECT_GT(rollingFacesSeen[die][static_cast<std::size_t>(face)], 0);
}

TEST(DiceThrow, TheDiceFlyFastAndSlowDownAfterTheWall) {
    for (const SideCase& side : sides) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const DiceThrow t = seededThrow(side.seat, seed);
            int total = 0;
            int longest = 0;
            for (const DiceFrame& f : t.frames) {
                total += f.waitMilliseconds;
                longest = std::max(longest, f.waitMilliseconds);
            }
            // Flying frames wait 1 ms; each bounce step 5 ms longer than the last.
            EXPECT_EQ(t.frames.front().waitMilliseconds, 1);
            // The longest frame must wait at least 41 ms, and the whole throw must last 500 to
            // 1500 ms.
            EXPECT_GE(longest, 41) << "seat " << side.seat << " seed " << seed;
            EXPECT_GE(total, 500) << "seat " << side.seat << " seed " << seed;
            EXPECT_LE(total, 1500) << "seat " << side.seat << " seed " << seed;
        }
    }
}

TEST(DiceThrow, TheBigDiceLeaveTheTableWhenTheDiceAreThrown) {
    TableState state;
    state.shooterSeat = 4;
    // The expected throw below is planned with {5, 1}, the last two values here.
    state.dice = {0, 5, 1};
    state.layout.bigDiceFaces = {2, 2};
    SeededRandom random(7);
    const DiceThrow t = throwDiceAcrossTable(state, random);
    EXPECT_EQ(state.layout.bigDiceFaces, (std::array<int, 2>{0, 0}));
    // The shooter and the dice of the table are the ones thrown.
    SeededRandom sameRandom(7);
    // The same seed 7 and seat 4 given straight to planDiceThrow must produce a throw with the
    // same number of frames and the same final places.
    const DiceThrow expected = planDiceThrow(4, {5, 1}, sameRandom);
    ASSERT_EQ(t.frames.size(), expected.frames.size());
    for (std::size_t die = 0; die < 2; ++die) {
        EXPECT_EQ(t.finalPlaces[die].x, expected.finalPlaces[die].x);
        EXPECT_EQ(t.finalPlaces[die].y, expected.finalPlaces[die].y);
    }
}

bool samePlace(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// A quick roll shows a few frames of the same throw, briefly, and the dice
// end where the whole throw ends.
TEST(DiceThrow, QuickFramesAreAFewOfTheThrowsOwnEndingOnItsLast) {
    for (const SideCase& side : sides) {
        const DiceThrow whole = seededThrow(side.seat, 11);
        // The quick frames are drawn from the whole throw of seed 11 for each seat.
        const std::vector<DiceFrame> quick = quickFrames(whole.frames);
        ASSERT_EQ(quick.size(), static_cast<std::size_t>(quickFrameCount));
        int shownFor = 0;
        for (const DiceFrame& frame : quick) {
            // A quick frame counts as part of the throw when some frame of the whole throw has
            // both dice at the same places.
            const bool fromThrow = std::any_of(whole.frames.begin(), whole.frames.end(), [&frame](const DiceFrame& f) {
                return samePlace(f.dice[0].place, frame.dice[0].place) && samePlace(f.dice[1].place, frame.dice[1].place);
            });
            EXPECT_TRUE(fromThrow) << side.seat;
            shownFor += frame.waitMilliseconds;
        }
        // Together the quick frames wait no more than 200 ms.
        EXPECT_LE(shownFor, 200);
        EXPECT_TRUE(samePlace(quick.back().dice[0].place, whole.frames.back().dice[0].place));
        EXPECT_EQ(quick.back().dice[1].face, whole.frames.back().dice[1].face);
    }
    const std::vector<DiceFrame> twoFrames(2);
    // An input of two frames gives two back, and an empty input gives none.
    EXPECT_EQ(quickFrames(twoFrames).size(), 2u);
    EXPECT_TRUE(quickFrames({}).empty());
}

TEST(DiceBeforeShooter, LieOnTheFeltCloserToTheirShooterThanToAnyOtherSeat) {
    for (int shooter = 0; shooter < seatCount; ++shooter) {
        SCOPED_TRACE(shooter);
        const std::array<Point, 2> dice = diceBeforeShooter(shooter);
        // The two dice sit one below the other, the second 10 pixels lower, and both lie between
        // the walls and the rails.
        EXPECT_EQ(dice[1].x, dice[0].x);
        EXPECT_EQ(dice[1].y, dice[0].y + 10);
        for (Point p : dice) {
            EXPECT_GE(p.x, leftWall);
            EXPECT_LE(p.x, rightWall);
            EXPECT_GE(p.y, farRail);
            EXPECT_LE(p.y, nearRail);
        }
        // Distance is counted as x steps plus y steps from the first die to a seat's marker; the
        // shooter's own marker must be strictly the nearest.
        auto distance = [&](int seat) {
            const Point m = seatMarker(seat);
            return std::abs(m.x - dice[0].x) + std::abs(m.y - dice[0].y);
        };
        for (int other = 0; other < seatCount; ++other)
            if (other != shooter) {
                EXPECT_LT(distance(shooter), distance(other)) << "seat " << other;
            }
    }
}

TEST(DiceBeforeShooter, BringingTheDiceBackTakesTheBigDiceAway) {
    TableState state;
    state.shooterSeat = 2;
    state.layout.bigDiceFaces = {6, 6};
    // Bringing the dice back must place them exactly where diceBeforeShooter puts them for seat 2
    // and clear the big dice.
    const std::array<Point, 2> dice = bringDiceBackToShooter(state);
    EXPECT_EQ(state.layout.bigDiceFaces, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(dice[0].x, diceBeforeShooter(2)[0].x);
    EXPECT_EQ(dice[0].y, diceBeforeShooter(2)[0].y);
}

}  // namespace
}  // namespace rollwell
