#include "edges/exact_edges.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edges/human_bettor.h"
#include "engine/random_source.h"
#include "engine/roll_cycle.h"
#include "engine/table_state.h"

namespace rollwell {

namespace {

// Where a bet can stand: a bet slot or a travelled line bet.
struct Place {
    bool travelled;
    int index;
};

Place at(int s) {
    return {false, s};
}
Place linedOn(int travelledIndex) {
    return {true, travelledIndex};
}

// The human's cells that go with a place: what the rules read back of a bet
// besides its amount (the commission due or paid, a lay's win, the line bet
// the odds are sized from).
std::vector<Cell*> cellsOf(HumanCells& c, Place p) {
    if (p.travelled) {
        const int i = (p.index - 1) % 6;
        return {p.index < travelledDont(0) ? &c.passCome[i] : &c.dontPassCome[i]};
    }
    const int s = p.index;
    const auto row = [](int first, int s) { return static_cast<std::size_t>(s - first); };
    if (s == slot::comeBox) return {&c.passComeBetAmount};
    if (s == slot::dontPass || s == slot::dontCome) return {&c.dontPassComeAmount};
    if (s >= slot::rightOdds && s < slot::place) return {&c.rFreeOddsBet[row(slot::rightOdds, s)]};
    if (s >= slot::place && s < slot::buy) return {&c.placeBetAmount[row(slot::place, s)]};
    if (s >= slot::buy && s < slot::anySeven)
        return {&c.buyBetAmount[row(slot::buy, s)], &c.buyCommissionDue[row(slot::buy, s)]};
    if (s >= slot::anySeven && s < slot::big6) return {&c.propBetAmnt[row(slot::anySeven, s)]};
    if (s == slot::big6 || s == slot::big8) return {&c.big6_8BetAmount[row(slot::big6, s)]};
    if (s == slot::field) return {&c.fieldBetAmount};
    if (s >= slot::freeOddsOnNo && s < slot::lay)
        return {&c.freeLayOddsBet[row(slot::freeOddsOnNo, s)], &c.freeLayOddsWin[row(slot::freeOddsOnNo, s)]};
    return {&c.layBetAmount[row(slot::lay, s)], &c.layWin[row(slot::lay, s)], &c.layCommissionDue[row(slot::lay, s)]};
}

// The human's records that go with a place: what the rules charge and pay
// besides the stake.
std::vector<Money*> recordsOf(TableState& t, Place p) {
    if (p.travelled) return {};
    const int s = p.index;
    const auto i = [s](int first) { return static_cast<std::size_t>(s - first); };
    if (s >= slot::buy && s < slot::anySeven) return {&t.humanBuyCommissionDue[i(slot::buy)]};
    if (s >= slot::freeOddsOnNo && s < slot::lay) return {&t.freeOddsOnNoWin[i(slot::freeOddsOnNo)]};
    if (s >= slot::lay && s < betSlotLimit)
        return {&t.humanLayWin[i(slot::lay)], &t.humanLayCommissionDue[i(slot::lay)]};
    return {};
}

// The bets of a kind decided on some result lines. The chain's states are the
// table's point and what stands on the kept places; whatever else the rolls
// leave on the table (a come bet gone to another number) is taken off, as it
// never meets these lines again.
struct Track {
    std::vector<int> lines;
    std::vector<Place> kept;
    BetKind kind;
    // Puts the kind's bet back as the simulated human does, with any bet it needs.
    void (*putBack)(HumanBettor&, TableState&, BetKind);
};

// The table between two rolls, as far as a track's bets see it.
struct Standing {
    bool comeOut = true;
    int point = 0;
    std::vector<Money> amounts;  // by kept place
    std::vector<Cell> cells;     // the kept places' cells, in order
    std::vector<Money> records;  // the kept places' records, in order

    std::string key() const {
        std::string k = comeOut ? "c" : "p" + std::to_string(point);
        for (Money m : amounts) k += "|" + std::to_string(m.units());
        for (const Cell& c : cells) k += "|" + c.text();
        for (Money m : records) k += "|" + std::to_string(m.units());
        return k;
    }
};

struct Transition {
    int next;
    Money net;
    Money staked;
};

// One table that every roll of a chain is played on, put back to a standing
// before each; it books the decisions of the track's lines.
class ChainTable final : public TableListener {
public:
    ChainTable(const TableRules& rules, OddsMultiple oddsMultiple) : table_(std::make_unique<TableState>()) {
        SeededRandom random(1);
        initTableState(*table_, random);
        table_->rules = rules;
        takeSeat(*table_, 0);
        table_->keepsResultLines = false;
        table_->countsComputersMoney = false;
        table_->layout.stopKeepingPictures();
        table_->listeners.add(*this);
        bettor_ = std::make_unique<HumanBettor>(*table_);
        bettor_->useGameOdds(oddsMultiple);
    }

    Standing standing(const Track& track) {
        TableState& t = *table_;
        Standing s;
        s.comeOut = t.comeOut;
        s.point = t.comeOut ? 0 : t.point;
        for (const Place& p : track.kept) {
            s.amounts.push_back(amountAt(p));
            for (Cell* c : cellsOf(t.cells, p)) s.cells.push_back(*c);
            for (Money* m : recordsOf(t, p)) s.records.push_back(*m);
        }
        return s;
    }

    // A new game's table: a come-out roll and no bet of the track's.
    Standing emptyTable(const Track& track) {
        Standing s = standing(track);
        s.comeOut = true;
        s.point = 0;
        for (Money& m : s.amounts) m = Money{};
        for (Cell& c : s.cells) c.clear();
        for (Money& m : s.records) m = Money{};
        return s;
    }

    // Plays one roll from `from` with the track's bets put back first.
    Standing play(const Track& track, const Standing& from, int die1, int die2, Money& net, Money& staked) {
        setUp(track, from);
        track_ = &track;
        net_ = Money{};
        staked_ = Money{};
        track.putBack(*bettor_, *table_, track.kind);
        playRoll(*table_, die1, die2);
        net = net_;
        staked = staked_;
        return standing(track);
    }

    void seatSettled(int seat) override {
        if (seat != table_->humanSeat) return;
        for (const Decision& d : table_->decisions.of(seat)) {
            if (!counts(d.line)) continue;
            net_ += d.won - d.lost;
            staked_ += d.stake;
        }
    }
    void commissionCharged(int seat, int slot, Money amount) override {
        if (seat == table_->humanSeat && counts(slot)) net_ -= amount;
    }
    // Only decisions and commissions count here.
    void bankrollWarning() override {}
    void soundEffect(SoundEffect) override {}
    void diceThrown() override {}

private:
    bool counts(int line) const {
        for (int l : track_->lines)
            if (l == line) return true;
        return false;
    }

    Money& amountAt(const Place& p) {
        return p.travelled ? table_->human().travelled[p.index] : table_->human().bets[p.index];
    }

    void setUp(const Track& track, const Standing& s) {
        TableState& t = *table_;
        for (SeatRecord& seat : t.seats) {
            seat.bets.fill({});
            seat.travelled.fill({});
            seat.dontComePlaced = Money{};
        }
        t.cells = HumanCells{};
        t.comeOut = s.comeOut;
        t.point = s.point;
        t.sevenOut = false;
        // A point on is any roll after the one that made it.
        t.rollsSinceLastPoint = s.comeOut ? 0 : 1;
        t.rollsThisPlayer = t.rollsSinceLastPoint;
        t.freeOddsOnNoWin.fill({});
        t.humanBuyCommissionDue.fill({});
        t.humanLayCommissionDue.fill({});
        t.humanLayWin.fill({});
        std::size_t cell = 0;
        std::size_t record = 0;
        for (std::size_t k = 0; k < track.kept.size(); ++k) {
            amountAt(track.kept[k]) = s.amounts[k];
            for (Cell* c : cellsOf(t.cells, track.kept[k])) *c = s.cells[cell++];
            for (Money* m : recordsOf(t, track.kept[k])) *m = s.records[record++];
        }
    }

    std::unique_ptr<TableState> table_;
    std::unique_ptr<HumanBettor> bettor_;
    const Track* track_ = nullptr;
    Money net_;
    Money staked_;
};

// A track's long-run net and stakes per roll.
struct Rates {
    Fraction net;
    Fraction staked;
};

// The states the chain comes back to for ever: those that every state they
// lead to leads back to.
std::vector<std::size_t> recurrentStates(const std::vector<std::vector<Transition>>& moves) {
    const std::size_t n = moves.size();
    std::vector<std::vector<bool>> reaches(n, std::vector<bool>(n));
    for (std::size_t from = 0; from < n; ++from) {
        std::vector<std::size_t> open{from};
        reaches[from][from] = true;
        while (!open.empty()) {
            const std::size_t s = open.back();
            open.pop_back();
            for (const Transition& t : moves[s]) {
                const auto to = static_cast<std::size_t>(t.next);
                if (!reaches[from][to]) {
                    reaches[from][to] = true;
                    open.push_back(to);
                }
            }
        }
    }
    std::vector<std::size_t> recurrent;
    for (std::size_t s = 0; s < n; ++s) {
        bool comesBack = true;
        for (std::size_t to = 0; to < n && comesBack; ++to) comesBack = !reaches[s][to] || reaches[to][s];
        if (comesBack) recurrent.push_back(s);
    }
    return recurrent;
}

Rates solveTrack(ChainTable& table, const Track& track) {
    std::vector<Standing> states{table.emptyTable(track)};
    std::map<std::string, int> index{{states[0].key(), 0}};
    std::vector<std::vector<Transition>> moves;
    for (std::size_t i = 0; i < states.size(); ++i) {
        std::vector<Transition> out;
        for (int d1 = 1; d1 <= 6; ++d1) {
            for (int d2 = 1; d2 <= 6; ++d2) {
                Transition t{};
                Standing next = table.play(track, states[i], d1, d2, t.net, t.staked);
                const auto [it, added] = index.try_emplace(next.key(), static_cast<int>(states.size()));
                if (added) states.push_back(std::move(next));
                t.next = it->second;
                out.push_back(t);
            }
        }
        moves.push_back(std::move(out));
    }

    // The long-run share of rolls in each state: p P = p over the states the
    // chain keeps coming back to (a new game's table, with nothing yet sized,
    // is never seen again). One of them is taken to have a share of one,
    // dropping its own equation, which the others imply; the shares are
    // scaled to add to one after.
    const std::vector<std::size_t> kept = recurrentStates(moves);
    const std::size_t n = kept.size();
    std::vector<int> column(states.size(), -1);
    for (std::size_t k = 0; k < n; ++k) column[kept[k]] = static_cast<int>(k);
    std::vector<std::vector<Fraction>> a(n - 1, std::vector<Fraction>(n - 1));
    std::vector<Fraction> b(n - 1);
    for (std::size_t k = 0; k < n; ++k) {
        for (const Transition& t : moves[kept[k]]) {
            const int to = column[static_cast<std::size_t>(t.next)];
            if (to == 0) continue;
            const std::size_t row = static_cast<std::size_t>(to) - 1;
            if (k == 0)
                b[row] -= Fraction(1, 36);
            else
                a[row][k - 1] += Fraction(1, 36);
        }
        if (k > 0) a[k - 1][k - 1] -= 1;
    }
    std::vector<Fraction> share{1};
    for (const Fraction& s : solveExactly(std::move(a), std::move(b))) share.push_back(s);
    Fraction sum;
    for (const Fraction& s : share) sum += s;

    Rates rates;
    for (std::size_t i = 0; i < n; ++i) {
        std::int64_t net = 0;
        std::int64_t staked = 0;
        for (const Transition& t : moves[kept[i]]) {
            net += t.net.units();
            staked += t.staked.units();
        }
        rates.net += share[i] * Fraction(net, 36);
        rates.staked += share[i] * Fraction(staked, 36);
    }
    rates.net = rates.net / sum;
    rates.staked = rates.staked / sum;
    return rates;
}

using PutBack = void (*)(HumanBettor&, TableState&, BetKind);

void putBackAlone(HumanBettor& h, TableState& t, BetKind kind) { h.putBack(t, kind); }

// A line bet is put down on a come-out roll (pass, don't pass) or while a
// point is on (come, don't come).
template <bool comeOut>
void putBackLineBet(HumanBettor& h, TableState& t, BetKind kind) {
    if (t.comeOut == comeOut) h.putBack(t, kind);
}

// The same, with the odds of kind `odds` behind it once it is on their number.
template <bool comeOut>
void putBackLineBetWithOdds(HumanBettor& h, TableState& t, BetKind odds) {
    if (t.comeOut == comeOut) factsOf(odds).family == Family::rightOdds ? h.putBackComeBox(t) : h.putBackBar(t);
    h.putBack(t, odds);
}

bool holdsKind(const BetGroup& group, BetKind kind) {
    return std::ranges::find(group, kind) != group.end();
}

// The line bets: one track in the box or bar, the table allowing; then one on
// or behind each number, with the group's odds there when it has them.
void addLineTracks(std::vector<Track>& tracks, const BetGroup& group, BetKind kind, int firstLine,
                   int firstTravelled, bool onComeOut) {
    const BetKindFacts& f = factsOf(kind);
    const PutBack alone = onComeOut ? putBackLineBet<true> : putBackLineBet<false>;
    const PutBack withOdds = onComeOut ? putBackLineBetWithOdds<true> : putBackLineBetWithOdds<false>;
    const BetKind firstOdds = f.family == Family::passCome ? BetKind::odds4 : BetKind::layOdds4;
    tracks.push_back({{f.line}, {at(f.slot)}, kind, alone});
    for (int n = 0; n < 6; ++n) {
        const BetKindFacts& odds = factsOf(catalogue::kindAt(firstOdds, n));
        if (holdsKind(group, odds.kind))
            tracks.push_back({{firstLine + n, odds.line},
                              {at(f.slot), linedOn(firstTravelled + n), at(odds.slot)},
                              odds.kind,
                              withOdds});
        else
            tracks.push_back({{firstLine + n}, {at(f.slot), linedOn(firstTravelled + n)}, kind, alone});
    }
}

std::vector<Track> tracksOf(const BetGroup& group) {
    std::vector<Track> tracks;
    const bool rightLineBet = holdsKind(group, BetKind::pass) || holdsKind(group, BetKind::come);
    const bool dontLineBet = holdsKind(group, BetKind::dontPass) || holdsKind(group, BetKind::dontCome);
    for (const BetKind kind : group) {
        const BetKindFacts& f = factsOf(kind);
        const int n = f.row;
        switch (kind) {
            case BetKind::pass:
                addLineTracks(tracks, group, kind, line::betOn(0), travelledPass(0), true);
                break;
            case BetKind::come:
                addLineTracks(tracks, group, kind, line::betOn(0), travelledPass(0), false);
                break;
            case BetKind::dontPass:
                addLineTracks(tracks, group, kind, line::dontOn(0), travelledDont(0), true);
                break;
            case BetKind::dontCome:
                addLineTracks(tracks, group, kind, line::dontOn(0), travelledDont(0), false);
                break;
            default:
                if (f.family == Family::rightOdds) {
                    // Odds go behind the line bets the come box brings to the numbers.
                    if (rightLineBet) break;
                    tracks.push_back({{f.line},
                                     {at(slot::comeBox), linedOn(travelledPass(n)), at(f.slot)},
                                     f.kind,
                                     [](HumanBettor& h, TableState& t, BetKind k) {
                                         h.putBackComeBox(t);
                                         h.putBack(t, k);
                                     }});
                } else if (f.family == Family::freeOddsOnNo) {
                    // Lay odds go behind the don't bets the bar brings behind the numbers.
                    if (dontLineBet) break;
                    tracks.push_back({{f.line},
                                     {at(slot::dontPass), at(slot::dontCome), linedOn(travelledDont(n)), at(f.slot)},
                                     f.kind,
                                     [](HumanBettor& h, TableState& t, BetKind k) {
                                         h.putBackBar(t);
                                         h.putBack(t, k);
                                     }});
                } else {
                    tracks.push_back({{f.line}, {at(f.slot)}, f.kind, putBackAlone});
                }
        }
    }
    return tracks;
}

}  // namespace

std::vector<Fraction> exactEdges(const TableRules& rules, OddsMultiple oddsMultiple, std::span<const BetGroup> groups) {
    ChainTable table(rules, oddsMultiple);
    std::vector<Fraction> edges;
    for (const BetGroup& group : groups) {
        Rates total;
        for (const Track& track : tracksOf(group)) {
            const Rates r = solveTrack(table, track);
            total.net += r.net;
            total.staked += r.staked;
        }
        edges.push_back(total.staked.isZero() ? Fraction{} : -total.net / total.staked);
    }
    return edges;
}

}  // namespace rollwell
