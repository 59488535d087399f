#include "players/thoughts.h"

#include <utility>

#include "engine/random_source.h"

namespace rollwell {
namespace {

int nextSeat(int seat) { return (seat + 1) % seatCount; }

}  // namespace

PlayerThoughts::PlayerThoughts(std::filesystem::path folder, ThoughtStage& stage, RandomSource& random)
    : folder_(std::move(folder)), stage_(stage), random_(random) {}

void PlayerThoughts::timerTick() {
    const int chance = random_.pickRandom(4);
    const int seat = seatOfNumber(random_.pickRandom(seatCount));
    if (seat != stage_.humanSeat() && (chance == 1 || chance == 4)) showThought(seat);
}

void PlayerThoughts::showThought(int seat) {
    if (table_.at(1, 0).empty()) table_ = loadThoughts(folder_, stage_.playerName());
    seat = seatToThink(seat);
    const int line = drawLine(seat);
    if (line == 0) return;
    if (!suspended_) stage_.think(seat, table_.at(line, seat));
    lastLine_[static_cast<std::size_t>(seat)] = line;
    lastSeat_ = seat;
}

int PlayerThoughts::seatToThink(int seat) const {
    if (seat != lastSeat_) return seat;
    seat = nextSeat(seat);
    if (seat == stage_.humanSeat()) seat = nextSeat(seat);
    return seat;
}

// Draws a line number up to m, the highest line in use. A draw of the seat's
// last line is drawn again; a draw of an empty entry narrows m by one. 0 when
// the seat has nothing new to think.
int PlayerThoughts::drawLine(int seat) {
    const int lastLine = lastLine_[static_cast<std::size_t>(seat)];
    int m = table_.linesMax();
    for (;;) {
        const int n = random_.pickRandom(m);
        if (n == lastLine) {
            // m below 1 (the files gone since the last load) would draw 1 forever.
            if (m <= 1) return 0;
            continue;
        }
        if (!table_.at(n, seat).empty()) return n;
        if (m <= 1) return 0;
        --m;
    }
}

}  // namespace rollwell
