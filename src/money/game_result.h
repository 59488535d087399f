#pragma once

namespace rollwell {

struct MoneyManager;
struct TableState;

// The game ended: it is counted won or lost and the game-result window
// (`resultWindow`) opens with the game's figures, the human's bankroll back
// at the game's bankroll and the sliders set from the stored percents.
void showGameResult(MoneyManager& money, TableState& state, bool won);

}  // namespace rollwell
