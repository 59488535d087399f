/*
 * Builds the numbered result-line labels by joining a prefix, a box number and a suffix, one row
 * per label kind, and keeps them in a function-local static made on the first call.
 */
#include "engine/number_labels.h"

#include "engine/bet_slots.h"

namespace rollwell {

namespace {
NumberLabels::Row row(const char* prefix, const char* suffix) {
    NumberLabels::Row r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = prefix + std::to_string(boxNumbers[i]) + suffix;
    return r;
}
}  // namespace

const NumberLabels& numberLabels() {
    static const NumberLabels labels{
        row("Bet on ", " ---- $"),       row("NO ", " - $"),         row("Don't on ", " - $"),
        row("Right Odds on ", " - $"),   row("Free Odds on NO ", " - $"),
        row("Place the ", " ---- $"),    row("Place the ", " - $"),  row("Buy the ", " - $"),
        row("Lay the No ", " - $"),      row("Lay (No ", ") - $"),
    };
    return labels;
}

}  // namespace rollwell
