#include "players/chatter.h"

#include "engine/random_source.h"
#include "players/chatter_lines.h"

namespace rollwell {

void TableChatter::shooterChatter(int seat, int point, bool commentsOn, bool wait, ChatterVoice& voice) {
    if (!commentsOn) return;
    if (random_.pickRandom(4) == 1) return;
    voice.sayText(chatterLine(pickFreshLine(), point), seat, wait ? 1 : 0);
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
