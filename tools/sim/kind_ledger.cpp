/*
 * Books the human seat's decided bets under a report kind by looking up each decision's result
 * line in a table of line kinds. Fixed lines take their kind once from the bet catalogue. The come
 * box and the lines on and behind the numbers are re-marked around each throw:
 * noteLineBetsBeforeThrow records what sits in the come box and the bar, and noteLineBetTravel,
 * after settlement, hands that kind on to the line of the number rolled. seatSettled and
 * commissionCharged add to each kind's tally, and diceThrown closes a batch every batchRolls
 * rolls. edge and standardError read the tallies for the two print methods.
 */
#include "sim/kind_ledger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rollwell::sim {

// kindOfLine_ starts from the fixed table, so the lines on the numbers count as pass until a bet
// travels there.
KindLedger::KindLedger(const TableState& table) : table_(table), kindOfLine_(fixedLineKinds()) {}

KindLedger::LineKinds KindLedger::fixedLineKinds() {
    LineKinds kinds;
    // -1 marks a line with no kind, and seatSettled skips decisions on such lines.
    kinds.fill(-1);
    // The come box's line and the lines on and behind the numbers take the
    // kind of the bet that goes there.
    for (const BetKindFacts& f : betCatalogue())
        if (f.settle != SettleRule::comeBox) kinds[f.line] = reportKindOf(f.kind);
    for (int i = 0; i < 6; ++i) {
        // Until a bet travels there, as if a pass bet had.
        kinds[line::dontOn(i)] = pass;
        kinds[line::betOn(i)] = pass;
    }
    return kinds;
}

void KindLedger::noteLineBetsBeforeThrow() {
    const int seat = table_.humanSeat;
    // On a come-out roll a bet in the come box is booked as pass, otherwise as come; an empty box
    // gets -1, so noteLineBetTravel moves no kind from it.
    kindOfLine_[line::comeBox] = table_.seat(seat).bets[slot::comeBox] > Money{} ? (table_.comeOut ? pass : come) : -1;
    barKind_ = -1;
    if (table_.seat(seat).bets[slot::dontPass] > Money{}) barKind_ = dontPass;
    // This test comes last, so with both slots up the bar is booked as don't come.
    if (table_.seat(seat).bets[slot::dontCome] > Money{}) barKind_ = dontCome;
}

void KindLedger::noteLineBetTravel() {
    // A negative index means the total is no number a line bet can move to, so no line changes
    // kind.
    const int n = numberIndexOf(table_.total());
    if (n < 0) return;
    // For example, with a come bet in the box and an 8 rolled, the line on 8 takes come, and its
    // later decision is booked as come rather than pass.
    if (kindOfLine_[line::comeBox] >= 0) kindOfLine_[line::betOn(n)] = kindOfLine_[line::comeBox];
    if (barKind_ >= 0) kindOfLine_[line::dontOn(n)] = barKind_;
}

void KindLedger::seatSettled(int seat) {
    if (seat != table_.humanSeat) return;
    for (const Decision& d : table_.decisions.of(seat)) {
        const int kind = kindOfLine_[d.line];
        if (kind < 0) continue;
        Tally& t = tally_[kind];
        t.decisions += 1;
        t.staked += d.stake;
        // staked grows only by stakes that reached a decision, so edge divides by decided money
        // alone.
        t.net += d.won - d.lost;
    }
}

void KindLedger::commissionCharged(int seat, int slot, Money amount) {
    if (seat != table_.humanSeat) return;
    // The commission is booked as a loss of the kind found by using the slot's number in the line
    // table; it adds nothing to staked or to the count of decisions.
    tally_[kindOfLine_[slot]].net -= amount;
}

void KindLedger::diceThrown() {
    // Every throw counts, whether or not the human had a bet decided, and a batch closes at
    // exactly batchRolls rolls.
    if (++rollsInBatch_ == batchRolls) closeBatch();
}

void KindLedger::closeBatch() {
    for (Tally& t : tally_) {
        // A batch's figures are the differences from the snapshot taken at the last close: a net
        // of 120 then and 95 now gives a batch net of -25.
        const double net = (t.net - t.netAtBatch).toDouble();
        const double staked = (t.staked - t.stakedAtBatch).toDouble();
        // Only these running sums of squares and cross products are kept, which is all
        // standardError needs; no list of batches is stored.
        t.netNet += net * net;
        t.netStaked += net * staked;
        t.stakedStaked += staked * staked;
        t.netAtBatch = t.net;
        t.stakedAtBatch = t.staked;
    }
    rollsInBatch_ = 0;
    ++batches_;
}

double KindLedger::edge(int kind) const {
    const Tally& t = tally_[kind];
    const double staked = t.staked.toDouble();
    // A net of -30 on 2,000 staked gives an edge of 0.015; with nothing staked the edge is 0
    // rather than a division by zero.
    return staked > 0 ? -t.net.toDouble() / staked : 0.0;
}

double KindLedger::standardError(int kind) const {
    const Tally& t = tally_[kind];
    // The batch still open counts as one more.
    const double openNet = (t.net - t.netAtBatch).toDouble();
    const double openStaked = (t.staked - t.stakedAtBatch).toDouble();
    const double nn = t.netNet + openNet * openNet;
    const double ns = t.netStaked + openNet * openStaked;
    const double ss = t.stakedStaked + openStaked * openStaked;
    const int batches = batches_ + (rollsInBatch_ > 0 ? 1 : 0);
    const double staked = t.staked.toDouble();
    // With fewer than two batches there is no spread to measure, so NaN is returned.
    if (batches < 2 || staked <= 0) return NAN;
    // The ratio's spread: each batch's net less what the overall edge makes of its stakes.
    const double ratio = t.net.toDouble() / staked;
    // This expands the sum over batches of (net − ratio × staked)²; max keeps rounding from making
    // it slightly negative.
    const double spread = std::max(0.0, nn - 2 * ratio * ns + ratio * ratio * ss);
    // batches/(batches − 1) is the small-sample correction, and dividing by the total staked turns
    // the dollar spread into a spread per unit staked.
    return std::sqrt(spread * batches / (batches - 1)) / staked;
}

void KindLedger::printWithExact(std::ostream& out, const std::array<Fraction, kindCount>& exact,
                                const TableRules& rules) const {
    out << "kind\tdecisions\tstaked\tnet\tedge%\tse%\texact\texact%\tsim_vs_exact\n";
    for (int k = 0; k < kindCount; ++k) {
        const Tally& t = tally_[k];
        const double e = exact[k].toDouble();
        const double se = standardError(k);
        // The test is written as "not within", so a NaN standard error marks the kind OFF.
        const bool off = !(std::fabs(edge(k) - e) <= 4 * se);
        char figures[96];
        std::snprintf(figures, sizeof figures, "%.4f\t%.4f\t", edge(k) * 100, se * 100);
        char exactPercent[32];
        std::snprintf(exactPercent, sizeof exactPercent, "%.4f", e * 100);
        out << kindName(k) << '\t' << t.decisions << '\t' << t.staked.plainText() << '\t' << t.net.plainText()
            << '\t' << figures << exact[k].text() << '\t' << exactPercent << '\t'
            << (off ? "OFF: beyond 4 se" : "within 4 se") << '\n';
    }
    out << "# edge: loss per unit staked over the bets decided, commissions counted as loss; a bet that\n"
           "# stands through a roll (the bar's 12, a don't bet's 11, a bet that is off) counts once, when\n"
           "# decided. se: the standard error over batches of "
        << batchRolls << " rolls. exact: worked out on the table's rules\n"
           "# for the same stakes, every roll of the dice from every state the kind's bets meet.\n";
    // The push note is printed only when the rules equal the casino table's.
    if (rules == casinoTable())
        out << "# a push (the bar's 12) counts as a decided bet that returned its stake: with pushes left\n"
               "# out, don't pass and don't come are 27/1925 (1.403%).\n";
}

void KindLedger::print(std::ostream& out) const {
    out << "kind\tdecisions\tstaked\tnet\tedge%\n";
    for (int k = 0; k < kindCount; ++k) {
        const Tally& t = tally_[k];
        const double staked = t.staked.toDouble();
        // The same figure as edge(), given as a percentage.
        const double edge = staked > 0 ? -t.net.toDouble() / staked * 100 : 0.0;
        char edgeText[32];
        std::snprintf(edgeText, sizeof edgeText, "%.4f", edge);
        out << kindName(k) << '\t' << t.decisions << '\t' << t.staked.plainText() << '\t' << t.net.plainText()
            << '\t' << edgeText << '\n';
    }
}

}  // namespace rollwell::sim
