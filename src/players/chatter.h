#pragma once

#include <string>

namespace rollwell {

class RandomSource;

// Says a player's line through the character of his seat.
class ChatterVoice {
public:
    virtual ~ChatterVoice() = default;
    // The character in `slot` says `text`. A positive `waitTenths` waits for
    // the end of the speech and then that many tenths of a second.
    virtual void sayText(const std::string& text, int slot, int waitTenths) = 0;
};

// The computer shooters' call-outs before a throw. The last two lines picked
// are remembered for the whole table, so no shooter repeats either of them.
class TableChatter {
public:
    explicit TableChatter(RandomSource& random) : random_(random) {}

    // Three times in four the shooter in `seat` calls out a line that fits the
    // point (0 on a come-out roll); `wait`: the roll waits until he has
    // finished (quick rolls go on at once). With comments off he keeps quiet.
    void shooterChatter(int seat, int point, bool commentsOn, bool wait, ChatterVoice& voice);

private:
    int pickFreshLine();

    RandomSource& random_;
    int olderPick_ = 0;
    int newerPick_ = 0;
};

}  // namespace rollwell
