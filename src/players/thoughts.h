#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/bet_slots.h"
#include "players/thought_table.h"

namespace rollwell {

class RandomSource;

// What the thoughts need from the table around them.
class ThoughtStage {
public:
    virtual ~ThoughtStage() = default;
    // The human's seat (noSeat before one is taken).
    virtual int humanSeat() const = 0;
    // The signed-in name, written into the thoughts when they are loaded.
    virtual std::string playerName() const = 0;
    // The seat's character shows the text in a thought balloon, without speaking.
    virtual void think(int seat, const std::string& text) = 0;
};

// The computer players' thoughts, shown now and then in balloons. They are
// loaded from the thought files in `folder` on the first thought, and again
// on a later one while line 1 of seat 1 is empty.
class PlayerThoughts {
public:
    PlayerThoughts(std::filesystem::path folder, ThoughtStage& stage, RandomSource& random);

    // While suspended (during a roll, a lesson, or with thoughts switched off)
    // a thought is picked and remembered but no balloon shows.
    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended) { suspended_ = suspended; }

    // The thoughts timer, every ten seconds: now and then a seat other than
    // the human's thinks.
    void timerTick();
    // The seat thinks a line it did not think last time. The seat that thought
    // last hands the turn to the next seat, skipping the human's.
    void showThought(int seat);

private:
    int seatToThink(int seat) const;
    int drawLine(int seat);

    std::filesystem::path folder_;
    ThoughtStage& stage_;
    RandomSource& random_;
    ThoughtTable table_;
    bool suspended_ = false;
    int lastSeat_ = noSeat;
    PerSeat<int> lastLine_{};
};

}  // namespace rollwell
