#include "sim/kind_ledger.h"

#include <cstdio>

namespace rollwell::sim {

void KindLedger::noteLineBetsBeforeThrow() {
    const int seat = table_.humanSeat;
    comeBoxKind_ = table_.betAmount[slot::comeBox][seat] > Money{} ? (table_.comeOut ? pass : come) : -1;
    barKind_ = -1;
    if (table_.betAmount[slot::dontPass][seat] > Money{}) barKind_ = dontPass;
    if (table_.betAmount[slot::dontCome][seat] > Money{}) barKind_ = dontCome;
}

void KindLedger::noteLineBetTravel() {
    const int n = numberIndexOf(table_.total());
    if (n < 0) return;
    if (comeBoxKind_ >= 0) passKindOn_[n] = comeBoxKind_;
    if (barKind_ >= 0) dontKindOn_[n] = barKind_;
}

int KindLedger::kindOfLine(int line) const {
    if (line == 0) return comeBoxKind_;
    if (line >= slot::rightOdds && line < slot::place) return odds;
    if (line >= slot::place && line < slot::buy) return place4 + line - slot::place;
    if (line >= slot::buy && line < slot::anySeven) return buy4 + line - slot::buy;
    switch (line) {
    case slot::anySeven: return any7;
    case slot::anyCraps: return anyCraps;
    case slot::yo: return yo;
    case slot::horn: return horn;
    case slot::hard4: return hard4;
    case slot::hard6: return hard6;
    case slot::hard8: return hard8;
    case slot::hard10: return hard10;
    case slot::two: return two;
    case slot::three: return three;
    case slot::twelve: return twelve;
    case slot::big6: return big6;
    case slot::big8: return big8;
    case slot::field: return field;
    case slot::dontPass: return dontPass;
    case slot::dontCome: return dontCome;
    default: break;
    }
    if (line >= 36 && line < 42) return dontKindOn_[line - 36];
    if (line >= slot::lay && line < slot::lay + 6) return lay4 + line - slot::lay;
    if (line >= 51 && line < 57) return passKindOn_[line - 51];
    if (line >= 57 && line < 63) return layOdds;
    return -1;
}

void KindLedger::betDecided(int seat, int line, Money stake, Money won, Money lost) {
    if (seat != table_.humanSeat) return;
    const int kind = kindOfLine(line);
    if (kind < 0) return;
    Tally& t = tally_[kind];
    t.decisions += 1;
    t.staked += stake;
    t.net += won - lost;
}

void KindLedger::commissionCharged(int seat, int slot, Money amount) {
    if (seat != table_.humanSeat) return;
    tally_[kindOfLine(slot)].net -= amount;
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
