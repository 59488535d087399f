/*
 * Records the human's stakes before a roll and later puts back, through the ordinary placement
 * functions, each bet that the roll removed. humanBetsBeforeRoll has to be taken before the roll
 * is settled, because placeSameBetsAgain compares that snapshot with the current TableState to
 * find the bets that went. A Replacer makes a single pass: line bets and travelled bets first,
 * then the other slots in slot order. It drives its own BetPanelState as if the player had opened
 * each family and row, so the usual refusals apply. It counts the bets placed and collects the
 * names of the refused ones.
 */
#include "bets/same_bets_again.h"

#include <optional>
#include <string_view>

#include "bets/bet_families.h"
#include "bets/bet_panel_state.h"
#include "bets/human_placement.h"
#include "bets/lay_bets.h"
#include "bets/odds_sizing.h"
#include "engine/bet_catalogue.h"
#include "engine/settlement.h"
#include "engine/table_state.h"

namespace rollwell {

// taken copies whether the human was seated, so a snapshot taken without a seat later puts nothing
// back. Lay wins are kept in whole dollars.
BetsBeforeRoll humanBetsBeforeRoll(const TableState& state) {
    BetsBeforeRoll before;
    before.taken = state.seated();
    before.comeOut = state.comeOut;
    before.point = state.point;
    const SeatRecord& human = state.human();
    for (std::size_t s = 0; s < before.stakes.size(); ++s) before.stakes[s] = human.bets[s];
    for (std::size_t i = 0; i < before.travelled.size(); ++i) before.travelled[i] = human.travelled[i];
    for (std::size_t i = 0; i < before.layWins.size(); ++i) before.layWins[i] = state.humanLayWin[i].wholeDollars();
    return before;
}

namespace {

// The four line bets by the slot they are placed in and the roll they belong to.
struct LineBet {
    std::string_view name;
    int slot;
    bool comeOutOnly;
};
// Pass Line and Come share the come box slot; comeOutOnly tells them apart and decides on which
// kind of roll each may return.
constexpr LineBet passLine{"Pass Line", slot::comeBox, true};
constexpr LineBet come{"Come", slot::comeBox, false};
constexpr LineBet dontPass{"Don't Pass", slot::dontPass, true};
constexpr LineBet dontCome{"Don't Come", slot::dontCome, false};

class Replacer {
public:
    Replacer(TableState& state, const BetsBeforeRoll& before, OddsMultiple oddsMultiple)
        : state_(state), before_(before) {
        panel_.oddsMultiple = oddsMultiple;
    }

    BetsAgain placeAll() {
        // Nothing is placed unless the human was seated for the roll and still is.
        if (!before_.taken || !state_.seated()) return again_;
        placeLineBets();
        // Starts at the right odds slot and skips the don't pass and don't come slots, which
        // placeLineBets already handled, so no line bet is placed twice.
        for (int s = slot::rightOdds; s < betSlotLimit; ++s)
            if (s != slot::dontPass && s != slot::dontCome && gone(s)) placeSlot(s);
        // The table money is shown once at the end, and only when at least one bet went back.
        if (again_.placed > 0) showMoneyOnTable(state_, state_.humanSeat);
        return again_;
    }

private:
    Money now(int s) const { return state_.human().bets[s]; }
    Money stakeBefore(int s) const { return before_.stakes[static_cast<std::size_t>(s)]; }
    // Gone means there was a stake before and the slot is empty now; a bet that was reduced but
    // not emptied is left as it is.
    bool gone(int s) const { return stakeBefore(s) > Money{} && now(s).isZero(); }

    // A line bet in the bar that a box number moved onto the number is still on the table.
    bool lineBetDecided(int s) const { return gone(s) && !isBoxNumber(state_.total()); }

    void placeLineBets() {
        // On a come-out roll the come box held the pass line bet; on a point roll it held a come
        // bet.
        if (lineBetDecided(slot::comeBox)) placeLine(before_.comeOut ? passLine : come, stakeBefore(slot::comeBox));
        if (lineBetDecided(slot::dontPass)) placeLine(dontPass, stakeBefore(slot::dontPass));
        if (lineBetDecided(slot::dontCome)) placeLine(dontCome, stakeBefore(slot::dontCome));
        // Each of the six box numbers has a travelled pass bet and a travelled don't bet. The one
        // on the old point goes back as a pass or don't pass bet, the rest as come or don't come
        // bets.
        for (int i = 0; i < 6; ++i) {
            const bool onThePoint = boxNumbers[static_cast<std::size_t>(i)] == before_.point;
            placeTravelled(travelledPass(i), onThePoint ? passLine : come);
            placeTravelled(travelledDont(i), onThePoint ? dontPass : dontCome);
        }
    }

    void placeTravelled(int index, const LineBet& bet) {
        const Money stake = before_.travelled[static_cast<std::size_t>(index)];
        const Money left = state_.human().travelled[index];
        // Only a travelled bet that had money and now has none is replaced.
        if (stake > Money{} && left.isZero()) placeLine(bet, stake);
    }

    void placeLine(const LineBet& bet, Money stake) {
        // comeOutOnly must equal the state's comeOut, so a pass bet returns only on a come-out
        // roll and a come bet only on a point roll. A slot already holding money is never added
        // to.
        const bool allowed = bet.comeOutOnly == state_.comeOut && now(bet.slot).isZero();
        // Every line bet is placed as row 0 of its family.
        panel_.openFamily = bet.slot == slot::comeBox ? Family::passCome : Family::dontPassCome;
        panel_.openRow = 0;
        // Refused names are collected in the order the bets are tried.
        if (!allowed || placeDollarsUncounted(state_, panel_, stake.wholeDollars()) != Refusal::none)
            again_.refused.emplace_back(bet.name);
        else
            ++again_.placed;
    }

    void placeSlot(int s) {
        const Refusal refusal = placementRefusal(s);
        if (refusal == Refusal::none) ++again_.placed;
        else again_.refused.emplace_back(betName(s));
    }

    Refusal placementRefusal(int s) {
        // Odds, lay odds and lay slots are each placed through their own panel path, indexed from
        // the start of their range. Every other slot goes through its family and row.
        if (s >= slot::rightOdds && s < slot::place) return placeOdds(s - slot::rightOdds, true);
        if (s >= slot::freeOddsOnNo && s < slot::lay) return placeOdds(s - slot::freeOddsOnNo, false);
        if (s >= slot::lay) return placeLay(s - slot::lay);
        const std::optional<FamilyRow> where = familyRowOfSlot(s);
        if (!where) return Refusal::noSuchBet;
        panel_.openFamily = where->family;
        panel_.openRow = where->row;
        // The stake is divided by stakePartsOf(s) in whole units, dropping any remainder, before
        // it is placed. For example, 3000 units over 3 parts become 1000.
        const Money stake = Money::fromUnits(stakeBefore(s).units() / stakePartsOf(s));
        return placeDollarsUncounted(state_, panel_, stake.wholeDollars());
    }

    Refusal placeOdds(int i, bool rightWay) {
        panel_.rightWay = rightWay;
        const Refusal opened = rightWay ? openRightOddsRow(state_, panel_, i) : openLayOddsRow(state_, panel_, i);
        const Refusal refusal = opened == Refusal::none ? clickOddsAmount(state_, panel_) : opened;
        // rightWay is set back to its default, so later placements through panel_ do not inherit
        // the lay direction.
        panel_.rightWay = true;
        return refusal;
    }

    Refusal placeLay(int i) {
        // The lay win is chosen first, with the amount it had before the roll, and the row is set
        // only if that choice is accepted.
        const Refusal chosen = chooseLayWin(panel_, static_cast<int>(before_.layWins[static_cast<std::size_t>(i)]));
        if (chosen != Refusal::none) return chosen;
        panel_.oddsRow = i;
        return setWinAmount(state_, panel_);
    }

    TableState& state_;
    const BetsBeforeRoll& before_;
    BetPanelState panel_;
    BetsAgain again_;
};

}  // namespace

BetsAgain placeSameBetsAgain(TableState& state, const BetsBeforeRoll& before, OddsMultiple oddsMultiple) {
    // The Replacer is a temporary, so every call starts with a fresh panel state and fresh counts.
    return Replacer(state, before, oddsMultiple).placeAll();
}

std::string refusedBetsLine(const BetsAgain& again) {
    if (again.refused.empty()) return {};
    // Joins the names with commas after a fixed lead and ends with a period, for example "Not
    // placed again: Come, Field."
    std::string line = "Not placed again: ";
    for (std::size_t i = 0; i < again.refused.size(); ++i) {
        if (i > 0) line += ", ";
        line += again.refused[i];
    }
    line += '.';
    return line;
}

}  // namespace rollwell
