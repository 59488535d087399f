#include "sim/kind_ledger.h"

#include <cstdio>

namespace rollwell::sim {

namespace {
constexpr int comeBoxLine = 0;
constexpr int dontOnLine = 36; // + number index: a don't bet behind the number
constexpr int betOnLine = 51;  // + number index: a pass or come bet on the number
constexpr int layOddsLine = 57;
}  // namespace

KindLedger::KindLedger(const TableState& table) : table_(table), kindOfLine_(fixedLineKinds()) {}

KindLedger::LineKinds KindLedger::fixedLineKinds() {
    LineKinds kinds;
    kinds.fill(-1);
    for (int i = 0; i < 6; ++i) {
        kinds[slot::rightOdds + i] = odds;
        kinds[slot::place + i] = place4 + i;
        kinds[slot::buy + i] = buy4 + i;
        kinds[slot::lay + i] = lay4 + i;
        kinds[layOddsLine + i] = layOdds;
        // Until a bet travels there, as if a pass bet had.
        kinds[dontOnLine + i] = pass;
        kinds[betOnLine + i] = pass;
    }
    constexpr std::array<std::array<int, 2>, 16> oneLineKinds{{
        {slot::anySeven, any7}, {slot::anyCraps, anyCraps}, {slot::yo, yo},       {slot::horn, horn},
        {slot::hard4, hard4},   {slot::hard6, hard6},       {slot::hard8, hard8}, {slot::hard10, hard10},
        {slot::two, two},       {slot::three, three},       {slot::twelve, twelve}, {slot::big6, big6},
        {slot::big8, big8},     {slot::field, field},       {slot::dontPass, dontPass}, {slot::dontCome, dontCome},
    }};
    for (const auto& [line, kind] : oneLineKinds) kinds[line] = kind;
    return kinds;
}

void KindLedger::noteLineBetsBeforeThrow() {
    const int seat = table_.humanSeat;
    kindOfLine_[comeBoxLine] = table_.betAmount[slot::comeBox][seat] > Money{} ? (table_.comeOut ? pass : come) : -1;
    barKind_ = -1;
    if (table_.betAmount[slot::dontPass][seat] > Money{}) barKind_ = dontPass;
    if (table_.betAmount[slot::dontCome][seat] > Money{}) barKind_ = dontCome;
}

void KindLedger::noteLineBetTravel() {
    const int n = numberIndexOf(table_.total());
    if (n < 0) return;
    if (kindOfLine_[comeBoxLine] >= 0) kindOfLine_[betOnLine + n] = kindOfLine_[comeBoxLine];
    if (barKind_ >= 0) kindOfLine_[dontOnLine + n] = barKind_;
}

void KindLedger::seatSettled(int seat) {
    if (seat != table_.humanSeat) return;
    for (const Decision& d : table_.decisions.of(seat)) {
        const int kind = kindOfLine_[d.line];
        if (kind < 0) continue;
        Tally& t = tally_[kind];
        t.decisions += 1;
        t.staked += d.stake;
        t.net += d.won - d.lost;
    }
}

void KindLedger::commissionCharged(int seat, int slot, Money amount) {
    if (seat != table_.humanSeat) return;
    tally_[kindOfLine_[slot]].net -= amount;
}

void KindLedger::print(std::ostream& out) const {
    out << "kind\tdecisions\tstaked\tnet\tedge%\n";
    for (int k = 0; k < kindCount; ++k) {
        const Tally& t = tally_[k];
        const double staked = t.staked.toDouble();
        const double edge = staked > 0 ? -t.net.toDouble() / staked * 100 : 0.0;
        char edgeText[32];
        std::snprintf(edgeText, sizeof edgeText, "%.4f", edge);
        out << kindNames[k] << '\t' << t.decisions << '\t' << t.staked.plainText() << '\t' << t.net.plainText()
            << '\t' << edgeText << '\n';
    }
}

}  // namespace rollwell::sim
