#pragma once

#include <array>
#include <string_view>

#include "engine/bet_catalogue.h"

namespace rollwell::sim {

// The rows the simulator reports: the catalogue's kinds in its report order,
// the kinds of one word (the odds and the lay odds of every number) pooled in
// the row of the first.
namespace report {

constexpr bool wordBefore(std::size_t i) {
    for (std::size_t j = 0; j < i; ++j)
        if (factsOf(catalogue::reportOrder[j]).name == factsOf(catalogue::reportOrder[i]).name) return true;
    return false;
}

constexpr int rowCount() {
    int rows = 0;
    for (std::size_t i = 0; i < catalogue::reportOrder.size(); ++i) rows += wordBefore(i) ? 0 : 1;
    return rows;
}

}  // namespace report

inline constexpr int kindCount = report::rowCount();

// The catalogue's kind of each row: the first of its word.
inline constexpr std::array<BetKind, kindCount> reportedKinds = [] {
    std::array<BetKind, kindCount> kinds{};
    std::size_t row = 0;
    for (std::size_t i = 0; i < catalogue::reportOrder.size(); ++i)
        if (!report::wordBefore(i)) kinds[row++] = catalogue::reportOrder[i];
    return kinds;
}();

// Each row's name: its kind's word in the catalogue.
constexpr std::string_view kindName(int k) { return factsOf(reportedKinds[static_cast<std::size_t>(k)]).name; }

// The row a catalogue kind is reported in: the row of its word.
constexpr int reportRowOf(BetKind kind) {
    for (int k = 0; k < kindCount; ++k)
        if (kindName(k) == factsOf(kind).name) return k;
    return kindCount;
}

// The rows by name, for the simulator's code and tests; a kind needs no name
// here to be reported.
enum Kind : int {
    pass = reportRowOf(BetKind::pass),
    come = reportRowOf(BetKind::come),
    dontPass = reportRowOf(BetKind::dontPass),
    dontCome = reportRowOf(BetKind::dontCome),
    odds = reportRowOf(BetKind::odds4),
    layOdds = reportRowOf(BetKind::layOdds4),
    place4 = reportRowOf(BetKind::place4),
    buy4 = reportRowOf(BetKind::buy4),
    lay4 = reportRowOf(BetKind::lay4),
    any7 = reportRowOf(BetKind::any7),
    anyCraps = reportRowOf(BetKind::anyCraps),
    yo = reportRowOf(BetKind::yo),
    two = reportRowOf(BetKind::two),
    three = reportRowOf(BetKind::three),
    twelve = reportRowOf(BetKind::twelve),
    hard4 = reportRowOf(BetKind::hard4),
    hard6 = reportRowOf(BetKind::hard6),
    hard8 = reportRowOf(BetKind::hard8),
    hard10 = reportRowOf(BetKind::hard10),
    horn = reportRowOf(BetKind::horn),
    big6 = reportRowOf(BetKind::big6),
    big8 = reportRowOf(BetKind::big8),
    field = reportRowOf(BetKind::field),
};

constexpr Kind reportKindOf(BetKind kind) { return static_cast<Kind>(reportRowOf(kind)); }

}  // namespace rollwell::sim
