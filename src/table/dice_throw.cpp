/*
 * Works out a whole throw of two dice before any of it is shown. Each die flies from the shooter's
 * side toward the far wall in fixed steps, then bounces back between the rails, slowing, until it
 * reaches a stop point picked at random. ThrowSimulation records a DiceFrame each time the
 * animation should wait, keeps where the dice came to rest and nudges one aside if they overlap.
 * The free functions take the faces from the table state, thin a throw's frames for quick rolls
 * and place the dice before the shooter. All chance comes from the RandomSource passed in, so the
 * same picks give the same throw.
 */
#include "table/dice_throw.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random_source.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

using namespace tableEdge;

// The throw is played for this many frames whether or not the dice have stopped; a die still short
// of its stop rests where it is.
constexpr int frameCount = 100;
// Pixels moved per frame in flight, and per ordinary bounce step.
constexpr int stepLength = 10;
// Dice closer than this both ways lie on each other; the one pushed off
// ends this far from the other across.
constexpr int overlapReach = 18;
// The extra bounce step is apartAcross less the current gap across: dice 12 apart get a step of 7.
constexpr int apartAcross = 19;

// Seats 1, 2 and 6 throw from the left.
bool throwsFromLeft(int shooterSeat) { return shooterSeat == 0 || shooterSeat == 1 || shooterSeat == 5; }

// One die during the simulation; stopX is where its bounce back ends and sight is what the next
// frame shows of it.
struct TumblingDie {
    Point place;
    int stopX = 0;
    int face = 0;  // the thrown value
    bool hitWall = false;
    int drift = 0;  // pixels up or down per bounce step
    // Set when the last step crossed a rail, so the next step flips the drift.
    bool railHit = false;
    int delay = 0;  // grows with each bounce step, so the die slows down
    DieSight sight;
};

class ThrowSimulation {
public:
    // away_ is -1 from the left: flight moves x by -away_ (rightward) and the bounce moves it by
    // away_ (back leftward).
    ThrowSimulation(int shooterSeat, std::array<int, 2> faces, RandomSource& random)
        : fromLeft_(throwsFromLeft(shooterSeat)), away_(fromLeft_ ? -1 : 1), random_(random) {
        for (std::size_t i = 0; i < dice_.size(); ++i) dice_[i].face = faces[i];
        placeAtStart(shooterSeat);
    }

    DiceThrow run() {
        // Each frame pushes at most two frames, one per bouncing die, or one while both still fly.
        result_.frames.reserve(2 * frameCount);
        for (int frame = 0; frame < frameCount; ++frame) playFrame();
        // rest is kept before the push apart, so it differs from finalPlaces only when the dice
        // overlapped.
        for (std::size_t i = 0; i < dice_.size(); ++i) result_.rest[i] = dice_[i].place;
        pushApartIfOnEachOther();
        for (std::size_t i = 0; i < dice_.size(); ++i) result_.finalPlaces[i] = dice_[i].place;
        return std::move(result_);
    }

private:
    int r(int n) { return random_.pickRandom(n); }

    void placeAtStart(int shooterSeat) {
        TumblingDie& first = dice_[0];
        TumblingDie& second = dice_[1];
        int baseY = 0;
        if (fromLeft_) {
            // Seat 2 (index 1) stands nearer the wall it throws from and higher up the table.
            const int offset = shooterSeat == 1 ? 80 : 120;
            // Only the first die gets a random extra along x; the second starts at the fixed
            // offset.
            first.place.x = leftWall + r(40) + offset;
            second.place.x = leftWall + offset;
            baseY = shooterSeat == 1 ? 510 : 580;
        } else {
            first.place.x = rightWall - r(40) - 120;
            second.place.x = rightWall - 120;
            // Seat index 4 starts nearer the near rail (y 580) than the other right-hand seats
            // (528).
            baseY = shooterSeat == 4 ? 580 : 528;
        }
        first.place.y = baseY + r(20);
        second.place.y = first.place.y + r(20);
        // Each die stops on the way back about 100 pixels plus its own random extra from the wall
        // it hit.
        for (TumblingDie& die : dice_) die.stopX = fromLeft_ ? rightWall - r(40) - 100 : leftWall + r(40) + 100;
        for (std::size_t i = 0; i < dice_.size(); ++i) result_.stopX[i] = dice_[i].stopX;
    }

    void playFrame() {
        for (TumblingDie& die : dice_) {
            // Not else: a die that reaches the wall this frame also takes its first bounce step in
            // the same frame.
            if (!die.hitWall) flyTowardWall(die);
            if (die.hitWall) bounceStep(die, stepLength);
        }
        // Once either die bounces, its bounce steps show the frames, and a die still in flight
        // appears only in those.
        if (!dice_[0].hitWall && !dice_[1].hitWall) showFrame(1);
    }

    void flyTowardWall(TumblingDie& die) {
        // The next step is checked, not the current place, so a flying die never passes the wall.
        const bool passesWallNext = fromLeft_ ? die.place.x + stepLength > rightWall
                                              : die.place.x - stepLength < leftWall;
        if (passesWallNext) {
            die.hitWall = true;
            // From the left the die is reflected by its gap to the wall: at x 780 with the wall at
            // 784 it lands on 776; from the right it is set on the wall.
            die.place.x = fromLeft_ ? die.place.x - (rightWall - die.place.x) : leftWall;
            return;
        }
        die.place.x -= away_ * stepLength;
        showRolling(die);
    }

    bool shortOfStop(const TumblingDie& die) const {
        return fromLeft_ ? die.place.x > die.stopX : die.place.x < die.stopX;
    }

    void bounceStep(TumblingDie& die, int length) {
        if (die.drift == 0) {
            const int d = r(20);
            // Picks up to 10 are kept and higher ones shifted down by 20 to drift the other way:
            // 15 becomes -5; a pick of 0 is picked again next step.
            die.drift = d > 10 ? d - 20 : d;
        }
        // A die at or past its stop shows its thrown face and keeps returning here, so it stays
        // put and adds no frames.
        if (!shortOfStop(die)) {
            die.sight = {die.place, die.face, DieLook::stopped};
            die.drift = 0;
            die.railHit = false;
            die.delay = 0;
            return;
        }
        if (die.railHit) die.drift = -die.drift;
        die.place.x += away_ * length;
        die.place.y += die.drift;
        // Judged before the clamp, so a die pushed past a rail is both flagged and set back onto
        // it.
        die.railHit = die.place.y > nearRail || die.place.y < farRail;
        die.place.y = std::clamp(die.place.y, farRail, nearRail);
        showRolling(die);
        // Waits grow by 5 each step, 1, 6, 11 ms and so on, so the die slows.
        showFrame(die.delay + 1);
        die.delay += 5;
    }

    // The die further from the wall takes one more short bounce step, so
    // the two end side by side instead of on top of each other.
    void pushApartIfOnEachOther() {
        const int across = std::abs(dice_[0].place.x - dice_[1].place.x);
        const int down = std::abs(dice_[0].place.y - dice_[1].place.y);
        // The dice overlap only when they are within 18 both across and down.
        if (across > overlapReach || down > overlapReach) return;
        // A positive product means the second die lies further along away_, back from the wall.
        const bool secondIsFurther = away_ * (dice_[1].place.x - dice_[0].place.x) > 0;
        TumblingDie& mover = dice_[secondIsFurther ? 1 : 0];
        // A stop two pixels further on keeps shortOfStop true for exactly this step, so bounceStep
        // moves the die.
        mover.stopX = mover.place.x + away_ * 2;
        // The mover goes further from the other die, so they end apartAcross apart: 5 apart gives
        // a step of 14 and 19 apart; the step also adds a frame and may shift y.
        bounceStep(mover, apartAcross - across);
    }

    // A rolling die shows a random face, not its thrown one.
    void showRolling(TumblingDie& die) { die.sight = {die.place, r(6), DieLook::rolling}; }

    void showFrame(int waitMilliseconds) {
        // Every frame snapshots both dice's current sights, even a die that did not move this
        // frame.
        result_.frames.push_back({{dice_[0].sight, dice_[1].sight}, waitMilliseconds});
    }

    bool fromLeft_;
    int away_;  // the x direction away from the wall the dice fly at
    RandomSource& random_;
    std::array<TumblingDie, 2> dice_{};
    DiceThrow result_;
};

// Where the first die lies in front of each shooter, from the seat's marker.
constexpr std::array<Point, seatCount> shooterOffsets{{{30, 15}, {0, 25}, {45, 30}, {-28, -28}, {20, -40}, {-15, -35}}};

}  // namespace

DiceThrow planDiceThrow(int shooterSeat, std::array<int, 2> faces, RandomSource& random) {
    return ThrowSimulation(shooterSeat, faces, random).run();
}

DiceThrow throwDiceAcrossTable(TableState& state, RandomSource& random) {
    state.layout.bigDiceFaces = {0, 0};
    // The thrown faces are dice[1] and dice[2] of the state.
    return planDiceThrow(state.shooterSeat, {state.dice[1], state.dice[2]}, random);
}

std::vector<DiceFrame> quickFrames(const std::vector<DiceFrame>& frames) {
    // An empty throw gives no frames, as the loop then does not run.
    const std::size_t count = std::min<std::size_t>(frames.size(), quickFrameCount);
    std::vector<DiceFrame> shown;
    for (std::size_t i = 1; i <= count; ++i) {
        // Takes the last frame of each of count equal slices: 40 frames give indices 9, 19, 29 and
        // 39, so the throw's final frame always ends the list.
        DiceFrame frame = frames[i * frames.size() / count - 1];
        frame.waitMilliseconds = quickFrameMilliseconds;
        shown.push_back(frame);
    }
    return shown;
}

std::array<Point, 2> diceBeforeShooter(int shooterSeat) {
    // A seat outside the table gives two default points.
    if (!isSeatIndex(shooterSeat)) return {};
    const Point marker = seatMarker(shooterSeat);
    const Point offset = shooterOffsets[static_cast<std::size_t>(shooterSeat)];
    const Point first{marker.x + offset.x, marker.y + offset.y};
    // The second die lies 10 pixels below the first.
    return {first, Point{first.x, first.y + 10}};
}

std::array<Point, 2> bringDiceBackToShooter(TableState& state) {
    state.layout.bigDiceFaces = {0, 0};
    return diceBeforeShooter(state.shooterSeat);
}

}  // namespace rollwell
