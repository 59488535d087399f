#include "engine/bet_catalogue.h"

namespace rollwell {

namespace {

constexpr bool rowsInKindOrder() {
    for (int k = 0; k < betKindCount; ++k)
        if (static_cast<int>(catalogue::rows[static_cast<std::size_t>(k)].kind) != k) return false;
    return true;
}
static_assert(rowsInKindOrder(), "the catalogue's rows follow BetKind's order");

// The kind in each slot, the come box's being the come bet.
constexpr std::array<std::optional<BetKind>, slotCount> kindsBySlot() {
    std::array<std::optional<BetKind>, slotCount> kinds{};
    for (const BetKindFacts& f : catalogue::rows) kinds[static_cast<std::size_t>(f.slot)] = f.kind;
    return kinds;
}
constexpr std::array<std::optional<BetKind>, slotCount> slotKinds = kindsBySlot();

}  // namespace

std::optional<BetKind> kindInSlot(int slot) {
    if (slot < 0 || slot >= slotCount) return std::nullopt;
    return slotKinds[static_cast<std::size_t>(slot)];
}

std::optional<BetKind> kindOfFamilyRow(Family family, int row) {
    for (const BetKindFacts& f : catalogue::rows)
        if (f.family == family && f.row == row) return f.kind;
    return std::nullopt;
}

int familyRowCount(Family family) {
    int rows = 0;
    for (const BetKindFacts& f : catalogue::rows)
        if (f.family == family && f.row >= rows) rows = f.row + 1;
    return rows;
}

}  // namespace rollwell
