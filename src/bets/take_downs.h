#pragma once

namespace rollwell {

struct TableState;

// The four buttons that take a group of the human's bets down. Nothing is
// paid back or lost: a placed bet never left the bankroll. An unpaid
// commission goes with its bet; one already paid stays paid.
void takePlaceBetsDown(TableState& state);
void takeBuyBetsDown(TableState& state);
// "Take the Don't (No) Bets Down": the lay bets.
void takeLayBetsDown(TableState& state);
// "Take Don't Bets Down": the free odds on "No"; the don't bets stay.
void takeDontBetsDown(TableState& state);

}  // namespace rollwell
