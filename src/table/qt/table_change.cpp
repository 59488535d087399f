/*
 * Passes table choices to the table-choice functions and shows the table rules again only when the
 * table has changed.
 */
#include "table/qt/table_change.h"

#include "bets/qt/bet_panels.h"
#include "engine/table_state.h"

namespace rollwell {

TableChoiceParts TableChange::parts() { return {table_, panels_.state(), choice_, store_, voices_}; }

void TableChange::playStoredTable() {
    rollwell::playStoredTable(table_, panels_.state(), store_);
    panels_.showTableRules();
}

void TableChange::choose(TableKind kind) {
    if (chooseTable(parts(), kind) == TableChoiceOutcome::changedNow) panels_.showTableRules();
}

void TableChange::nextGameStarted() {
    if (playWaitingTable(parts())) panels_.showTableRules();
}

// A table waiting for the next game wins; with none waiting, the kind in the current rules is
// returned.
TableKind TableChange::chosen() const { return choice_.waiting.value_or(table_.rules.kind); }

}  // namespace rollwell
