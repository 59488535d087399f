#include "sim/long_run_check.h"

#include <algorithm>

#include "sim/money_checks.h"

namespace rollwell::sim {

namespace {

// Memory is judged over the second half of the run (after ten thousand rolls
// at least), read every thousand rolls. The first half lets the roll history
// grow its rows' texts to the longest they take: it empties its rows in place
// and keeps their storage, so its memory climbs by ever smaller steps towards
// a bound (some 250 KiB over the second half of ten million rolls).
constexpr std::int64_t leastWarmUpRolls = 10'000;
constexpr std::int64_t readEveryRolls = 1'000;
constexpr std::int64_t toleranceKiB = 1'024;

}  // namespace

LongRunCheck::LongRunCheck(TableState& table, std::int64_t rolls)
    : table_(table),
      history_(table.historyCapacity),
      recorder_(table, history_, money_),
      ledger_(table),
      memory_(std::max(leastWarmUpRolls, rolls / 2), readEveryRolls, toleranceKiB) {
    history_.voices = &voices_;
}

bool LongRunCheck::afterRoll(std::int64_t roll, std::ostream& out) {
    // The simulated human plays one game from its first roll, so its game
    // results add up to the result of that game.
    checkMoney(table_, ledger_, money_.purse, money_.gameResult, roll, failures_);
    layout_.check(table_, ledger_, roll, failures_);
    if (memory_.due(roll)) memory_.observe(roll, readResidentMemory().currentKiB, failures_);
    return report(out);
}

bool LongRunCheck::finish(std::int64_t rolls, std::ostream& out) {
    rolls_ = rolls;
    atEnd_ = readResidentMemory();
    if (memory_.hasBaseline()) memory_.observe(rolls, atEnd_.currentKiB, failures_);
    return report(out);
}

void LongRunCheck::printSummary(std::ostream& out) const {
    if (memory_.hasBaseline())
        out << "resident_kib_after_warm_up " << memory_.baselineKiB() << '\n';
    else
        out << "resident memory not judged: " << rolls_ << " rolls are within the warm-up of "
            << memory_.warmUpRolls() << '\n';
    out << "resident_kib_at_end " << atEnd_.currentKiB << '\n';
    out << "peak_resident_kib " << atEnd_.peakKiB << '\n';
    out << "check passed\n";
}

bool LongRunCheck::report(std::ostream& out) {
    if (failures_.empty()) return true;
    for (const CheckFailure& failure : failures_) out << failure << '\n';
    failures_.clear();
    return false;
}

}  // namespace rollwell::sim
