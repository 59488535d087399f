#include "engine/bet_slots.h"

#include "engine/bet_catalogue.h"

namespace rollwell {

std::string_view betName(int s) {
    // Slot 0 only names the pass line bet's chip.
    if (s == slot::passLine) return factsOf(BetKind::pass).title;
    const std::optional<BetKind> kind = kindInSlot(s);
    return kind ? factsOf(*kind).title : std::string_view{};
}

std::optional<FamilyRow> familyRowOfSlot(int s) {
    const std::optional<BetKind> kind = kindInSlot(s);
    if (!kind) return std::nullopt;
    const BetKindFacts& f = factsOf(*kind);
    // Only the human bets the odds on "No" and lays a number, from panels of their own.
    if (f.family == Family::freeOddsOnNo || f.family == Family::layNo) return std::nullopt;
    return FamilyRow{f.family, f.row};
}

}  // namespace rollwell
