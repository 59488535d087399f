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

// Placement asks these of every bet put down: looked up, not searched for.
constexpr int mostRows = 11;
constexpr std::array<int, familyCount> rowCounts() {
    std::array<int, familyCount> rows{};
    for (const BetKindFacts& f : catalogue::rows) {
        int& count = rows[static_cast<std::size_t>(f.family)];
        if (f.row >= count) count = f.row + 1;
    }
    return rows;
}
constexpr std::array<int, familyCount> familyRows = rowCounts();
static_assert(familyRows[static_cast<std::size_t>(Family::proposition)] == mostRows);

// The first kind of each family's row: the line families' rows are the pass
// line's and the don't pass bar's.
constexpr std::array<std::array<BetKind, mostRows>, familyCount> kindsByFamilyRow() {
    std::array<std::array<BetKind, mostRows>, familyCount> kinds{};
    std::array<std::array<bool, mostRows>, familyCount> found{};
    for (const BetKindFacts& f : catalogue::rows) {
        const auto family = static_cast<std::size_t>(f.family);
        const auto row = static_cast<std::size_t>(f.row);
        if (found[family][row]) continue;
        found[family][row] = true;
        kinds[family][row] = f.kind;
    }
    return kinds;
}
constexpr std::array<std::array<BetKind, mostRows>, familyCount> familyKinds = kindsByFamilyRow();

}  // namespace

std::optional<BetKind> kindInSlot(int slot) {
    if (slot < 0 || slot >= slotCount) return std::nullopt;
    return slotKinds[static_cast<std::size_t>(slot)];
}

std::optional<BetKind> kindOfFamilyRow(Family family, int row) {
    if (row < 0 || row >= familyRowCount(family)) return std::nullopt;
    return familyKinds[static_cast<std::size_t>(family)][static_cast<std::size_t>(row)];
}

int familyRowCount(Family family) { return familyRows[static_cast<std::size_t>(family)]; }

}  // namespace rollwell
