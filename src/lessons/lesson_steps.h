#pragma once

#include <string>

namespace rollwell {

// The dealer's text of a lesson step. Steps 1 to 5 teach placing a bet, 10 to
// 18 the statistics, 20 to 24 the basics, 30 to 32 right and wrong way bets,
// 40 to 42 are the roll-history notices, 50 to 52 the money manager and 60, 61
// the purse. Any other step has no text (empty).
// `greetFirstUse` opens step 1 with the first-use greeting; `historyCapacity`
// is the number of rolls the history keeps, named by steps 40 to 42.
std::string lessonStepText(int step, bool greetFirstUse, int historyCapacity);

}  // namespace rollwell
