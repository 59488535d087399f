/*
 * Picks a computer shooter's call-out, keeping quiet one throw in four and never repeating either
 * of the last two lines picked.
 */
#include "players/chatter.h"

#include "engine/random_source.h"
#include "players/chatter_lines.h"

namespace rollwell {

std::string TableChatter::shooterLine(int point, bool commentsOn) {
    if (!commentsOn) return {};
    if (random_.pickRandom(4) == 1) return {};
    return chatterLine(pickFreshLine(), point);
}

int TableChatter::pickFreshLine() {
    int line = 0;
    do {
        line = random_.pickRandom(chatterLineCount);
    } while (line == olderPick_ || line == newerPick_);
    olderPick_ = newerPick_;
    newerPick_ = line;
    return line;
}

}  // namespace rollwell
