#pragma once

namespace rollwell {

struct TableState;

// The rule steps of one Roll Dice, in the order the window runs them with
// gestures, questions and the dice animation in between:
//   beginRoll, (computer bets), throwDice, (animation), diceCameToRest,
//   settleRoll, callTheRoll, finishRoll.

// Refuses (false) while a roll is in progress; otherwise empties the
// per-roll lines and commissions and marks the roll as running.
bool beginRoll(TableState& state);
// The human declined to roll without bets.
void abandonRoll(TableState& state);
// Counts the roll and sets the dice.
void throwDice(TableState& state, int die1, int die2);
// Chips on the number rolled come off the layout when the dice stop.
void diceCameToRest(TableState& state);
// Statistics and puck, the point state, come chips, every seat's
// settlement, one-roll clean-up, seven-out or craps, results texts.
void settleRoll(TableState& state);
// The end of the roll after the dealer's call.
void finishRoll(TableState& state);

// Moves the seat's come or don't come chip to the number just rolled.
void moveComeChip(TableState& state, int seat);
// The point was made: clears the point and the pass line and don't pass
// positions of every seat. Returns false when this roll made no point.
bool closeMadePoint(TableState& state);

}  // namespace rollwell

namespace rollwell {
// Every rule step of one roll with these dice, for tools and tests that
// need no window; the dealer's call is left in `lastCall` (read it with rollCallText).
void playRoll(TableState& state, int die1, int die2);
}  // namespace rollwell
