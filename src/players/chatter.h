#pragma once

#include <string>

namespace rollwell {

class RandomSource;

// The computer shooters' call-outs before a throw. The last two lines picked
// are remembered for the whole table, so no shooter repeats either of them.
class TableChatter {
public:
    explicit TableChatter(RandomSource& random) : random_(random) {}

    // Three times in four the shooter calls out a line that fits the point
    // (0 on a come-out roll); empty when he keeps quiet, and always with
    // comments off.
    std::string shooterLine(int point, bool commentsOn);

private:
    int pickFreshLine();

    RandomSource& random_;
    int olderPick_ = 0;
    int newerPick_ = 0;
};

}  // namespace rollwell
