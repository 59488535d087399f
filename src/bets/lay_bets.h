#pragma once

#include "bets/refusal.h"

namespace rollwell {

struct BetPanelState;
struct TableState;

// The human's lay bets, "Place the NO" (family 10): the player sets the win
// and the stake follows at true odds, with a 5% commission on the win.

inline constexpr int smallestLayWin = 20;
inline constexpr int largestLayWin = 200;

// The lay panel opens for number index i, showing the slider's win.
// `playClick`: the stake and win cells click, the row caption opens it silently.
void openLayPanel(TableState& state, BetPanelState& panel, int i, bool playClick);
// The win slider moved: 20 to 200.
Refusal chooseLayWin(BetPanelState& panel, int win);
// "Set Win Amount": lays the number of `oddsRow` to win the panel's win.
Refusal setWinAmount(TableState& state, BetPanelState& panel);
// The same, except that the money on the table is left to the caller to
// count (showMoneyOnTable), once for a whole batch of bets.
Refusal setWinAmountUncounted(TableState& state, BetPanelState& panel);
// The stake and commission of the lay bet in `slot` (42..47) from the
// human's win cell of that number.
void setLayStake(TableState& state, int seat, int slot);

}  // namespace rollwell
