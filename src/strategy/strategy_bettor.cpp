/*
 * Plays a strategy's bets in the human seat, one round at a time. placeBets first works out the
 * money left: the funds less the stakes and commissions that stand after settlement. It then goes
 * through the legs in order, putting each one down at its wanted panel step or drawing a bet as
 * the computer players do, and ends with the odds behind the line bets. Every stake goes down
 * through putWithin, which charges it against spare_ and notes its leg in the ledger that listens
 * to the table. After the roll, rollSettled reads each decided leg's net from that ledger, and
 * when a leg's units change it works out the leg's step again.
 */
#include "strategy/strategy_bettor.h"

#include <algorithm>
#include <climits>

#include "engine/table_state.h"

namespace rollwell {

namespace {

// The seat's come bets on the numbers: its line bets there but the pass
// line bet on the point.
int comeBetsOnNumbers(const TableState& table) {
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        // Once a point is on, the bet on the point's box number is the pass line bet, so it is not
        // counted; on the come-out every number's bet counts.
        const bool passLineBet = !table.comeOut && boxNumbers[static_cast<std::size_t>(i)] == table.point;
        if (!passLineBet && table.human().travelled[travelledPass(i)] > Money{}) ++count;
    }
    return count;
}

}  // namespace

StrategyBettor::StrategyBettor(const Strategy& strategy, TableState& table, RandomSource& random)
    : strategy_(strategy), table_(table), random_(random), panel_(table, strategy.odds), legs_(betLegsOf(strategy)),
      steps_(legs_.size()), ledger_(table, static_cast<int>(legs_.size())) {
    // The destructor removes the ledger again, so the table must outlive the bettor.
    table_.listeners.add(ledger_);
    // Each wanted step is worked out once here from the leg's units; rollSettled works it out
    // again only when the units change.
    for (std::size_t l = 0; l < legs_.size(); ++l) steps_[l].wanted = stepOf(legs_[l]);
    for (const BetRule& rule : strategy.bets) {
        drawsLikeComputers_ = drawsLikeComputers_ || rule.computerDraw;
        // Bounds of 0 and 6 cover every count of six numbers, so counting is skipped each round
        // unless some rule narrows them.
        countsComeBets_ = countsComeBets_ || rule.when.fewestComeBets > 0 || rule.when.mostComeBets < 6;
    }
}

StrategyBettor::~StrategyBettor() { table_.listeners.remove(ledger_); }

// The settlement has just counted the stakes on the table.
Money StrategyBettor::moneyHeldAfterRoll() const {
    Money held = table_.human().moneyOnTable;
    // Buy and lay commissions are due on each of the six numbers apart from the stakes, so both
    // are added.
    for (int i = 0; i < 6; ++i) held += table_.humanBuyCommissionDue[i] + table_.humanLayCommissionDue[i];
    return held;
}

Money StrategyBettor::moneyHeld() const {
    const SeatRecord& human = table_.human();
    Money held;
    for (int s = 0; s < betSlotLimit; ++s) held += human.bets[s];
    for (int t = 1; t < travelledCount; ++t) held += human.travelled[t];
    for (int i = 0; i < 6; ++i) held += table_.humanBuyCommissionDue[i] + table_.humanLayCommissionDue[i];
    return held;
}

StrategyBettor::Betting StrategyBettor::placeBets(Money funds) {
    // For example, funds of $500 with $60 standing leave $440 for this round's bets.
    spare_ = funds - moneyHeldAfterRoll();
    skipped_ = false;
    short_ = false;
    if (countsComeBets_) comeBetsOnNumbers_ = comeBetsOnNumbers(table_);
    // As the computer players, a drawing strategy may take each number bet
    // again from each come-out.
    if (drawsLikeComputers_ && table_.rollsSinceLastPoint == 0) forgetNumberBets(computerDraws_, table_.humanSeat);
    // Shared by every drawing leg this round through drawComputerBet, so a number bet taken by one
    // leg is known to the next.
    bool numberBetTaken = false;
    // Once a leg runs short, later legs and the odds are not put down, and Betting::short_ is
    // returned.
    for (int l = 0; l < static_cast<int>(legs_.size()) && !short_; ++l) {
        if (legs_[static_cast<std::size_t>(l)].draws)
            drawLikeTheComputers(l, numberBetTaken);
        else
            betLeg(l);
    }
    if (!short_) takeOddsBehindLineBets();
    if (short_) return Betting::short_;
    // A bet skipped for want of money ends the round as cannotBet only when nothing at all stands;
    // otherwise the round counts as placed.
    if (skipped_ && moneyHeld().isZero()) return Betting::cannotBet;
    return Betting::placed;
}

bool StrategyBettor::wanted(const BetLeg& leg, const BetRule& rule) const {
    const BetWhen& when = rule.when;
    const bool comeOut = table_.comeOut;
    if (when.phase == BetWhen::Phase::comeOut && !comeOut) return false;
    if (when.phase == BetWhen::Phase::pointOn && comeOut) return false;
    if (when.point != 0 && (comeOut || table_.point != when.point)) return false;
    if (comeBetsOnNumbers_ < when.fewestComeBets || comeBetsOnNumbers_ > when.mostComeBets) return false;
    const bool onThePoint =
        leg.numberIndex >= 0 && !comeOut && boxNumbers[static_cast<std::size_t>(leg.numberIndex)] == table_.point;
    // During the come-out onThePoint is false, so exceptPoint drops a number leg only while that
    // leg's number is the point.
    return !(onThePoint && rule.numbers.exceptPoint);
}

int StrategyBettor::stepOf(const BetLeg& leg) const {
    const std::int64_t dollars = std::int64_t{leg.units} * strategy_.unitDollars;
    if (dollars <= 0) return noStep;
    // Units times the unit go in 64 bits and are held to INT_MAX; 3 units of $5 ask the panel for
    // the step of $15.
    return panel_.stepOf(leg.kind, static_cast<int>(std::min<std::int64_t>(dollars, INT_MAX)));
}

void StrategyBettor::betLeg(int l) {
    const auto i = static_cast<std::size_t>(l);
    const BetLeg& leg = legs_[i];
    Steps& steps = steps_[i];
    const BetKind kind = leg.kind;
    const int slot = PanelBets::slotOf(kind);
    const bool standing = table_.human().bets[slot] > Money{};
    // A bet in this slot that the ledger gives to another leg, or to the odds, is never raised or
    // taken down by this leg.
    const bool ours = standing && ledger_.legInSlot(slot) == l;
    if (leg.down) {
        if (ours) panel_.takeBack(kind);
        steps.placed = noStep;
        return;
    }
    // A bet that stands stays as it is, unless it is ours and pressed or
    // doubled since it went down.
    if (standing && !(ours && steps.placed != steps.wanted)) return;
    if (steps.wanted == noStep || !panel_.open(kind) ||
        !wanted(leg, strategy_.bets[static_cast<std::size_t>(leg.rule)]))
        return;
    // placed becomes wanted even when putWithin cut the bet to a smaller step, so a cut-down bet
    // is not raised again while it stands.
    steps.placed = putWithin(kind, steps.wanted, l) ? steps.wanted : noStep;
}

void StrategyBettor::drawLikeTheComputers(int l, bool& numberBetTaken) {
    const ComputerBet bet = drawComputerBet(computerDraws_, random_, table_.humanSeat, numberBetTaken);
    // The come box takes a pass line bet on the come-out.
    const BetKind kind = bet.kind == BetKind::come && table_.comeOut ? BetKind::pass : bet.kind;
    // The drawn dollars become a panel step; when the money cannot cover even the smallest step,
    // the draw is simply dropped.
    if (panel_.open(kind)) putWithin(kind, panel_.stepOf(kind, bet.dollars), l);
}

void StrategyBettor::takeOddsBehindLineBets() {
    if (table_.comeOut || !(strategy_.takeOdds || strategy_.layOdds)) return;
    for (int i = 0; i < 6 && !short_; ++i) {
        const auto behind = [this, i](BetKind first) {
            const BetKind kind = catalogue::kindAt(first, i);
            if (panel_.open(kind) && table_.human().bets[panel_.slotOf(kind)].isZero())
                putWithin(kind, panel_.stepOf(kind, 0), SessionLedger::noLeg);
        };
        if (strategy_.takeOdds) behind(BetKind::odds4);
        if (strategy_.layOdds && !short_) behind(BetKind::layOdds4);
    }
}

bool StrategyBettor::putWithin(BetKind kind, int step, int leg) {
    const int slot = panel_.slotOf(kind);
    const Money before = panel_.heldIn(slot);
    // Each probe really puts the bet at step s, so the panel holds the last step tried, not
    // necessarily the best one.
    const auto costAt = [&](int s) {
        panel_.put(kind, s);
        return panel_.heldIn(slot) - before;
    };
    int best = step;
    // When the whole step fits, the bet stays as costAt left it.
    if (costAt(step) > spare_) {
        if (strategy_.stopWhenShort) {
            short_ = true;
            best = -1;
        } else {
            // The panels' amounts cost more the larger they are: the largest
            // step the money left covers is found by halving.
            best = -1;
            int low = PanelBets::stepsOf(kind).least;
            int high = step - 1;
            while (low <= high) {
                // For example, with least 1 and step 8, the search probes 4, then 6 or 2, and so
                // on, keeping the largest step whose cost fits.
                const int middle = low + (high - low) / 2;
                if (costAt(middle) <= spare_) {
                    best = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            // Only a bet whose least step does not fit counts as skipped; stopWhenShort sets
            // short_ instead.
            skipped_ = skipped_ || best < 0;
        }
        if (best < 0) {
            panel_.takeBack(kind);
            // takeBack also removes the stake that stood before, so that money goes back to
            // spare_.
            spare_ += before;
            return false;
        }
        // Puts the bet down at best again, since the last probe may have left a larger or smaller
        // step.
        panel_.put(kind, best);
    }
    // Only the increase is charged, so raising a standing $10 bet to $15 costs $5.
    spare_ -= panel_.heldIn(slot) - before;
    ledger_.noteBet(slot, kind, leg);
    return true;
}

void StrategyBettor::rollSettled(bool sevenOut) {
    for (std::size_t l = 0; l < legs_.size(); ++l) {
        // A net comes only for legs whose bet the roll decided; a leg with nothing decided is
        // passed over.
        const std::optional<Money> net = ledger_.takeLegNet(static_cast<int>(l));
        if (!net) continue;
        BetLeg& leg = legs_[l];
        const BetRule& rule = strategy_.bets[static_cast<std::size_t>(leg.rule)];
        const int units = leg.units;
        if (*net > Money{}) legWon(leg, rule);
        if (*net < Money{}) legLost(leg, rule);
        // When the units change, wanted no longer matches placed, so betLeg puts the bet down
        // again at the new stake.
        if (leg.units != units) steps_[l].wanted = stepOf(leg);
    }
    if (sevenOut)
        for (BetLeg& leg : legs_) legNewShooter(leg);
}

}  // namespace rollwell
