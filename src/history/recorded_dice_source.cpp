#include "history/recorded_dice_source.h"

#include <stdexcept>

namespace rollwell {

// Made-up dice past the end would replay a game that was never played.
ThrownDice RecordedDice::nextDice() {
    if (exhausted()) throw std::logic_error("the recorded dice have run out");
    return rolls_[next_++];
}

}  // namespace rollwell
