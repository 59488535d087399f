#include "strategy/panel_bets.h"

#include <algorithm>
#include <array>

#include "bets/bet_units.h"
#include "bets/game_odds.h"
#include "bets/lay_bets.h"
#include "bets/no_bets.h"
#include "bets/odds_sizing.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// The amount panel takes $1 to its five labels of the largest unit; a buy
// is bet from the buy list's smallest unit.
constexpr int leastAmount = 1;
constexpr int leastBuy = buyUnits.front();
constexpr int mostAmount = 5 * betUnits.back();

// The game odds by the money they put behind a line bet, least first: 3-4-5x
// is below 5x behind a pass bet, but lays a don't bet to win six times.
constexpr std::array<OddsMultiple, 5> rightOddsSteps{OddsMultiple::x1, OddsMultiple::x2, OddsMultiple::x345,
                                                     OddsMultiple::x5, OddsMultiple::x10};
constexpr std::array<OddsMultiple, 5> layOddsSteps{OddsMultiple::x1, OddsMultiple::x2, OddsMultiple::x5,
                                                   OddsMultiple::x345, OddsMultiple::x10};

bool isOdds(Family f) { return f == Family::rightOdds || f == Family::freeOddsOnNo; }

const std::array<OddsMultiple, 5>& oddsSteps(Family f) {
    return f == Family::rightOdds ? rightOddsSteps : layOddsSteps;
}

int stepOfOdds(Family f, OddsMultiple odds) {
    const std::array<OddsMultiple, 5>& steps = oddsSteps(f);
    return static_cast<int>(std::find(steps.begin(), steps.end(), odds) - steps.begin());
}

}  // namespace

PanelBets::PanelBets(TableState& table, OddsMultiple odds) : table_(table) {
    chooseGameOdds(table_, panel_, oddsMultipleText(std::min(odds, table.rules.largestOdds)));
}

PanelBets::Steps PanelBets::stepsOf(BetKind kind) {
    const Family f = factsOf(kind).family;
    if (isOdds(f)) return {0, static_cast<int>(rightOddsSteps.size()) - 1};
    if (f == Family::layNo) return {smallestLayWin, largestLayWin};
    return {f == Family::buy ? leastBuy : leastAmount, mostAmount};
}

int PanelBets::stepOf(BetKind kind, int dollars) const {
    const Family f = factsOf(kind).family;
    if (isOdds(f)) return stepOfOdds(f, panel_.oddsMultiple);
    const Steps steps = stepsOf(kind);
    return std::clamp(dollars, steps.least, steps.most);
}


bool PanelBets::open(BetKind kind) const {
    const BetKindFacts& f = factsOf(kind);
    switch (kind) {
        case BetKind::pass:
        case BetKind::dontPass: return table_.comeOut;
        case BetKind::come:
        case BetKind::dontCome: return !table_.comeOut;
        default: break;
    }
    if (!isOdds(f.family)) return true;
    const int line = f.family == Family::rightOdds ? travelledPass(f.row) : travelledDont(f.row);
    return !table_.comeOut && table_.human().travelled[line] > Money{};
}

void PanelBets::put(BetKind kind, int step) {
    const BetKindFacts& f = factsOf(kind);
    if (isOdds(f.family)) return putOdds(f, step);
    if (f.family == Family::layNo) {
        openLayPanel(table_, panel_, f.row, false);
        chooseLayWin(panel_, step);
        setWinAmountUncounted(table_, panel_);
        return;
    }
    panel_.openFamily = f.family;
    panel_.openRow = f.row;
    // The bar's slot follows the point: it is checked each time.
    if (f.family == Family::dontPassCome) {
        placeDollarsUncounted(table_, panel_, step);
        return;
    }
    Checked& checked = checked_[static_cast<std::size_t>(kind)];
    if (checked.dollars != step) checked = {step, checkBet(table_, panel_, step)};
    if (checked.bet) putDownUncounted(table_, *checked.bet);
}

// Odds below the game odds are what the panels size after a smaller choice
// in the game odds list; the choice goes back to the game odds after.
void PanelBets::putOdds(const BetKindFacts& f, int step) {
    const OddsMultiple gameOdds = panel_.oddsMultiple;
    const OddsMultiple odds = oddsSteps(f.family)[static_cast<std::size_t>(step)];
    if (odds != gameOdds) chooseGameOdds(table_, panel_, oddsMultipleText(odds));
    const bool rightWay = f.family == Family::rightOdds;
    panel_.rightWay = rightWay;
    if (rightWay) {
        if (openRightOddsRow(table_, panel_, f.row) == Refusal::none) placeOddsUncounted(table_, panel_);
    } else {
        // The lay odds rows keep the win of odds already laid: those go
        // first, so the row is sized at this choice.
        if (table_.human().bets[f.slot] > Money{}) takeBack(f.kind);
        showLayOddsRows(table_, panel_);
        if (openLayOddsRow(table_, panel_, f.row) == Refusal::none) placeOddsUncounted(table_, panel_);
    }
    panel_.rightWay = true;
    if (odds != gameOdds) chooseGameOdds(table_, panel_, oddsMultipleText(gameOdds));
}

void PanelBets::takeBack(BetKind kind) {
    const BetKindFacts& f = factsOf(kind);
    panel_.openFamily = f.family;
    panel_.openRow = f.row;
    if (isOdds(f.family)) {
        noBetOdds(table_, panel_);
    } else if (f.family == Family::layNo) {
        panel_.oddsRow = f.row;
        noBetLay(table_, panel_);
    } else {
        noBetAmount(table_, panel_);
    }
}

Money PanelBets::heldIn(int slot) const {
    Money held = table_.human().bets[slot];
    const int i = slot - (slot < slot::lay ? slot::buy : slot::lay);
    if (slot >= slot::buy && slot < slot::buy + 6) held += table_.humanBuyCommissionDue[static_cast<std::size_t>(i)];
    if (slot >= slot::lay && slot < slot::lay + 6) held += table_.humanLayCommissionDue[static_cast<std::size_t>(i)];
    return held;
}

}  // namespace rollwell
