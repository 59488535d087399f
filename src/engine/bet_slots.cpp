#include "engine/bet_slots.h"

namespace rollwell {

namespace {
// Spellings are the game's own, "Buy bet on 8" and "Place the N0 5" included.
constexpr std::array<std::string_view, betSlotLimit> betNames{
    "Pass\\Come Line Bet",  "Pass\\Come Line Bet",
    "Right Odds Bet on 4",  "Right Odds Bet on 5", "Right Odds Bet on 6",
    "Right Odds Bet on 8",  "Right Odds Bet on 9", "Right Odds Bet on 10",
    "Place Bet on 4",       "Place Bet on 5",      "Place Bet on 6",
    "Place Bet on 8",       "Place Bet on 9",      "Place Bet on 10",
    "Buy Bet on 4",         "Buy Bet on 5",        "Buy Bet on 6",
    "Buy bet on 8",         "Buy Bet on 9",        "Buy Bet on 10",
    "Any Seven Bet",        "Any Craps Bet",       "Yo (11) Bet",
    "Horn Bet",             "Hard 4 Bet",          "Hard 6 Bet",
    "Hard 8 Bet",           "Hard 10 Bet",         "Two Aces Bet",
    "Three (2-1) Bet",      "Twelve Bet",          "Big 6 Bet",
    "Big 8 Bet",            "Field Bet",           "Don't Pass\\Come Bet",
    "Don't Pass\\Come Bet", "Free Odds on NO 4",   "Free odds on NO 5",
    "Free odds on NO 6",    "Free odds on NO 8",   "Free odds on NO 9",
    "Free odds on NO 10",   "Place the NO 4",      "Place the N0 5",
    "Place the NO 6",       "Place the NO 8",      "Place the NO 9",
    "Place the NO 10",
};
}  // namespace

std::string_view betName(int s) {
    if (s < 0 || s >= betSlotLimit) return {};
    return betNames[static_cast<std::size_t>(s)];
}

std::optional<FamilyRow> familyRowOfSlot(int s) {
    if (s == slot::comeBox) return FamilyRow{1, 0};
    if (s >= slot::rightOdds && s < slot::place) return FamilyRow{2, s - slot::rightOdds};
    if (s >= slot::place && s < slot::buy) return FamilyRow{3, s - slot::place};
    if (s >= slot::buy && s < slot::anySeven) return FamilyRow{4, s - slot::buy};
    if (s >= slot::anySeven && s < slot::big6) return FamilyRow{5, s - slot::anySeven};
    if (s == slot::big6 || s == slot::big8) return FamilyRow{6, s - slot::big6};
    if (s == slot::field) return FamilyRow{7, 0};
    if (s == slot::dontPass || s == slot::dontCome) return FamilyRow{8, s - slot::dontPass};
    return std::nullopt;
}

}  // namespace rollwell
